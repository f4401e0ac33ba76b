// The camera frame's firmware check and upgrade prompt: the camera's serial number and version
// are recorded wherever they are read, the sections that need newer firmware follow the version,
// and once per run the cloud is asked for a newer package, which the user is offered.

#include "UI/MainWindow/HXHomeWindow.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/AppTables.h"
#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/HXDeviceInfo.h"
#include "Controls/HXUpdateMessageBox.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/Help/FeedBack.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/CameraHome/HXHomeSettingMode.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HomeFirmwarePackage.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"
#include "WebApi/Models/AsrModels.h"
#include "WebApi/WebSecurity.h"
#include "WebApi/WebTimeouts.h"

#include <HXDevice/CameraConfigFile.h>

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStackedWidget>
#include <QUrl>
#include <QUuid>

namespace {

// Older usage records of the firmware check.
constexpr int kFirmwareChangedEvent = 77; // APP_SETTING_SOFTWARE_VERSION_UPGRADE
constexpr int kFirmwareOfferedEvent = 79; // APP_VERSION_DIFFERENT
constexpr int kOfferDeclinedEvent = 86;   // APP_HOME_OTA_DIALOG_CLICK_NO

const char* const kFirmwareRecordFile = "deviceUpgrade.ini";

int CurrentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

// Where the Windows build needs Windows 10 or later (the firmware query, the Update button),
// every supported Linux desktop has what those need.
bool PlatformHasFirmwareUpdates()
{
    return true;
}

QString SizeText(float mebibytes)
{
    return QString::number(mebibytes, 'f', 2) + QStringLiteral("M");
}

} // namespace

void HXHomeWindow::connectDeviceInfo()
{
    // While a tour is due, the tour connects the answer when it makes its overlay.
    if (AppConfig::GetDontShowNoDevConGuidview() && AppConfig::GetDontShowDevConGuidview())
        connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer, this,
                &HXHomeWindow::loadDeviceInfoFin);
}

void HXHomeWindow::connectFirmwareCheck()
{
    if (QtCamera* watcher = m_ui->widget_captureView->watcher())
        connect(watcher, &QtCamera::deviceDisconnect, this, [this] { m_deviceSn.clear(); });
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FinswitchToRecoveryMode, this,
            &HXHomeWindow::onInstallRecoveryResult);
    connect(this, &HXHomeWindow::sigUpdateRecoveryFirmwareState, this, &HXHomeWindow::showRecoveryFirmware);
}

void HXHomeWindow::checkOtaInfo()
{
    m_firmwareCheckRequestId = QUuid::createUuid().toString();
    QCameraSettingSyn::GetInstance()->getDeviceSNandVer(m_firmwareCheckRequestId);
}

void HXHomeWindow::loadDeviceInfo()
{
    qDebug().noquote() << "load device info";
    m_deviceInfoRequestId = QUuid::createUuid().toString();
    QCameraSettingSyn::GetInstance()->getDeviceSNandVer(m_deviceInfoRequestId);
}

void HXHomeWindow::onDeviceInfoWhileTour(QString tag, QString sn, QString version)
{
    m_tourTag = tag;
    m_tourSn = sn;
    m_tourVersion = version;
    m_tourAnswerPending = bool(guideOverlay());
    if (!guideOverlay())
        loadDeviceInfoFin(m_tourTag, m_tourSn, m_tourVersion);
}

