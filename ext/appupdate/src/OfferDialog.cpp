/*
 * Builds the window that offers an update and turns the user's choice into one of three signals.
 * The buttons and reject() all go through Answer(), which lets the first choice out and drops
 * later ones. A click on a link in the notes is separate: it is passed on as notesLinkActivated
 * and leaves the window open.
 */
#include "OfferDialog.h"

#include "DialogParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace AppUpdate {

OfferDialog::OfferDialog(const Offer& offer, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AppUpdateOfferDialog"));
    setWindowTitle(tr("Software Update"));

    auto* text = new QVBoxLayout;
    text->addWidget(MakeHeading(tr("A new version of %1 is available!").arg(offer.appName),
                                QStringLiteral("label_title"), this));
    auto* version = new QLabel(tr("%1 %2 is now available; you have %3. Would you like to install it now?")
                                   .arg(offer.appName, offer.newVersion, offer.currentVersion),
                               this);
    version->setObjectName(QStringLiteral("label_version"));
    version->setWordWrap(true);
    text->addWidget(version);
    text->addSpacing(6);
    auto* notesTitle = new QLabel(tr("Release notes:"), this);
    notesTitle->setObjectName(QStringLiteral("label_notesTitle"));
    text->addWidget(notesTitle);
    text->addWidget(MakeNotes(offer), 1);

    auto* skip = MakeButton(tr("Skip this version"), QStringLiteral("pushButton_skip"), this);
    auto* later = MakeButton(tr("Remind me later"), QStringLiteral("pushButton_later"), this);
    auto* install = MakeButton(tr("Install update"), QStringLiteral("pushButton_install"), this);
    install->setDefault(true);
    connect(skip, &QPushButton::clicked, this, [this] { Answer(&OfferDialog::skipRequested); });
    connect(later, &QPushButton::clicked, this, [this] { Answer(&OfferDialog::laterRequested); });
    connect(install, &QPushButton::clicked, this, [this] { Answer(&OfferDialog::installRequested); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(skip);
    buttons->addStretch(1);
    buttons->addWidget(later);
    buttons->addWidget(install);
    text->addSpacing(6);
    text->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(20, 20, 20, 16);
    top->setSpacing(16);
    top->addWidget(MakeIcon(QStyle::SP_MessageBoxInformation, this), 0, Qt::AlignTop);
    top->addLayout(text, 1);
    resize(620, 420);
}

QWidget* OfferDialog::MakeNotes(const Offer& offer)
{
    auto* notes = new QTextBrowser(this);
    notes->setObjectName(QStringLiteral("textBrowser_notes"));
    // Links leave through the checker, which opens https addresses only.
    notes->setOpenLinks(false);
    notes->setOpenExternalLinks(false);
    // QTextBrowser still emits anchorClicked with link opening off, and this forwarding depends on
    // that.
    connect(notes, &QTextBrowser::anchorClicked, this, &OfferDialog::notesLinkActivated);
    if (!offer.notesHtml.isEmpty()) {
        notes->setHtml(offer.notesHtml);
    } else if (offer.notesUrl.isValid()) {
        // Escaping follows encoding because an encoded address can still hold '&', as in a=1&b=2,
        // which must become an entity inside href. The two-argument arg() below fills both places
        // in one pass, so a %20 in the address is not taken for a place marker.
        const QString address = offer.notesUrl.toString(QUrl::FullyEncoded).toHtmlEscaped();
        notes->setHtml(QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                           .arg(address, tr("Read the release notes")));
    } else {
        notes->setPlainText(tr("No release notes were provided."));
    }
    notes->setMinimumHeight(160);
    return notes;
}

// QDialog also sends Escape here. The base version is not called, so owners must listen for
// laterRequested rather than rejected().
void OfferDialog::reject()
{
    Answer(&OfferDialog::laterRequested);
}

// hide() comes before the signal, so the window is gone while the receiver acts and QDialog,
// finding it hidden, lets a close go through. m_answered is never reset: one dialog gives one
// answer.
void OfferDialog::Answer(void (OfferDialog::*signal)())
{
    if (m_answered)
        return;
    m_answered = true;
    hide();
    emit(this->*signal)();
}

} // namespace AppUpdate
