/*
 * Runs a webcam firmware update as one dialog: ask the cloud for a package, download it, verify
 * it, install it and wait for the device to come back. The offer found by the check, or set from
 * outside, feeds the download; the downloaded path then goes to both the package check and the
 * shared serial worker QOtaSyn. Network and worker signals drive the steps, and each failure ends
 * in resetToDownload or resetToInstall, which also release the application-wide upgrade lock.
 * m_downloading, m_attempt and m_confirmed tell answers for the running attempt from late ones.
 */
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"
#include "Controls/MoviePauser.h"
#include "Controls/WaitingSpinner.h"
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
#include "UI/MainWindowServices/MainWindowSignals.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QMetaEnum>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

using LegacyOta::QOtaSyn;

namespace {

// The older usage events of the webcams' page.
constexpr int kDownloadClick = 30;
constexpr int kDownloadSuccess = 31;
constexpr int kDownloadFailed = 32;
constexpr int kInstallClick = 33;
constexpr int kInstallSuccess = 35;

// The reload wait: the serial update starts at 15, the wait ends at 100; the bar stops at 89
// until the webcam accepted the package.
constexpr int kStartAt = 15;
constexpr int kUnconfirmedCap = 89;

} // namespace

// Enlarges the message text once the box is shown. The label is looked up by the object name Qt
// gives it internally; if no such child is found, the box simply keeps its normal size.
void MyMessageBox2::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (auto* label = findChild<QWidget*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumSize(200, 80);
}

