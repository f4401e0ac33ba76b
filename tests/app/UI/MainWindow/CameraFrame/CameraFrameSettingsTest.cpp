/*
 * Drives the settings slots of the real window and checks what each change leaves behind in four
 * places: the requests the worker is asked for, the window's own parameters, the settings file and
 * the emulated camera. A typical test empties the request log, calls a slot, compares the log,
 * then reads the parameters and the file back. The rig, which owns window, panel, worker and
 * camera, is started and stopped around each test row, while one fake cloud lives for the whole
 * run and is cleared in between. Worker and cloud answer later than the slot returns, so camera
 * values and reported events are polled, and signal spies are created before the action they
 * watch.
 */
#include "Camera/HXHomeCaptureView.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXTipWidget.h"
#include "Controls/ImageSwitch.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/CameraHome/HXHomeSettingMode.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include "RequestLog.h"
#include "SettingsRig.h"

#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <linux/videodev2.h>

using Mode = HXHomeSettingMode;
using cameraframe::RequestLog;

namespace {

// A slot of the window by name, called with one value.
void CallValueSlot(HXHomeWindow& w, const QString& slot, int v)
{
    // The names are the keys Field() uses too, so one data column picks both the slot to call and
    // the stored value to compare. On/off slots take any non-zero value as on. An unknown name
    // marks the test as failed, but QFAIL returns from this helper alone and the caller carries
    // on.
    if (slot == "brightness") w.onBrightnessChanged(v);
    else if (slot == "contrast") w.onContrastChanged(v);
    else if (slot == "saturation") w.onSaturationChanged(v);
    else if (slot == "sharpness") w.onSharpnessChanged(v);
    else if (slot == "whiteBalance") w.onWhiteBalanceChanged(v);
    else if (slot == "autoWhiteBalance") w.onAutoWhiteBalanceChaged(v != 0);
    else if (slot == "focusValue") w.onFocusValueChanged(v);
    else if (slot == "autoFocus") w.onAutoFocusChaged(v != 0);
    else if (slot == "brighteningMode") w.onBrighteningModeChanged(v != 0);
    else if (slot == "horiFilp") w.onHFlip(v != 0);
    else if (slot == "lightTemp") w.onLightTempChanged(v);
    else QFAIL(qPrintable("no slot " + slot));
}

// Looks up a parameter by the same name CallValueSlot() uses, so a data row can name the value it
// expects to change.
int Field(const DeviceImageState& p, const QString& key)
{
    // The map is built from the state passed in on each call, so it holds the values of that
    // moment. A misspelt key gives -999, which none of the tables expects, so the comparison fails
    // instead of matching a plausible 0.
    const QMap<QString, int> values = {
        {"resolutionW", p.resolutionW}, {"resolutionH", p.resolutionH}, {"fps", p.fps},
        {"brightness", p.brightness},   {"sharpness", p.sharpness},     {"contrast", p.contrast},
        {"saturation", p.saturation},   {"whiteBalance", p.whiteBalance}, {"autoWhiteBalance", p.autoWhiteBalance},
        {"focusValue", p.focusValue},   {"autoFocus", p.autoFocus},     {"horiFilp", p.horiFilp},
        {"degreeIndex", p.degreeIndex}, {"modeIndex", p.modeIndex},     {"lightTemp", p.lightTemp},
        {"brighteningMode", p.brighteningMode}};
    return values.value(key, -999);
}

// Reads the state the panel shows, which is checked apart from the window's own flag because the
// two can differ, as in a refused HDR request.
bool Switch(HXHomeSettingWidget& panel, const char* name)
{
    // The name has to belong to an ImageSwitch below the mode section, since the result of
    // findChild() is used without a check.
    return panel.modeSection()->findChild<ImageSwitch*>(name)->IsChecked();
}

// Answers the next run of a tip with its left button.
void AnswerTipLeft(HXTipWidget* tip)
{
    // A zero timer fires once an event loop runs, here the tip's own modal loop. So this has to be
    // called before the code that opens the tip; called afterwards it would never be reached,
    // because that code blocks until the tip is answered. With the tip as context object the click
    // is dropped if the tip is destroyed first.
    QTimer::singleShot(0, tip, &HXTipWidget::on_closeButton_left_clicked);
}

} // namespace

// The camera frame's settings flow through the real window, its side panel and the real worker
// on an emulated 5230: value slots, the mode panel's values, HDR's firmware check, scene modes,
// the restore after a set-up, the reset of the image section and the device information a
// retranslation asks for while the preview runs.
class CameraFrameSettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, and a failed check in it keeps the tests from
    // running.
    void initTestCase();
    // Runs before each test function and, for those with a table, before each row, so a row can't
    // inherit the file, device type or worker state through the rig of the row before.
    void init();
    void cleanup();

    // Qt Test pairs a function with the one of the same name ending in _data: the latter fills the
    // table, the former then runs once per row. The name and type given to QFETCH must match the
    // column.
    void valueSlotsNeedPreviewAndFeature_data();
    void valueSlotsNeedPreviewAndFeature();
    void modeStatusesFollowTheModelsIndexRule_data();
    void modeStatusesFollowTheModelsIndexRule();
    void withoutPreviewModeStatusesOnlyStore_data();
    void withoutPreviewModeStatusesOnlyStore();
    void sixtyFpsTurnsHdrOffAndHdrDropsToThirty();
    void hdrNeedsFirmware139_data();
    void hdrNeedsFirmware139();
    void presetSceneModes_data();
    void presetSceneModes();
    void customModeReloadsItsEntry();
    void theSetUpRestoresTheStoredValues();
    void theSetUpRestoresTheFieldOfViewByModel_data();
    void theSetUpRestoresTheFieldOfViewByModel();
    void anAnswerForAnOlderIdIsDropped();
    void aStoredPresetModeRestartsTheCameraOnce();
    void rangesAreReadAtEverySetUpWithoutOverwritingTheFile();
    void resetAppliesWhatItStores();
    void imageValuesStartAndResetInTheMiddleOfTheCamerasRange();
    void theFirmwareTipsOfferTheFirmwarePage_data();
    void theFirmwareTipsOfferTheFirmwarePage();
    void aRetranslationReloadsTheDeviceInfoWhileThePreviewRuns();

private:
    HXHomeWindow& window() { return m_rig.window(); }
    // Declared before the log, so it is destroyed after it; the log is built on the rig's worker.
    cameraframe::SettingsRig m_rig;
    // Made anew in init() because each start of the rig comes with a worker to attach to.
    std::unique_ptr<RequestLog> m_log;
    // Collects the usage events the window reports; tests look in it by event name.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

// Sets up what is shared by all tests. The cloud is made once and must be ready before the
// application's configuration is initialised; init() merely clears the events it has received.
void CameraFrameSettingsTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
}

