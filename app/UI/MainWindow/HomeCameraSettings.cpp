/*
 * Carries the side panel's image values to the camera and into the stored parameters, and puts
 * them back once the camera has set itself up. Panel signals end in value slots, which send
 * through the worker singleton, keep the number in m_params and store it. A set-up runs in stages:
 * the ready signal asks for the property ranges, a second later the HDR and anti-flicker state is
 * requested, and the reply with the matching id starts the restore. m_params is shared by
 * reference with m_modes, so both sides change and store the same object.
 */
#include "UI/MainWindow/HomeCameraSettings.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/CameraHome/StoredCameraParams.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QUuid>

// A value of the side panel that goes to the camera as a manual property: the property, the
// parameter that keeps it, and the log line's head (none for the quiet ones).
struct CameraPanelValue {
    enum_property property;
    // A pointer to member, so that one send routine can write whichever int of DeviceImageState
    // belongs to the property.
    int DeviceImageState::*kept;
    const char* logHead;
};

namespace {

// An older usage record of the settings flow.
constexpr int kImageResetEvent = 53;

// Goes with every property set and every range asked for here, also with the automatic modes,
// whose on or off travels as the number instead.
constexpr int kManual = 2;

constexpr CameraPanelValue kBrightness{PROPERTY_BRIGHTNESS, &DeviceImageState::brightness, nullptr};
constexpr CameraPanelValue kContrast{PROPERTY_CONTRAST, &DeviceImageState::contrast, "onContrastChanged: "};
constexpr CameraPanelValue kSaturation{PROPERTY_SATURATION, &DeviceImageState::saturation, "onSaturationChanged: "};
constexpr CameraPanelValue kSharpness{PROPERTY_SHARPNESS, &DeviceImageState::sharpness, nullptr};
constexpr CameraPanelValue kWhiteBalance{PROPERTY_WHITE_BALANCE, &DeviceImageState::whiteBalance,
                                         "onWhiteBalanceChanged: "};
// The automatic modes go through sendAutoMode, which prints the log head without testing it, so
// they carry one.
constexpr CameraPanelValue kAutoWhiteBalance{PROPERTY_AUTO_WHITE_BALANCE, &DeviceImageState::autoWhiteBalance,
                                             "onAutoWhiteBalanceChaged: "};
constexpr CameraPanelValue kFocus{PROPERTY_FOCUS, &DeviceImageState::focusValue, "onFocusValueChanged: "};
constexpr CameraPanelValue kAutoFocus{PROPERTY_AUTO_FOCUS, &DeviceImageState::autoFocus, "onAutoFocusChaged: "};

// The image section's four values with their panel setters, in the order a restore applies them.
// Contrast and saturation are restored through their slots (logged, and kept as restored);
// brightness and sharpness go to the camera as they are.
struct ImageValue {
    const CameraPanelValue* value;
    void (HXHomeSettingWidget::*show)(int);
    bool throughSlot;
};
const ImageValue kImageValues[] = {{&kBrightness, &HXHomeSettingWidget::setBrightness, false},
                                   {&kContrast, &HXHomeSettingWidget::setContrast, true},
                                   {&kSaturation, &HXHomeSettingWidget::setSaturation, true},
                                   {&kSharpness, &HXHomeSettingWidget::setSharpness, false}};

QCameraSettingSyn* Worker() { return QCameraSettingSyn::GetInstance(); }
// Asked again at each use, because the preview can stop between a request and its reply.
bool PreviewRunning() { return Worker()->IsStart(); }
int CurrentType() { return multiDevInf::GetInstance()->getDeviceType(); }

// 1 on, 2 off: an automatic mode as the camera takes it.
int AutoValue(bool on)
{
    return on ? 1 : 2;
}

} // namespace

// The defaults of type 0 stand in m_params until a read or a restore replaces them. m_modes gets a
// reference to m_params and a callback into this object, so neither may be used after this object
// is gone.
HomeCameraSettings::HomeCameraSettings(HXHomeWindow& window, Ui_HXHomeWindow& form, HomeFrameLayout& frameLayout,
                                       HXEventTrackManager& eventTrack)
    : m_window(window),
      m_form(form),
      m_frameLayout(frameLayout),
      m_eventTrack(eventTrack),
      m_params(StoredCameraParams::Defaults(0)),
      m_modes(window, form, frameLayout, eventTrack, m_params,
              [this](bool withModeTable) { return saveDeviceImageState(withModeTable); })
{
}

