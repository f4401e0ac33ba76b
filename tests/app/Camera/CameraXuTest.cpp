/*
 * Checks camera commands from both ends: what the controller returns or signals, and which blocks
 * the emulated unit has logged. A test normally starts a preview with startPreview, posts calls to
 * the controller's thread through onWorker, then compares the unit's log and state, and the
 * signals gathered in m_answers, with fixed expectations. One test leaves the preview out to see
 * what happens without an open camera, and one checks plain code maps without any device traffic.
 * Faults and unplugging are injected at the emulator, so recovery runs through the same path as
 * normal commands. The device type in multiDevInf is shared by the whole process and influences
 * some block values, so it is set before a start and put back in cleanup.
 */
#include "Camera/CameraXuCommands.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/UVCCtrlBase.h"
#include "Camera/multiDevInf.h"
#include "Common/HandOff.h"

#include "CameraHomeTestSupport.h"

#include "hxtest/QtTestMain.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using Unit = hxemu::CameraFeatureUnit;
using Bytes = std::vector<uint8_t>;

namespace {

// A 100-byte block that starts with these bytes.
Bytes block(Bytes head)
{
    // The padding makes later comparisons strict: a written block must be exactly 100 bytes long,
    // and whatever follows its leading bytes must be zero.
    head.resize(100, 0);
    return head;
}

// Used for failure messages. Twelve bytes cover the longest head in the command table, which has
// eight.
QString hex(const Bytes& bytes)
{
    QString text;
    for (size_t i = 0; i < bytes.size() && i < 12; ++i)
        text += QString::asprintf("%02x ", bytes[i]);
    return text;
}

} // namespace

// The camera-home cameras' extension-unit commands, byte for byte at the camera emulator, through
// the worker's controller while a preview runs.
class CameraXuTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and cleanup after it, so no test inherits
    // cameras, a worker or collected answers from another.
    void init();
    void cleanup();

    void everyCommandMovesItsBlock();
    void readsAnswerWithTheirSignals();
    void presetsAndCodeMaps();
    void aRefusedCommandRecoversOnceAndRepeats();
    void aCommandOnAReconnectedCameraSucceedsAfterRebinding();
    void withoutACameraCommandsThatNeedOneSendNothing();

private:
    // Runs f on the worker's thread (the preview loop serves it between pictures).
    template <typename F> auto onWorker(F f) -> decltype(f());
    void startPreview(int productId, int catalogueType);

    std::unique_ptr<camhome::Cameras> m_cameras;
    // Not owned: it points at the emulator that m_cameras returned by reference, so it must not be
    // used once m_cameras is reset.
    hxemu::CameraEmulator* m_camera = nullptr;
    camhome::PreviewSource m_source;
    std::unique_ptr<QCameraSettingSyn> m_worker;
    std::unique_ptr<camhome::Answers> m_answers;
};

// The result is declared before the call, so f must return a default-constructible value; lambdas
// around void calls therefore end with return true or return 0. The blocking connection holds this
// thread until the posted call has run, which keeps the captured references valid. Calling this
// from the controller's own thread would deadlock.
template <typename F> auto CameraXuTest::onWorker(F f) -> decltype(f())
{
    decltype(f()) result{};
    // The wait is on a semaphore inside Qt: the call and its result are handed over explicitly.
    QMetaObject::invokeMethod(
        m_worker->controller(),
        HandOff::Post([&] {
            // The release must follow the assignment: it pairs with the acquire on the same
            // address below, after which the waiting thread reads the finished value.
            result = f();
            HandOff::Release(&result);
        }),
        Qt::BlockingQueuedConnection);
    HandOff::Acquire(&result);
    return result;
}

