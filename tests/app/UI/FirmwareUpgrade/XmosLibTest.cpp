// The XMOS update over an emulated hidraw node of a 5114 speakerphone (run under
// umockdev-wrapper): hidapi's writes and input-report requests reach the emulator.
#include "UI/FirmwareUpgrade/Xmos/XMOSLib.h"

#include <hxemu/XmosDfuDevice.h>
#include <hxtest/UMockdevBed.h>

#include "hxtest/QtTestMain.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using hxemu::XmosDfuDevice;
using LegacyOta::XMOSLib;

namespace {

constexpr int kVendorId = 0x4B5D;
// Goes into the emulated node's record in init() and into the constructor of each XMOSLib here.
// Both sides take it from this one constant, so that the object looks for the product the bed has
// plugged in.
constexpr int kProductId = 0x5114;

// Byte i is (i * 13 + 7) mod 256: 7, 20, 33 and so on, with i = 20 wrapping from 267 to 11. As 13
// is odd, the values repeat only after 256 bytes, so two 32-byte chunks less than eight places
// apart differ, and a chunk that is lost, doubled or swapped with a near one shows when the
// written image is compared.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + 7);
    return bytes;
}

} // namespace

// Runs the real XMOSLib against an emulator that records each report it receives. init() plugs in
// a fresh node and sets short waits; a test then creates its object, attaches signal spies, starts
// the upgrade and spins the event loop until installRls arrives. What went over the wire is read
// back from m_device afterwards. Timing and the shared connection are static in XMOSLib and
// outlive a test's objects, so init() and cleanup() have to reset them.
class XmosLibTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void anImageIsPaddedAndWrittenIn32ByteChunks_data();
    void anImageIsPaddedAndWrittenIn32ByteChunks();
    void anEmptyImageFailsBeforeAnyCommand();
    void theVersionIsThreeDecimalNumbers_data();
    void theVersionIsThreeDecimalNumbers();
    void anotherControlVersionIsNotConnected();
    void aSecondStartWhileSendingIsRefused();
    void aStopDuringTheEraseWaitEndsSilently();
    void failuresEndInAFailedResult_data();
    void failuresEndInAFailedResult();
    void repeatedChecksKeepTheOpenDescriptors();
    void checksDuringTheUpgradeSendNothing();
    void aCheckOnTheFailedResultAsksTheDevice();

private:
    QString writeImage(const QByteArray& bytes);
    std::unique_ptr<hxtest::UMockdevBed> m_bed;
    // Works on the raw bed pointer of m_bed, so it must go first. Being declared after m_bed gives
    // that order on destruction, and cleanup() keeps to it by hand.
    std::unique_ptr<XmosDfuDevice> m_device;
    // Lives as long as the test object, so an image file stays readable for a task that outlasts
    // the test function which wrote it.
    QTemporaryDir m_dir;
};

void XmosLibTest::initTestCase()
{
    hxtest::UMockdevBed probe;
    // A QSKIP in initTestCase() makes Qt Test skip all the test functions, so without the wrapper
    // the run ends as skipped rather than failed.
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
}

void XmosLibTest::init()
{
    m_bed = std::make_unique<hxtest::UMockdevBed>();
    QVERIFY(m_bed->addFromString(XmosDfuDevice::record(kProductId, "hidraw0", 2, "R16-1") +
                                 hxtest::usbDeviceRecord(
                                     "/devices/pci0000:00/0000:00:14.0/usb1",
                                     "A: idVendor=1d6b\nA: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\n"
                                     "A: devnum=1\n")));
    // The three bytes are the firmware version the emulator reports;
    // repeatedChecksKeepTheOpenDescriptors() expects them back as "1.2.10".
    m_device = std::make_unique<XmosDfuDevice>(m_bed->raw(), "/dev/hidraw0", std::array<uint8_t, 3>{1, 2, 10});
    // Set before each test because several tests put in their own values, and a static setting
    // such as the 100 steps of the stop test would otherwise slow down whatever runs next.
    XMOSLib::Timing timing;
    timing.eraseSteps = 3;
    timing.eraseStepMs = 5;
    timing.pollMs = 5;
    XMOSLib::setTiming(timing);
}