// One signal starts both halves: slot_deviceSetupReady asks for the ranges when it arrives, and
// onDeviceSetupReady follows 1000 ms later with the request that leads to the restore. Signals in
// quick succession each get their own timer. Call this once, since a repeated connect would run
// both slots twice.
void HomeCameraSettings::connectDeviceSetup()
{
    QCameraSettingSyn* worker = Worker();
    connect(worker, &QCameraSettingSyn::s_deviceSetupReady, this,
            [this] { QTimer::singleShot(1000, this, &HomeCameraSettings::onDeviceSetupReady); });
    connect(worker, &QCameraSettingSyn::s_deviceSetupReady, this, &HomeCameraSettings::slot_deviceSetupReady);
}

// Mode signals go straight to m_modes, the others to the slots here. Qt does not merge equal
// connections, so a second call with the same panel would make each change arrive twice. A deleted
// panel takes its connections with it.
void HomeCameraSettings::connectPanel(HXHomeSettingWidget* panel)
{
    using Panel = HXHomeSettingWidget;
    connect(panel, &Panel::sigModeStatus, &m_modes, &HomeCameraModes::onModeStatus);
    connect(panel, &Panel::sigCustom, &m_modes, &HomeCameraModes::onCustomMode);
    connect(panel, &Panel::sigPersonal, &m_modes, &HomeCameraModes::onPersonalMode);
    connect(panel, &Panel::sigLive, &m_modes, &HomeCameraModes::onLiveMode);
    connect(panel, &Panel::sigConference, &m_modes, &HomeCameraModes::onConferenceMode);
    connect(panel, &Panel::sigHFlip, this, &HomeCameraSettings::onHFlip);
    connect(panel, &Panel::sigReset, this, &HomeCameraSettings::onRest);
    connect(panel, &Panel::sigBrightnessValueChanged, this, &HomeCameraSettings::onBrightnessChanged);
    connect(panel, &Panel::sigSharpnessValueChanged, this, &HomeCameraSettings::onSharpnessChanged);
    connect(panel, &Panel::sigSaturationValueChanged, this, &HomeCameraSettings::onSaturationChanged);
    connect(panel, &Panel::sigContrastValueChanged, this, &HomeCameraSettings::onContrastChanged);
    connect(panel, &Panel::sigWhiteBalanceValueChanged, this, &HomeCameraSettings::onWhiteBalanceChanged);
    connect(panel, &Panel::sigAutoWhiteBalanceChanged, this, &HomeCameraSettings::onAutoWhiteBalanceChaged);
    connect(panel, &Panel::sigFocusValueChanged, this, &HomeCameraSettings::onFocusValueChanged);
    connect(panel, &Panel::sigAutoFocusChanged, this, &HomeCameraSettings::onAutoFocusChaged);
    connect(panel, &Panel::sigBrighteningModeChanged, this, &HomeCameraSettings::onBrighteningModeChanged);
    connect(panel, &Panel::sigLightTempValueChanged, this, &HomeCameraSettings::onLightTempChanged);
}

void HomeCameraSettings::connectWorker()
{
    m_modes.connectTips();
    connect(Worker(), &QCameraSettingSyn::s_FingetHDRIsOpenandAntiFlicker, this,
            &HomeCameraSettings::onsetupDefaultValue);
}

// Null when there is no side panel or it is of another class, so callers test the result. It is
// looked up on use and not kept, so a replaced side panel is picked up.
HXHomeSettingWidget* HomeCameraSettings::settingsPanel() const
{
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
}

// Keeps the flags for the white balance, focus and brightening slots, which hand them to takes().
// Nothing is sent or stored here.
void HomeCameraSettings::setFeatureSupport(bool whiteBalance, bool focus, bool brightening)
{
    m_whiteBalanceSupported = whiteBalance;
    m_focusSupported = focus;
    m_brighteningSupported = brightening;
}

void HomeCameraSettings::sendLegacyEvent(int eventId)
{
    m_eventTrack.SendEvent(HXEventTrack_5230(eventId), QString());
}

// --- value slots ---

void HomeCameraSettings::sendValue(const CameraPanelValue& value, bool take, int number)
{
    // Without a running preview, or with `take` false, the number is neither sent nor kept nor
    // stored. A caller that needs it kept anyway has to write the parameter itself, as onRest
    // does.
    if (!PreviewRunning() || !take)
        return;
    if (value.logHead)
        qDebug().noquote() << value.logHead << number;
    Worker()->setProperty(value.property, number, kManual);
    // Reads as m_params.*(value.kept): kContrast with 70 sets m_params.contrast to 70. It has to
    // come before the save, which writes out m_params.
    m_params.*value.kept = number;
    saveDeviceImageState(true);
}

