/*
 * Takes the camera worker's serial number and firmware version, records them, and decides from
 * them which panel sections show and whether the cloud is asked for newer firmware. Requests to
 * the worker carry a fresh UUID, and loadDeviceInfoFin compares an answer's tag with the two
 * stored ids to choose between a requested check and a normal device set-up. The cloud query runs
 * asynchronously; its reply fills m_package, m_offer and m_forcedUpdate, which the prompt and the
 * firmware page then read. storePackage therefore has to succeed before anything is offered or
 * shown from a reply. From the prompt or the side panel's button, control goes either to a legacy
 * dialog chosen by device type or to the frame's own firmware page.
 */
#include "UI/MainWindow/HomeFirmwareCheck.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/HXDeviceInfo.h"
#include "Controls/HXUpdateMessageBox.h"
#include "UI/CameraHome/HXHomeSettingMode.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/Help/FeedBack.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/LegacyUpgradeViews.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"
#include "WebApi/Models/AsrModels.h"
#include "WebApi/WebSecurity.h"
#include "WebApi/WebTimeouts.h"

#include <HXDevice/CameraConfigFile.h>

#include <QCoreApplication>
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

// One file serves all cameras, with one key per serial number.
const char* const kFirmwareRecordFile = "deviceUpgrade.ini";

// Asked anew at each call and not kept, so a decision follows the camera that is current at that
// moment.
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
    // Two fixed decimals: 12.5 becomes "12.50M".
    return QString::number(mebibytes, 'f', 2) + QStringLiteral("M");
}

} // namespace

// Keeps references only, so the five objects passed in must outlive this one.
HomeFirmwareCheck::HomeFirmwareCheck(HXHomeWindow& window, Ui_HXHomeWindow& form, HomeFrameLayout& frameLayout,
                                     LegacyUpgradeViews& upgradeViews, HXEventTrackManager& eventTrack)
    : m_window(window), m_form(form), m_frameLayout(frameLayout), m_upgradeViews(upgradeViews), m_eventTrack(eventTrack)
{
}

// Call it once: the connection is not a unique one, so a second call would deliver each answer
// twice.
void HomeFirmwareCheck::connectDeviceInfo()
{
    // While a tour is due, the tour connects the answer when it makes its overlay (and takes this
    // connection away: it is the window's slot).
    if (AppConfig::GetDontShowNoDevConGuidview() && AppConfig::GetDontShowDevConGuidview())
        connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer, &m_window,
                &HXHomeWindow::loadDeviceInfoFin);
}

void HomeFirmwareCheck::connectCamera()
{
    // Only the serial number is cleared. The version and m_offer stay, and the offer counts again
    // only if the next answer brings the same serial number and version.
    if (QtCamera* watcher = m_form.widget_captureView->watcher())
        connect(watcher, &QtCamera::deviceDisconnect, this, [this] { m_deviceSn.clear(); });
    // The signal takes a detour over the window: on_updateFirmwareFinished emits it there and
    // showRecoveryFirmware receives it here.
    connect(&m_window, &HXHomeWindow::sigUpdateRecoveryFirmwareState, this, &HomeFirmwareCheck::showRecoveryFirmware);
}

// The new id replaces the previous one, so a late answer to an earlier check no longer matches and
// is merely recorded. The matching answer starts the query in loadDeviceInfoFin.
void HomeFirmwareCheck::checkOtaInfo()
{
    m_firmwareCheckRequestId = QUuid::createUuid().toString();
    QCameraSettingSyn::GetInstance()->getDeviceSNandVer(m_firmwareCheckRequestId);
}

// Uses its own id, apart from the check's, because its answer also refreshes the panel, the
// feature gates and the stored device records.
void HomeFirmwareCheck::loadDeviceInfo()
{
    qDebug().noquote() << "load device info";
    m_deviceInfoRequestId = QUuid::createUuid().toString();
    QCameraSettingSyn::GetInstance()->getDeviceSNandVer(m_deviceInfoRequestId);
}

