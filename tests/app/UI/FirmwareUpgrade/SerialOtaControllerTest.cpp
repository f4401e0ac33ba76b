// The serial update controllers against the serial update emulator on the device end of an
// emulated USB serial port (a pseudo-terminal; run under umockdev-wrapper).
#include "SerialOtaTestSupport.h"

#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5240.h"
#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5244.h"
#include "UI/FirmwareUpgrade/SerialOta/OtaParleoop.h"
#include "UI/FirmwareUpgrade/SerialOta/OtaWebcamOp.h"

#include "hxtest/QtTestMain.h"

#include <QThread>
#include <QtTest>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <memory>

using hxemu::LegacyOtaDevice;
using hxemu::LegacyOtaLine;
using hxtest::SerialOtaPort;
using hxtest::SerialOtaRig;
using LegacyOta::OTACtrlBase;
using Model = LegacyOtaDevice::Model;

namespace {

// Number of the first node, so a test's second port is ttyACM41. SerialOtaBesideOtaFlowTest starts
// at 80; keep the ranges of the test programs apart when adding ports.
constexpr int kBase = 40;
// With a window of 2000 frames this makes one full window and a second of 500, so the step from
// one window to the next is run through as well.
constexpr int kWindowedFrames = 2500; // two windows

// Everything a data row needs to pair a controller with its counterpart: type goes to multiDevInf
// and makeController, productId to the emulated port, and model to the emulator. The three are set
// separately because they need not match, as kCameraRecovery shows.
struct Kind {
    int type;
    int productId; // of the port the device shows
    Model model;
};

const Kind kWebcam{DEVICE_5230, 0x5230, Model::Webcam};
const Kind kCamera{DEVICE_5240, 0x5240, Model::Camera5240};
// Type 5238 shows up under product id 0x0019 but is driven by the 5240 controller against the 5240
// model, so only the port lookup differs from kCamera.
const Kind kCameraRecovery{DEVICE_5238, 0x0019, Model::Camera5240};
const Kind kSpeakerphone{DEVICE_5110, 0x5110, Model::Speakerphone};
const Kind kVideoBar{DEVICE_5244, 0x5244, Model::VideoBar5244};
const Kind kSpeakerphone5116{DEVICE_5116, 0x5116, Model::Speakerphone};

// Maps a device type to its controller class. The speakerphone types 5110 and 5116 have no case of
// their own and arrive through default, so a new type without a case also gets OtaParleoop.
std::unique_ptr<OTACtrlBase> makeController(int type)
{
    switch (type) {
    case DEVICE_5230:
    case DEVICE_5232:
        return std::make_unique<LegacyOta::OtaWebcamOp>();
    case DEVICE_5240:
    case DEVICE_5238:
        return std::make_unique<LegacyOta::OTACtrl5240>();
    case DEVICE_5244:
        return std::make_unique<LegacyOta::OTACtrl5244>();
    default:
        return std::make_unique<LegacyOta::OtaParleoop>();
    }
}

// Shortens the port search to a few attempts with no wait between them. It starts from the
// controller's own timing, so the other values, such as the window timeout, keep their settings.
// Call it before startOTA, which runs the search.
void quickStart(OTACtrlBase& ctrl, int attempts = 2)
{
    LegacyOta::OtaTiming timing = ctrl.timing();
    timing.portAttempts = attempts;
    timing.portRetryMs = 0;
    ctrl.setTiming(timing);
}

LegacyOtaDevice::Config configFor(Model model)
{
    LegacyOtaDevice::Config config;
    config.model = model;
    return config;
}

// Appends the low byte of the sum of the bytes so far. For example 08 EE 00 00 00 07 03 adds up to
// 0x100, so the byte appended is 00. It has to be the last step in building a frame, since bytes
// added later would not be counted.
QByteArray withSum(QByteArray frame)
{
    unsigned sum = 0;
    for (char c : frame)
        sum += quint8(c);
    frame.append(char(sum & 0xFF));
    return frame;
}

// Lowest byte first: 2009 is 0x07D9 and becomes D9 07 00 00.
QByteArray le32(quint32 v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// The data frame of index as the layout gives it: 498 package bytes, zeros behind the end.
QByteArray expectedDataFrame(quint32 index, const QByteArray& package)
{
    // 13 bytes come before the data: seven fixed ones, two more fixed ones and the four of the
    // index. With 498 data bytes and the checksum a data frame is 512 bytes long, the size
    // ShortWrite5240 recognises it by.
    QByteArray frame = QByteArray::fromHex("08EE0000000703") + QByteArray::fromHex("0002") + le32(index);
    // mid returns fewer bytes at the end of the package. With 997 bytes, frame 2 starts at 996 and
    // gets one byte, and the next line adds 497 zeros.
    QByteArray data = package.mid(int(index) * 498, 498);
    data.append(QByteArray(498 - data.size(), '\0'));
    return withSum(frame + data);
}

// Builds the 26-byte control frame independently of the controllers, so that a mistake in their
// layout cannot hide in the expectation. Size and frame count are 0 in the frame that abandons an
// update.
QByteArray expectedControlFrame(quint32 size, quint32 frames, quint8 mode, quint8 kind, quint16 window)
{
    QByteArray frame = QByteArray::fromHex("08EE00000007011A00");
    // Nine fixed bytes come before this one, so mode is byte 9 counted from 0. It is 1 only in the
    // speakerphone's abandon frame.
    frame.append(char(mode));
    frame.append(char(kind));
    frame.append(QByteArray::fromHex("F201"));
    frame.append(le32(size));
    frame.append(le32(frames));
    frame.append(QByteArray::fromHex("0000"));
    // The window also goes low byte first: 2000 is 0x07D0 and gives D0 07, 1000 is 0x03E8 and
    // gives E8 03.
    frame.append(char(window & 0xFF));
    frame.append(char(window >> 8));
    return withSum(frame);
}

// Copies the bytes, so the result stays valid after a temporary vector passed in is gone.
QByteArray toBytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
}

// Half open: range(0, 20) gives 0 to 19, the frame order of a 20-frame package sent once without
// gaps.
std::vector<uint32_t> range(uint32_t from, uint32_t to)
{
    std::vector<uint32_t> out;
    for (uint32_t i = from; i < to; ++i)
        out.push_back(i);
    return out;
}

// Gives 1 or 0, not a number of bytes. The zero timeout makes it return at once, nothing is read
// from the descriptor, and the POLLIN test leaves out a wakeup that reports only a hang-up or an
// error.
int bytesWaiting(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) ? 1 : 0;
}