void CameraXuTest::init()
{
    m_cameras = std::make_unique<camhome::Cameras>();
    // The worker receives a factory, not a finished CaptureKit. The factory reads m_source through
    // this, so the fixture has to outlive the worker.
    m_worker = std::make_unique<QCameraSettingSyn>([this] {
        CaptureKit::Options options;
        options.source = m_source.resolver();
        return std::make_unique<CaptureKit>(options);
    });
    m_answers = std::make_unique<camhome::Answers>(m_worker.get());
}

void CameraXuTest::cleanup()
{
    // Tear-down runs opposite to init: the answers were given a pointer to the worker, and the
    // worker may still be previewing one of the cameras. m_camera is cleared because its target
    // goes with m_cameras.
    m_answers.reset();
    m_worker.reset();
    m_cameras.reset();
    m_camera = nullptr;
    // The singleton outlasts the fixture, so a type left here would carry over into the next test.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
}

// Plugs a camera in, sets its type and waits up to 20 seconds for the start to be reported. The
// list must equal a single 2002, so a different or an additional result fails just as a missing
// one does.
void CameraXuTest::startPreview(int productId, int catalogueType)
{
    m_camera = &m_cameras->plug(productId);
    multiDevInf::GetInstance()->setDeviceType(catalogueType);
    m_worker->setPixSize(QSize(160, 90));
    m_worker->startObtain(camhome::Cameras::deviceName(*m_camera), QString(), 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_answers->startResults, QList<int>{2002}, 20000);
}