// Brings a row to its common starting point: a 5230 with a running preview, all optional features
// supported, a firmware version high enough for HDR, and an empty cloud.
void CameraFrameSettingsTest::init()
{
    QVERIFY(m_rig.start(0x5230, DEVICE_5230));
    // Any version that passes the HDR check would do here; tests about refusal or about a missing
    // preview set a lower one themselves.
    CUtility::GetInstance()->setDeviceVersion("9.9");
    // Support is switched on in the window and, in the next line, in the worker as well. With the
    // window's flags off, the white balance, focus and brightening slots ask the worker nothing,
    // as the rows without firmware support show.
    window().setFeatureSupport(true, true, true);
    m_rig.worker().worker()->setFocusAndWhiteBalanceEnabled(true);
    // Needs the worker of the rig just started, so it can't be made before start().
    m_log = std::make_unique<RequestLog>(m_rig.worker().worker());
    QVERIFY(m_cloud->Clear());
}

void CameraFrameSettingsTest::cleanup()
{
    // The log was given the rig's worker, so it goes before the rig that owns that worker is
    // stopped.
    m_log.reset();
    m_rig.stop();
}

// Rows come in three groups: accepted changes, changes held back because preview or support is
// missing, and two slots that store without either.
void CameraFrameSettingsTest::valueSlotsNeedPreviewAndFeature_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("supported");
    // What the worker is asked, and the stored value (-1: nothing stored, no file).
    QTest::addColumn<QStringList>("requests");
    // For accepted rows this is usually the value passed in; brightening is the exception, as it
    // is stored inverted.
    QTest::addColumn<int>("stored");
    // The V4L2 control to read back from the camera, or 0 for rows where no such control is
    // checked.
    QTest::addColumn<uint>("control");

    QTest::newRow("brightness") << "brightness" << 30 << true << true << QStringList{"prop 1 30 2"} << 30
                                << uint(V4L2_CID_BRIGHTNESS);
    QTest::newRow("contrast") << "contrast" << 40 << true << true << QStringList{"prop 2 40 2"} << 40
                              << uint(V4L2_CID_CONTRAST);
    QTest::newRow("saturation") << "saturation" << 60 << true << true << QStringList{"prop 3 60 2"} << 60
                                << uint(V4L2_CID_SATURATION);
    QTest::newRow("sharpness") << "sharpness" << 3 << true << true << QStringList{"prop 4 3 2"} << 3
                               << uint(V4L2_CID_SHARPNESS);
    QTest::newRow("white balance") << "whiteBalance" << 3000 << true << true << QStringList{"prop 5 3000 2"}
                                   << 3000 << uint(V4L2_CID_WHITE_BALANCE_TEMPERATURE);
    // The automatic switches don't send 0 for off: the request carries 2, the file stores 0 and
    // the camera's control ends at 0. On is sent as 1, as the reset test shows.
    QTest::newRow("auto white balance off") << "autoWhiteBalance" << 0 << true << true
                                            << QStringList{"prop 6 2 2"} << 0 << uint(V4L2_CID_AUTO_WHITE_BALANCE);
    QTest::newRow("focus") << "focusValue" << 200 << true << true << QStringList{"prop 7 200 2"} << 200
                           << uint(V4L2_CID_FOCUS_ABSOLUTE);
    QTest::newRow("auto focus off") << "autoFocus" << 0 << true << true << QStringList{"prop 8 2 2"} << 0
                                    << uint(V4L2_CID_FOCUS_AUTO);
    // Brightening is the opposite of HDR. Switching it on passes 1, asks for "hdr 0" and stores 0;
    // switching it off passes 0, asks for "hdr 1" and stores 1. So a stored 0 means brightening is
    // on.
    QTest::newRow("brightening on") << "brighteningMode" << 1 << true << true << QStringList{"hdr 0"} << 0 << 0u;
    QTest::newRow("brightening off") << "brighteningMode" << 0 << true << true << QStringList{"hdr 1"} << 1 << 0u;
    // The preview runs in these rows, so missing support is the one reason left for the slot to do
    // nothing.
    for (const QString& slot : QStringList{"whiteBalance", "autoWhiteBalance", "focusValue", "autoFocus", "brighteningMode"})
        QTest::newRow(qPrintable(slot + " without firmware support"))
            << slot << 1 << true << false << QStringList() << -1 << 0u;
    // The reverse case: everything is supported and only the preview is missing. Neither a request
    // nor a file may result.
    for (const QString& slot : QStringList{"brightness", "contrast", "saturation", "sharpness", "whiteBalance"})
        QTest::newRow(qPrintable(slot + " without preview")) << slot << 20 << false << true << QStringList() << -1
                                                             << 0u;
    // Flip and light temperature are stored with neither preview nor support. Flip is still passed
    // to the worker, whereas light temperature makes no request.
    QTest::newRow("flip without preview") << "horiFilp" << 1 << false << false << QStringList{"flip 1"} << 1 << 0u;
    QTest::newRow("light temperature without preview") << "lightTemp" << 2 << false << false << QStringList() << 2
                                                       << 0u;
}

// Calls one slot and follows the value from the worker's request through file and window to the
// camera's control.
void CameraFrameSettingsTest::valueSlotsNeedPreviewAndFeature()
{
    QFETCH(QString, slot);
    QFETCH(int, value);
    QFETCH(bool, preview);
    QFETCH(bool, supported);
    QFETCH(QStringList, requests);
    QFETCH(int, stored);
    QFETCH(uint, control);
    // All three flags move together, so a row does not tell which flag guards which slot.
    window().setFeatureSupport(supported, supported, supported);
    if (!preview) {
        // The spy exists before the stop, so an end signalled during the call is recorded.
        // QSignalSpy::wait() counts only signals that arrive while it waits, hence the second look
        // at whether the spy already holds one.
        QSignalSpy ended(m_rig.worker().worker(), &QCameraSettingSyn::s_previewEnded);
        m_rig.worker().worker()->slot_stopVideo(true);
        QVERIFY(ended.wait(10000) || !ended.isEmpty());
        QVERIFY(!m_rig.worker().worker()->IsStart());
    }
    // Drops what stopping the preview may have asked for, so the comparison below sees the slot's
    // own requests.
    m_log->take();
    CallValueSlot(window(), slot, value);
    QCOMPARE(m_log->take(), requests);
    DeviceImageState file;
    // No file exists after a fresh start, so finding one proves the slot wrote it, and finding
    // none proves it stored nothing.
    QCOMPARE(m_rig.readFile(file), stored >= 0);
    if (stored >= 0) {
        QCOMPARE(Field(file, slot), stored);
        QCOMPARE(Field(window().cameraParams(), slot), stored);
    }
    if (control != 0) {
        // What the camera got is what the file holds.
        m_rig.roundTrip();
        // The two automatic controls are tested for off alone, and there the request value 2
        // arrives at the camera as 0. For the other controls the value passed to the slot arrives
        // unchanged, such as 30 for brightness.
        const int expected = control == V4L2_CID_AUTO_WHITE_BALANCE || control == V4L2_CID_FOCUS_AUTO ? 0 : value;
        QTRY_COMPARE(m_rig.camera().node()->controlValue(control), expected);
    }
}