void XmosLibTest::cleanup()
{
    // The connection is shared between XMOSLib objects and survives them. It is closed while its
    // node still exists; left open, the next test would start with a handle to a device that has
    // gone, although its new node has the same name.
    XMOSLib::closeSharedConnection();
    m_device.reset();
    m_bed.reset();
}

QString XmosLibTest::writeImage(const QByteArray& bytes)
{
    // The counter gives every image its own file, so a later image can't change one that is still
    // being sent.
    static int n = 0;
    const QString path = m_dir.filePath(QStringLiteral("xmos%1.bin").arg(++n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The QFile closes and flushes as the function returns, so the caller gets the path of a
    // complete file. With an empty array the open alone has created a file of zero bytes, which
    // anEmptyImageFailsBeforeAnyCommand() needs.
    file.write(bytes);
    return path;
}

// The padded size is the next multiple of 256, and a size that is one already stays: 1000 becomes
// 4 * 256 = 1024, 512 stays 512, and 1 becomes 256, which is 8 chunks of 32.
void XmosLibTest::anImageIsPaddedAndWrittenIn32ByteChunks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("padded");
    QTest::newRow("1000 bytes: 1024 in 32 chunks") << 1000 << 1024;
    QTest::newRow("512 bytes: as they are, 16 chunks") << 512 << 512;
    QTest::newRow("1 byte: 256") << 1 << 256;
}

void XmosLibTest::anImageIsPaddedAndWrittenIn32ByteChunks()
{
    QFETCH(int, size);
    QFETCH(int, padded);
    const QByteArray image = pattern(size);
    XMOSLib xmos(kVendorId, kProductId, 4);
    // Both spies are attached before startUpgrade(), or the first progress values could be missed.
    QSignalSpy progress(&xmos, &XMOSLib::installProgress);
    QSignalSpy result(&xmos, &XMOSLib::installRls);
    xmos.setFilePath(writeImage(image));
    QVERIFY(xmos.startUpgrade());
    QVERIFY(result.wait(10000));
    QCOMPARE(result.count(), 1);
    QCOMPARE(result[0][0].toBool(), true);
    QCOMPARE(progress.last()[0].toInt(), 100);
    // Progress may repeat a value but must not fall. The loop starts at 1 since each value is held
    // against the one before it.
    for (int i = 1; i < progress.count(); ++i)
        QVERIFY(progress[i][0].toInt() >= progress[i - 1][0].toInt());

    QCOMPARE(m_device->announcedSize(), uint32_t(padded));
    // Compares number and length of the chunks in one go: for 1000 bytes a list of 1024 / 32 = 32
    // entries, each 32. A short last chunk would fail here even if the image were right.
    QCOMPARE(m_device->chunkLengths(), std::vector<int>(size_t(padded / 32), 32));
    // The padding is zeros at the end, 24 of them for 1000 bytes. The emulator's image must match
    // to the last padded byte.
    QByteArray expected = image + QByteArray(padded - size, '\0');
    const std::vector<uint8_t> written = m_device->image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(written.data()), int(written.size())), expected);
    QCOMPARE(m_device->detaches(), 1);
    QVERIFY(!m_device->attached());
    QCOMPARE(m_device->errors(), std::vector<std::string>{});
    // The order on the wire: control version, attach, size, prepare, the chunks, detach.
    const auto writes = m_device->writes();
    // Guards the fixed indexes below: four commands before the data and the detach at the end make
    // five reports. Byte 0 of a report is 0x41, as the version tests show, so the command is in
    // byte 1.
    QVERIFY(writes.size() >= 5);
    QCOMPARE(int(writes[0][1]), 0x80);
    QCOMPARE(int(writes[1][1]), 1);
    QCOMPARE(int(writes[2][1]), 9);
    QCOMPARE(int(writes[3][1]), 5);
    QCOMPARE(int(writes.back()[1]), 2);
}