void CameraXuTest::everyCommandMovesItsBlock()
{
    // One command with its expected traffic. The selector names the log to examine, and an empty
    // writes list demands that nothing is sent on it.
    struct Row {
        const char* name;
        int catalogueType;
        std::function<bool(UVCCtrlBase*)> command;
        uint8_t selector;
        std::vector<Bytes> writes; // the blocks' leading bytes, in order
        bool answer;
    };
    // Still null while the table is built. The row lambdas take the controller as a parameter, so
    // none of them depends on this variable.
    UVCCtrlBase* c = nullptr;
    // The value 0x0150 has two different bytes, so the wheel row also pins their order: 0x50 then
    // 0x01, low byte first.
    const wheelModeInf wheel{1, 2, 7, 0x0150, 1};
    // Many heads mix new values with those seeded in the loop below. The pick-up rows change the
    // sixth byte to 90, 180 or 0 and keep the seeded 78 in the third, while the framing rows keep
    // the seeded 60. Switching framing takes two blocks that differ in the first byte: 1 first,
    // then 0 for off or 2 for solo. From the gesture bytes 1, 2, 0, 1, 0, code 1003 with 1300
    // changes the third to 3. The light row sends 0x1234 as 0x34, 0x12.
    const std::vector<Row> rows = {
        {"field of view preset 7", 1, [](UVCCtrlBase* u) { return u->slot_fovChanged(7); }, 0x10,
         {{0x00, 0x01, 90, 0, 0, 60, 0, 0}}, true},
        {"field of view preset 3", 1, [](UVCCtrlBase* u) { return u->slot_fovChanged(3); }, 0x10,
         {{0x00, 0x01, 65, 0, 0, 60, 0, 0}}, true},
        {"auto framing off", 1, [](UVCCtrlBase* u) { return u->setAutoFrame(false); }, 0x10,
         {{1, 0x01, 105, 0, 0, 60, 0}, {0, 0x01, 105, 0, 0, 60, 0}}, true},
        {"solo framing on the 5230", 1, [](UVCCtrlBase* u) { return u->setSelfFrame(true); }, 0x10,
         {{1, 0x01, 105, 0, 0, 60, 0}, {2, 0x01, 105, 0, 0, 60, 0}}, true},
        {"solo framing on the 5244", 6, [](UVCCtrlBase* u) { return u->setSelfFrame(true); }, 0x10,
         {{1, 0x01, 95, 0, 0, 60, 0}, {2, 0x01, 95, 0, 0, 60, 0}}, true},
        {"solo framing off", 1, [](UVCCtrlBase* u) { return u->setSelfFrame(false); }, 0x10,
         {{1, 0x01, 105, 0, 0, 60, 0}, {0, 0x01, 105, 0, 0, 60, 0}}, true},
        {"wheel command", 1, [wheel](UVCCtrlBase* u) { u->wheelMode(wheel); return true; }, 0x10,
         {{2, 0x01, 0x50, 0x01, 1, 60, 0}}, true},
        {"wheel angle reset", 1, [](UVCCtrlBase* u) { return u->resetWheelAngle(); }, 0x10,
         {{1, 0x01, 95, 0, 1, 60, 0, 1}}, true},
        {"pick-up angle 90", 1, [](UVCCtrlBase* u) { return u->setSoundPickUpMode(2); }, 0x10,
         {{1, 0x01, 78, 0, 1, 90, 0}}, true},
        {"pick-up angle 180", 1, [](UVCCtrlBase* u) { return u->setSoundPickUpMode(3); }, 0x10,
         {{1, 0x01, 78, 0, 1, 180, 0}}, true},
        {"omni-directional", 1, [](UVCCtrlBase* u) { return u->setSoundPickUpMode(0); }, 0x10,
         {{1, 0x01, 78, 0, 1, 0, 0}}, true},
        {"mirror on", 1, [](UVCCtrlBase* u) { return u->setHorizalFlip(true); }, 0x11, {{1}}, true},
        {"mirror off", 1, [](UVCCtrlBase* u) { return u->setHorizalFlip(false); }, 0x11, {{0}}, true},
        {"HDR on", 1, [](UVCCtrlBase* u) { return u->setHdr(true); }, 0x13, {{1}}, true},
        {"anti-flicker 50 Hz", 1, [](UVCCtrlBase* u) { return u->setAntiFlicker(true, 50); }, 0x12, {{50}}, true},
        {"anti-flicker off", 1, [](UVCCtrlBase* u) { return u->setAntiFlicker(false, 60); }, 0x12, {{0}}, true},
        {"light", 1, [](UVCCtrlBase* u) { return u->setLightParam(true, false, 0x1234, 0x56, true); }, 0x14,
         {{1, 0, 0x34, 0x12, 0x56, 0x00, 1}}, true},
        {"rock gesture to action 3", 1, [](UVCCtrlBase* u) { return u->setGesture(1003, 1300); }, 0x15,
         {{1, 2, 3, 1, 0}}, true},
        {"photo-frame gesture on", 1, [](UVCCtrlBase* u) { return u->setGesture(1004, 1201); }, 0x15,
         {{1, 2, 0, 1, 1}}, true},
        {"gestures off", 1, [](UVCCtrlBase* u) { return u->setGesture(1000, 1006); }, 0x15, {{0, 2, 0, 1, 0}}, true},
        {"an unknown gesture field writes nothing", 1, [](UVCCtrlBase* u) { return u->setGesture(1010, 1006); },
         0x15, {}, false},
        {"factory reset", 1, [](UVCCtrlBase* u) { return u->setRestoreFactory(); }, 0x0D, {{0x01, 0x01}}, true},
        {"recovery mode", 1, [](UVCCtrlBase* u) { u->switchToRecoveryMode("id"); return true; }, 0x0D,
         {{0x06, 0x01}}, true},
        {"log mode", 1, [](UVCCtrlBase* u) { u->switchToDeviceLogMode("id"); return true; }, 0x0D,
         {{0x10, 0x01}}, true},
    };
    startPreview(0x5230, 1);
    c = m_worker->controller();
    for (const Row& row : rows) {
        // The row's type replaces the one set at the start, although the plugged camera stays
        // 0x5230. Solo framing then expects 105 for type 1 and 95 for type 6.
        multiDevInf::GetInstance()->setDeviceType(row.catalogueType);
        // Commands may change the unit's state, so these fields are seeded again for each row and
        // the expected bytes do not depend on row order. Editing a copy of the current state
        // leaves the other fields alone, among them the wheelResets count checked after the loop.
        Unit::State state = m_camera->unit()->state();
        state.framingMode = 1;
        state.framingFlag = 1;
        state.framingValue = 78;
        state.wheelMode = 1;
        state.pickUpAngle = 60;
        state.gesture[0] = 1;
        state.gesture[1] = 2;
        state.gesture[2] = 0;
        state.gesture[3] = 1;
        state.gesture[4] = 0;
        m_camera->unit()->setState(state);
        // The log keeps growing over the rows, so this row's blocks start at this index.
        const size_t before = m_camera->unit()->writes(row.selector).size();
        const bool answer = onWorker([&] { return row.command(c); });
        QVERIFY2(answer == row.answer, row.name);
        const auto writes = m_camera->unit()->writes(row.selector);
        // The count has to be checked first, because the loop below indexes the log by the
        // expected number of blocks.
        QVERIFY2(writes.size() == before + row.writes.size(), row.name);
        for (size_t i = 0; i < row.writes.size(); ++i) {
            const Bytes& written = writes[before + i];
            QVERIFY2(written == block(row.writes[i]),
                     qPrintable(QString("%1: %2").arg(row.name, hex(written))));
        }
    }
    QCOMPARE(m_camera->unit()->state().wheelResets, 1);
    // The three rows on selector 0x0D, read as 16-bit values with the low byte first: the bytes
    // 0x06, 0x01 become 0x0106.
    QCOMPARE(m_camera->unit()->modes(), (std::vector<uint16_t>{0x0101, 0x0106, 0x0110}));
    QTRY_COMPARE(m_answers->recoveryAnswers.size(), 2);
    QCOMPARE(m_answers->recoveryAnswers[0], (QVariantList{true, "id"}));
}