void HomeFirmwareCheck::onDeviceInfoWhileTour(const QString& tag, const QString& sn, const QString& version)
{
    const bool tourShown = m_window.guideOverlay();
    // The answer is stored in both cases, but marked pending only while a tour shows;
    // passAnswerKeptDuringTour then skips one that was handled at once. A second answer during the
    // same tour replaces the first.
    m_tourAnswer = {tourShown, tag, sn, version};
    if (!tourShown)
        loadDeviceInfoFin(m_tourAnswer.tag, m_tourAnswer.sn, m_tourAnswer.version);
}

void HomeFirmwareCheck::passAnswerKeptDuringTour()
{
    // Only an answer that came during the tour: an earlier one was taken at once.
    if (!m_tourAnswer.pending)
        return;
    // Cleared before the answer is handed on, so that another call finds nothing pending and
    // cannot process the same answer twice.
    m_tourAnswer.pending = false;
    loadDeviceInfoFin(m_tourAnswer.tag, m_tourAnswer.sn, m_tourAnswer.version);
}

// Works in stages: an answer that passes the first test is recorded, then the tag decides. The
// check's id leads to a query and ends there, the device-info id continues with the panel, the
// gates and the records, and an unknown tag stops after the recording.
void HomeFirmwareCheck::loadDeviceInfoFin(const QString& tag, const QString& sn, const QString& version)
{
    qDebug().noquote() << "load device info fin:" << tag << sn << version;
    // The isEmpty test matters before the first check: the stored id is still empty then, and an
    // answer with an empty tag would otherwise match it. Both values must be missing for the
    // answer to be dropped; one of them is enough to go on.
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
    // The members above take an empty value too, whereas the shared copies in CUtility are left at
    // their last value when the answer lacks one.
    if (!sn.isEmpty()) {
        CUtility::GetInstance()->setDeviceSn(sn);
        qDebug().noquote() << "CUtility::GetInstance():" << sn;
    }
    if (!version.isEmpty())
        CUtility::GetInstance()->setDeviceVersion(version);

    // This path neither reads nor sets m_firmwareQueryStarted, so a requested check can query
    // again later in the run. The QPointer to the reply becomes null once the reply is deleted;
    // until then a second request starts no further query.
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
        m_form.page_update->setReloadRequested(true);
    // The cast gives null when there is no side panel or it is another kind of widget; the gates
    // and the records below are still handled.
    if (auto* panel = qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel())) {
        panel->setDeviceInfo(sn, version);
        panel->setGestureVisible(false);
        // Setting the camera up cleared the mark; the offer stands while the camera still has
        // the firmware it was made for.
        if (m_offer.stands && m_offer.sn == sn && m_offer.version == version)
            panel->setNewFirmware(true);
    }
    applyFirmwareFeatureGates(version);
    recordFirmwareVersion(sn, version);

    // Only a query that starts uses up the run's one query: an answer without a preview keeps it.
    if (!m_firmwareQueryStarted && worker->IsStart() && PlatformHasFirmwareUpdates()) {
        qDebug().noquote() << "___loadDeviceInfoFin___";
        // Nothing sets this back, so a query that fails also counts as the run's one. A check
        // through checkOtaInfo remains possible.
        m_firmwareQueryStarted = true;
        checkFirmwareUpdate();
    }

    // The help page may not have been made yet. The flag lets shareDeviceReferences catch up when
    // it is, and a page that exists gets the references now. It receives pointers to the members,
    // not copies, so this object must live as long as the page uses them.
    m_helpHasDeviceReferences = true;
    if (FeedBack* help = m_form.widgetHelpGlo.made())
        help->setDeviceReferences(&m_deviceSn, &m_firmwareVersion);
    saveConnectedDevice(sn, version);
}