// Builds the page and connects its signal sources. The network manager must exist before the
// downloader that receives it, and the tips before the last retranslateUi call, which gives them
// their texts.
FirmwareUpgrade::FirmwareUpgrade(QWidget* parent) : QDialog(parent)
{
    m_ui.setupUi(this);
    retranslateUi();
    m_network = new QNetworkAccessManager(this);
    m_download = new LegacyPackageDownload(m_network, this);
    m_events = new HXEventTrackManager(this);
    m_ui.installButton->hide();
    m_ui.otaTipsLabel->hide();
    m_spinner = new WaitingSpinner(this, true, true);

    m_ui.label->setFont(LegacyUpgrade::PixelFont(34));
    for (QLabel* label : {m_ui.label_2, m_ui.label_3, m_ui.label_4, m_ui.label_5, m_ui.label_6, m_ui.label_7,
                          m_ui.labelSize, m_ui.labelSizeSum})
        label->setFont(LegacyUpgrade::PixelFont(12));
    m_ui.labelUpdateTitle->setFont(LegacyUpgrade::PixelFont(15));
    m_ui.downloadButton->setFont(LegacyUpgrade::PixelFont(15));
    m_ui.installButton->setFont(LegacyUpgrade::PixelFont(14));
    // This replaces the whole set of window flags, so hints not named here, such as the context
    // help button, are off.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    connect(m_ui.closeButton, &QPushButton::clicked, this, &FirmwareUpgrade::onClose);
    connect(m_ui.downloadButton, &QPushButton::clicked, this, [this] {
        emit download();
        m_ui.downloadButton->setEnabled(false);
        m_ui.closeButton->setEnabled(false);
        m_ui.otaTipsLabel->hide();
        LegacyUpgrade::SetAppUpgrading(true);
        LegacyUpgrade::SetTitleBarEnabled(false);
        // The flag and the new attempt number are set before pushButton_clicked, because that call
        // can fail at once and then clears the flag again. The new number also makes a package
        // check of an earlier attempt stale.
        m_downloading = true;
        ++m_attempt;
        sendEvent(kDownloadClick);
        pushButton_clicked();
    });
    connect(m_ui.installButton, &QPushButton::clicked, this, &FirmwareUpgrade::onInstallClicked);
    connect(m_ui.pushButton_copy, &QPushButton::clicked, this, &FirmwareUpgrade::on_pushButton_copy_clicked);
    connect(multiDevInf::GetInstance(), &multiDevInf::s_devicePlugIn, this, &FirmwareUpgrade::onDevicePlugIn);
    // Without a main window signal object the page still works, but gets no recovery report. The
    // queued connection lets the emitter return before onNotInRecovery opens its modal tip.
    if (MainWindowSignals* window = LegacyUpgrade::WindowSignals())
        connect(window, &MainWindowSignals::sigNotInRecovery, this, &FirmwareUpgrade::onNotInRecovery,
                Qt::QueuedConnection);
    connect(m_download, &LegacyPackageDownload::progress, this, &FirmwareUpgrade::updateDataReadProgress);
    connect(m_download, &LegacyPackageDownload::networkError, this, &FirmwareUpgrade::handleHttpError);
    connect(m_download, &LegacyPackageDownload::finished, this, &FirmwareUpgrade::httpFinished);
    QOtaSyn* syn = QOtaSyn::GetInstance();
    connect(syn, &QOtaSyn::s_checkOTAFileResult, this, &FirmwareUpgrade::slot_checkOTAFileResult);
    connect(syn, &QOtaSyn::s_transfError, this, &FirmwareUpgrade::slot_transfError);
    connect(syn, &QOtaSyn::s_serialNoFond, this, &FirmwareUpgrade::on_serialNoFond);
    connect(syn, &QOtaSyn::s_installResult, this, &FirmwareUpgrade::slot_installResult);
    connect(syn, &QOtaSyn::s_intsallProgress, this, &FirmwareUpgrade::slot_intsallProgress);

    // The tips start with empty texts; retranslateUi fills them, so a language change and the
    // first display use the same code.
    m_networkErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_installErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_networkErrorTip->setObjectName("networkErrorTip");
    m_installErrorTip->setObjectName("installErrorTip");
    retranslateUi();

    m_spinner->setRoundness(70);
    m_spinner->setMinimumTrailOpacity(15);
    m_spinner->setTrailFadePercentage(70);
    m_spinner->setNumberOfLines(12);
    m_spinner->setLineLength(10);
    m_spinner->setLineWidth(5);
    m_spinner->setInnerRadius(10);
    m_spinner->setRevolutionsPerSecond(1);
    m_spinner->setColor(QColor(81, 4, 71));
    m_ui.progressBar->hide();
    m_checkMovie = new QMovie(QStringLiteral(":/icon/upDateChecking.gif"), QByteArray(), this);
    m_ui.labelCkeckGif->setMovie(m_checkMovie);
    // Turns only while the dialog shows it.
    PlayWhileVisible(m_ui.labelCkeckGif, m_checkMovie);
    // Connected once here, while startWaitToReloadDevice and stopReloadWait start and stop the
    // timer, so a repeated installation does not add a second tick handler.
    connect(&m_reloadTimer, &QTimer::timeout, this, &FirmwareUpgrade::waitToReloadDevice);
}

FirmwareUpgrade::~FirmwareUpgrade()
{
    // The QPointer is null once the reply has been deleted, so abort is not called on a dead
    // object. Aborting in the destructor body matters because it can emit finished while the
    // widgets and the offer still exist.
    if (m_checkReply)
        m_checkReply->abort();
}

// QOtaSyn is shared with the Wrenly form, which listens to the same signals. The slots that can
// fail or confirm an update ask this first, so an answer meant for another device does not change
// this page.
bool FirmwareUpgrade::isWebcamCurrent() const
{
    const int type = multiDevInf::GetInstance()->getDeviceType();
    return type == 1 || type == 2;
}

// Converts the plain number to HXEventTrack_5230, so the constants at the top must stay in step
// with the values of that type.
void FirmwareUpgrade::sendEvent(int eventId)
{
    m_events->SendEvent(HXEventTrack_5230(eventId), QString(), 1);
}

// --- texts ---

void FirmwareUpgrade::retranslateUi()
{
    m_ui.retranslateUi(this);
    m_ui.label_3->setText(m_offer.currentVersion);
    m_ui.label_7->setText(CUtility::GetInstance()->deviceSn());
    // The constructor calls this method before the tips exist, hence the null checks, and a second
    // time after creating them.
    if (m_networkErrorTip)
        m_networkErrorTip->setContent(tr("Network error, please check the network and re-upgrade the firmware!"),
                                      tr("Got It"), QString());
    if (m_installErrorTip)
        m_installErrorTip->setContent(tr("Installation error, please reinstall the firmware or try to install the "
                                         "firmware after unplugging the device!"),
                                      tr("Got It"), QString());
    update();
}