void CameraXuTest::readsAnswerWithTheirSignals()
{
    startPreview(0x5230, 1);
    Unit::State state = m_camera->unit()->state();
    state.wheelMode = 1;
    state.pickUpAngle = 60;
    state.hdr = true;
    state.antiFlicker = 60;
    state.lightOn = true;
    state.lightSecond = true;
    state.lightValue1 = 300;
    state.lightValue2 = 20;
    state.lightThird = false;
    // Action bytes are reported as codes: 1 as 1100, 2 as 1200 and 0 as 1006, while a set
    // photo-frame byte becomes 1201. The signal checked below carries the translated codes, not
    // these bytes.
    const uint8_t gestures[5] = {1, 2, 0, 1, 1};
    std::copy(gestures, gestures + 5, state.gesture);
    // Multiples of 3 wrap at 256 without repeating within 100 bytes, so a shifted copy would show.
    // The last byte, index 99, is 297 - 256 = 41.
    for (size_t i = 0; i < state.gestureData.size(); ++i)
        state.gestureData[i] = uint8_t(i * 3);
    state.serialNumber = "HX5230A0001";
    // The prefix and line end are there to be stripped: the expected version text is 1.2.3.
    state.firmwareVersion = "V1.2.3\r\n";
    m_camera->unit()->setState(state);

    UVCCtrlBase* c = m_worker->controller();
    QVERIFY(onWorker([c] { return c->isWheelMode(); }));
    QVERIFY(onWorker([c] { return c->getGesture(); }));
    QVERIFY(onWorker([c] { return c->getGestureUserData(); }));
    onWorker([c] { c->getSoundPickUpMode(); c->getLightParam(); c->getHDRIsOpenandAntiFlicker("hdr-id");
                   c->getDeviceSNandVer("sn-id"); return 0; });
    // The serial number is requested last, and it is the one answer waited for here. The
    // comparisons after it do not wait, so they rely on the earlier answers having arrived by
    // then.
    QTRY_COMPARE(m_answers->snAndVersion.size(), 1);
    QCOMPARE(m_answers->snAndVersion[0], (QStringList{"sn-id", "HX5230A0001", "1.2.3"}));
    QCOMPARE(m_answers->pickUpAnswers, QList<int>{1});
    QCOMPARE(m_answers->lightAnswers, (QList<QVariantList>{{true, true, 300u, 20u, false}}));
    QCOMPARE(m_answers->hdrAnswers, (QList<QVariantList>{{"hdr-id", true, 60}}));
    QCOMPARE(m_answers->gestureAnswers, (QList<QList<int>>{{1, 1100, 1200, 1006, 1201}}));
    QCOMPARE(m_answers->gestureData.size(), 1);
    QCOMPARE(m_answers->gestureData[0].size(), 100);
    QCOMPARE(uint8_t(m_answers->gestureData[0][99]), uint8_t(99 * 3));

    // The local copy has no effect on the camera until setState hands it over.
    state.wheelMode = 0;
    m_camera->unit()->setState(state);
    QVERIFY(!onWorker([c] { return c->isWheelMode(); }));
    QVERIFY(!onWorker([c] { return c->isWheelMode(); })); // reads write nothing
    QVERIFY(m_camera->unit()->writes(0x10).empty());
}