void HXHomeWindow::loadDeviceInfoFin(QString tag, QString sn, QString version)
{
    qDebug().noquote() << "load device info fin:" << tag << sn << version;
    if (!m_firmwareCheckRequestId.isEmpty() && tag == m_firmwareCheckRequestId && sn.isEmpty() && version.isEmpty()) {
        // The camera did not tell its identity: no check without it, and what is known stays.
        qDebug().noquote() << "firmware check: the camera gave no serial number or version";
        return;
    }
    TrackEvent(HXEventTrackType::DEVICE_START_USE, 1, version);
    CUtility::writeUserValue("user.ini", "deviceSn", sn);
    CUtility::writeUserValue("user.ini", "deviceVer", version);
    m_deviceSn = sn;
    m_firmwareVersion = version;
    if (!sn.isEmpty()) {
        CUtility::GetInstance()->setDeviceSn(sn);
        qDebug().noquote() << "CUtility::GetInstance():" << sn;
    }
    if (!version.isEmpty())
        CUtility::GetInstance()->setDeviceVersion(version);

    if (!m_firmwareCheckRequestId.isEmpty() && tag == m_firmwareCheckRequestId) {
        // The update checker asked for a firmware check: this answer is what the query needs.
        if (!m_firmwareReply)
            checkFirmwareUpdate();
        return;
    }
    if (m_deviceInfoRequestId.isEmpty() || tag != m_deviceInfoRequestId)
        return;

    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    if (CUtility::GetInstance()->isUpdating() && worker->IsStart())
        m_ui->page_update->setReloadRequested(true);
    if (auto* panel = qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel())) {
        panel->setDeviceInfo(sn, version);
        panel->setGestureVisible(false);
    }
    applyFirmwareFeatureGates(version);

    const QString key = QString::fromStdString(HXCamera::CameraConfigFile::safeName(sn.toStdString()));
    QString stored;
    CUtility::readUserValue(kFirmwareRecordFile, key, stored);
    if (stored.isEmpty()) {
        CUtility::writeUserValue(kFirmwareRecordFile, key, version);
    } else if (stored != version) {
        CUtility::writeUserValue(kFirmwareRecordFile, key, version);
        const QString valueString = QStringLiteral("DeviceSn:%1_version:%2").arg(sn, version);
        m_eventTrack->SendEvent(HXEventTrack_5230(kFirmwareChangedEvent), valueString);
        qDebug().noquote() << "upload inf valueString" << valueString;
    }

    // Only a query that starts uses up the run's one query: an answer without a preview keeps it.
    if (!m_firmwareQueryStarted && worker->IsStart() && PlatformHasFirmwareUpdates()) {
        qDebug().noquote() << "___loadDeviceInfoFin___";
        m_firmwareQueryStarted = true;
        checkFirmwareUpdate();
    }

    m_helpHasDeviceReferences = true;
    if (FeedBack* help = m_ui->widgetHelpGlo.made())
        help->setDeviceReferences(&m_deviceSn, &m_firmwareVersion);

    AppConfig::SetLastDeviceSN(sn);
    AppConfig::SetLastProductCode(multiDevInf::GetInstance()->getModelCode());
    AppConfig::SetLastDeviceFirwareVersion(version);
    HXDeviceInfo info;
    info.Name = multiDevInf::GetInstance()->getDeviceName();
    info.ProductCode = ProductCodeFromName(info.Name);
    info.SN = sn;
    info.FWVersion = version;
    AppConfig::SaveConnectedDeviceInfo(info);
}

void HXHomeWindow::applyFirmwareFeatureGates(const QString& version)
{
    auto* panel = qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
    if (panel) {
        panel->setWhiteBalanceVisible(false);
        panel->setFocusVisible(false);
        panel->setBrighteningModeVisible(false);
    }
    setFeatureSupport(false, false, false);
    if (version.isEmpty())
        return;
    // The version rule of every firmware gate: "6.7.1" reads as 6.7.
    const double value = HXHomeSettingMode::firmwareNumber(version);
    const int type = CurrentType();
    bool whiteBalance = false;
    bool focus = false;
    bool brightening = false;
    if (type == DEVICE_5240) {
        whiteBalance = value >= 6.4;
        focus = value > 6.6;
        brightening = value > 6.7;
    } else if (type == DEVICE_5238) {
        whiteBalance = value >= 2.6;
        focus = value > 2.5;
        brightening = value >= 2.6;
    } else {
        return;
    }
    // The focus gate lets the worker's white-balance writes through as well.
    setFeatureSupport(whiteBalance || focus, focus, brightening);
    if (panel) {
        if (whiteBalance)
            panel->setWhiteBalanceVisible(true);
        if (focus)
            panel->setFocusVisible(true);
        if (brightening)
            panel->setBrighteningModeVisible(true);
    }
}