// Reads the serial number and version anew at each show, so a page opened again does not keep the
// values of an earlier device. The version comes from CUtility here, not from the stored offer as
// in retranslateUi.
void FirmwareUpgrade::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_ui.label_7->setText(CUtility::GetInstance()->deviceSn());
    m_ui.label_3->setText(CUtility::GetInstance()->deviceVersion());
}

// --- the check ---

void FirmwareUpgrade::startWaitingSpinner()
{
    m_ui.labelLatestDes->hide();
    m_ui.widCheck->hide();
    m_spinner->start();
}

void FirmwareUpgrade::stopWaitingSpinner()
{
    m_spinner->stop();
}

// Clears the page down to the checking animation and then sends the request. What appears next is
// decided in onCheckReply. The download button is enabled while hidden, so it can be used as soon
// as an offer shows it.
void FirmwareUpgrade::startToCheckUpdate()
{
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.labelUpdateTitle), m_ui.widDownInstall,
                            static_cast<QWidget*>(m_ui.installButton), static_cast<QWidget*>(m_ui.downloadButton),
                            static_cast<QWidget*>(m_ui.textEditContent), static_cast<QWidget*>(m_ui.labelLatestDes),
                            static_cast<QWidget*>(m_ui.progressBar), static_cast<QWidget*>(m_ui.otaTipsLabel),
                            m_ui.widSize, static_cast<QWidget*>(m_ui.widPro)})
        widget->hide();
    m_ui.widCheck->show();
    m_ui.downloadButton->setEnabled(true);
    checkFirmwareUpdate();
}

// Goes straight to the offer view without a request. The address, MD5 and texts must therefore
// already have been set through setPackage and setInfo, or by an earlier check.
void FirmwareUpgrade::startToNOCHEKUpdate()
{
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.labelUpdateTitle), m_ui.widDownInstall,
                            static_cast<QWidget*>(m_ui.downloadButton), static_cast<QWidget*>(m_ui.textEditContent),
                            m_ui.widSize, static_cast<QWidget*>(m_ui.widPro)})
        widget->show();
    m_ui.installButton->hide();
    m_ui.labelLatestDes->hide();
    m_ui.widCheck->hide();
    m_ui.downloadButton->setEnabled(true);
}

void FirmwareUpgrade::checkFirmwareUpdate()
{
    CUtility* utility = CUtility::GetInstance();
    QNetworkReply* reply = LegacyFirmwareCheck::Restart(m_checkReply, this, *m_network, utility->deviceSn(), utility->deviceVersion(), true);
    // The lambda keeps the reply it was made for, so onCheckReply can hand over both the tracked
    // reply and the one that finished.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onCheckReply(reply); });
    m_ui.closeButton->setEnabled(true);
}

