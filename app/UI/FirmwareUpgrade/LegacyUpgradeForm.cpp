/*
 * Carries a legacy dialog from the firmware check to the point where a verified package can be
 * installed. A check reply fills m_offer; the Update button raises m_upgrading, takes a new
 * attempt id and starts the download; httpFinished() then registers the file and downloaded()
 * verifies it before emitting install. Dialogs hook in through virtual methods and text(). Answers
 * arrive asynchronously, so the download's end is tested against m_upgrading, and the package
 * check against the attempt id as well, before either may change the form.
 */
#include "UI/FirmwareUpgrade/LegacyUpgradeForm.h"

#include "Camera/QCameraSettingSyn.h"
#include "Controls/HXTipWidget.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
#include "UI/FirmwareUpgrade/SharedFormStates.h"
#include "UI/MainWindowServices/MainWindowSignals.h"
#include "WebApi/HXEventTrackType.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

LegacyUpgradeForm::LegacyUpgradeForm(const char* objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    m_ui.setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_network = new QNetworkAccessManager(this);
    m_download = new LegacyPackageDownload(m_network, this);
    m_checkMovie = SharedFormStates::SetUp(m_ui, this);
    // The lambda picks the virtual overload and fixes its argument at false, so the checked value
    // of clicked is not taken for bDelay.
    connect(m_ui.btninspect, &QPushButton::clicked, this, [this] { startToCheckUpdate(false); });
    connect(m_ui.btnFreash, &QPushButton::clicked, this, [this] { startToCheckUpdate(false); });
    connect(m_ui.btnUpdate, &QPushButton::clicked, this, &LegacyUpgradeForm::onUpdateClicked);
    connect(m_ui.btn_copy, &QPushButton::clicked, this, &LegacyUpgradeForm::on_btn_copy_clicked);
    // The slots connected here are virtual, so the derived dialog's versions run although the base
    // class connects them.
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_fingetdeviceSnVerHid, this,
            &LegacyUpgradeForm::slotcheckFirmwareUpdate);
    connect(m_download, &LegacyPackageDownload::progress, this, &LegacyUpgradeForm::updateDataReadProgress);
    connect(m_download, &LegacyPackageDownload::networkError, this, &LegacyUpgradeForm::handleHttpError);
    connect(m_download, &LegacyPackageDownload::finished, this, &LegacyUpgradeForm::httpFinished);
    if (MainWindowSignals* window = LegacyUpgrade::WindowSignals())
        connect(window, &MainWindowSignals::s_close, this, &LegacyUpgradeForm::onWindowClose);
}

LegacyUpgradeForm::~LegacyUpgradeForm()
{
    // The dialog is going: its reply must not reach it any more.
    if (m_checkReply) {
        // abort() can emit finished immediately. Without the disconnect first, onCheckReply()
        // would run while the derived dialog, and with it text(), is already destroyed.
        m_checkReply->disconnect(this);
        m_checkReply->abort();
    }
}

void LegacyUpgradeForm::setRate(int minimum, int maximum)
{
    m_ui.progressBar->setRange(minimum, maximum);
}

void LegacyUpgradeForm::setRateValue(int value)
{
    m_ui.progressBar->setValue(value);
}

// Only logs the code; the update's state is left untouched.
void LegacyUpgradeForm::error(QSerialPort::SerialPortError code)
{
    qDebug().noquote() << QString::asprintf("serialPortError : %d", int(code));
}

void LegacyUpgradeForm::startToCheckUpdate()
{
    startToCheckUpdate(false);
}

// The state is kept beside the text so that a language change can build the line again. A state
// outside 1 to 3 shows an empty line.
void LegacyUpgradeForm::setStatus(int state)
{
    m_statusState = state;
    m_ui.labelLatestDes->setText(statusText(state));
    m_ui.labelLatestDes->show();
}

QString LegacyUpgradeForm::statusText(int state) const
{
    switch (state) {
    case 1: return text(Text::NewDevice);
    case 2: return text(Text::Latest);
    case 3: return text(Text::DoNotDisconnect);
    default: return QString();
    }
}