// A 5240 whose port takes only part of one data frame.
class ShortWrite5240 : public LegacyOta::OTACtrl5240 {
public:
    // Counted from 0 over the 512-byte writes, so 3 cuts the fourth data frame.
    int shortFrame = 3;
    int frames = 0;

protected:
    qint64 writeToPort(const QByteArray& frame) override
    {
        // The size test comes first, so frames counts only full data frames and the 26-byte
        // control frame does not shift the count. Only 100 of 512 bytes go out; a remainder of 412
        // bytes passing through here is not counted and is written whole.
        if (frame.size() == 512 && frames++ == shortFrame)
            return OTACtrl5240::writeToPort(frame.left(100));
        return OTACtrl5240::writeToPort(frame);
    }
};

} // namespace

// Needed for Kind as a test data column. It must stand at global scope, behind the definition of
// Kind and ahead of the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(Kind)

class SerialOtaControllerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void eachControllerUpdatesToItsLastSignal_data();
    void eachControllerUpdatesToItsLastSignal();
    void framesCarryThePackageByteForByte_data();
    void framesCarryThePackageByteForByte();
    void theSecondWindowStartsWhereTheDeviceAsks();
    void aRequestForFrame0AgainIsServedFromMemory_data();
    void aRequestForFrame0AgainIsServedFromMemory();
    void repliesAsTheLineDeliversThem_data();
    void repliesAsTheLineDeliversThem();
    void aSilentDeviceEndsThe5240WindowInATransferError();
    void refusalsAndFailingResults_data();
    void refusalsAndFailingResults();
    void anotherVendorsPortIsNeverTaken_data();
    void anotherVendorsPortIsNeverTaken();
    void eachModelsAbandonFrame_data();
    void eachModelsAbandonFrame();
    void aShortWriteOfThe5240SendsTheRest();
    void withoutAPackageThePortOpensAndNothingIsSent();
    void aStopEndsThe5240PortSearch();