// Failed, Latest and Refused each replace the animation with a single line of text and leave
// m_offer as it was. An offer is the one outcome that passes the switch and fills the state used
// by the download and the installation.
void FirmwareUpgrade::onCheckReply(QNetworkReply* reply)
{
    const LegacyFirmwareOffer offer = LegacyFirmwareCheck::Take(m_checkReply, reply);
    switch (offer.outcome) {
    case LegacyFirmwareOffer::Outcome::Failed:
        m_ui.labelLatestDes->setText(tr("network connect error!"));
        m_ui.labelLatestDes->show();
        m_ui.widCheck->hide();
        return;
    case LegacyFirmwareOffer::Outcome::Latest:
        m_ui.widCheck->hide();
        m_ui.labelLatestDes->setText(tr("It is the latest version"));
        m_ui.labelLatestDes->show();
        return;
    case LegacyFirmwareOffer::Outcome::Refused:
        m_ui.widCheck->hide();
        m_ui.labelLatestDes->setText(LegacyFirmwareCheck::RefusedText());
        m_ui.labelLatestDes->show();
        return;
    case LegacyFirmwareOffer::Outcome::Offered:
        break;
    }
    // The address is what the download starts from, and the MD5 is what the file is checked
    // against, both after the download and again before the installation. They must come from the
    // same answer, or a good package would fail its check.
    m_offer.packageUrl = offer.url;
    m_offer.packageMd5 = offer.md5;
    const QString current = CUtility::GetInstance()->deviceVersion();
    qDebug().noquote() << "currentVersion : " << current;
    m_offer.currentVersion = current;
    m_offer.latestVersion = offer.version;
    m_offer.sizeText = LegacyFirmwareCheck::SizeText(offer.sizeBytes);
    m_offer.changeLog = offer.changeLog;
    m_offer.announcedSize = int(offer.sizeBytes);
    m_ui.label_3->setText(m_offer.currentVersion);
    m_ui.label_5->setText(m_offer.latestVersion);
    m_ui.labelSizeSum->setText(m_offer.sizeText);
    m_ui.textEditContent->setPlainText(m_offer.changeLog);
    for (QWidget* widget : {static_cast<QWidget*>(m_ui.labelUpdateTitle), m_ui.widDownInstall,
                            static_cast<QWidget*>(m_ui.downloadButton), static_cast<QWidget*>(m_ui.textEditContent),
                            m_ui.widSize, static_cast<QWidget*>(m_ui.widPro)})
        widget->show();
    m_ui.labelLatestDes->hide();
    m_ui.widCheck->hide();
}

// Takes over the details of an offer found elsewhere and shows them. The package address and MD5
// are not among the parameters; setPackage sets those.
void FirmwareUpgrade::setInfo(QString currentVersion, QString latestVersion, QString size, QString updateContent,
                              int fileSize)
{
    qDebug().noquote() << "currentVersion : " << currentVersion;
    m_offer.setInfo(currentVersion, latestVersion, size, updateContent, fileSize);
    m_ui.label_3->setText(m_offer.currentVersion);
    m_ui.label_5->setText(m_offer.latestVersion);
    m_ui.labelSizeSum->setText(m_offer.sizeText);
    m_ui.textEditContent->setPlainText(m_offer.changeLog);
}

// Changes the label but not m_offer.currentVersion, so the next retranslateUi or show event
// replaces this text.
void FirmwareUpgrade::setDevVer(QString version)
{
    m_ui.label_3->setText(version);
}

// The range is not fixed: updateDataReadProgress sets the maximum to a byte count, and an
// installation sets it to 0 to 100.
void FirmwareUpgrade::setRate(int minimum, int maximum)
{
    m_ui.progressBar->setRange(minimum, maximum);
}

void FirmwareUpgrade::setRateValue(int value)
{
    m_ui.progressBar->setValue(value);
}

// --- the download ---

void FirmwareUpgrade::pushButton_clicked()
{
    // Any result other than Started ends the attempt here. Without the reset the close button
    // would stay disabled and the application would still count as upgrading, with no reply to end
    // that state.
    const auto started = m_download->start(m_offer.packageUrl, false);
    if (started != LegacyPackageDownload::StartResult::Started) {
        m_downloading = false;
        resetToDownload();
        return;
    }
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->show();
    // Started after the download is under way, so an active watchdog means a running download
    // whose failure has not been reported yet. handleHttpError and httpFinished rely on this.
    m_watchdog.start();
}

// The bar counts bytes: with 5000 of 20000 received its maximum is 20000 and its value 5000, a
// quarter of the width. The same count goes to the watchdog, which needs it to notice a stall.
void FirmwareUpgrade::updateDataReadProgress(qint64 received, qint64 total)
{
    qDebug().noquote() << QString::asprintf("total: %lld, current: %lld", total, received);
    m_ui.progressBar->setMaximum(int(total));
    m_ui.progressBar->setValue(int(received));
    m_watchdog.noteReceived(received);
}

// Called by the watchdog when the download no longer moves. The page is put back before the tip
// appears, so the download button is ready for another try.
void FirmwareUpgrade::onDownloadStalled()
{
    m_downloading = false; // the reply's end that the abort brings is this one
    m_download->abort();
    resetToDownload();
    sendEvent(kDownloadFailed);
    LegacyUpgrade::ShowModal(m_networkErrorTip);
}