// The first version seen for a serial number is stored without an event, and an unchanged one
// writes nothing. A different one replaces the record and sends the event: with "6.6" stored and
// "6.7" reported, the text ends in "_version:6.7".
void HomeFirmwareCheck::recordFirmwareVersion(const QString& sn, const QString& version)
{
    const QString key = QString::fromStdString(HXCamera::CameraConfigFile::safeName(sn.toStdString()));
    QString stored;
    CUtility::readUserValue(kFirmwareRecordFile, key, stored);
    if (stored.isEmpty()) {
        CUtility::writeUserValue(kFirmwareRecordFile, key, version);
    } else if (stored != version) {
        CUtility::writeUserValue(kFirmwareRecordFile, key, version);
        // Both values go into one arg call, which fills the places in a single pass; with two
        // chained calls a "%2" inside the serial number would be replaced as well.
        const QString valueString = QStringLiteral("DeviceSn:%1_version:%2").arg(sn, version);
        m_eventTrack.SendEvent(HXEventTrack_5230(kFirmwareChangedEvent), valueString);
        qDebug().noquote() << "upload inf valueString" << valueString;
    }
}

void HomeFirmwareCheck::saveConnectedDevice(const QString& sn, const QString& version)
{
    AppConfig::SetLastDeviceSN(sn);
    AppConfig::SetLastProductCode(multiDevInf::GetInstance()->getModelCode());
    AppConfig::SetLastDeviceFirwareVersion(version);
    HXDeviceInfo info;
    info.Name = multiDevInf::GetInstance()->getDeviceName();
    // This code is derived from the device's name, while the last product code set above is the
    // model code, so the two come from different sources.
    info.ProductCode = ProductCodeFromName(info.Name);
    info.SN = sn;
    info.FWVersion = version;
    AppConfig::SaveConnectedDeviceInfo(info);
}

// The counterpart of the help-page step in loadDeviceInfoFin, for a page made after the camera
// reported. Before that nothing is passed, and loadDeviceInfoFin does it later.
void HomeFirmwareCheck::shareDeviceReferences(FeedBack* page)
{
    if (m_helpHasDeviceReferences)
        page->setDeviceReferences(&m_deviceSn, &m_firmwareVersion);
}

// Closes every gate first and then opens those the version allows. The early returns for an empty
// version and for other device types rely on this: they leave all three features off instead of
// keeping the previous camera's state.
void HomeFirmwareCheck::applyFirmwareFeatureGates(const QString& version)
{
    auto* panel = qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
    if (panel) {
        panel->setWhiteBalanceVisible(false);
        panel->setFocusVisible(false);
        panel->setBrighteningModeVisible(false);
    }
    m_window.setFeatureSupport(false, false, false);
    if (version.isEmpty())
        return;
    // The version rule of every firmware gate: "6.7.1" reads as 6.7.
    const double value = HXHomeSettingMode::firmwareNumber(version);
    const int type = CurrentType();
    bool whiteBalance = false;
    bool focus = false;
    bool brightening = false;
    if (type == DEVICE_5240) {
        // The limits mix "at least" and "above". 6.5 gives white balance alone; "6.7.1" reads as
        // 6.7 and adds focus, but not brightening, since 6.7 is not above 6.7; 6.8 gives all
        // three.
        whiteBalance = value >= 6.4;
        focus = value > 6.6;
        brightening = value > 6.7;
    } else if (type == DEVICE_5238) {
        // Here 2.5 opens nothing, because focus needs more than 2.5, and 2.6 opens all three.
        whiteBalance = value >= 2.6;
        focus = value > 2.5;
        brightening = value >= 2.6;
    } else {
        return;
    }
    // The focus gate lets the worker's white-balance writes through as well.
    m_window.setFeatureSupport(whiteBalance || focus, focus, brightening);
    // The window has been told already, so the support is right even without a panel. The sections
    // follow the three results separately: where focus alone is supported, white-balance writes
    // are let through but its section stays hidden.
    if (panel) {
        if (whiteBalance)
            panel->setWhiteBalanceVisible(true);
        if (focus)
            panel->setFocusVisible(true);
        if (brightening)
            panel->setBrighteningModeVisible(true);
    }
}