private:
    // Shared by the tests of this class. Rows reuse file names, which works because WritePackage
    // truncates an existing file and creates one that a controller has deleted.
    QTemporaryDir m_dir;
};

// A skip here skips the whole program's tests, since none of them can run without the emulated
// ports.
void SerialOtaControllerTest::initTestCase()
{
    hxtest::UMockdevBed probe;
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
    QVERIFY(m_dir.isValid());
}

// Runs after each test function and data row, also after a failed check has left the function
// early. The device type sits in a process-wide instance and would otherwise carry over into the
// next test.
void SerialOtaControllerTest::cleanup()
{
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
}

void SerialOtaControllerTest::eachControllerUpdatesToItsLastSignal_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QStringList>("signalLog");
    QTest::addColumn<bool>("fileKept");
    QTest::addColumn<bool>("portOpenAfter");
    // One frame5 entry per window, so 2500 frames give two.
    const QStringList camera{"check:1", "frame5:1", "frame5:1", "codes:0,0"};
    // 70000 / 2500 frames = 28 per further window.
    const QStringList speakerphone{"check:1", "transferProgress:28", "installProgress:50", "installProgress:100",
                                   "installResult:1"};
    // The webcam's window is 1000 frames, so 1500 already make two. Its only signal is check,
    // which here reports the outcome of the whole update: a failing verification turns it into
    // check:0.
    QTest::newRow("webcam 5230") << kWebcam << 1500 << QStringList{"check:1"} << false << false;
    QTest::newRow("camera 5240") << kCamera << kWindowedFrames << camera << false << true;
    QTest::newRow("camera 5238 in update mode") << kCameraRecovery << kWindowedFrames << camera << false << true;
    QTest::newRow("speakerphone 5110") << kSpeakerphone << kWindowedFrames << speakerphone << false << false;
    QTest::newRow("speakerphone 5116") << kSpeakerphone5116 << kWindowedFrames << speakerphone << false << false;
    // Unlike the other models the 5244 leaves the package file in place, and it logs response
    // where the 5240 logs frame5.
    QTest::newRow("video bar 5244") << kVideoBar << kWindowedFrames
                                    << QStringList{"check:1", "response", "response", "codes:0,0"} << true << true;
}

// Runs a complete update for each model and compares the signals, the received image, the frame
// order and what is left behind. The recorder is connected before startOTA so that signals sent
// during that call are not missed.
void SerialOtaControllerTest::eachControllerUpdatesToItsLastSignal()
{
    QFETCH(Kind, kind);
    QFETCH(int, frames);
    QFETCH(QStringList, signalLog);
    // 100 bytes short of full frames, so the last frame carries 398 package bytes and padding. The
    // image comparison below then also shows that the padding did not become part of the image.
    const QByteArray package = hxtest::PackageBytes(frames * 498 - 100);
    const QString path = hxtest::WritePackage(m_dir, "package.bin", package);
    SerialOtaRig rig(kBase, {{0x4B5D, kind.productId}}, configFor(kind.model));
    multiDevInf::GetInstance()->setDeviceType(kind.type);
    auto ctrl = makeController(kind.type);
    quickStart(*ctrl);
    hxtest::OtaSignalLog log(ctrl.get());
    // The recorder's constructor connects only the signals that the controllers share; frame5
    // belongs to the 5240 class and is added when the cast succeeds.
    if (auto* camera = qobject_cast<LegacyOta::OTACtrl5240*>(ctrl.get()))
        log.watchFrame5(camera);
    ctrl->setOtaFile(path);
    ctrl->startOTA();
    // Holds without waiting: the port search and the opening finish inside startOTA.
    QVERIFY(ctrl->serialPort().isOpen());
    QCOMPARE(hxtest::SerialOtaLineRate(rig.bed.deviceFd(0)), 1500000);

    // The wait runs the event loop that the controller and its signals depend on. Only the count
    // is awaited; the full comparison follows, so a mismatch shows both lists.
    QTRY_COMPARE_WITH_TIMEOUT(log.entries.size(), signalLog.size(), 60000);
    QCOMPARE(log.entries, signalLog);
    QVERIFY(rig.device.transferComplete());
    QCOMPARE(toBytes(rig.device.image()), package);
    QCOMPARE(rig.device.errors(), std::vector<std::string>{});
    QCOMPARE(rig.device.frameOrder(), range(0, uint32_t(frames)));
    // File and port must be checked before otaSucc below, which removes the one and closes the
    // other.
    QTEST(QFile::exists(path), "fileKept");
    QTEST(ctrl->serialPort().isOpen(), "portOpenAfter");
    // otaSucc ends it all: package file gone, port closed.
    ctrl->otaSucc();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!ctrl->serialPort().isOpen());
}