void XmosLibTest::anEmptyImageFailsBeforeAnyCommand()
{
    XMOSLib xmos(kVendorId, kProductId, 4);
    QSignalSpy progress(&xmos, &XMOSLib::installProgress);
    QSignalSpy result(&xmos, &XMOSLib::installRls);
    xmos.setFilePath(writeImage(QByteArray()));
    // The start itself is accepted. The empty file shows up only later, as a failed installRls, so
    // a caller can't rely on the return value alone.
    QVERIFY(xmos.startUpgrade());
    QVERIFY(result.wait(5000));
    QCOMPARE(result[0][0].toBool(), false);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress[0][0].toInt(), 0);
    // Only the control-version query went out: no attach, no erase.
    QCOMPARE(m_device->writes().size(), size_t(1));
    QVERIFY(!m_device->prepared());
}

// The 10 and the 15 tell decimal from hexadecimal output, the 0 must not be dropped, and 255 is
// the largest value a byte can hold.
void XmosLibTest::theVersionIsThreeDecimalNumbers_data()
{
    QTest::addColumn<int>("b0");
    QTest::addColumn<int>("b1");
    QTest::addColumn<int>("b2");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.2.10") << 1 << 2 << 10 << "1.2.10";
    QTest::newRow("2.0.15") << 2 << 0 << 15 << "2.0.15";
    QTest::newRow("255.255.255") << 255 << 255 << 255 << "255.255.255";
}

void XmosLibTest::theVersionIsThreeDecimalNumbers()
{
    QFETCH(int, b0);
    QFETCH(int, b1);
    QFETCH(int, b2);
    // Released first on purpose: assigning the new emulator directly would construct it while the
    // old one still served /dev/hidraw0.
    m_device.reset();
    m_device = std::make_unique<XmosDfuDevice>(m_bed->raw(), "/dev/hidraw0",
                                               std::array<uint8_t, 3>{uint8_t(b0), uint8_t(b1), uint8_t(b2)});
    XMOSLib xmos(kVendorId, kProductId, 4);
    QTEST(xmos.getVersion(), "text");
    // The query as it went out: 41 84 10 03 and zeros.
    const auto last = m_device->writes().back();
    // Five bytes are compared, the four of the query and the first of the zeros after them.
    QCOMPARE(std::vector<uint8_t>(last.begin(), last.begin() + 5), (std::vector<uint8_t>{0x41, 0x84, 0x10, 0x03, 0}));
}

// A device that reports another control version counts as absent: isConnected() and startUpgrade()
// return false and getVersion() is empty. The image is valid, so it can't be the cause of the
// refusal.
void XmosLibTest::anotherControlVersionIsNotConnected()
{
    XmosDfuDevice::Faults faults;
    faults.controlVersion = 0x0F;
    m_device->setFaults(faults);
    XMOSLib xmos(kVendorId, kProductId, 4);
    QVERIFY(!xmos.isConnected());
    QCOMPARE(xmos.getVersion(), QString());
    xmos.setFilePath(writeImage(pattern(100)));
    QVERIFY(!xmos.startUpgrade());
    const auto writes = m_device->writes();
    // Without this check the loop below would also pass if nothing had been sent.
    QVERIFY(!writes.empty());
    // The version query, 41 80 00 01: nothing else.
    for (const auto& w : writes)
        QCOMPARE(std::vector<uint8_t>(w.begin(), w.begin() + 4), (std::vector<uint8_t>{0x41, 0x80, 0x00, 0x01}));
}

void XmosLibTest::aSecondStartWhileSendingIsRefused()
{
    XMOSLib xmos(kVendorId, kProductId, 4);
    QSignalSpy result(&xmos, &XMOSLib::installRls);
    xmos.setFilePath(writeImage(pattern(2000)));
    QVERIFY(xmos.startUpgrade());
    // The refused call must leave the running upgrade alone: the result below is still a success,
    // with 2000 bytes announced as 2048.
    QVERIFY(!xmos.startUpgrade());
    QCOMPARE(xmos.getVersion(), QString()); // while sending
    QVERIFY(result.wait(10000));
    QCOMPARE(result[0][0].toBool(), true);
    QCOMPARE(m_device->announcedSize(), 2048u);
}