// Each row gives a mode status by number, the model it is sent on and the whole state expected
// afterwards. A start state of 1920x1080 at 30 fps with index 1 explains the values that a row
// leaves alone.
void CameraFrameSettingsTest::modeStatusesFollowTheModelsIndexRule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("requests");
    // The stored field-of-view index (-1: unchanged 1), the stored fps and size, the anti-flicker state.
    QTest::addColumn<int>("degreeIndex");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("antiFlicker");
    QTest::addColumn<int>("sixtyHz");
    QTest::addColumn<QString>("event");

    const QSize hd(1920, 1080);
    const QString none;
    QTest::newRow("res_360P") << 1 << 0 << QStringList{"res 640 360 30"} << 1 << QSize(640, 360) << 30 << false << 0
                              << none;
    QTest::newRow("res_720P") << 1 << 1 << QStringList{"res 1280 720 30"} << 1 << QSize(1280, 720) << 30 << false
                              << 0 << none;
    QTest::newRow("res_1080P") << 1 << 2 << QStringList{"res 1920 1080 30"} << 1 << hd << 30 << false << 0 << none;
    QTest::newRow("res_2K") << 1 << 3 << QStringList{"res 2560 1440 30"} << 1 << QSize(2560, 1440) << 30 << false
                            << 0 << none;
    // A new frame rate keeps the current size and a new size keeps the current rate, yet both go
    // out as one combined request: fps_60 asks for "res 1920 1080 60", res_720P for "res 1280 720
    // 30".
    QTest::newRow("fps_30") << 1 << 4 << QStringList{"res 1920 1080 30"} << 1 << hd << 30 << false << 0
                            << "APP_HOME_FPS_30";
    QTest::newRow("fps_60") << 1 << 5 << QStringList{"res 1920 1080 60"} << 1 << hd << 60 << false << 0
                            << "APP_HOME_FPS_60";
    QTest::newRow("help_fixed") << 1 << 6 << QStringList() << 1 << hd << 30 << false << 0
                                << "APP_HOME_FIXED_ANGLE_GUIDE";
    QTest::newRow("help_hdr") << 1 << 8 << QStringList() << 1 << hd << 30 << false << 0 << "APP_HOME_MODE_GUIDE";
    QTest::newRow("help_hdr, 5238 (WDR)") << 4 << 8 << QStringList() << 1 << hd << 30 << false << 0
                                          << "APP_HOME_MODE_GUIDE";
    QTest::newRow("help_anti") << 1 << 9 << QStringList() << 1 << hd << 30 << false << 0 << "APP_HOME_HDR_GUIDE";
    QTest::newRow("help_flex") << 1 << 7 << QStringList() << 1 << hd << 30 << false << 0
                               << "APP_HOME_FLEXIBLE_ANGLE_GUIDE";
    // The stored index depends on the model, the request does not. Types 3, 4 and 6 store 65, 78
    // and 95 degrees as 0, 1 and 2; types 1 and 2 store 78, 90 and 115 as 0, 1 and 2. So fov_78
    // asks for "fov 0" everywhere but is stored as 0 on type 1 and as 1 on type 3. Self-Frame is 3
    // and Auto-Frame 4 on all five.
    for (int type : {1, 2, 3, 4, 6}) {
        const bool narrow = type == 3 || type == 4 || type == 6;
        const QString t = QString(" type %1").arg(type);
        QTest::newRow(qPrintable("fov_78" + t)) << type << 10 << QStringList{"fov 0"} << (narrow ? 1 : 0) << hd
                                                << 30 << false << 0 << none;
        QTest::newRow(qPrintable("fov_90" + t)) << type << 11 << QStringList{"fov 1"} << 1 << hd << 30 << false
                                                << 0 << none;
        // Auto-Frame is left before the angle is set, and the comparison holds the two requests to
        // that order.
        QTest::newRow(qPrintable("fov_115" + t)) << type << 12 << QStringList{"autoFrame 0", "fov 2"} << 2 << hd
                                                 << 30 << false << 0 << none;
        QTest::newRow(qPrintable("frame_auto" + t)) << type << 13 << QStringList{"autoFrame 1"} << 4 << hd << 30
                                                    << false << 0 << none;
        QTest::newRow(qPrintable("frame_self" + t)) << type << 14 << QStringList{"selfFrame 1"} << 3 << hd << 30
                                                    << false << 0 << none;
        QTest::newRow(qPrintable("fov_65" + t)) << type << 15 << QStringList{"fov 3"} << (narrow ? 0 : 3) << hd
                                                << 30 << false << 0 << none;
        QTest::newRow(qPrintable("fov_95" + t)) << type << 16 << QStringList{"fov 4"} << (narrow ? 2 : 4) << hd
                                                << 30 << false << 0 << none;
    }
    QTest::newRow("hdr_off") << 1 << 18 << QStringList{"hdr 0"} << 1 << hd << 30 << false << 0
                             << "APP_HOME_HDR_CLOSE";
    // The window starts at 50 Hz.
    QTest::newRow("anti_on") << 1 << 19 << QStringList{"anti 1 50"} << 1 << hd << 30 << true << 0 << none;
    // Off is requested with 60, but the window's own frequency choice stays at 50 Hz, so sixtyHz
    // remains 0. Compare anti_60Hz, where the choice does become 1.
    QTest::newRow("anti_off") << 1 << 20 << QStringList{"anti 0 60"} << 1 << hd << 30 << false << 0 << none;
    QTest::newRow("anti_50Hz") << 1 << 21 << QStringList{"anti 1 50"} << 1 << hd << 30 << true << 0 << none;
    QTest::newRow("anti_60Hz") << 1 << 22 << QStringList{"anti 1 60"} << 1 << hd << 30 << true << 1 << none;
}