// Sizes around the 498-byte boundary. The control frame's kind and window belong to the model:
// 0x1F and 1000 for the webcam, 0x05 and 2000 for the others.
void SerialOtaControllerTest::framesCarryThePackageByteForByte_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("controlKind");
    QTest::addColumn<int>("window");
    QTest::newRow("996 bytes: two full frames") << kVideoBar << 996 << 2 << 0x05 << 2000;
    QTest::newRow("997 bytes: a third with one byte") << kVideoBar << 997 << 3 << 0x05 << 2000;
    QTest::newRow("webcam, 997 bytes") << kWebcam << 997 << 3 << 0x1F << 1000;
    QTest::newRow("speakerphone, 1 byte") << kSpeakerphone << 1 << 1 << 0x05 << 2000;
}

void SerialOtaControllerTest::framesCarryThePackageByteForByte()
{
    QFETCH(Kind, kind);
    QFETCH(int, size);
    QFETCH(int, frames);
    QFETCH(int, controlKind);
    QFETCH(int, window);
    const QByteArray package = hxtest::PackageBytes(size);
    SerialOtaRig rig(kBase, {{0x4B5D, kind.productId}}, configFor(kind.model));
    multiDevInf::GetInstance()->setDeviceType(kind.type);
    auto ctrl = makeController(kind.type);
    quickStart(*ctrl);
    ctrl->setOtaFile(hxtest::WritePackage(m_dir, "frames.bin", package));
    ctrl->startOTA();
    QTRY_VERIFY_WITH_TIMEOUT(rig.device.transferComplete(), 10000);

    const auto wire = rig.line.frames();
    // Checked before the indexing below, which would otherwise run past the end when frames are
    // lacking. The control frame comes first, so data frame i is wire[i + 1].
    QCOMPARE(int(wire.size()), 1 + frames);
    QCOMPARE(toBytes(wire[0]), expectedControlFrame(quint32(size), quint32(frames), 0, quint8(controlKind),
                                                    quint16(window)));
    for (int i = 0; i < frames; ++i)
        QCOMPARE(toBytes(wire[size_t(i) + 1]), expectedDataFrame(quint32(i), package));
    QCOMPARE(rig.line.strayBytes(), 0);
}

// 2008 full frames cover 999,984 bytes and the last 16 need frame 2008. The second window
// therefore holds nine frames, 2000 to 2008, and the frame order shows any gap or repeat at the
// seam.
void SerialOtaControllerTest::theSecondWindowStartsWhereTheDeviceAsks()
{
    // 1,000,000 bytes: 2009 frames; the device asks for 0 and then for 2000.
    const QByteArray package = hxtest::PackageBytes(1000000);
    SerialOtaRig rig(kBase, {{0x4B5D, 0x5244}}, configFor(Model::VideoBar5244));
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    LegacyOta::OTACtrl5244 ctrl;
    quickStart(ctrl);
    ctrl.setOtaFile(hxtest::WritePackage(m_dir, "million.bin", package));
    ctrl.startOTA();
    QTRY_VERIFY_WITH_TIMEOUT(rig.device.transferComplete(), 30000);
    QCOMPARE(rig.device.announcedFileSize(), 1000000u);
    QCOMPARE(rig.device.announcedFrames(), 2009u);
    QCOMPARE(rig.device.frameOrder(), range(0, 2009));
    QCOMPARE(toBytes(rig.device.image()), package);
}