// Only starts the request and returns; onFirmwareCheckFinished handles the outcome. The body
// describes the camera by the members' present values, so these must be set before the call.
void HomeFirmwareCheck::checkFirmwareUpdate()
{
    qDebug().noquote() << "__checkFirmwareUpdate__";
    // Must stay ahead of setSslConfiguration below, which copies the default configuration as it
    // is at that moment; a later change to the default would not reach this request.
    WebSecurity::TrustConfiguredCa();
    const QString modelCode = multiDevInf::GetInstance()->getModelCode();
    QNetworkRequest request(QUrl(CUtility::getApiBaseUrl() + QStringLiteral("device/helmix/") + modelCode +
                                 QStringLiteral("/firmware/update")));
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // A transfer that stalls this long is aborted by Qt, which still emits finished, so it ends in
    // the handler's error branch.
    request.setTransferTimeout(WebTimeouts::RequestMs());
    request.setRawHeader("Content-Type", "application/json");
    // Taken once, so that the token is made from the very timestamp sent in the header.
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

    // Made at the first query and reused by later ones.
    if (!m_firmwareNetwork) {
        // The window's child, as the other parts of the window's object tree.
        m_firmwareNetwork = new QNetworkAccessManager(&m_window);
        m_firmwareNetwork->setObjectName(QStringLiteral("FirmwareCheckNetwork"));
    }
    qDebug().noquote() << "start post request : sn - " << m_deviceSn;
    qDebug().noquote() << "start post request : version - " << m_firmwareVersion;
    qDebug().noquote() << "checkFirmwareUpdate_main data:" << QString::fromUtf8(data);
    QNetworkReply* reply = m_firmwareNetwork->post(request, data);
    // The reply carries the identity it was asked for. The members can change before the answer
    // comes, since unplugging clears the serial number, and the offer must name the camera that
    // was queried.
    reply->setProperty("sn", m_deviceSn);
    reply->setProperty("version", m_firmwareVersion);
    m_firmwareReply = reply;
    // The handler runs inside the reply's own signal, where sender() yields that reply.
    connect(reply, &QNetworkReply::finished, this, &HomeFirmwareCheck::onFirmwareCheckFinished, Qt::DirectConnection);
}

// Reads into a local first, so a refused package leaves the previously kept one and its size
// untouched.
bool HomeFirmwareCheck::storePackage(const QJsonObject& package)
{
    HomeFirmwarePackage read;
    if (!HomeFirmwarePackage::Read(package, read))
        return false;
    m_package = read;
    // Bytes to mebibytes: 13107200 / 1024 / 1024 is 12.5.
    m_packageSizeMb = float(m_package.size) / 1024.0f / 1024.0f;
    return true;
}

