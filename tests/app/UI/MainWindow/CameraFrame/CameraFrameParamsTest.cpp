/*
 * Checks how stored camera parameters travel between the settings file, the window's live values,
 * the scene-mode table and the requests sent to the worker. A typical case writes or removes the
 * file, makes the window read, save, reload or restore, and then compares the live values, the
 * table entries or the file read back. All sixteen values are compared as one flat list in a fixed
 * order. The request log is emptied with take() just before the step under test, so what it holds
 * afterwards comes from that step. The rig and the log are set up and taken down around each data
 * row.
 */
#include "ConfigManager/AppConfig.h"
#include "UI/CameraHome/CammeraParamSet.h"
#include "UI/CameraHome/HXHomeSettingMode.h"

#include "RequestLog.h"
#include "SettingsRig.h"

#include "hxtest/QtTestMain.h"

#include <QtTest>

using Mode = HXHomeSettingMode;
using cameraframe::RequestLog;

namespace {

// resolutionW, resolutionH, fps, brightness, sharpness, contrast, saturation, whiteBalance,
// autoWhiteBalance, focusValue, autoFocus, horiFilp, degreeIndex, modeIndex, lightTemp,
// brighteningMode.
QList<int> Values(const DeviceImageState& p)
{
    // The expected lists below are changed by position, such as [3] for brightness, [12] for
    // degreeIndex and [13] for modeIndex. A new field belongs at the end, or those positions
    // shift.
    return {p.resolutionW, p.resolutionH,      p.fps,        p.brightness,  p.sharpness, p.contrast,
            p.saturation,  p.whiteBalance,     p.autoWhiteBalance, p.focusValue, p.autoFocus, p.horiFilp,
            p.degreeIndex, p.modeIndex,        p.lightTemp,  p.brighteningMode};
}

// Turns a flat list of key, value, key, value into pairs in the same order. A last key without a
// value is dropped, because the loop needs both i and i + 1 inside the list.
QList<QPair<QString, QString>> Pairs(const QStringList& keyValues)
{
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i + 1 < keyValues.size(); i += 2)
        pairs.append({keyValues.at(i), keyValues.at(i + 1)});
    return pairs;
}

} // namespace

// The stored camera parameters through the real window over the real worker on an emulated
// 5230: the defaults per model, partial files, the scene-mode table, its reload, the preview's
// stored resolution and the settings page's restore of the defaults.
class CameraFrameParamsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutAFileTheDefaultsFollowTheModel_data();
    void withoutAFileTheDefaultsFollowTheModel();
    void partialFilesKeepTheDefaultsOfWhatTheyLack_data();
    void partialFilesKeepTheDefaultsOfWhatTheyLack();
    void savingUpdatesOnlyTheEntryOfTheCurrentSceneMode();
    void aSceneModeOutsideTheTableTouchesNoEntry();
    void reloadMapsTheEntryToModeValues_data();
    void reloadMapsTheEntryToModeValues();
    void thePreviewStartsWithTheStoredResolution();
    void restoreDefaultsPerModel_data();
    void restoreDefaultsPerModel();

private:
    HXHomeWindow& window() { return m_rig.window(); }
    cameraframe::SettingsRig m_rig;
    std::unique_ptr<RequestLog> m_log;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

void CameraFrameParamsTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
}

void CameraFrameParamsTest::init()
{
    QVERIFY(m_rig.start(0x5230, DEVICE_5230));
    CUtility::GetInstance()->setDeviceVersion("9.9");
    // The log is built on the rig's worker, so it can only follow a successful start.
    m_log = std::make_unique<RequestLog>(m_rig.worker().worker());
}

void CameraFrameParamsTest::cleanup()
{
    // The log goes before the rig stops, in the reverse order of init(), because it was built on
    // the worker that belongs to the rig.
    m_log.reset();
    m_rig.stop();
}