// The camera gets 1 or 2, the parameter 1 or 0.
void HomeCameraSettings::sendAutoMode(const CameraPanelValue& value, bool take, bool on)
{
    if (!PreviewRunning() || !take)
        return;
    qDebug().noquote() << value.logHead << on;
    // On sends 1 and keeps 1, off sends 2 and keeps 0. The two must not be mixed up: a restore
    // tests the kept number with > 0, so a kept 2 would come back as on.
    Worker()->setProperty(value.property, AutoValue(on), kManual);
    m_params.*value.kept = on ? 1 : 0;
    saveDeviceImageState(true);
}

void HomeCameraSettings::onBrightnessChanged(int value) { sendValue(kBrightness, takes(), value); }
void HomeCameraSettings::onContrastChanged(int value) { sendValue(kContrast, takes(), value); }
void HomeCameraSettings::onSaturationChanged(int value) { sendValue(kSaturation, takes(), value); }
void HomeCameraSettings::onSharpnessChanged(int value) { sendValue(kSharpness, takes(), value); }

void HomeCameraSettings::onWhiteBalanceChanged(int value)
{
    sendValue(kWhiteBalance, takes(m_whiteBalanceSupported), value);
}

void HomeCameraSettings::onAutoWhiteBalanceChaged(bool on)
{
    sendAutoMode(kAutoWhiteBalance, takes(m_whiteBalanceSupported), on);
}

void HomeCameraSettings::onFocusValueChanged(int value) { sendValue(kFocus, takes(m_focusSupported), value); }
void HomeCameraSettings::onAutoFocusChaged(bool on) { sendAutoMode(kAutoFocus, takes(m_focusSupported), on); }

// Works inverted: on switches the worker's HDR off and keeps 0, off switches it on and keeps 1.
// The panel's setBrighteningMode takes the kept number, so 0 shows brightening as on.
void HomeCameraSettings::onBrighteningModeChanged(bool on)
{
    if (!PreviewRunning() || !takes(m_brighteningSupported))
        return;
    qDebug().noquote() << "onBrighteningModeChanged: " << on;
    Worker()->setHdr(!on);
    m_params.brighteningMode = on ? 0 : 1;
    saveDeviceImageState(true);
}

// Unlike the value slots, this does not ask for a running preview: the flip is kept, handed to the
// worker and stored in either case.
void HomeCameraSettings::onHFlip(bool on)
{
    m_params.horiFilp = on ? 1 : 0;
    Worker()->setHorizalFlip(on);
    saveDeviceImageState(true);
}

// Nothing goes to the worker from here. The value is kept and stored without the scene-mode
// table's entry, hence false.
void HomeCameraSettings::onLightTempChanged(int value)
{
    m_params.lightTemp = value;
    saveDeviceImageState(false);
}

void HomeCameraSettings::onRest()
{
    qDebug().noquote() << "click reset";
    // 50 on a 0-100 control, the middle of the range the panel took from the camera otherwise.
    HXHomeSettingWidget* panel = settingsPanel();
    // Without a panel there is no range to take a middle from, so 50 stands in for each of the
    // four values.
    const auto resetValue = [panel](enum_property property) {
        return panel ? panel->imageResetValue(property) : 50;
    };
    const int brightness = resetValue(PROPERTY_BRIGHTNESS);
    const int contrast = resetValue(PROPERTY_CONTRAST);
    const int saturation = resetValue(PROPERTY_SATURATION);
    const int sharpness = resetValue(PROPERTY_SHARPNESS);
    // White balance and focus go back to their automatic modes and their values before a read.
    const DeviceImageState defaults = StoredCameraParams::Defaults(CurrentType());
    // Brightness and sharpness go also while the panel takes the camera's ranges.
    sendValue(kBrightness, true, brightness);
    // Contrast and saturation pass through takes() and can be refused, while the two sent with
    // true need just the preview. The parameters get all four numbers further down either way.
    onContrastChanged(contrast);
    sendValue(kSharpness, true, sharpness);
    onSaturationChanged(saturation);
    if (panel) {
        panel->setBrightness(brightness);
        panel->setContrast(contrast);
        panel->setSaturation(saturation);
        panel->setSharpness(sharpness);
        // The sections show automatic white balance and focus and brightening on; what they
        // announce goes to the camera below, once, also while a section is hidden.
        const QSignalBlocker quiet(panel);
        panel->setAutoWhiteBalance(true);
        panel->setWhiteBalance(defaults.whiteBalance);
        panel->setAutoFocus(true);
        panel->setFocusValue(defaults.focusValue);
        panel->setBrighteningMode(0);
    }
    // The signal blocker ended with the block above, and these direct calls replace the
    // announcements it held back. They send 1 for both automatic modes and switch the worker's HDR
    // off.
    onAutoWhiteBalanceChaged(true);
    onAutoFocusChaged(true);
    onBrighteningModeChanged(true);
    // Written by hand because the sends above keep nothing without a preview or when takes()
    // refuses, and the reset must be stored then too. The white balance and focus values were not
    // sent at all and get their defaults here.
    m_params.brightness = brightness;
    m_params.saturation = saturation;
    m_params.sharpness = sharpness;
    m_params.contrast = contrast;
    m_params.whiteBalance = defaults.whiteBalance;
    m_params.autoWhiteBalance = 1;
    m_params.focusValue = defaults.focusValue;
    m_params.autoFocus = 1;
    m_params.brighteningMode = 0;
    sendLegacyEvent(kImageResetEvent);
    saveDeviceImageState(true);
}