void HXHomeWindow::checkFirmwareUpdate()
{
    qDebug().noquote() << "__checkFirmwareUpdate__";
    WebSecurity::TrustConfiguredCa();
    const QString modelCode = multiDevInf::GetInstance()->getModelCode();
    QNetworkRequest request(QUrl(CUtility::getApiBaseUrl() + QStringLiteral("device/helmix/") + modelCode +
                                 QStringLiteral("/firmware/update")));
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setTransferTimeout(WebTimeouts::RequestMs());
    request.setRawHeader("Content-Type", "application/json");
    const QString timestamp = CUtility::getTimestamp();
    request.setRawHeader("token", CUtility::getSignToken(timestamp).toUtf8());
    request.setRawHeader("uid", QByteArrayLiteral(""));
    request.setRawHeader("language", AppConfig::GetLanguage().toUtf8());
    request.setRawHeader("timestamp", timestamp.toUtf8());
    request.setRawHeader("user-agent", CUtility::getUserAgent().toUtf8());
    QJsonObject body;
    body.insert(QStringLiteral("product_code"), modelCode);
    body.insert(QStringLiteral("product_component"), QString());
    body.insert(QStringLiteral("sn"), m_deviceSn);
    body.insert(QStringLiteral("version"), m_firmwareVersion);
    const QByteArray data = QJsonDocument(body).toJson();

    if (!m_firmwareNetwork) {
        m_firmwareNetwork = new QNetworkAccessManager(this);
        m_firmwareNetwork->setObjectName(QStringLiteral("FirmwareCheckNetwork"));
    }
    qDebug().noquote() << "start post request : sn - " << m_deviceSn;
    qDebug().noquote() << "start post request : version - " << m_firmwareVersion;
    qDebug().noquote() << "checkFirmwareUpdate_main data:" << QString::fromUtf8(data);
    QNetworkReply* reply = m_firmwareNetwork->post(request, data);
    m_firmwareReply = reply;
    connect(reply, &QNetworkReply::finished, this, &HXHomeWindow::onFirmwareCheckFinished, Qt::DirectConnection);
}

bool HXHomeWindow::storePackage(const QJsonObject& package)
{
    HomeFirmwarePackage read;
    if (!HomeFirmwarePackage::Read(package, read))
        return false;
    m_packageMd5 = read.md5;
    m_packageChangeLog = read.changeLog;
    m_packageVersion = read.version;
    m_packageSize = read.size;
    m_packageSizeMb = float(m_packageSize) / 1024.0f / 1024.0f;
    m_packageUrl = read.url;
    return true;
}

void HXHomeWindow::onFirmwareCheckFinished()
{
    qDebug().noquote() << "Check firmware update REQUEST finished";
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        qDebug().noquote() << "REQUEST ERROR"
                           << (reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                       : QStringLiteral("HTTP status %1").arg(status));
        reply->deleteLater();
        return;
    }
    // Peeked, not read: the body stays in the reply until it goes.
    const QByteArray body = reply->peek(reply->bytesAvailable());
    qDebug().noquote() << "Check firmware update REQUEST success" << LegacyFirmwareCheck::ReplyForLog(status, body);
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonObject package = answer.value(QStringLiteral("lastPackage")).toObject();
    const bool needed = !package.isEmpty() && answer.value(QStringLiteral("needUpdate")).toBool();
    if (needed) {
        if (storePackage(package)) {
            m_eventTrack->SendEvent(HXEventTrack_5230(kFirmwareOfferedEvent), QString());
            m_ui->page_update->setPackage(QUrl(m_packageUrl), m_packageMd5);
            qDebug().noquote() << "otaPkgDownloadUrl : "
                               << QUrl(m_packageUrl).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
            if (auto* panel = qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel()))
                panel->setNewFirmware(true);
            m_forcedUpdate = package.value(QStringLiteral("is_forced")).toBool();
            showFirmwareUpdatePrompt();
        }
    } else {
        qDebug().noquote() << "___checkForUpdatesMac___";
        checkInvReviewAndNotif();
    }
    reply->deleteLater();
}

void HXHomeWindow::showFirmwareUpdatePrompt()
{
    if (m_ui->stackedWidget_main->currentWidget() == m_ui->page_update || !isVisible() ||
        m_ui->stackedWidgetGlobal->currentIndex() != 1)
        return;
    // The offer closes with its camera: an unplugged camera takes the prompt with it.
    bool cameraGone = false;
    QMetaObject::Connection closer;
    if (QtCamera* watcher = m_ui->widget_captureView->watcher())
        closer = connect(watcher, &QtCamera::deviceDisconnect, this, [this, &cameraGone] {
            cameraGone = true;
            for (QWidget* box : findChildren<QWidget*>(QStringLiteral("BaseMessageBox"), Qt::FindDirectChildrenOnly))
                if (box->isVisible())
                    box->close();
        });
    const auto result = HXUpdateMessageBox::Exec(this, tr("Firmware version") + " : " + m_packageVersion,
                                                 m_packageChangeLog, true, !m_forcedUpdate);
    disconnect(closer);
    if (cameraGone) {
        qDebug().noquote() << "firmware offer closed: its camera was unplugged";
        return;
    }
    if (m_forcedUpdate || result == HXMessageBoxEx::OK) {
        slotUpgradeNow();
        return;
    }
    slotNotUpgradeNow();
}