void CameraFrameParamsTest::withoutAFileTheDefaultsFollowTheModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("degreeIndex");
    QTest::newRow("5230") << 1 << QSize(1920, 1080) << 1;
    QTest::newRow("5232") << 2 << QSize(1920, 1080) << 1;
    // The only row with angle index 2. The 5244 shares its 2560 x 1440 but starts at index 1.
    QTest::newRow("5240") << 3 << QSize(2560, 1440) << 2;
    QTest::newRow("5238") << 4 << QSize(1920, 1080) << 1;
    QTest::newRow("5244") << 6 << QSize(2560, 1440) << 1;
}

void CameraFrameParamsTest::withoutAFileTheDefaultsFollowTheModel()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(int, degreeIndex);
    multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
    m_rig.removeFile();
    // Moves the brightness off its default of 50, so the comparison shows that a failed read puts
    // the defaults back and does not just leave the old values. The file is removed again
    // afterwards, in case the change stored one.
    window().onBrightnessChanged(80);
    m_rig.removeFile();
    QVERIFY(!window().readLocalValue(m_rig.fileId()));
    QCOMPARE(Values(window().cameraParams()),
             (QList<int>{size.width(), size.height(), 30, 50, 50, 50, 50, 4500, 1, 350, 1, 0, degreeIndex, 0, 0, 0}));
}

void CameraFrameParamsTest::partialFilesKeepTheDefaultsOfWhatTheyLack_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QList<int>>("values");
    const QList<int> defaults = {1920, 1080, 30, 50, 50, 50, 50, 4500, 1, 350, 1, 0, 1, 0, 0, 0};
    QList<int> live = defaults;
    live[13] = 2;
    QTest::newRow("only the scene mode") << QStringList{"modeIndex", "2"} << live;
    // The angle fine-tuning writes files of its own keys alone.
    QTest::newRow("only the fine-tuning keys")
        << QStringList{"wheelPan", "3", "wheelTil", "-2", "zoomSlider", "40"} << defaults;
    QTest::newRow("empty image values") << QStringList{"brightness", "", "contrast", " "} << defaults;
    // A stored "0" is a value and replaces the default, while the empty and blank texts of the row
    // above do not.
    QList<int> zeros = defaults;
    zeros[3] = 0;
    zeros[12] = 0;
    QTest::newRow("stored zeros stay") << QStringList{"brightness", "0", "degreeIndex", "0"} << zeros;
    // The size is taken as a whole or not at all: with a width of 0 the valid height of 720 is
    // dropped too, and the result is 1920 x 1080, not 1920 x 720.
    QTest::newRow("zero size and rate keep the defaults")
        << QStringList{"resolutionW", "0", "resolutionH", "720", "fps", "0"} << defaults;
    QList<int> all = {1280, 720, 60, 11, 12, 13, 14, 3000, 0, 200, 0, 1, 4, 3, 2, 1};
    QTest::newRow("every key") << QStringList{"resolutionW", "1280", "resolutionH", "720", "fps", "60",
                                              "brightness", "11", "sharpness", "12", "contrast", "13",
                                              "saturation", "14", "whiteBalance", "3000", "autoWhiteBalance", "0",
                                              "focusValue", "200", "autoFocus", "0", "horiFilp", "1",
                                              "degreeIndex", "4", "modeIndex", "3", "lightTemp", "2",
                                              "brighteningMode", "1"}
                               << all;
    // Switches become 0 or 1 by their sign: 7 and 2 turn into 1, and -1 into 0, which switches the
    // auto focus off although its default is on.
    QList<int> flags = defaults;
    flags[8] = 1;
    flags[10] = 0;
    flags[11] = 1;
    QTest::newRow("switches above 0 are on") << QStringList{"autoWhiteBalance", "7", "autoFocus", "-1", "horiFilp", "2"}
                                             << flags;
}

void CameraFrameParamsTest::partialFilesKeepTheDefaultsOfWhatTheyLack()
{
    QFETCH(QStringList, file);
    QFETCH(QList<int>, values);
    m_rig.writeFile(Pairs(file));
    QVERIFY(window().readLocalValue(m_rig.fileId()));
    QCOMPARE(Values(window().cameraParams()), values);
}