void CameraXuTest::presetsAndCodeMaps()
{
    // The index is the preset number. Numbers outside the table give 90, as -1 does here and
    // preset 7 does in the command table.
    const int degrees[] = {78, 90, 105, 65, 95, 90, 90};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(CameraXuCommands::fovDegrees(i), degrees[i]);
    QCOMPARE(CameraXuCommands::fovDegrees(-1), 90);
    const int angles[][2] = {{0, 0}, {1, 60}, {2, 90}, {3, 180}, {4, 0}};
    for (const auto& a : angles)
        QCOMPARE(CameraXuCommands::pickUpAngle(a[0]), a[1]);
    // The reverse of the angle map: mode 1 gives 60 and 60 gives 1 again. An angle that belongs to
    // no mode, such as 45, falls back to 0.
    const int states[][2] = {{0, 0}, {60, 1}, {90, 2}, {180, 3}, {45, 0}};
    for (const auto& s : states)
        QCOMPARE(CameraXuCommands::pickUpStatus(s[0]), s[1]);
    // Byte 0 has a code of its own, 1006, whereas bytes beyond 3 give 0, so an unknown action
    // stays distinguishable from action 0.
    const int actions[][2] = {{0, 1006}, {1, 1100}, {2, 1200}, {3, 1300}, {4, 0}, {255, 0}};
    for (const auto& a : actions)
        QCOMPARE(CameraXuCommands::actionCode(uint8_t(a[0])), a[1]);
    QCOMPARE(CameraXuCommands::photoFrameCode(0), 1006);
    // Any non-zero byte is meant to count as on; 7 stands for those other than 1.
    QCOMPARE(CameraXuCommands::photoFrameCode(7), 1201);
}