void LegacyUpgradeForm::retranslateStatusAndVersions()
{
    // Other states have no text of their own, so the line is left as it is instead of being
    // blanked.
    if (m_statusState >= 1 && m_statusState <= 3)
        m_ui.labelLatestDes->setText(statusText(m_statusState));
    m_ui.labelCurVer->setText(SharedFormStates::CurrentVersionText(text(Text::CurrentVersion), m_version));
    m_ui.labelLatestVer->setText(text(Text::LatestVersion) + m_offer.latestVersion);
}

// The tips are made by the derived dialogs after this base is constructed, and a dialog need not
// make all of them, hence the null checks.
void LegacyUpgradeForm::retranslateTips()
{
    if (m_leaveAppTip)
        m_leaveAppTip->setContent(text(Text::LeaveWarning), text(Text::Leave), text(Text::Cancel));
    if (m_installErrorTip)
        m_installErrorTip->setContent(text(Text::InstallError), text(Text::GotIt), QString());
    if (m_switchTip)
        m_switchTip->setContent(text(Text::SwitchQuestion), text(Text::NotNow), text(Text::Yes));
}

void LegacyUpgradeForm::on_btn_copy_clicked()
{
    qDebug().noquote() << "copy sn:" << m_ui.lDeviceSn->text();
    QApplication::clipboard()->setText(m_ui.lDeviceSn->text());
}

void LegacyUpgradeForm::showDevice(const QString& sn, const QString& version)
{
    m_sn = sn;
    m_version = version;
    SharedFormStates::ShowDevice(m_ui, sn, version, text(Text::CurrentVersion));
}

void LegacyUpgradeForm::sendCheck(const QString& sn, const QString& version, bool withUserAgent)
{
    QNetworkReply* reply = LegacyFirmwareCheck::Restart(m_checkReply, this, *m_network, sn, version, withUserAgent);
    // The lambda keeps the version this request was sent with, so the offer is paired with it even
    // if m_version has changed by the time the reply arrives.
    connect(reply, &QNetworkReply::finished, this, [this, reply, version] { onCheckReply(reply, version); });
}

// Only an actual offer reaches m_offer; the other three outcomes return early and leave its
// earlier contents in place.
void LegacyUpgradeForm::onCheckReply(QNetworkReply* reply, const QString& version)
{
    const LegacyFirmwareOffer offer = LegacyFirmwareCheck::Take(m_checkReply, reply);
    if (offer.outcome == LegacyFirmwareOffer::Outcome::Failed) {
        SharedFormStates::ShowCheckOutcome(m_ui, text(Text::CheckFailed));
        return;
    }
    if (offer.outcome == LegacyFirmwareOffer::Outcome::Refused) {
        SharedFormStates::ShowCheckOutcome(m_ui, LegacyFirmwareCheck::RefusedText());
        return;
    }
    if (offer.outcome == LegacyFirmwareOffer::Outcome::Latest) {
        SharedFormStates::ShowCheckOutcome(m_ui, text(Text::Latest));
        // Set directly because the outcome is already on the form; the state only lets a
        // retranslation show the text again.
        m_statusState = 2;
        return;
    }
    // setInfo() does not take the URL and MD5, so they are stored here. The download and the
    // package check read them later.
    m_offer.packageUrl = offer.url;
    m_offer.packageMd5 = offer.md5;
    setInfo(version, offer.version, LegacyFirmwareCheck::SizeText(offer.sizeBytes), offer.changeLog,
            int(offer.sizeBytes));
    SharedFormStates::ShowOffer(m_ui);
}

void LegacyUpgradeForm::setInfo(QString currentVersion, QString latestVersion, QString size, QString updateContent,
                                int fileSize)
{
    m_offer.setInfo(currentVersion, latestVersion, size, updateContent, fileSize);
    SharedFormStates::ShowInfo(m_ui, text(Text::LatestVersion) + latestVersion, size, updateContent);
}

void LegacyUpgradeForm::startToNOCHEKUpdate() {}
void LegacyUpgradeForm::onPreviousPushButton_clicked() {}

// --- the download and the package check ---

void LegacyUpgradeForm::onUpdateClicked()
{
    LegacyUpgrade::TrackOta(HXEventTrackType::OTA_START, 0, m_offer.currentVersion, m_offer.latestVersion, false);
    m_ui.btnUpdate->hide();
    m_ui.progressBar->show();
    m_upgrading = true;
    beginAttempt();
    LegacyUpgrade::SetAppUpgrading(true);
    LegacyUpgrade::SetTitleBarEnabled(false);
    emit download();
    pushButton_clicked();
}