void CameraFrameParamsTest::savingUpdatesOnlyTheEntryOfTheCurrentSceneMode()
{
    m_rig.writeFile(Pairs({"modeIndex", "2", "resolutionW", "1280", "resolutionH", "720", "fps", "60", "degreeIndex",
                           "2"}));
    QVERIFY(window().readLocalValue(m_rig.fileId()));
    // With the flag set, the live values also go into the table entry that modeIndex names, here
    // entry 2. Entries 0, 1 and 3 must still hold the defaults of 1920 x 1080, 30 fps and index 1.
    QVERIFY(window().saveDeviceImageState(true));
    auto& table = CammeraParamSet::modeTable();
    int w = 0, h = 0;
    table[2].GetResolution(w, h);
    QCOMPARE(QList<int>({w, h, table[2].GetFps(), table[2].GetDegreeIndex()}), (QList<int>{1280, 720, 60, 2}));
    for (size_t other : {size_t(0), size_t(1), size_t(3)}) {
        table[other].GetResolution(w, h);
        QCOMPARE(QList<int>({w, h, table[other].GetFps(), table[other].GetDegreeIndex()}),
                 (QList<int>{1920, 1080, 30, 1}));
    }
    // Without the table flag the entry keeps its values.
    window().onLightTempChanged(3);
    // Changes the live height to 360. The save without the flag then writes 360 to the file, while
    // table entry 2 stays at 720.
    window().applyModeStatus(Mode::res_360P, false);
    QVERIFY(window().saveDeviceImageState(false));
    table[2].GetResolution(w, h);
    QCOMPARE(h, 720);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.resolutionH, 360);
    QCOMPARE(file.lightTemp, 3);
}

void CameraFrameParamsTest::aSceneModeOutsideTheTableTouchesNoEntry()
{
    // Index 7 lies outside the table. It is kept as read, so reload and save have to check it
    // before they touch an entry.
    m_rig.writeFile(Pairs({"modeIndex", "7", "fps", "60"}));
    QVERIFY(window().readLocalValue(m_rig.fileId()));
    m_log->take();
    window().reloadCameraParamSet();
    QCOMPARE(m_log->take(), QStringList());
    // The save still succeeds and writes 7 and 60 to the file. Only the copy into the table is
    // left out, so every entry stays at 30 fps.
    QVERIFY(window().saveDeviceImageState(true));
    for (CammeraParamSet& entry : CammeraParamSet::modeTable())
        QCOMPARE(entry.GetFps(), 30);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    QCOMPARE(file.modeIndex, 7);
    QCOMPARE(file.fps, 60);
}

void CameraFrameParamsTest::reloadMapsTheEntryToModeValues_data()
{
    QTest::addColumn<QSize>("entry");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("degreeIndex");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("appliedIndex");
    QTest::newRow("360p, index 0 is 78") << QSize(640, 360) << 30 << 0 << QSize(640, 360) << 0;
    QTest::newRow("720p at 60, index 1 is 90") << QSize(1280, 720) << 60 << 1 << QSize(1280, 720) << 1;
    QTest::newRow("2K, index 2 is 115") << QSize(2560, 1440) << 30 << 2 << QSize(2560, 1440) << 2;
    QTest::newRow("index 4 is Auto-Frame") << QSize(1920, 1080) << 30 << 4 << QSize(1920, 1080) << 4;
    QTest::newRow("index 3 is Self-Frame") << QSize(1920, 1080) << 30 << 3 << QSize(1920, 1080) << 3;
    // The angle index is mapped, not copied: an unlisted 7 ends up as 3 in the live values.
    QTest::newRow("any other index is Self-Frame") << QSize(1920, 1080) << 30 << 7 << QSize(1920, 1080) << 3;
    // The height picks the resolution, so the unlisted 600 gives the full 1920 x 1080 and the
    // width of 800 is dropped with it.
    QTest::newRow("another height is 1080p") << QSize(800, 600) << 30 << 1 << QSize(1920, 1080) << 1;
}