// An error leaves the offer and the kept package as they were, and so does a needed update whose
// package is refused. An accepted package makes a new offer, and an answer without a needed update
// withdraws the old one.
void HomeFirmwareCheck::onFirmwareCheckFinished()
{
    qDebug().noquote() << "Check firmware update REQUEST finished";
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Without an HTTP answer the attribute is missing and reads as 0; the test of error() catches
    // that case.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        qDebug().noquote() << "REQUEST ERROR"
                           << (reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                       : QStringLiteral("HTTP status %1").arg(status));
        // Deleting the reply also empties m_firmwareReply, which is what lets the next requested
        // check start.
        reply->deleteLater();
        return;
    }
    // Peeked, not read: the body stays in the reply until it goes.
    const QByteArray body = reply->peek(reply->bytesAvailable());
    qDebug().noquote() << "Check firmware update REQUEST success" << LegacyFirmwareCheck::ReplyForLog(status, body);
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonObject package = answer.value(QStringLiteral("lastPackage")).toObject();
    // A body that is not valid JSON yields an empty object, and a missing "needUpdate" reads as
    // false, so both take the branch without an update.
    const bool needed = !package.isEmpty() && answer.value(QStringLiteral("needUpdate")).toBool();
    if (needed) {
        if (storePackage(package)) {
            m_offer = {true, reply->property("sn").toString(), reply->property("version").toString()};
            m_eventTrack.SendEvent(HXEventTrack_5230(kFirmwareOfferedEvent), QString());
            // Set before the prompt, because accepting it can lead straight to this page.
            m_form.page_update->setPackage(QUrl(m_package.url), m_package.md5);
            qDebug().noquote() << "otaPkgDownloadUrl : "
                               << QUrl(m_package.url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
            if (auto* panel = qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel()))
                panel->setNewFirmware(true);
            // Read for every accepted package, before the prompt uses it; a package without the
            // key resets an earlier forced state to false.
            m_forcedUpdate = package.value(QStringLiteral("is_forced")).toBool();
            // Returns once the prompt is answered, so the reply stays alive meanwhile and a
            // requested check starts no second query behind the open prompt.
            showFirmwareUpdatePrompt();
        }
    } else {
        m_offer = {};
        qDebug().noquote() << "___checkForUpdatesMac___";
        m_window.checkInvReviewAndNotif();
    }
    reply->deleteLater();
}

// Where the prompt is skipped, neither the accept nor the decline step runs; the offer and the
// panel's mark stay, so the side panel's button still leads to the update.
void HomeFirmwareCheck::showFirmwareUpdatePrompt()
{
    if (m_form.stackedWidget_main->currentWidget() == m_form.page_update || !m_window.isVisible() ||
        m_form.stackedWidgetGlobal->currentIndex() != 1)
        return;
    // The offer closes with its camera: an unplugged camera takes the prompt with it.
    bool cameraGone = false;
    // The handler below writes to the local cameraGone, so the connection has to be cut before
    // this method returns. Without a watcher it stays empty and disconnecting it does nothing.
    QMetaObject::Connection closer;
    if (QtCamera* watcher = m_form.widget_captureView->watcher())
        closer = connect(watcher, &QtCamera::deviceDisconnect, this, [this, &cameraGone] {
            // Closing the box makes Exec return as if the user had dismissed it; this flag tells
            // the two apart.
            cameraGone = true;
            for (QWidget* box :
                 m_window.findChildren<QWidget*>(QStringLiteral("BaseMessageBox"), Qt::FindDirectChildrenOnly))
                if (box->isVisible())
                    box->close();
        });
    const QString title = QCoreApplication::translate("HXHomeWindow", "Firmware version") + " : " + m_package.version;
    const auto result = HXUpdateMessageBox::Exec(&m_window, title, m_package.changeLog, true, !m_forcedUpdate);
    disconnect(closer);
    // Tested before the forced update: without its camera even a forced one does not start, and no
    // refusal is recorded.
    if (cameraGone) {
        qDebug().noquote() << "firmware offer closed: its camera was unplugged";
        return;
    }
    // A forced update goes ahead whatever the box returned.
    if (m_forcedUpdate || result == HXMessageBoxEx::OK) {
        slotUpgradeNow();
        return;
    }
    slotNotUpgradeNow();
}

void HomeFirmwareCheck::showPackageInfo()
{
    // The size goes along twice, as text for display and as the exact number of bytes.
    m_form.page_update->setInfo(m_firmwareVersion, m_package.version, SizeText(m_packageSizeMb), m_package.changeLog,
                                m_package.size);
}

// Leaves the page's state to the caller: slotUpgradeNow then shows the new version,
// onSideUpdateClicked starts a check.
void HomeFirmwareCheck::showWebcamPackage()
{
    if (auto* frame = m_form.frameSetting)
        frame->hide();
    m_form.stackedWidget_main->setCurrentWidget(m_form.page_update);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    showPackageInfo();
}