// Sends one status to the window while the preview runs and checks requests, guides, parameters,
// file, custom mode entry and reported event.
void CameraFrameSettingsTest::modeStatusesFollowTheModelsIndexRule()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QStringList, requests);
    QFETCH(int, degreeIndex);
    QFETCH(QSize, size);
    QFETCH(int, fps);
    QFETCH(bool, antiFlicker);
    QFETCH(int, sixtyHz);
    QFETCH(QString, event);
    // Changes just the model the application believes it has; the rig keeps running as it was
    // started. That is enough to select the index rule.
    multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
    // With the file gone, reading one below proves that this status saved it. That holds for the
    // guide statuses too, although they ask the worker nothing.
    m_rig.removeFile();
    m_log->take();
    // The guides, made when one is first asked for: the field-of-view guide runs modally
    // (closed here), the others show.
    bool fovGuideRan = false;
    // onModeStatus() does not return while this guide is open, so the closing has to be queued
    // beforehand. The guide is looked up inside the timer because it may not exist until the
    // status is handled. The flag is captured by reference, which works because the timer fires
    // during the call below.
    if (status == Mode::help_fixed)
        QTimer::singleShot(0, &window(), [&] {
            auto* fovGuide = window().findChild<QWidget*>("FovGuide");
            fovGuideRan = fovGuide && !fovGuide->isHidden();
            if (fovGuide)
                fovGuide->hide();
        });
    window().onModeStatus(Mode::ModeStatus(status));
    QCOMPARE(m_log->take(), requests);
    // True for help_fixed alone: it shows that the guide was really visible in its modal loop, and
    // that no other status opened it.
    QCOMPARE(fovGuideRan, status == Mode::help_fixed);
    auto* fovGuide = window().findChild<QWidget*>("FovGuide");
    QVERIFY(!fovGuide || fovGuide->isHidden());
    // The HDR guide has a variant for type 4; the other types get the common one. An empty name
    // means that no tip may be visible.
    const QString shownTip = status == Mode::help_hdr ? (type == 4 ? "WdrTip" : "HdrTip")
                             : status == Mode::help_anti ? "AntiFlickerTip" : QString();
    // All three are checked in every row, so a wrong extra guide is caught as well. One that has
    // not been made yet counts as hidden.
    for (const QString& name : QStringList{"HdrTip", "WdrTip", "AntiFlickerTip"}) {
        auto* tip = window().findChild<QWidget*>(name);
        QCOMPARE(tip && tip->isVisible(), name == shownTip);
    }
    const DeviceImageState& p = window().cameraParams();
    QCOMPARE(p.degreeIndex, degreeIndex);
    QCOMPARE(QSize(p.resolutionW, p.resolutionH), size);
    QCOMPARE(p.fps, fps);
    QCOMPARE(window().isAntiFlickerOn(), antiFlicker);
    QCOMPARE(window().antiFlicker60Hz(), sixtyHz);
    // Saved, with the entry of the custom scene mode.
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.degreeIndex, degreeIndex);
    QCOMPARE(file.fps, fps);
    // Entry 0 of the table is the custom mode, which is the active one here; a change made in it
    // must also be kept there for a later return from a preset.
    QCOMPARE(CammeraParamSet::modeTable()[0].GetDegreeIndex(), degreeIndex);
    // Reporting to the cloud runs beside the window, so the event is awaited for up to ten
    // seconds. Rows without an event name leave this out and don't assert that nothing was sent.
    if (!event.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(uitest::ReceivedEventNames(*m_cloud).contains(event), 10000);
}

// Here resolution, frame rate and some framing statuses change the stored values, while fov_65,
// hdr_on and anti_60Hz leave them at the start state.
void CameraFrameSettingsTest::withoutPreviewModeStatusesOnlyStore_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("degreeIndex");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    const QSize hd(1920, 1080);
    QTest::newRow("res_720P") << 1 << 1 << QSize(1280, 720) << 30;
    QTest::newRow("res_2K") << 3 << 1 << QSize(2560, 1440) << 30;
    QTest::newRow("fps_60") << 5 << 1 << hd << 60;
    // The table runs as a 5240, which with a preview would store 78 degrees as 1. Without a
    // preview the index is 0 on that model too.
    QTest::newRow("fov_78, no model rule") << 10 << 0 << hd << 30;
    QTest::newRow("fov_115") << 12 << 2 << hd << 30;
    QTest::newRow("frame_auto") << 13 << 4 << hd << 30;
    QTest::newRow("frame_self") << 14 << 3 << hd << 30;
    QTest::newRow("fov_65 does nothing") << 15 << 1 << hd << 30;
    QTest::newRow("hdr_on does nothing") << 17 << 1 << hd << 30;
    QTest::newRow("anti_60Hz does nothing") << 22 << 1 << hd << 30;
}

// Stops the preview, sends one status and expects new stored values but no request to the worker.
void CameraFrameSettingsTest::withoutPreviewModeStatusesOnlyStore()
{
    QFETCH(int, status);
    QFETCH(int, degreeIndex);
    QFETCH(QSize, size);
    QFETCH(int, fps);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5240);
    m_rig.worker().worker()->slot_stopVideo(true);
    QTRY_VERIFY(!m_rig.worker().worker()->IsStart());
    // This version is too old for HDR. The hdr_on row thereby shows that a missing preview ends
    // the handling before the firmware check: otherwise the tip would open, and nothing in this
    // test answers it.
    CUtility::GetInstance()->setDeviceVersion("1.0");
    m_log->take();
    window().onModeStatus(Mode::ModeStatus(status));
    QCOMPARE(m_log->take(), QStringList());
    const DeviceImageState& p = window().cameraParams();
    QCOMPARE(p.degreeIndex, degreeIndex);
    QCOMPARE(QSize(p.resolutionW, p.resolutionH), size);
    QCOMPARE(p.fps, fps);
    QVERIFY(!window().isHdrOn());
    DeviceImageState file;
    // A file is written in the rows that "do nothing" as well; they save unchanged values.
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.resolutionH, size.height());
}

// HDR and 60 fps exclude each other, and the later choice wins. The test goes through both
// directions in a row, so the second starts from the state the first has left.
void CameraFrameSettingsTest::sixtyFpsTurnsHdrOffAndHdrDropsToThirty()
{
    HXHomeSettingWidget& panel = m_rig.panel();
    window().onModeStatus(Mode::hdr_on);
    QVERIFY(window().isHdrOn());
    m_log->take();
    // Has to come before the rate change, because settle() below is to wait for the set-up which
    // that change starts.
    m_rig.mark();
    window().onModeStatus(Mode::fps_60);
    // The order is part of the expectation: first the setting the user chose, then the one that
    // has to give way. The other direction below sends "hdr 1" before the lower rate.
    QCOMPARE(m_log->take(), (QStringList{"res 1920 1080 60", "hdr 0"}));
    QVERIFY(!window().isHdrOn());
    QVERIFY(!Switch(panel, "hdrSwitch"));
    QCOMPARE(window().cameraParams().fps, 60);
    // The new rate sets the camera up again.
    QVERIFY(m_rig.settle());
    // Clears the requests made while the camera was set up again, so that the next comparison
    // holds the HDR change alone.
    m_log->take();

    window().onModeStatus(Mode::hdr_on);
    QCOMPARE(m_log->take(), (QStringList{"hdr 1", "res 1920 1080 30"}));
    QVERIFY(window().isHdrOn());
    QVERIFY(Switch(panel, "hdrSwitch"));
    QCOMPARE(window().cameraParams().fps, 30);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.fps, 30);
    QTRY_VERIFY_WITH_TIMEOUT(uitest::ReceivedEventNames(*m_cloud).contains("APP_HOME_HDR_OPEN"), 10000);
    // The camera ends with HDR on.
    QTRY_VERIFY(m_rig.camera().unit()->state().hdr);
}