void HXHomeWindow::showWebcamPackage()
{
    if (auto* frame = m_ui->frameSetting)
        frame->hide();
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_update);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    m_currentUpgradeView = m_ui->page_update;
    m_ui->page_update->setInfo(m_firmwareVersion, m_packageVersion, SizeText(m_packageSizeMb), m_packageChangeLog,
                               m_packageSize);
}

void HXHomeWindow::slotUpgradeNow()
{
    TrackEvent(HXEventTrackType::OTA_POPU_UP_CLICK, 0, QStringLiteral("confirm"));
    qDebug().noquote() << "UpgradeNow";
    const int type = CurrentType();
    if (type == DEVICE_5244) {
        setGlobalPage(4);
        if (HXFirmwareUpgrade5244* dialog = m_upgradeViews.videoBar5244())
            dialog->startToCheckUpdate(false);
        return;
    }
    if (type == DEVICE_5240 || type == DEVICE_5238) {
        setGlobalPage(4);
        if (auto* dialog = static_cast<HXFirmwareUpgrade5240*>(m_upgradeViews.dialogOf(type)))
            dialog->startToCheckUpdate(false);
        return;
    }
    if (m_forcedUpdate)
        CUtility::GetInstance()->setForcedUpdate(true);
    showWebcamPackage();
    m_ui->page_update->showNewVersionState();
}

void HXHomeWindow::slotNotUpgradeNow()
{
    qDebug().noquote() << "messagebox click cancel";
    m_eventTrack->SendEvent(HXEventTrack_5230(kOfferDeclinedEvent), QString());
    TrackEvent(HXEventTrackType::OTA_POPU_UP_CLICK, 0, QStringLiteral("cancellation"));
    checkInvReviewAndNotif();
}

void HXHomeWindow::onSideUpdateClicked()
{
    TrackEvent(HXEventTrackType::OTA_UPDATE_NOW_CLICK, 0, QString());
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_update);
    resetLeftBtnSytle(1);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    m_ui->frameSetting->hide();
    const int type = CurrentType();
    if (type == DEVICE_5244 || type == DEVICE_5240 || type == DEVICE_5238) {
        setGlobalPage(4);
        if (type == DEVICE_5244) {
            if (HXFirmwareUpgrade5244* dialog = m_upgradeViews.videoBar5244())
                dialog->startToCheckUpdate(false);
        } else if (auto* dialog = static_cast<HXFirmwareUpgrade5240*>(m_upgradeViews.dialogOf(type))) {
            dialog->startToCheckUpdate(false);
        }
        return;
    }
    showWebcamPackage();
    m_ui->page_update->startToCheckUpdate();
}

// --- The recovery package of the legacy firmware page ---

void HXHomeWindow::on_updateFirmwareFinished()
{
    qDebug().noquote() << "FAQ REQUEST finished";
    QNetworkReply* reply = m_firmwareReply;
    if (!reply || reply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << "REQUEST ERROR" << (reply ? reply->errorString() : QStringLiteral("no reply"));
        emit sigUpdateRecoveryFirmwareState(false);
        if (reply)
            reply->deleteLater();
        return;
    }
    if (!reply->isFinished()) {
        qDebug().noquote() << "REQUEST ERROR" << "the firmware query still runs";
        return;
    }
    const QByteArray text = reply->readAll();
    qDebug().noquote() << "contents:"
                       << LegacyFirmwareCheck::ReplyForLog(
                              reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), text);
    qDebug().noquote() << "FAQ REQUEST success";
    const QJsonObject package =
        QJsonDocument::fromJson(text).object().value(QStringLiteral("lastPackage")).toObject();
    reply->deleteLater();
    if (package.isEmpty() || !storePackage(package))
        return;
    m_currentUpgradeView = m_ui->page_update;
    m_ui->page_update->setPackage(QUrl(m_packageUrl), m_packageMd5);
    m_ui->page_update->setInfo(m_firmwareVersion, m_packageVersion, SizeText(m_packageSizeMb), m_packageChangeLog,
                               m_packageSize);
    emit sigUpdateRecoveryFirmwareState(true);
}

void HXHomeWindow::showRecoveryFirmware(bool ok)
{
    if (!ok)
        return;
    m_ui->page_update->setInfo(m_firmwareVersion, m_packageVersion, SizeText(m_packageSizeMb), m_packageChangeLog,
                               m_packageSize);
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_update);
    m_ui->page_update->stopWaitingSpinner();
}