// The device type decides the result, not the dialog: true comes back even when no dialog could be
// had, so the callers do not fall through to the webcam page.
bool HomeFirmwareCheck::checkInLegacyDialog(int type)
{
    if (type == DEVICE_5244) {
        m_window.setGlobalPage(4);
        if (HXFirmwareUpgrade5244* dialog = m_upgradeViews.videoBar5244())
            dialog->startToCheckUpdate(false);
        return true;
    }
    if (type == DEVICE_5240 || type == DEVICE_5238) {
        m_window.setGlobalPage(4);
        // The cast is unchecked, so dialogOf must return an HXFirmwareUpgrade5240 for both of
        // these types.
        if (auto* dialog = static_cast<HXFirmwareUpgrade5240*>(m_upgradeViews.dialogOf(type)))
            dialog->startToCheckUpdate(false);
        return true;
    }
    return false;
}

void HomeFirmwareCheck::slotUpgradeNow()
{
    TrackEvent(HXEventTrackType::OTA_POPU_UP_CLICK, 0, QStringLiteral("confirm"));
    qDebug().noquote() << "UpgradeNow";
    if (checkInLegacyDialog(CurrentType()))
        return;
    // Reached only by types without a legacy dialog, as the others have returned above.
    if (m_forcedUpdate)
        CUtility::GetInstance()->setForcedUpdate(true);
    showWebcamPackage();
    m_form.page_update->showNewVersionState();
}

// A refusal leaves m_offer standing, so the same camera with the same firmware gets the panel's
// mark again when it is next set up.
void HomeFirmwareCheck::slotNotUpgradeNow()
{
    qDebug().noquote() << "messagebox click cancel";
    m_eventTrack.SendEvent(HXEventTrack_5230(kOfferDeclinedEvent), QString());
    TrackEvent(HXEventTrackType::OTA_POPU_UP_CLICK, 0, QStringLiteral("cancellation"));
    m_window.checkInvReviewAndNotif();
}

// The page is switched before the type is looked at, for legacy dialogs and the webcam page alike.
// The webcam path checks anew instead of showing the kept package as the new version, since no
// query need have brought one yet.
void HomeFirmwareCheck::onSideUpdateClicked()
{
    TrackEvent(HXEventTrackType::OTA_UPDATE_NOW_CLICK, 0, QString());
    m_form.stackedWidget_main->setCurrentWidget(m_form.page_update);
    m_window.resetLeftBtnSytle(1);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    m_form.frameSetting->hide();
    if (checkInLegacyDialog(CurrentType()))
        return;
    showWebcamPackage();
    m_form.page_update->startToCheckUpdate();
}

// --- The recovery package of the legacy firmware page ---

void HomeFirmwareCheck::on_updateFirmwareFinished()
{
    qDebug().noquote() << "FAQ REQUEST finished";
    // Takes the last query's reply from the member, not from sender(); it is null before the first
    // query and once the reply has been deleted.
    QNetworkReply* reply = m_firmwareReply;
    if (!reply || reply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << "REQUEST ERROR" << (reply ? reply->errorString() : QStringLiteral("no reply"));
        emit m_window.sigUpdateRecoveryFirmwareState(false);
        if (reply)
            reply->deleteLater();
        return;
    }
    // A running query is left alone: deleting its reply here would take the answer away from
    // onFirmwareCheckFinished.
    if (!reply->isFinished()) {
        qDebug().noquote() << "REQUEST ERROR" << "the firmware query still runs";
        return;
    }
    // Finds the whole body even after onFirmwareCheckFinished has looked at the reply, because
    // that handler only peeks.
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
    // The page gets its package and texts before the signal, whose receiver brings the page to the
    // front.
    m_form.page_update->setPackage(QUrl(m_package.url), m_package.md5);
    showPackageInfo();
    emit m_window.sigUpdateRecoveryFirmwareState(true);
}

void HomeFirmwareCheck::showRecoveryFirmware(bool ok)
{
    if (!ok)
        return;
    showPackageInfo();
    m_form.stackedWidget_main->setCurrentWidget(m_form.page_update);
    m_form.page_update->stopWaitingSpinner();
}