// The version is read as a decimal number, not part by part, and what follows a second dot is
// ignored. So 1.38.9 counts as 1.38 and is refused, while 1.3895 passes although it is below 1.39;
// the limit lies between 1.388 and 1.3895. Empty or non-numeric text is refused.
void CameraFrameSettingsTest::hdrNeedsFirmware139_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("accepted");
    // Switching off goes through the same check as switching on, so each version is tried with
    // both.
    for (int status : {int(Mode::hdr_on), int(Mode::hdr_off)}) {
        const QString s = status == Mode::hdr_on ? " on" : " off";
        QTest::newRow(qPrintable("1.3895" + s)) << "1.3895" << status << true;
        QTest::newRow(qPrintable("1.39" + s)) << "1.39" << status << true;
        QTest::newRow(qPrintable("1.39.2 reads as 1.39" + s)) << "1.39.2" << status << true;
        QTest::newRow(qPrintable("1.38.9 reads as 1.38" + s)) << "1.38.9" << status << false;
        QTest::newRow(qPrintable("2.6" + s)) << "2.6" << status << true;
        QTest::newRow(qPrintable("1.388" + s)) << "1.388" << status << false;
        QTest::newRow(qPrintable("1.38" + s)) << "1.38" << status << false;
        QTest::newRow(qPrintable("empty" + s)) << "" << status << false;
        QTest::newRow(qPrintable("not a number" + s)) << "V1.4" << status << false;
    }
}

// Sends hdr_on or hdr_off with a given firmware version and checks either the full change or a
// refusal without side effects.
void CameraFrameSettingsTest::hdrNeedsFirmware139()
{
    QFETCH(QString, version);
    QFETCH(int, status);
    QFETCH(bool, accepted);
    HXHomeSettingWidget& panel = m_rig.panel();
    CUtility::GetInstance()->setDeviceVersion(version);
    // Puts the panel's HDR switch on before the request. Without that, the last check could not
    // tell a switch that was put back off from one that was never touched.
    panel.setModeValues(1080, 30, 1, true, false, false, 1);
    // Counts left-button answers, which proves that the tip really ran in the refused rows.
    QSignalSpy tipAnswers(window().hdrUnavailableTip(), &HXTipWidget::sigLeft);
    // Queued before the request, since a refused one blocks in the tip until it is answered. In
    // accepted rows no answer is queued, because no tip is expected.
    if (!accepted)
        AnswerTipLeft(window().hdrUnavailableTip());
    m_log->take();
    window().onModeStatus(Mode::ModeStatus(status));
    const bool on = status == Mode::hdr_on;
    if (accepted) {
        QCOMPARE(m_log->take(), QStringList{on ? "hdr 1" : "hdr 0"});
        QCOMPARE(window().isHdrOn(), on);
        DeviceImageState file;
        QVERIFY(m_rig.readFile(file));
        QVERIFY(!window().hdrUnavailableTip()->isVisible());
        return;
    }
    // Refused: the tip ran, nothing reached the camera, nothing was stored.
    QCOMPARE(tipAnswers.count(), 1);
    // Since init() starts without a file, the missing file below shows that a refused change is
    // not saved.
    QCOMPARE(m_log->take(), QStringList());
    QVERIFY(!window().isHdrOn());
    DeviceImageState file;
    QVERIFY(!m_rig.readFile(file));
    // Switching on puts the panel's switch back off; switching off leaves it.
    QCOMPARE(Switch(panel, "hdrSwitch"), !on);
}

// A preset sends its framing first, then resolution and rate, and last switches HDR and
// anti-flicker off. Personal passes through angle 2 to Self-Frame and ends at index 3; conference
// passes through angle 1 to Auto-Frame and ends at 4.
void CameraFrameSettingsTest::presetSceneModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("modeIndex");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("degreeIndex");
    QTest::addColumn<QString>("event");
    // Common tail of all presets; the 60 belongs to the request for anti-flicker off and selects
    // nothing.
    const QStringList off = {"hdr 0", "anti 0 60"};
    QTest::newRow("personal") << "personal" << 1 << QStringList{"fov 2", "selfFrame 1", "res 1920 1080 30"} + off << 1
                              << 30 << 3 << "APP_HOME_MODE_PERSONAL";
    QTest::newRow("live, 5230") << "live" << 1 << QStringList{"fov 1", "res 1920 1080 60"} + off << 2 << 60 << 1
                                << "APP_HOME_MODE_LIVE";
    // The 5232 is asked for 60 fps but keeps 30.
    QTest::newRow("live, 5232") << "live" << 2 << QStringList{"fov 1", "res 1920 1080 60"} + off << 2 << 30 << 1
                                << "APP_HOME_MODE_LIVE";
    QTest::newRow("conference") << "conference" << 1
                                << QStringList{"fov 1", "autoFrame 1", "res 1920 1080 30"} + off << 3 << 30 << 4
                                << "APP_HOME_MODE_CONFERENCE";
}