void FirmwareUpgrade::handleHttpError(QNetworkReply::NetworkError code)
{
    qDebug().noquote() << "download request error:" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    // An inactive watchdog means this download has already been ended or reported, so a second
    // error must not open another tip.
    if (!m_watchdog.isActive())
        return;
    // Stopping the watchdog tells httpFinished that the user has been informed. m_downloading
    // stays set on purpose for that call, which still has to reset the page and record the
    // failure.
    m_watchdog.stop();
    LegacyUpgrade::ShowModal(m_networkErrorTip);
}

void FirmwareUpgrade::httpFinished(bool ok)
{
    if (!ok) {
        if (!m_downloading && !m_watchdog.isActive())
            return; // the watchdog ended this download already
        resetToDownload();
        m_downloading = false;
        LegacyUpgrade::SetTitleBarEnabled(true);
        sendEvent(kDownloadFailed);
        // Still active means no error signal came before this end, so the tip has not been shown
        // yet and is due here.
        if (m_watchdog.isActive()) {
            m_watchdog.stop();
            LegacyUpgrade::ShowModal(m_networkErrorTip);
        }
        return;
    }
    // A success can arrive after the attempt was given up. Without this test it would bring up the
    // install button on a page already reset to the download state.
    if (!m_downloading) {
        qDebug().noquote() << "download that was ended already: dropped";
        return;
    }
    m_ui.installButton->show();
    m_ui.installButton->setEnabled(false); // until the package passed its check
    m_ui.progressBar->hide();
    m_watchdog.stop();
    // Must come before downloaded(), which reads m_packagePath for the log and for the check.
    registerPackagePath();
    downloaded();
    sendEvent(kDownloadSuccess);
}

// Keeps the path for this page and gives the same one to the serial worker, so the file that gets
// verified is also the file that gets sent.
void FirmwareUpgrade::registerPackagePath()
{
    m_packagePath = m_download->loggedAbsolutePath();
    QOtaSyn::GetInstance()->setOtaFile(m_packagePath);
}

// Releases the locks as soon as the transfer is over, so the user can close the page while the
// package is still being checked. The install button stays disabled until the check reports
// success.
void FirmwareUpgrade::downloaded()
{
    m_ui.downloadButton->hide();
    m_ui.installButton->show();
    m_ui.closeButton->setEnabled(true);
    m_downloading = false;
    LegacyUpgrade::SetAppUpgrading(false);
    LegacyUpgrade::SetTitleBarEnabled(true);
    LegacyPackageDownload::LogSizes(m_packagePath, m_offer.announcedSize);
    // Remembers which attempt the check belongs to. If attempt 3 starts it and the user closes the
    // page, m_attempt becomes 4; the result still carries 3 and is dropped.
    const int id = m_attempt;
    LegacyPackageDownload::Verify(this, m_packagePath, m_offer.announcedSize, m_offer.packageMd5, [this, id](bool ok) {
        if (id != m_attempt) {
            qDebug().noquote() << "package check of a page that was left: dropped";
            return;
        }
        if (ok) {
            m_ui.installButton->setEnabled(true);
            return;
        }
        // A package that fails its check cannot be installed, so the page offers the download
        // again instead of the installation.
        resetToDownload();
        LegacyUpgrade::ShowModal(m_networkErrorTip);
    });
}

// Takes the path from the downloader again before deleting, so it does not depend on a download
// finished in this session. A missing file makes remove return false, which is logged and
// otherwise ignored.
void FirmwareUpgrade::deleteOtaFile()
{
    registerPackagePath();
    const bool removed = QFile::remove(m_packagePath);
    qDebug().noquote() << "otaFilePath:" << m_packagePath << " ret:" << removed;
}

// --- the installation ---