// --- camera set-up ---

void HomeCameraSettings::onDeviceSetupReady()
{
    qDebug().noquote() << "___onDeviceSetupReady___";
    if (!PreviewRunning()) {
        // No restore follows: the panels' values count again.
        m_readingSetupRanges = false;
        return;
    }
    onRestartDevice();
    m_window.loadDeviceInfo();
    qDebug().noquote() << "setupDefaultValue";
    // The new id is set before the request, so that even an immediate reply finds it. After two
    // set-ups in quick succession the reply to the first no longer matches, and the restore waits
    // for the second.
    m_defaultValuesRequestId = QUuid::createUuid().toString();
    Worker()->getHDRIsOpenandAntiFlicker(m_defaultValuesRequestId);
}

void HomeCameraSettings::onRestartDevice()
{
    HXHomeSettingWidget* panel = settingsPanel();
    if (panel) {
        // The update button needs Windows 10 or later there; Linux has it always.
        panel->setUpdateButtonVisible(true);
        panel->setNewFirmware(false);
    }
    CUtility::GetInstance()->setRestartPending(false);
    qDebug().noquote() << "restartDevice";
    // Only over the camera frame itself, not over the help or settings page shown on top.
    if (m_form.stackedWidget_main->currentWidget() == m_form.page_home &&
        m_form.stackedWidgetGlobal->currentIndex() == 1 && PreviewRunning()) {
        m_frameLayout.showBottomBar();
        m_window.update();
    }
    AppGuideViews* guide = m_window.guideOverlay();
    // Brings a closed guide back and points it at the update button. The click slot below is
    // looked up by name at run time, so renaming it still compiles but the side panel would no
    // longer open here.
    if (guide && guide->IsGuideClosed()) {
        guide->ShowGuide();
        if (m_form.frameSetting->isHidden())
            QMetaObject::invokeMethod(&m_window, "on_buttonDevice_clicked");
        if (panel) {
            // Scroll first: the button's global position depends on the scroll offset, and the
            // guide is moved to the point read next.
            panel->scrollToBottom();
            const QPoint at = panel->updateButtonGlobalPos();
            emit m_window.sigMoveGuideWidge(at.x(), at.y());
        }
    }
}

void HomeCameraSettings::slot_deviceSetupReady()
{
    qDebug().noquote() << "slot_deviceSetupReady";
    // Set before the requests, so that it already holds when the first range comes in. It stays on
    // until the matching reply arrives or onDeviceSetupReady finds no preview.
    m_readingSetupRanges = true;
    // Runs over the enum's numbers with both ends included, so it depends on the order of
    // enum_property: a property moved outside this span would no longer have its range read.
    for (int id = PROPERTY_BRIGHTNESS; id <= PROPERTY_ZOOM; ++id)
        Worker()->getRangeProperty(static_cast<enum_property>(id), kManual);
}

void HomeCameraSettings::onsetupDefaultValue(const QString& requestId, bool hdr, int antiFlickerHz)
{
    // An outdated reply leaves the range flag on, because the newer request is still waiting for
    // its answer.
    if (requestId != m_defaultValuesRequestId)
        return;
    // Cleared before the preview test, so that a preview stopped during the wait does not leave
    // the flag on, and before the restore, whose slots ask takes().
    m_readingSetupRanges = false;
    qDebug().noquote() << "uuid.......1";
    const bool wheelMode = Worker()->IsWheelMode();
    if (!PreviewRunning())
        return;
    // Holds for the whole restore and must be taken back afterwards, or a later request for the
    // same resolution would be skipped as already made.
    m_modes.setRestoringSetup(true);
    restoreStoredValues(wheelMode, hdr, antiFlickerHz);
    m_modes.setRestoringSetup(false);
}