// Applies one preset and checks that window, panel, file and the preset's table entry agree.
void CameraFrameSettingsTest::presetSceneModes()
{
    QFETCH(QString, mode);
    QFETCH(int, type);
    QFETCH(QStringList, requests);
    QFETCH(int, modeIndex);
    QFETCH(int, fps);
    QFETCH(int, degreeIndex);
    QFETCH(QString, event);
    multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
    HXHomeSettingWidget& panel = m_rig.panel();
    // HDR and anti-flicker are switched on first, so the checks below show that the preset turns
    // them off and not that they were off anyway.
    window().onModeStatus(Mode::hdr_on);
    window().onModeStatus(Mode::anti_on);
    m_log->take();
    if (mode == "personal")
        window().onPersonalMode();
    else if (mode == "live")
        window().onLiveMode();
    else
        window().onConferenceMode();
    QCOMPARE(m_log->take(), requests);
    const DeviceImageState& p = window().cameraParams();
    QCOMPARE(p.modeIndex, modeIndex);
    QCOMPARE(p.fps, fps);
    QCOMPARE(p.degreeIndex, degreeIndex);
    QVERIFY(!window().isHdrOn());
    QVERIFY(!window().isAntiFlickerOn());
    QVERIFY(!Switch(panel, "hdrSwitch"));
    QVERIFY(!Switch(panel, "antiFlickerSwitch"));
    // The panel counts its framing choices from 1, the stored index from 0: index 3 shows as 4.
    QCOMPARE(panel.modeSection()->fovIndex(), degreeIndex + 1);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.modeIndex, modeIndex);
    QCOMPARE(file.fps, fps);
    // Only the preset's own entry took the values.
    QCOMPARE(CammeraParamSet::modeTable()[size_t(modeIndex)].GetFps(), fps);
    QCOMPARE(CammeraParamSet::modeTable()[size_t(modeIndex)].GetDegreeIndex(), degreeIndex);
    // The custom entry keeps its start index 1. If a preset wrote into it, returning to custom
    // mode would bring back the preset's values.
    QCOMPARE(CammeraParamSet::modeTable()[0].GetDegreeIndex(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(uitest::ReceivedEventNames(*m_cloud).contains(event), 10000);
}

// Checks that custom mode is loaded from its own table entry and does not simply keep what the
// last preset left.
void CameraFrameSettingsTest::customModeReloadsItsEntry()
{
    // Without a preview the mode values only store: custom mode at 720p and Auto-Frame, a
    // preset, then back.
    m_rig.worker().worker()->slot_stopVideo(true);
    QTRY_VERIFY(!m_rig.worker().worker()->IsStart());
    window().onModeStatus(Mode::res_720P);
    window().onModeStatus(Mode::frame_auto);
    window().onPersonalMode();
    // The preset has replaced 720 by 1080 in the window, so the 720 found later can come only from
    // the custom entry.
    QCOMPARE(window().cameraParams().resolutionH, 1080);
    m_log->take();
    window().onCustomMode();
    // The values are reloaded and saved, but with the preview stopped nothing is sent.
    QCOMPARE(m_log->take(), QStringList());
    const DeviceImageState& p = window().cameraParams();
    QCOMPARE(p.modeIndex, 0);
    QCOMPARE(p.resolutionH, 720);
    QCOMPARE(p.degreeIndex, 4);
    QCOMPARE(m_rig.panel().modeSection()->fovIndex(), 5);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.modeIndex, 0);
    QCOMPARE(file.resolutionH, 720);
    QTRY_VERIFY_WITH_TIMEOUT(uitest::ReceivedEventNames(*m_cloud).contains("APP_HOME_MODE_CUSTOM"), 10000);
}

// The restore draws on two sources: image values, flip, framing and size come from the file, HDR
// and anti-flicker from the state the camera reports.
void CameraFrameSettingsTest::theSetUpRestoresTheStoredValues()
{
    m_rig.writeFile({{"brightness", "12"}, {"contrast", "34"}, {"saturation", "56"}, {"sharpness", "4"},
                     {"horiFilp", "1"}, {"degreeIndex", "2"}, {"modeIndex", "0"}, {"resolutionW", "1280"},
                     {"resolutionH", "720"}, {"fps", "30"}});
    // The state is read, changed and written back whole, so that the fields not named here keep
    // their values.
    hxemu::CameraFeatureUnit::State state = m_rig.camera().unit()->state();
    state.hdr = true;
    state.antiFlicker = 60;
    m_rig.camera().unit()->setState(state);
    m_log->take();
    m_rig.setUpAgain();
    const QStringList asked = m_log->take();
    // Looks for the requests one by one, because a set-up asks for other things too and their
    // order is no concern of this test.
    for (const QString& request : QStringList{"prop 1 12 2", "prop 2 34 2", "prop 3 56 2", "prop 4 4 2", "flip 1", "fov 2"})
        QVERIFY2(asked.contains(request), qPrintable(asked.join(", ")));
    HXHomeSettingWidget& panel = m_rig.panel();
    QVERIFY(window().isHdrOn());
    QVERIFY(window().isAntiFlickerOn());
    // The camera's 60 Hz becomes 1 in the window; 50 Hz is 0.
    QCOMPARE(window().antiFlicker60Hz(), 1);
    QVERIFY(Switch(panel, "hdrSwitch"));
    QCOMPARE(panel.modeSection()->fovIndex(), 3);
    QCOMPARE(window().form()->widget_captureView->viewSize(), QSize(1280, 720));
    // What the camera got is what the file holds.
    QTRY_COMPARE(m_rig.camera().node()->controlValue(V4L2_CID_BRIGHTNESS), 12);
    QCOMPARE(m_rig.camera().node()->controlValue(V4L2_CID_CONTRAST), 34);
    QCOMPARE(m_rig.camera().node()->controlValue(V4L2_CID_SATURATION), 56);
    QVERIFY(m_rig.camera().unit()->state().horizontalFlip);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.brightness, 12);
    QCOMPARE(file.contrast, 34);
    QCOMPARE(file.horiFilp, 1);
    QCOMPARE(file.resolutionH, 720);
}

// This is the reverse of the rule used for storing. On types 3, 4 and 6 a stored 0, 1 or 2 goes
// out as "fov 3", "fov 0" or "fov 4"; on type 1 an angle index goes out unchanged.
void CameraFrameSettingsTest::theSetUpRestoresTheFieldOfViewByModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("wheelMode");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("5230, 0") << 1 << 0 << false << QStringList{"fov 0"};
    QTest::newRow("5230, 1") << 1 << 1 << false << QStringList{"fov 1"};
    QTest::newRow("5230, 2") << 1 << 2 << false << QStringList{"fov 2"};
    QTest::newRow("5230, 3 Self-Frame") << 1 << 3 << false << QStringList{"selfFrame 1"};
    QTest::newRow("5230, 4 Auto-Frame") << 1 << 4 << false << QStringList{"autoFrame 1"};
    // While fine-tuning is on in the camera, the restore sends no framing at all, so the stored 2
    // is kept but not applied.
    QTest::newRow("5230, angle fine-tuning on") << 1 << 2 << true << QStringList();
    // The 5240 and its siblings store 78 degrees as 1 and ask for it as 0 again.
    QTest::newRow("5240, 0") << 3 << 0 << false << QStringList{"fov 3"};
    QTest::newRow("5240, 1") << 3 << 1 << false << QStringList{"fov 0"};
    QTest::newRow("5240, 2") << 3 << 2 << false << QStringList{"fov 4"};
    QTest::newRow("5238, 1") << 4 << 1 << false << QStringList{"fov 0"};
    // Type 6 switches both framings off before it sets an angle; types 3 and 4 send just the
    // angle.
    QTest::newRow("5244, 2 leaves both framings") << 6 << 2 << false
                                                   << QStringList{"selfFrame 0", "autoFrame 0", "fov 4"};
    QTest::newRow("5244, 3 Self-Frame") << 6 << 3 << false << QStringList{"selfFrame 1"};
}