void FirmwareUpgrade::onInstallClicked()
{
    // Disabled before the check starts, so a second click cannot start a second check and emit
    // install twice.
    m_ui.installButton->setEnabled(false);
    const int id = m_attempt;
    // The file is verified again because the user may press the button long after the download,
    // and it may have changed on disk since. The attempt number works as in downloaded().
    LegacyPackageDownload::Verify(this, m_packagePath, m_offer.announcedSize, m_offer.packageMd5, [this, id](bool ok) {
        if (id != m_attempt) {
            qDebug().noquote() << "package check of a page that was left: dropped";
            return;
        }
        if (!ok) {
            resetToDownload();
            LegacyUpgrade::ShowModal(m_networkErrorTip);
            return;
        }
        LegacyUpgrade::SetAppUpgrading(true);
        LegacyUpgrade::SetTitleBarEnabled(false);
        m_ui.installButton->setEnabled(false);
        m_ui.closeButton->setEnabled(false);
        // The download left the maximum at the package size in bytes; the reload wait counts to
        // 100, so the range has to be set back.
        m_ui.progressBar->setRange(0, 100);
        m_ui.progressBar->setValue(0);
        m_ui.progressBar->show();
        m_ui.otaTipsLabel->setText(tr("Please don't disconnect the device during the process."));
        m_ui.otaTipsLabel->show();
        // Cleared before install is emitted, so that an acceptance from an earlier try cannot
        // count for this one.
        m_confirmed = false;
        emit install();
        sendEvent(kInstallClick);
    });
}

// Ends the attempt when the webcam did not reach its update mode. Outside a running webcam update
// the signal is ignored. The package is kept, so the user can press Install again.
void FirmwareUpgrade::onNotInRecovery()
{
    if (!LegacyUpgrade::IsAppUpgrading() || !isWebcamCurrent())
        return;
    LegacyUpgrade::ShowModal(m_networkErrorTip);
    resetToInstall();
}

void FirmwareUpgrade::startWaitToReloadDevice()
{
    m_reloadCount = 0;
    m_confirmed = false;
    m_reloadTimer.start(LegacyUpgradeTiming::Get().reloadTickMs);
}

void FirmwareUpgrade::waitToReloadDevice()
{
    // The limit is chosen anew at each tick. If the webcam accepts the package at tick 40, the
    // next tick already gets kReloadEnd instead of 89. The wait can also end without acceptance,
    // which is why m_confirmed is tested afterwards.
    if (!LegacyUpgrade::ReloadTick(m_reloadCount, kStartAt, m_confirmed ? LegacyUpgrade::kReloadEnd : kUnconfirmedCap,
                                   m_ui.progressBar))
        return;
    stopReloadWait();
    if (!m_confirmed) {
        // The webcam never accepted the package: not an update.
        failInstallation("OTA fail, no answer of the device");
        return;
    }
    succeed();
}

// The message box blocks until the user confirms, and up to then the application still counts as
// upgrading. s_otaSUC then goes out to the worker, the locks are released, and cancel comes last,
// so whoever closes the page finds the locks already open.
void FirmwareUpgrade::succeed()
{
    sendEvent(kInstallSuccess);
    MyMessageBox2 message;
    message.setObjectName("upgradeSuccessMessage");
    message.setText(tr("Upgrade successfully."));
    message.addButton(tr("OK"), QMessageBox::ActionRole);
    message.exec();
    emit QOtaSyn::GetInstance()->s_otaSUC();
    LegacyUpgrade::SetAppUpgrading(false);
    LegacyUpgrade::SetTitleBarEnabled(true);
    emit cancel();
}

void FirmwareUpgrade::stopReloadWait()
{
    m_reloadTimer.stop();
    m_reloadCount = 0;
}

// Acceptance counts only while the reload wait is running; an answer outside it belongs to no
// current installation and is merely logged. It does not finish the update either: it lets
// waitToReloadDevice end in success. A refusal ends the attempt at once.
void FirmwareUpgrade::slot_checkOTAFileResult(bool ok)
{
    if (!isWebcamCurrent())
        return;
    if (ok) {
        qDebug().noquote() << "OTA Success";
        if (m_reloadTimer.isActive())
            m_confirmed = true;
        return;
    }
    failInstallation("OTA fail, Device check file failed");
}