void LegacyUpgradeForm::showDownloadProgress(qint64 received, qint64 total)
{
    qDebug().noquote() << QString::asprintf("total: %lld, current: %lld", total, received);
    // During the download the bar counts bytes: 3000000 received of 12000000 fills a quarter of
    // it. downloaded() returns it to percent for the installation.
    m_ui.progressBar->setMaximum(int(total));
    m_ui.progressBar->setValue(int(received));
}

void LegacyUpgradeForm::httpFinished(bool ok)
{
    // A stall or another reset lowers m_upgrading, so the finish of that download must not reset
    // the form again or start a package check.
    if (!m_upgrading) {
        qDebug().noquote() << "download of an update that was left or ended: dropped";
        return;
    }
    if (!ok) {
        downloadFailed();
        return;
    }
    downloadDone();
    // Sets m_packagePath, which downloaded() reads, so the order of these two calls matters.
    registerPackageFile();
    downloaded();
}

void LegacyUpgradeForm::registerPackageFile()
{
    m_packagePath = m_download->loggedAbsolutePath();
    handOverPackage(m_packagePath);
}

void LegacyUpgradeForm::handOverPackage(const QString& path)
{
    LegacyOta::QOtaSyn::GetInstance()->setOtaFile(path);
}

// Registers again first so that m_packagePath names the last download's file; this also hands the
// path over once more. A failed removal is only logged.
void LegacyUpgradeForm::deleteOtaFile()
{
    registerPackageFile();
    const bool removed = QFile::remove(m_packagePath);
    qDebug().noquote() << "otaFilePath:" << m_packagePath << " ret:" << removed;
}

void LegacyUpgradeForm::downloaded()
{
    LegacyPackageDownload::LogSizes(m_packagePath, m_offer.announcedSize);
    // The id is captured before the check starts. If attempt 4 is left while its file is being
    // read and the user starts attempt 5, m_upgrading is true again, but isAttempt(4) is false and
    // the old answer is dropped.
    const int id = attempt();
    LegacyPackageDownload::Verify(this, m_packagePath, m_offer.announcedSize, m_offer.packageMd5, [this, id](bool ok) {
        if (!m_upgrading || !isAttempt(id)) {
            qDebug().noquote() << "package check of an update that was left or ended: dropped";
            return;
        }
        if (!ok) {
            packageRefused();
            return;
        }
        // The download left the maximum at the package's byte count; the installation reports from
        // 0 to 100.
        m_ui.progressBar->setRange(0, 100);
        m_ui.progressBar->setValue(0);
        setStatus(3);
        LegacyUpgrade::SetAppUpgrading(true);
        LegacyUpgrade::SetTitleBarEnabled(false);
        // The dialog's own preparation runs before install is emitted, so it is complete when the
        // installation slot is called.
        packagePassed();
        emit install();
    });
}

// --- the end ---

void LegacyUpgradeForm::endUpgrading()
{
    m_upgrading = false;
    LegacyUpgrade::SetAppUpgrading(false);
    LegacyUpgrade::SetTitleBarEnabled(true);
}

void LegacyUpgradeForm::resetAfterFailure()
{
    endUpgrading();
    SharedFormStates::ShowFailed(m_ui);
}

void LegacyUpgradeForm::onWindowClose()
{
    if (m_upgrading) {
        LegacyUpgrade::ShowModal(m_leaveAppTip);
        return;
    }
    LegacyUpgrade::QuitApplication();
}

void LegacyUpgradeForm::onDevicePlugIn()
{
    // A hidden dialog also receives the signal and must not open a tip over the page in use.
    if (!isVisible())
        return;
    if (m_upgrading) {
        setStatus(1);
        return;
    }
    LegacyUpgrade::ShowModal(m_switchTip);
}

void LegacyUpgradeForm::stopUpdateAndQuit()
{
    emit LegacyOta::QOtaSyn::GetInstance()->s_sendOtaCtrl(false);
    // The pause leaves time after the stop request before the application quits. The timer is
    // bound to this form, so if the form is destroyed within the pause, this quit does not happen.
    QTimer::singleShot(LegacyUpgradeTiming::Get().pauseMs, this, [] { LegacyUpgrade::QuitApplication(); });
}