void SerialOtaControllerTest::aRequestForFrame0AgainIsServedFromMemory_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("lastSignal");
    QTest::newRow("5240 (file deleted once read)") << kCamera << "codes:0,0";
    QTest::newRow("speakerphone (file deleted once read)") << kSpeakerphone << "installResult:1";
    QTest::newRow("5244 (file kept)") << kVideoBar << "codes:0,0";
}

// Makes the device ask for the start again after the first window. Where the controller has
// already deleted the file, the second pass can only succeed from the bytes it holds in memory.
void SerialOtaControllerTest::aRequestForFrame0AgainIsServedFromMemory()
{
    QFETCH(Kind, kind);
    QFETCH(QString, lastSignal);
    auto config = configFor(kind.model);
    config.faults.repeatAfterWindow = 1;
    config.faults.repeatBack = 2000; // after the first window: frame 0 again
    const QByteArray package = hxtest::PackageBytes(kWindowedFrames * 498);
    SerialOtaRig rig(kBase, {{0x4B5D, kind.productId}}, config);
    multiDevInf::GetInstance()->setDeviceType(kind.type);
    auto ctrl = makeController(kind.type);
    quickStart(*ctrl);
    hxtest::OtaSignalLog log(ctrl.get());
    ctrl->setOtaFile(hxtest::WritePackage(m_dir, "again.bin", package));
    ctrl->startOTA();
    // Waits for the closing signal, not for a count, because the repeated window adds signals of
    // its own.
    QTRY_VERIFY_WITH_TIMEOUT(!log.entries.isEmpty() && log.entries.last() == lastSignal, 60000);
    // Expected are 0 to 1999 from the first pass and then 0 to 2499, 4500 frames in all, while the
    // image must still equal a single package.
    std::vector<uint32_t> order = range(0, 2000);
    const auto rest = range(0, kWindowedFrames);
    order.insert(order.end(), rest.begin(), rest.end());
    QCOMPARE(rig.device.frameOrder(), order);
    QCOMPARE(toBytes(rig.device.image()), package);
}

void SerialOtaControllerTest::repliesAsTheLineDeliversThem_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("join");
    // Counts replies from 1; 0 leaves them intact.
    QTest::addColumn<int>("corruptReply");
    QTest::addColumn<QStringList>("signalLog");
    const QStringList whole{"check:1", "response", "response", "codes:0,0"};
    QTest::newRow("every reply split over two reads") << true << false << 0 << whole;
    QTest::newRow("replies due together in one write") << false << true << 0 << whole;
    // The acceptance goes out with a bad checksum: only it is lost.
    QTest::newRow("a bad checksum") << false << false << 1 << QStringList{"response", "response", "codes:0,0"};
    QTest::newRow("a bad checksum among joined replies") << false << true << 1
                                                         << QStringList{"response", "response", "codes:0,0"};
}

// Two fault sets work together: those of the device change what a reply contains, those of the
// line change how its bytes are delivered. The image must come out whole in each row, and a
// damaged reply may cost only its own signal.
void SerialOtaControllerTest::repliesAsTheLineDeliversThem()
{
    QFETCH(bool, split);
    QFETCH(bool, join);
    QFETCH(int, corruptReply);
    QFETCH(QStringList, signalLog);
    auto config = configFor(Model::VideoBar5244);
    config.faults.corruptReply = corruptReply;
    LegacyOtaLine::Faults line;
    line.splitReplies = split;
    line.joinReplies = join;
    const QByteArray package = hxtest::PackageBytes(kWindowedFrames * 498);
    SerialOtaRig rig(kBase, {{0x4B5D, 0x5244}}, config, line);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    LegacyOta::OTACtrl5244 ctrl;
    quickStart(ctrl);
    hxtest::OtaSignalLog log(&ctrl);
    ctrl.setOtaFile(hxtest::WritePackage(m_dir, "line.bin", package));
    ctrl.startOTA();
    QTRY_COMPARE_WITH_TIMEOUT(log.entries.size(), signalLog.size(), 60000);
    QCOMPARE(log.entries, signalLog);
    QCOMPARE(toBytes(rig.device.image()), package);
}