void CameraFrameParamsTest::reloadMapsTheEntryToModeValues()
{
    QFETCH(QSize, entry);
    QFETCH(int, fps);
    QFETCH(int, degreeIndex);
    QFETCH(QSize, size);
    QFETCH(int, appliedIndex);
    // Without a preview the mode values only store, so what they stored shows the mapping.
    m_rig.worker().worker()->slot_stopVideo(true);
    // The worker may stop later than the call returns, so the stop is waited for before the table
    // is changed and reloaded.
    QTRY_VERIFY(!m_rig.worker().worker()->IsStart());
    CammeraParamSet& custom = CammeraParamSet::modeTable()[0];
    custom.SetResolution(entry.width(), entry.height());
    custom.SetFps(fps);
    custom.SetDegreeIndex(degreeIndex);
    window().reloadCameraParamSet();
    const DeviceImageState& p = window().cameraParams();
    QCOMPARE(QSize(p.resolutionW, p.resolutionH), size);
    QCOMPARE(p.fps, fps);
    QCOMPARE(p.degreeIndex, appliedIndex);
    // Applied without saving.
    DeviceImageState file;
    // Reading the file has to fail here, since the reload changes the live values without writing
    // one.
    QVERIFY(!m_rig.readFile(file));
}

void CameraFrameParamsTest::thePreviewStartsWithTheStoredResolution()
{
    m_log->take();
    window().startCameraPreview();
    // Without a file the start asks the worker for nothing and only remembers that a resolution is
    // still due.
    QVERIFY(window().isPreviewStartPending());
    QCOMPARE(m_log->take(), QStringList());

    m_rig.writeFile(Pairs({"resolutionW", "1280", "resolutionH", "720", "fps", "60"}));
    window().startCameraPreview();
    QVERIFY(!window().isPreviewStartPending());
    // With a file the stored size and rate are asked for at once, in a single request, and nothing
    // stays pending.
    QCOMPARE(m_log->take(), QStringList{"res 1280 720 60"});

    // Pending without a file: the restore after the set-up asks for the resolution.
    m_rig.removeFile();
    window().startCameraPreview();
    m_rig.setUpAgain();
    // The set-up may send other requests as well, so the log only has to contain this one. The
    // same step clears the pending mark and leaves a file behind.
    QVERIFY(m_log->take().contains("res 1920 1080 30"));
    QVERIFY(!window().isPreviewStartPending());
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
}

void CameraFrameParamsTest::restoreDefaultsPerModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("degreeIndex");
    QTest::newRow("5230") << 1 << QSize(1920, 1080) << 1;
    QTest::newRow("5240") << 3 << QSize(2560, 1440) << 2;
    // Restoring gives the 5238 a size of 2560 x 1440, although it starts with 1920 x 1080 when no
    // file exists. The two sets of defaults must not be merged.
    QTest::newRow("5238: 2K, but index 1") << 4 << QSize(2560, 1440) << 1;
    QTest::newRow("5244") << 6 << QSize(2560, 1440) << 1;
}

void CameraFrameParamsTest::restoreDefaultsPerModel()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(int, degreeIndex);
    multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
    // These three calls move the state away from its defaults first, so the checks below cannot
    // pass just because nothing had changed.
    window().onModeStatus(Mode::anti_50Hz);
    window().onPersonalMode();
    window().onBrightnessChanged(5);
    m_log->take();
    window().onRestoreDefaults();
    // The worker gets one restore request, with no separate request for each value.
    QCOMPARE(m_log->take(), QStringList{"restore"});
    const QList<int> expected = {size.width(), size.height(), 30, 50, 50, 50, 50, 4500, 1, 350, 1, 0, degreeIndex,
                                 0, 0, 0};
    QCOMPARE(Values(window().cameraParams()), expected);
    QVERIFY(!window().isHdrOn());
    QVERIFY(!window().isAntiFlickerOn());
    QCOMPARE(window().antiFlicker60Hz(), 1);
    DeviceImageState file;
    QVERIFY(m_rig.readFile(file));
    // Restoring also writes the defaults to the file and, as the next check shows, to entry 0 of
    // the scene-mode table, so a later read or reload does not bring the old values back.
    QCOMPARE(Values(file), expected);
    QCOMPARE(CammeraParamSet::modeTable()[0].GetDegreeIndex(), degreeIndex);
}

HX_QTEST_MAIN(CameraFrameParamsTest)
#include "CameraFrameParamsTest.moc"
