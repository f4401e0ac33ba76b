/*
 * Shows how far an update check has come, with a status line, a bar and a byte count. The owner
 * switches phases with ShowChecking(), ShowDownloading() and ShowVerifying(). Cancel, Escape and
 * closing the window all end in reject(), which hides the window and leaves it to the owner to
 * stop the work.
 */
#include "ProgressDialog.h"

#include "DialogParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace AppUpdate {

ProgressDialog::ProgressDialog(const QString& appName, const QLocale& locale, QWidget* parent)
    : QDialog(parent)
    , m_appName(appName)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("AppUpdateProgressDialog"));
    setWindowTitle(tr("Software Update"));
    m_status = MakeHeading(QString(), QStringLiteral("label_status"), this);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar_download"));
    m_bar->setTextVisible(false);
    m_bytes = new QLabel(this);
    m_bytes->setObjectName(QStringLiteral("label_bytes"));
    m_cancel = MakeButton(tr("Cancel"), QStringLiteral("pushButton_cancel"), this);
    connect(m_cancel, &QPushButton::clicked, this, &ProgressDialog::reject);

    auto* text = new QVBoxLayout;
    text->addWidget(m_status);
    text->addWidget(m_bar);
    text->addWidget(m_bytes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    text->addStretch(1);
    text->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(20, 20, 20, 16);
    top->setSpacing(16);
    top->addWidget(MakeIcon(QStyle::SP_BrowserReload, this), 0, Qt::AlignTop);
    top->addLayout(text, 1);
    setMinimumWidth(500);
    // Comes last because it writes to m_status, m_bar and m_bytes, which have no value until they
    // are created above.
    ShowChecking();
}

void ProgressDialog::ShowChecking()
{
    m_status->setText(tr("Checking for updates..."));
    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a share.
    m_bar->setRange(0, 0);
    m_bytes->clear();
}

void ProgressDialog::ShowDownloading(qint64 receivedBytes, qint64 totalBytes)
{
    m_status->setText(tr("Downloading %1 update...").arg(m_appName));
    const QString received = m_locale.formattedDataSize(receivedBytes);
    if (totalBytes > 0) {
        // Per mille keeps the bar's int range for any package size.
        m_bar->setRange(0, 1000);
        // For example, 3,000,000 of 12,000,000 bytes gives 250. qBound caps the value at 1000 if
        // more arrives than was announced.
        m_bar->setValue(static_cast<int>(qBound<qint64>(0, receivedBytes * 1000 / totalBytes, 1000)));
        m_bytes->setText(tr("%1 of %2").arg(received, m_locale.formattedDataSize(totalBytes)));
    } else {
        m_bar->setRange(0, 0);
        m_bytes->setText(received);
    }
}

// The byte label is not touched, so it keeps the last download count.
void ProgressDialog::ShowVerifying()
{
    m_status->setText(tr("Verifying the update..."));
    m_bar->setRange(0, 0);
}

// m_cancelled is never reset, so a dialog that was cancelled once cannot report it again.
void ProgressDialog::reject()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    hide();
    emit cancelRequested();
}

} // namespace AppUpdate