// The 100 frames fit into one window, but the device falls silent after ten, so the request that
// would end the window does not come and the timeout has to.
void SerialOtaControllerTest::aSilentDeviceEndsThe5240WindowInATransferError()
{
    auto config = configFor(Model::Camera5240);
    config.faults.silentAfterFrames = 10;
    SerialOtaRig rig(kBase, {{0x4B5D, 0x5240}}, config);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5240);
    LegacyOta::OTACtrl5240 ctrl;
    // Starts from default timing and not from quickStart, because the window timeout is what is
    // tested here; 300 ms keeps the test short.
    LegacyOta::OtaTiming timing;
    timing.portAttempts = 2;
    timing.windowTimeoutMs = 300;
    ctrl.setTiming(timing);
    hxtest::OtaSignalLog log(&ctrl);
    log.watchFrame5(&ctrl);
    ctrl.setOtaFile(hxtest::WritePackage(m_dir, "silent.bin", hxtest::PackageBytes(100 * 498)));
    ctrl.startOTA();
    // The extra parentheses keep the macro from splitting the list at its comma. The timer check
    // below then shows that no second timeout is pending.
    QTRY_COMPARE_WITH_TIMEOUT(log.entries, (QStringList{"check:1", "transferError"}), 10000);
    QVERIFY(!ctrl.transferTimer().isActive());
}

// The 300 frames fit into a single window, so a log holds one frame5 or response entry at most,
// and the speakerphone reports no transferProgress. A refused package stays on disk for each
// model.
void SerialOtaControllerTest::refusalsAndFailingResults_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("signalLog");
    QTest::addColumn<bool>("portOpenAfter");
    QTest::addColumn<bool>("fileKept");
    QTest::newRow("5240 refuses the package") << kCamera << "reject" << QStringList{"check:0"} << false << true;
    QTest::newRow("5244 refuses the package") << kVideoBar << "reject" << QStringList{"check:0"} << true << true;
    QTest::newRow("speakerphone refuses the package") << kSpeakerphone << "reject" << QStringList{"check:0"}
                                                      << false << true;
    QTest::newRow("5240 result codes") << kCamera << "codes" << QStringList{"check:1", "frame5:1", "codes:3,4"}
                                       << true << false;
    QTest::newRow("5244 result codes") << kVideoBar << "codes" << QStringList{"check:1", "response", "codes:3,4"}
                                       << true << true;
    // Only the verification reply reports failure. The result codes still follow as 0,0, so a
    // caller cannot take the codes alone as success.
    QTest::newRow("5240 verification fails") << kCamera << "verify" << QStringList{"check:1", "frame5:0", "codes:0,0"}
                                             << true << false;
    QTest::newRow("speakerphone install fails")
        << kSpeakerphone << "install"
        << QStringList{"check:1", "installProgress:50", "installProgress:100", "installResult:0"} << false << false;
    QTest::newRow("webcam verification fails") << kWebcam << "verify" << QStringList{"check:0"} << false << true;
}

void SerialOtaControllerTest::refusalsAndFailingResults()
{
    QFETCH(Kind, kind);
    QFETCH(QString, fault);
    QFETCH(QStringList, signalLog);
    auto config = configFor(kind.model);
    // The fault name switches on exactly one fault. A name that matches none of these would run a
    // normal update, so new rows must use one of the four spellings.
    config.faults.rejectControl = fault == "reject";
    config.faults.failVerify = fault == "verify";
    config.faults.failInstall = fault == "install";
    if (fault == "codes") {
        // Two different values, so that swapped codes would show in the log as 4,3.
        config.faults.resultCode0 = 3;
        config.faults.resultCode1 = 4;
    }
    const QString path = hxtest::WritePackage(m_dir, "refused.bin", hxtest::PackageBytes(300 * 498));
    SerialOtaRig rig(kBase, {{0x4B5D, kind.productId}}, config);
    multiDevInf::GetInstance()->setDeviceType(kind.type);
    auto ctrl = makeController(kind.type);
    quickStart(*ctrl);
    hxtest::OtaSignalLog log(ctrl.get());
    if (auto* camera = qobject_cast<LegacyOta::OTACtrl5240*>(ctrl.get()))
        log.watchFrame5(camera);
    ctrl->setOtaFile(path);
    ctrl->startOTA();
    QTRY_COMPARE_WITH_TIMEOUT(log.entries.size(), signalLog.size(), 20000);
    QCOMPARE(log.entries, signalLog);
    QTEST(ctrl->serialPort().isOpen(), "portOpenAfter");
    QTEST(QFile::exists(path), "fileKept");
    if (fault == "reject")
        QVERIFY(rig.device.frameOrder().empty());
}