// Sets a camera up with a stored index and compares the framing requests alone.
void CameraFrameSettingsTest::theSetUpRestoresTheFieldOfViewByModel()
{
    QFETCH(int, type);
    QFETCH(int, stored);
    QFETCH(bool, wheelMode);
    QFETCH(QStringList, requests);
    // Selects the model through the rig and before the set-up, since it is the set-up that
    // translates the stored index.
    m_rig.selectType(enum_deviceInf(type));
    hxemu::CameraFeatureUnit::State state = m_rig.camera().unit()->state();
    state.wheelMode = wheelMode ? 1 : 0;
    m_rig.camera().unit()->setState(state);
    m_rig.writeFile({{"degreeIndex", QString::number(stored)}});
    m_log->take();
    m_rig.setUpAgain();
    // Filters out the image values and other requests of the set-up but keeps the order of the
    // framing ones. The blank at the end of the pattern ties it to the complete request name.
    const QStringList framing = m_log->take().filter(QRegularExpression("^(fov|selfFrame|autoFrame) "));
    QCOMPARE(framing, requests);
    // Restoring must leave the index as stored; writing back the request number would shift it at
    // the next start, for example from 1 to 0 on a 5240.
    QCOMPARE(window().cameraParams().degreeIndex, stored);
    QCOMPARE(m_rig.panel().modeSection()->fovIndex(), stored + 1);
}

// The answer that triggers a restore carries the id of its request. Only the id the window holds
// at present may take effect, or a late answer would put old values over newer ones.
void CameraFrameSettingsTest::anAnswerForAnOlderIdIsDropped()
{
    m_rig.writeFile({{"brightness", "12"}});
    m_rig.setUpAgain();
    const QString current = window().defaultValuesRequestId();
    QVERIFY(!current.isEmpty());
    // Changed behind the window's back: it still holds 12, so 77 appears only if the file is read
    // again. That makes it visible which of the two calls below restores.
    m_rig.writeFile({{"brightness", "77"}});
    m_log->take();
    window().onsetupDefaultValue("{00000000-0000-0000-0000-000000000000}", true, 50);
    QCOMPARE(m_log->take(), QStringList());
    QVERIFY(!window().isHdrOn());
    QCOMPARE(window().cameraParams().brightness, 12);
    // The current id restores.
    window().onsetupDefaultValue(current, true, 50);
    QVERIFY(m_log->take().contains("prop 1 77 2"));
    QVERIFY(window().isHdrOn());
    // The 50 passed with the accepted answer selects 50 Hz, and the true before it switched HDR
    // on.
    QCOMPARE(window().antiFlicker60Hz(), 0);
}

// Guards against an endless loop: restoring a preset asks for its resolution, which sets the
// camera up again, which restores the preset again.
void CameraFrameSettingsTest::aStoredPresetModeRestartsTheCameraOnce()
{
    m_rig.writeFile({{"modeIndex", "1"}});
    QSignalSpy setUps(m_rig.worker().worker(), &QCameraSettingSyn::s_deviceSetupReady);
    m_log->take();
    m_rig.setUpAgain();
    // The preset asked for its resolution: the camera is set up again and restored again ...
    QCOMPARE(m_log->of("res"), QStringList{"res 1920 1080 30"});
    // One set-up is the one started above, the other the restart caused by the preset.
    QTRY_COMPARE_WITH_TIMEOUT(setUps.count(), 2, 15000);
    QVERIFY(m_rig.waitForRestore(1));
    m_rig.roundTrip();
    // ... but that restore does not ask for the same resolution once more.
    QCOMPARE(m_log->of("res"), QStringList{"res 1920 1080 30"});
    QCOMPARE(window().cameraParams().modeIndex, 1);
    // Gives a third set-up time to show itself before the count is checked once more.
    m_rig.roundTrip();
    QCoreApplication::processEvents();
    QCOMPARE(setUps.count(), 2);
}

// While the ranges are read, the sliders receive new limits. That must not run as a change by the
// user and replace the stored values.
void CameraFrameSettingsTest::rangesAreReadAtEverySetUpWithoutOverwritingTheFile()
{
    m_rig.writeFile({{"brightness", "12"}, {"saturation", "70"}});
    // The camera comes up with its own values.
    m_rig.camera().node()->setControlValue(V4L2_CID_BRIGHTNESS, -30);
    // Differs from the file, as the brightness does, so the final values show which side won.
    m_rig.camera().node()->setControlValue(V4L2_CID_SATURATION, 5);
    QSignalSpy ranges(m_rig.worker().worker(), &QCameraSettingSyn::s_getRangeProperty);
    // Done twice because a range kept from the first set-up must not make the second skip its
    // reading.
    for (int setUp = 0; setUp < 2; ++setUp) {
        ranges.clear();
        m_rig.setUpAgain();
        QList<int> asked;
        // The first argument of the signal names the property; all eleven are expected, once each
        // and in ascending order.
        for (const QList<QVariant>& args : ranges)
            asked.append(int(args.at(0).value<enum_property>()));
        QCOMPARE(asked, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    }
    // The panel took the camera's range, and the stored values won.
    auto* slider = m_rig.panel().findChild<QSlider*>("horizontalSlider_brightness");
    // The lower limit of the emulated brightness, which shows that the range reached the slider.
    QCOMPARE(slider->minimum(), -64);
    QCOMPARE(slider->value(), 12);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.brightness, 12);
    QCOMPARE(file.saturation, 70);
    QTRY_COMPARE(m_rig.camera().node()->controlValue(V4L2_CID_BRIGHTNESS), 12);
    QCOMPARE(m_rig.camera().node()->controlValue(V4L2_CID_SATURATION), 70);
}