// Brightness and contrast, saturation and sharpness: on the panel and to the camera.
void HomeCameraSettings::restoreImageValues(HXHomeSettingWidget* panel, bool readCurrent, DeviceImageState stored)
{
    if (panel) {
        // An image value the camera has none stored of starts where Reset puts it: 50 of a
        // 0-100 control, the middle of another range (the panel holds the camera's ranges).
        const QString sn = readCurrent ? CUtility::getCurrentDeviceSn() : CUtility::GetInstance()->deviceSn();
        // The serial number has to be the one the values were read under, or the wrong camera's
        // entries would be tested. Gaps are filled in the by-value copy: contrast without an entry
        // on a 0-100 control becomes 50 and reaches m_params when it is sent.
        for (const ImageValue& image : kImageValues)
            if (!StoredCameraParams::IsStored(sn, image.value->kept))
                stored.*image.value->kept = panel->imageResetValue(image.value->property);
    }
    for (const ImageValue& image : kImageValues) {
        const int number = stored.*image.value->kept;
        if (panel)
            (panel->*image.show)(number);
        // sendValue also keeps the number in m_params, and takes() can refuse it. The other branch
        // needs just the preview and stores without writing the parameter itself.
        if (image.throughSlot) {
            sendValue(*image.value, takes(), number);
        } else if (PreviewRunning()) {
            Worker()->setProperty(image.value->property, number, kManual);
            saveDeviceImageState(true);
        }
    }
}

void HomeCameraSettings::restoreStoredValues(bool wheelMode, bool hdr, int antiFlickerHz)
{
    // The current serial number comes first, and the one CUtility holds is tried when nothing
    // could be read under it. The result also decides which number restoreImageValues tests and
    // whether the values are written back at the end.
    const bool readCurrent = readLocalValue(CUtility::getCurrentDeviceSn());
    if (!readCurrent)
        readLocalValue(CUtility::GetInstance()->deviceSn());
    // Copies: the panel's setters announce their values back into the slots, which store.
    const DeviceImageState stored = m_params;
    HXHomeSettingWidget* panel = settingsPanel();
    restoreImageValues(panel, readCurrent, stored);

    if (panel) {
        panel->setAutoWhiteBalance(stored.autoWhiteBalance > 0);
        panel->setWhiteBalance(stored.whiteBalance);
        panel->setAutoFocus(stored.autoFocus > 0);
        panel->setFocusValue(stored.focusValue);
        panel->setBrighteningMode(stored.brighteningMode);
    }
    Worker()->setHorizalFlip(stored.horiFilp > 0);
    if (panel) {
        panel->setHorizontalFlip(stored.horiFilp > 0);
        panel->setSceneMode(stored.modeIndex);
    }

    m_modes.restoreModes(wheelMode, hdr, antiFlickerHz);
    // Values that were not read under the current serial number are written under it here, so that
    // the next read can find them there.
    if (!readCurrent)
        saveDeviceImageState(true);
    if (panel) {
        panel->setLightTemperature(0);
        panel->setLightLuminance(1);
    }
}

// --- stored parameters ---

bool HomeCameraSettings::readLocalValue(const QString& sn)
{
    return StoredCameraParams::Read(sn, CurrentType(), m_params);
}

// Writes under the current serial number, even if the values were read under the other one.
// m_modes stores through this method too, by the callback from the constructor.
bool HomeCameraSettings::saveDeviceImageState(bool withModeTable)
{
    return StoredCameraParams::Write(CUtility::getCurrentDeviceSn(), m_params, withModeTable);
}

void HomeCameraSettings::startCameraPreview()
{
    // The read comes first because it fills m_params, where m_modes finds the resolution. Its
    // result tells m_modes whether to start now or wait for a restore.
    m_modes.startCameraPreview(readLocalValue(CUtility::getCurrentDeviceSn()));
}

void HomeCameraSettings::onRestoreDefaults()
{
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->onRestore();
    // Assigned after the panel's onRestore, so that numbers the slots kept from its signals are
    // overwritten. m_modes refers to this same object and therefore works with the defaults in the
    // next call.
    m_params = StoredCameraParams::Defaults(CurrentType());
    m_modes.restoreDefaults();
    // Saved after the modes' part, so that what restoreDefaults changes in m_params is stored as
    // well.
    saveDeviceImageState(true);
    Worker()->setRestoreFactory();
}