void XmosLibTest::aStopDuringTheEraseWaitEndsSilently()
{
    XMOSLib::Timing timing;
    // A hundred steps of 20 ms leave ample time to stop the task while it is still waiting. With
    // the three steps from init() the chunks could be out before the stop.
    timing.eraseSteps = 100;
    timing.eraseStepMs = 20;
    timing.pollMs = 5;
    XMOSLib::setTiming(timing);
    auto xmos = std::make_unique<XMOSLib>(kVendorId, kProductId, 4);
    QSignalSpy progress(xmos.get(), &XMOSLib::installProgress);
    QSignalSpy result(xmos.get(), &XMOSLib::installRls);
    xmos->setFilePath(writeImage(pattern(1000)));
    QVERIFY(xmos->startUpgrade());
    // Once the prepare has arrived, the task is past its opening commands and has the erase wait
    // ahead of it.
    QTRY_VERIFY_WITH_TIMEOUT(m_device->prepared(), 5000);
    xmos->stopUpgrade();
    // Keeps the event loop running for ten step lengths, so a late signal or chunk would be seen
    // by the checks that follow.
    QTest::qWait(200);
    QVERIFY(m_device->chunkLengths().empty());
    QCOMPARE(progress.count(), 0);
    QCOMPARE(result.count(), 0);
    // The dialog that stopped drops the object; once the task has ended the next one starts
    // afresh.
    xmos.reset();
    // The upgrade runs in the global thread pool and can outlast its object. Draining the pool
    // makes sure the stopped task has let go before the next start.
    QThreadPool::globalInstance()->waitForDone();
    XMOSLib next(kVendorId, kProductId, 4);
    QSignalSpy nextResult(&next, &XMOSLib::installRls);
    next.setFilePath(writeImage(pattern(40)));
    // Short waits again, as the 100-step setting is static and would hold for the new object too.
    XMOSLib::setTiming({2, 5, 5});
    QVERIFY(next.startUpgrade());
    QVERIFY(nextResult.wait(10000));
    QCOMPARE(nextResult[0][0].toBool(), true);
}

// failChunkFrom counts from zero, so 4 lets chunks 0 to 3 through and fails the fifth, which
// leaves four written. With -1 no chunk write fails.
void XmosLibTest::failuresEndInAFailedResult_data()
{
    QTest::addColumn<int>("failChunkFrom");
    QTest::addColumn<bool>("goneAfterPrepare");
    QTest::addColumn<int>("chunksWritten");
    QTest::newRow("the first chunk write fails") << 0 << false << 0;
    QTest::newRow("the 5th chunk write fails") << 4 << false << 4;
    QTest::newRow("the device goes during the erase wait") << -1 << true << 0;
}

void XmosLibTest::failuresEndInAFailedResult()
{
    QFETCH(int, failChunkFrom);
    QFETCH(bool, goneAfterPrepare);
    // The device has to vanish during the wait, so that case gets a longer one; the write failures
    // needn't wait.
    XMOSLib::setTiming({goneAfterPrepare ? 40 : 2, 10, 5});
    XmosDfuDevice::Faults faults;
    faults.failChunkFrom = failChunkFrom;
    m_device->setFaults(faults);
    XMOSLib xmos(kVendorId, kProductId, 4);
    QSignalSpy result(&xmos, &XMOSLib::installRls);
    xmos.setFilePath(writeImage(pattern(1000)));
    QVERIFY(xmos.startUpgrade());
    if (goneAfterPrepare) {
        QTRY_VERIFY_WITH_TIMEOUT(m_device->prepared(), 5000);
        faults.gone = true;
        m_device->setFaults(faults);
    }
    QVERIFY(result.wait(10000));
    QCOMPARE(result[0][0].toBool(), false);
    QTEST(int(m_device->chunkLengths().size()), "chunksWritten");
    // A failed upgrade must not send the detach that ends a complete one.
    QCOMPARE(m_device->detaches(), 0);
}