// Moves several settings away from their defaults, resets, and checks that the camera received the
// same values that were saved.
void CameraFrameSettingsTest::resetAppliesWhatItStores()
{
    HXHomeSettingWidget& panel = m_rig.panel();
    // Automatic control goes off before the manual white balance is set. Brightening off means HDR
    // on, which is verified before the reset so that the later "hdr 0" has something to undo.
    window().onAutoWhiteBalanceChaged(false);
    window().onWhiteBalanceChanged(3000);
    window().onAutoFocusChaged(false);
    window().onBrighteningModeChanged(false);
    window().onBrightnessChanged(10);
    m_rig.roundTrip();
    QTRY_COMPARE(m_rig.camera().node()->controlValue(V4L2_CID_AUTO_WHITE_BALANCE), 0);
    QVERIFY(m_rig.camera().unit()->state().hdr);
    m_log->take();

    window().onRest();
    const QStringList asked = m_log->take();
    // Brightness is reset to 50 here and to 0 in the next test, because that one first brings the
    // camera's range of -64 to 64 into the panel.
    for (const QString& request : QStringList{"prop 1 50 2", "prop 2 50 2", "prop 4 50 2", "prop 3 50 2", "prop 6 1 2",
                                   "prop 8 1 2", "hdr 0"})
        QVERIFY2(asked.contains(request), qPrintable(asked.join(", ")));
    // Camera, panel and file agree: automatic white balance and focus, brightening on.
    m_rig.roundTrip();
    QTRY_COMPARE(m_rig.camera().node()->controlValue(V4L2_CID_AUTO_WHITE_BALANCE), 1);
    QCOMPARE(m_rig.camera().node()->controlValue(V4L2_CID_FOCUS_AUTO), 1);
    QVERIFY(!m_rig.camera().unit()->state().hdr);
    QCOMPARE(m_rig.camera().node()->controlValue(V4L2_CID_BRIGHTNESS), 50);
    QVERIFY(panel.findChild<QSlider*>("horizontalSliderWhiteBalance")->value() == 4500);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.autoWhiteBalance, 1);
    QCOMPARE(file.whiteBalance, 4500);
    QCOMPARE(file.autoFocus, 1);
    QCOMPARE(file.focusValue, 350);
    // 0 stands for brightening on, in line with HDR being off in the camera.
    QCOMPARE(file.brighteningMode, 0);
    QCOMPARE(file.brightness, 50);
    QTRY_VERIFY_WITH_TIMEOUT(uitest::ReceivedEventNames(*m_cloud).contains("APP_HOME_CLICK_IMAGE_RESET"), 10000);
}

// The emulated camera's brightness runs -64..64, its other image controls 0..100: without a
// stored value, and after Reset, each stands where 50 stands on 0..100, and the panel's number,
// its handle, the camera and the file tell the same value.
void CameraFrameSettingsTest::imageValuesStartAndResetInTheMiddleOfTheCamerasRange()
{
    // Once the panel holds the camera's ranges, a camera without a file is set up.
    auto* brightness = m_rig.panel().findChild<QSlider*>("horizontalSlider_brightness");
    auto* number = m_rig.panel().findChild<QLabel*>("label_brightness_v");
    // Run for its ranges alone; the file is removed afterwards so that the second set-up finds the
    // ranges known and no stored value.
    m_rig.setUpAgain();
    QTRY_COMPARE_WITH_TIMEOUT(brightness->minimum(), -64, 15000);
    m_rig.removeFile();
    m_rig.setUpAgain();
    // Half of the way from -64 to 64: -64 + 128 * 50 / 100 = 0. Contrast, on 0 to 100, stands at
    // 50.
    QCOMPARE(brightness->value(), 0);
    QCOMPARE(number->text(), QString("0"));
    QTRY_COMPARE(m_rig.camera().node()->controlValue(V4L2_CID_BRIGHTNESS), 0);
    QCOMPARE(m_rig.camera().node()->controlValue(V4L2_CID_CONTRAST), 50);

    // Moves the slider itself instead of calling the window's slot, so the connection from the
    // panel to the camera is tested too.
    brightness->setValue(40);
    m_rig.roundTrip();
    QTRY_COMPARE(m_rig.camera().node()->controlValue(V4L2_CID_BRIGHTNESS), 40);
    QCOMPARE(number->text(), QString("40"));
    window().onRest();
    m_rig.roundTrip();
    QTRY_COMPARE(m_rig.camera().node()->controlValue(V4L2_CID_BRIGHTNESS), 0);
    QCOMPARE(brightness->value(), 0);
    QCOMPARE(number->text(), QString("0"));
    QCOMPARE(m_rig.camera().node()->controlValue(V4L2_CID_SATURATION), 50);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.brightness, 0);
    QCOMPARE(file.saturation, 50);
}

// Both tips are tried with both buttons: left closes the tip, right leads to the firmware page.
void CameraFrameSettingsTest::theFirmwareTipsOfferTheFirmwarePage_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("upgrade");
    for (const QString& tip : QStringList{"HdrUnavailableTip", "AntiFlickerUnavailableTip"}) {
        QTest::newRow(qPrintable(tip + ", Got it")) << tip << false;
        QTest::newRow(qPrintable(tip + ", Upgrade Now")) << tip << true;
    }
}

// Opens a tip directly, without the refused setting that would normally lead to it, and checks
// which page is current after the answer.
void CameraFrameSettingsTest::theFirmwareTipsOfferTheFirmwarePage()
{
    QFETCH(QString, tip);
    QFETCH(bool, upgrade);
    auto* dialog = window().findChild<HXTipWidget*>(tip);
    QVERIFY(dialog);
    QStackedWidget* frame = window().form()->stackedWidget_main;
    // Starts from another page, so that finding the firmware page at the end is the tip's doing.
    frame->setCurrentWidget(window().form()->page_home);
    // Queued first, because exec() blocks until the tip is closed.
    QTimer::singleShot(0, dialog, upgrade ? &HXTipWidget::on_closeButton_right_clicked
                                          : &HXTipWidget::on_closeButton_left_clicked);
    dialog->exec();
    // One comparison serves both rows: the firmware page has to be current after the right button
    // and must not be after the left.
    QCOMPARE(frame->currentWidget() == window().form()->page_update, upgrade);
}

// A new language makes the window ask for the device information again under a new id, but not
// when the preview has stopped.
void CameraFrameSettingsTest::aRetranslationReloadsTheDeviceInfoWhileThePreviewRuns()
{
    QCameraSettingSyn* worker = m_rig.worker().worker();
    QVERIFY(worker->IsStart());
    QSignalSpy answers(worker, &QCameraSettingSyn::s_FingetDeviceSNandVer);
    const QString before = window().deviceInfoRequestId();
    window().onRetranslateUi();
    const QString asked = window().deviceInfoRequestId();
    QVERIFY(!asked.isEmpty() && asked != before);
    // The answer may arrive before or during the wait; both count.
    QVERIFY(answers.wait(10000) || !answers.isEmpty());
    QCOMPARE(answers.last().at(0).toString(), asked);
    // The version set in init(), which travels from the worker's answer into the window.
    QCOMPARE(answers.last().at(2).toString(), QString("9.9"));
    QTRY_COMPARE(window().deviceFirmwareVersion(), QString("9.9"));

    worker->slot_stopVideo(true);
    QTRY_VERIFY(!worker->IsStart());
    window().onRetranslateUi();
    // An unchanged id means that no new request was started after the stop.
    QCOMPARE(window().deviceInfoRequestId(), asked);
}

// The class with Q_OBJECT is defined in this .cpp, so its generated meta-object code has to be
// included below, after the class definition; without it the program would not link.
HX_QTEST_MAIN(CameraFrameSettingsTest)
#include "CameraFrameSettingsTest.moc"