void FirmwareUpgrade::slot_transfError()
{
    if (isWebcamCurrent())
        failInstallation("OTA timeout");
}

void FirmwareUpgrade::on_serialNoFond()
{
    if (isWebcamCurrent())
        failInstallation("serial port not found");
}

void FirmwareUpgrade::failInstallation(const char* log)
{
    qDebug().noquote() << log;
    if (LegacyUpgrade::IsAppUpgrading()) {
        LegacyUpgrade::SetAppUpgrading(false);
        LegacyUpgrade::ShowModal(m_installErrorTip);
    }
    resetToInstall();
    LegacyUpgrade::ShowModal(m_installErrorTip);
    sendEvent(kDownloadFailed);
}

void FirmwareUpgrade::installed()
{
    m_ui.closeButton->setEnabled(true);
}

// On this page the bar follows the reload timer, so the worker's percentage is not shown.
void FirmwareUpgrade::slot_intsallProgress(int percent)
{
    Q_UNUSED(percent);
}

// The outcome is decided by waitToReloadDevice from m_confirmed, not by this signal.
void FirmwareUpgrade::slot_installResult(bool ok)
{
    Q_UNUSED(ok);
}

// --- page states ---

void FirmwareUpgrade::resetToDownload()
{
    // Back to the state in which a package can be downloaded. m_downloading is not touched here,
    // so a caller that ends a running download must clear it itself.
    m_ui.closeButton->setEnabled(true);
    m_ui.downloadButton->setEnabled(true);
    m_ui.downloadButton->show();
    m_ui.installButton->setEnabled(true);
    m_ui.installButton->hide();
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->hide();
    m_ui.otaTipsLabel->hide();
    LegacyUpgrade::SetAppUpgrading(false);
    LegacyUpgrade::SetTitleBarEnabled(true);
}

// Back to the state in which the verified package can be installed. The file and m_packagePath
// stay, so a new try needs no new download.
void FirmwareUpgrade::resetToInstall()
{
    m_ui.closeButton->setEnabled(true);
    m_ui.installButton->setEnabled(true);
    m_ui.installButton->show();
    m_ui.downloadButton->hide();
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->hide();
    m_ui.otaTipsLabel->hide();
    LegacyUpgrade::SetAppUpgrading(false);
    LegacyUpgrade::SetTitleBarEnabled(true);
    // A timer left running would go on moving the bar and could still start the serial update for
    // an attempt that has ended.
    if (m_reloadTimer.isActive())
        stopReloadWait();
    m_confirmed = false;
}

// --- the rest ---

void FirmwareUpgrade::onClose()
{
    // A forced update keeps the page open whatever its state. Otherwise a running download blocks
    // closing through m_downloading, while an installation blocks it by disabling the close
    // button.
    if (CUtility::GetInstance()->isForcedUpdate()) {
        qDebug().noquote() << "forced upgrade: the page stays";
        return;
    }
    if (m_downloading)
        return;
    qDebug().noquote() << "click cancel";
    // A package check still running belongs to the page the user left.
    ++m_attempt;
    emit cancel();
}

void FirmwareUpgrade::onDevicePlugIn()
{
    // Only a notice for a visible page with an update running; the update itself goes on. It
    // reuses the label that warned against disconnecting the device.
    if (!isVisible() || multiDevInf::GetInstance()->getDeviceType() == 5 || !LegacyUpgrade::IsAppUpgrading())
        return;
    m_ui.otaTipsLabel->setText(tr("A new device has been detected as being connected. "));
    m_ui.otaTipsLabel->show();
}

void FirmwareUpgrade::on_pushButton_copy_clicked()
{
    const QString sn = m_ui.label_7->text();
    qDebug().noquote() << "copy sn:" << sn;
    QApplication::clipboard()->setText(sn);
    HXToastControl::ShowToast(this, tr("Copy Successful"), 2000);
}

void FirmwareUpgrade::error(QSerialPort::SerialPortError code)
{
    qDebug().noquote() << QString::asprintf("serialPortError : %d", int(code));
}

void FirmwareUpgrade::onPreviousPushButton_clicked() {}