void SerialOtaControllerTest::anotherVendorsPortIsNeverTaken_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("makersPortToo");
    for (const Kind& kind : {kWebcam, kCamera, kSpeakerphone, kVideoBar}) {
        const QByteArray name = QByteArray::number(kind.type);
        QTest::newRow("type " + name + ": beside the maker's port") << kind << true;
        QTest::newRow("type " + name + ": alone") << kind << false;
    }
}

// The product id alone must not be enough to pick a port. The other vendor's port comes first in
// the list, so a search that ignored the vendor would meet a matching product id there.
void SerialOtaControllerTest::anotherVendorsPortIsNeverTaken()
{
    QFETCH(Kind, kind);
    QFETCH(bool, makersPortToo);
    // Port 0: another vendor's device with the same product id; port 1, when there: the maker's.
    std::vector<SerialOtaPort> ports{{0x1A86, kind.productId, "OTHER"}};
    if (makersPortToo)
        ports.push_back({0x4B5D, kind.productId, "MAKER"});
    // The emulator sits on the maker's port when there is one. Otherwise it sits on the other
    // vendor's, where it would count any control frame sent to it by mistake.
    SerialOtaRig rig(kBase, ports, configFor(kind.model), {}, makersPortToo ? 1 : 0);
    multiDevInf::GetInstance()->setDeviceType(kind.type);
    auto ctrl = makeController(kind.type);
    quickStart(*ctrl, 3);
    hxtest::OtaSignalLog log(ctrl.get());
    ctrl->setOtaFile(hxtest::WritePackage(m_dir, "vendor.bin", hxtest::PackageBytes(10 * 498)));
    ctrl->startOTA();
    if (makersPortToo) {
        QTRY_VERIFY_WITH_TIMEOUT(rig.device.transferComplete(), 10000);
        // No emulator reads from port 0 in this case, so a byte written there would still be
        // waiting.
        QCOMPARE(bytesWaiting(rig.bed.deviceFd(0)), 0);
    } else {
        // No wait is needed: the attempts run inside startOTA, and the signal reaches the recorder
        // directly because both live in this thread.
        QCOMPARE(log.entries, QStringList{"serialNotFound"});
        QVERIFY(!ctrl->serialPort().isOpen());
        QCOMPARE(rig.device.controlFrames(), 0);
    }
}

void SerialOtaControllerTest::eachModelsAbandonFrame_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("abandonFrame"); // empty: nothing is sent
    QTest::newRow("webcam") << kWebcam << expectedControlFrame(0, 0, 0, 0x1F, 1000);
    QTest::newRow("5240") << kCamera << expectedControlFrame(0, 0, 0, 0x05, 2000);
    QTest::newRow("speakerphone: byte 9 01") << kSpeakerphone << expectedControlFrame(0, 0, 1, 0x05, 2000);
    QTest::newRow("5244 sends none") << kVideoBar << QByteArray();
}

// Sends the abandon frame and then a real control frame over the same port. Bytes keep their order
// on the line, so once the second has been answered, a missing abandon frame was really not sent
// and is not just late.
void SerialOtaControllerTest::eachModelsAbandonFrame()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, abandonFrame);
    SerialOtaRig rig(kBase, {{0x4B5D, kind.productId}}, configFor(kind.model));
    multiDevInf::GetInstance()->setDeviceType(kind.type);
    auto ctrl = makeController(kind.type);
    quickStart(*ctrl);
    hxtest::OtaSignalLog log(ctrl.get());
    ctrl->startOTA(); // no package: the port opens and nothing goes out
    QVERIFY(ctrl->serialPort().isOpen());
    ctrl->sendOTAControl(0, 0, false);
    // Then a real control frame, so that the line has something to wait for.
    ctrl->sendOTAControl(498, 1, true);
    QTRY_VERIFY_WITH_TIMEOUT(!log.entries.isEmpty() || rig.device.repliesSent() > 0, 10000);
    const auto control = rig.line.controlFrames();
    if (abandonFrame.isEmpty()) {
        QCOMPARE(int(control.size()), 1);
        QCOMPARE(rig.device.abandonFrames(), 0);
    } else {
        QCOMPARE(int(control.size()), 2);
        QCOMPARE(toBytes(control[0]), abandonFrame);
        QCOMPARE(rig.device.abandonFrames(), 1);
    }
}