void XmosLibTest::repeatedChecksKeepTheOpenDescriptors()
{
    XMOSLib xmos(kVendorId, kProductId, 4);
    QVERIFY(xmos.isConnected());
    // Taken as a baseline instead of a fixed number: what counts is that further checks leave it
    // unchanged.
    const int open = m_device->openDescriptors();
    QVERIFY(open >= 1);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(xmos.isConnected());
        QCOMPARE(xmos.getVersion(), QString("1.2.10"));
    }
    QCOMPARE(m_device->openDescriptors(), open);
    // While a task writes through its handle, checks open nothing more; when the task ends,
    // its handle goes too.
    XMOSLib::setTiming({20, 5, 5});
    xmos.setFilePath(writeImage(pattern(300)));
    QSignalSpy result(&xmos, &XMOSLib::installRls);
    QVERIFY(xmos.startUpgrade());
    XMOSLib other(kVendorId, kProductId, 4);
    QVERIFY(other.isConnected());
    QVERIFY(other.isConnected());
    QVERIFY(result.wait(10000));
    QCOMPARE(result[0][0].toBool(), true);
    // No wait lies between the result and this count, so the task must have closed its handle by
    // the time installRls is seen. The shared connection stays open and makes up the baseline.
    QCOMPARE(m_device->openDescriptors(), open);
}

void XmosLibTest::checksDuringTheUpgradeSendNothing()
{
    XMOSLib::setTiming({40, 10, 5});
    const QByteArray image = pattern(700);
    XMOSLib xmos(kVendorId, kProductId, 4);
    QSignalSpy result(&xmos, &XMOSLib::installRls);
    xmos.setFilePath(writeImage(image));
    QVERIFY(xmos.startUpgrade());
    QTRY_VERIFY_WITH_TIMEOUT(m_device->prepared(), 5000);
    // Taken after the prepare, so the reports from this index on can only be chunks (8) and the
    // detach (2). A version query slipping in between would show as 0x80 or 0x84.
    const size_t before = m_device->writes().size();
    // The dialog's checks while the image goes out, by its own object and by another one.
    XMOSLib other(kVendorId, kProductId, 4);
    QVERIFY(xmos.isConnected());
    QVERIFY(other.isConnected());
    // While an upgrade runs, isConnected() says yes without asking the device, whereas the version
    // comes back empty. This holds for another object too, so the sending state is shared.
    QCOMPARE(other.getVersion(), QString());
    QVERIFY(!other.startUpgrade());
    QVERIFY(result.wait(10000));
    QCOMPARE(result[0][0].toBool(), true);
    // Nothing but the task's own reports reached the device after the prepare.
    const auto writes = m_device->writes();
    for (size_t i = before; i < writes.size(); ++i)
        QVERIFY2(writes[i][1] == 8 || writes[i][1] == 2, qPrintable(QString::number(writes[i][1], 16)));
    const std::vector<uint8_t> written = m_device->image();
    // Compares the 700 bytes of the file and leaves out the 68 zeros that pad it to 768.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(written.data()), 700), image);
    QCOMPARE(m_device->errors(), std::vector<std::string>{});
    // Once it ended, a check queries the device again.
    QVERIFY(xmos.isConnected());
    QCOMPARE(int(m_device->writes().back()[1]), 0x80);
}

void XmosLibTest::aCheckOnTheFailedResultAsksTheDevice()
{
    XMOSLib::setTiming({40, 10, 5});
    XMOSLib xmos(kVendorId, kProductId, 4);
    // Starts as true so that the final false proves two things: the handler ran, and it got a no.
    bool answeredAtResult = true;
    // As the dialog does: the result's handler asks whether the device still answers.
    connect(&xmos, &XMOSLib::installRls, &xmos, [&xmos, &answeredAtResult] { answeredAtResult = xmos.isConnected(); });
    QSignalSpy result(&xmos, &XMOSLib::installRls);
    xmos.setFilePath(writeImage(pattern(1000)));
    QVERIFY(xmos.startUpgrade());
    QTRY_VERIFY_WITH_TIMEOUT(m_device->prepared(), 5000);
    XmosDfuDevice::Faults faults;
    faults.gone = true;
    m_device->setFaults(faults);
    // When installRls is handled, the upgrade must no longer count as running. Otherwise
    // isConnected() would answer yes without asking, as it does during an upgrade, and the lost
    // device would seem present.
    QVERIFY(result.wait(10000));
    QCOMPARE(result[0][0].toBool(), false);
    QVERIFY(!answeredAtResult);
}

HX_QTEST_MAIN(XmosLibTest)
#include "XmosLibTest.moc"