void CameraXuTest::aRefusedCommandRecoversOnceAndRepeats()
{
    startPreview(0x5230, 1);
    const std::string node = m_camera->identity().captureNode;
    // Taken after the preview has started, so its own opens are not counted as recovery.
    const int opensBefore = m_cameras->system().openCount(node);
    m_camera->unit()->setFault(0x11, Unit::Fault::Refuse);
    m_camera->unit()->setFault(0x0D, Unit::Fault::Refuse);
    UVCCtrlBase* c = m_worker->controller();
    QVERIFY(!onWorker([c] { return c->setHorizalFlip(true); }));
    // Sent, refused, the control side opened again, sent once more: the second refusal is final.
    QCOMPARE(m_camera->unit()->writes(0x11).size(), size_t(2));
    QCOMPARE(m_cameras->system().openCount(node), opensBefore + 1);
    // This time the command goes through the worker, whose answer arrives as a signal, so the test
    // waits for it. Two writes again show one repeat.
    m_worker->setRestoreFactory();
    QTRY_COMPARE(m_answers->restoreAnswers, QList<bool>{false});
    QCOMPARE(m_camera->unit()->writes(0x0D).size(), size_t(2));
    // The other switches answer the device's refusal too.
    m_camera->unit()->setFault(0x13, Unit::Fault::Refuse);
    m_camera->unit()->setFault(0x12, Unit::Fault::Refuse);
    m_camera->unit()->setFault(0x10, Unit::Fault::Refuse);
    QVERIFY(!onWorker([c] { return c->setHdr(true); }));
    QVERIFY(!onWorker([c] { return c->setAntiFlicker(true, 50); }));
    QVERIFY(!onWorker([c] { return c->resetWheelAngle(); }));
    // A refused write must leave the unit's setting as it was.
    QVERIFY(!m_camera->unit()->state().hdr);

    // The preview goes on.
    const int frames = m_answers->frameCount;
    // At least three more pictures must arrive, so a single picture already under way does not
    // satisfy the check.
    QTRY_VERIFY(m_answers->frameCount > frames + 2);
    QVERIFY(m_worker->IsStart());
}

void CameraXuTest::aCommandOnAReconnectedCameraSucceedsAfterRebinding()
{
    startPreview(0x5230, 1);
    // The camera goes away and returns before any command is sent, so the next command is the
    // first to meet the stale connection.
    m_camera->unplugFrom(m_cameras->system());
    m_camera->replugInto(m_cameras->system());
    UVCCtrlBase* c = m_worker->controller();
    QVERIFY(onWorker([c] { return c->setHdr(true); }));
    QVERIFY(m_camera->unit()->state().hdr);
    // One logged write means the repeated command reached the unit once and was not applied twice.
    QCOMPARE(m_camera->unit()->writes(0x13).size(), size_t(1));
    // The first announcement belongs to the start of the preview, the second to the rebinding.
    QTRY_COMPARE(m_answers->setupReady, 2); // the camera's settings are to be read again
    const int frames = m_answers->frameCount;
    QTRY_VERIFY(m_answers->frameCount > frames + 2);

    // A camera that is gone for good: the command fails and the preview ends.
    m_camera->unplugFrom(m_cameras->system());
    QVERIFY(!onWorker([c] { return c->setHdr(false); }));
    QTRY_VERIFY(!m_worker->IsStart());
}

void CameraXuTest::withoutACameraCommandsThatNeedOneSendNothing()
{
    // Plugged in but never started: the worker's controller exists, yet it has no camera to talk
    // to.
    m_camera = &m_cameras->plug(0x5230);
    UVCCtrlBase* c = m_worker->controller();
    QVERIFY(!onWorker([c] { return c->slot_fovChanged(1); }));
    QVERIFY(!onWorker([c] { return c->setHdr(true); }));
    QVERIFY(!onWorker([c] { return c->setRestoreFactory(); }));
    QVERIFY(!onWorker([c] { return c->isWheelMode(); }));
    QVERIFY(!onWorker([c] { return c->getGesture(); }));
    // Reads that need no camera still answer, with empty texts and zeros.
    onWorker([c] { c->getDeviceSNandVer("none"); c->getSoundPickUpMode(); return 0; });
    QTRY_COMPARE(m_answers->snAndVersion.size(), 1);
    QCOMPARE(m_answers->snAndVersion[0], (QStringList{"none", "", ""}));
    QCOMPARE(m_answers->pickUpAnswers, QList<int>{0});
    QCOMPARE(m_camera->unit()->reads(0x0E), 0);
    // A count of zero shows that the commands did not even open the plugged camera on their own.
    QCOMPARE(m_cameras->system().openCount(m_camera->identity().captureNode), 0);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below it.
HX_QTEST_MAIN(CameraXuTest)
#include "CameraXuTest.moc"