// Frame 3 goes out cut to 100 bytes. Unless the controller sends the other 412, the device sees a
// broken frame, which the order, image, error and stray byte checks would show.
void SerialOtaControllerTest::aShortWriteOfThe5240SendsTheRest()
{
    const QByteArray package = hxtest::PackageBytes(20 * 498);
    SerialOtaRig rig(kBase, {{0x4B5D, 0x5240}}, configFor(Model::Camera5240));
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5240);
    ShortWrite5240 ctrl;
    quickStart(ctrl);
    hxtest::OtaSignalLog log(&ctrl);
    ctrl.setOtaFile(hxtest::WritePackage(m_dir, "short.bin", package));
    ctrl.startOTA();
    QTRY_VERIFY_WITH_TIMEOUT(!log.entries.isEmpty() && log.entries.last().startsWith("codes"), 10000);
    QCOMPARE(rig.device.frameOrder(), range(0, 20));
    QCOMPARE(toBytes(rig.device.image()), package);
    QCOMPARE(rig.device.errors(), std::vector<std::string>{});
    QCOMPARE(rig.line.strayBytes(), 0);
}

void SerialOtaControllerTest::withoutAPackageThePortOpensAndNothingIsSent()
{
    SerialOtaRig rig(kBase, {{0x4B5D, 0x5244}}, configFor(Model::VideoBar5244));
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    LegacyOta::OTACtrl5244 ctrl;
    quickStart(ctrl);
    hxtest::OtaSignalLog log(&ctrl);
    ctrl.startOTA();
    QVERIFY(ctrl.serialPort().isOpen());
    // Gives the event loop and the emulator time to bring out a frame or signal that should not be
    // there.
    QTest::qWait(200);
    QVERIFY(rig.line.frames().empty());
    QVERIFY(log.entries.isEmpty());
}

// The search blocks its thread, so the controller runs in a worker and is stopped from here. The
// default timing stays, since with quickStart the search would be over before the stop.
void SerialOtaControllerTest::aStopEndsThe5240PortSearch()
{
    // No port at all: the 5240 searches 60 times a second apart, unless stopped.
    SerialOtaRig rig(kBase, {{0x4B5D, 0x1234}}, configFor(Model::Camera5240));
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5240);
    QThread worker;
    auto* ctrl = new LegacyOta::OTACtrl5240();
    hxtest::OtaSignalLog log(ctrl);
    ctrl->moveToThread(&worker);
    worker.start();
    // Atomic because the worker writes it while this thread polls it.
    std::atomic<bool> returned{false};
    // Queued to the worker, since the controller lives there, so this call returns at once. The
    // lambda holds references to locals of this function, which must therefore not return while
    // startOTA is running.
    QMetaObject::invokeMethod(ctrl, [&] {
        ctrl->startOTA();
        returned = true;
    });
    QTest::qWait(300);
    QVERIFY(!returned);
    // A direct call from this thread: one queued to the worker would not be handled until startOTA
    // had returned.
    ctrl->requestStop();
    QTRY_VERIFY_WITH_TIMEOUT(returned.load(), 3000);
    // The controller is deleted in the thread it lives in, and the blocking call makes sure that
    // is done before quit ends the event loop that has to run it. The thread must then have
    // finished before worker is destroyed.
    QMetaObject::invokeMethod(ctrl, [ctrl] { delete ctrl; }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    // A stopped search ends silently, without the serialNotFound that an exhausted one reports.
    QVERIFY(log.entries.isEmpty());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
HX_QTEST_MAIN(SerialOtaControllerTest)
#include "SerialOtaControllerTest.moc"
