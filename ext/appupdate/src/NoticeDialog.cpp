/*
 * Lays out a small message window: an icon chosen by the kind on the left, and the heading, the
 * wrapped message and an OK button on the right.
 */
#include "NoticeDialog.h"

#include "DialogParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace AppUpdate {

NoticeDialog::NoticeDialog(Kind kind, const QString& heading, const QString& message, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("AppUpdateNoticeDialog"));
    setWindowTitle(tr("Software Update"));
    // Closing or accepting the window deletes it, so it has to be created with new and watched
    // through a QPointer, as AppUpdater does.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* text = new QVBoxLayout;
    text->addWidget(MakeHeading(heading, QStringLiteral("label_heading"), this));
    auto* body = new QLabel(message, this);
    body->setObjectName(QStringLiteral("label_message"));
    body->setWordWrap(true);
    text->addWidget(body);
    auto* ok = MakeButton(tr("OK"), QStringLiteral("pushButton_ok"), this);
    // MakeButton switches auto-default off, so this is what lets Enter press OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    text->addStretch(1);
    text->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(20, 20, 20, 16);
    top->setSpacing(16);
    top->addWidget(MakeIcon(kind == Kind::Error ? QStyle::SP_MessageBoxWarning
                                                : QStyle::SP_MessageBoxInformation,
                            this),
                   0, Qt::AlignTop);
    // Stretch 1 against the icon's 0 gives extra width to the text.
    top->addLayout(text, 1);
    setMinimumWidth(420);
}

} // namespace AppUpdate
