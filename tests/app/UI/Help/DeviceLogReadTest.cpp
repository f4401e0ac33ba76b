// Reading a camera's log over its recovery-mode serial port: the frames on byte fixtures, the
// parser's rules, the task over a umockdev serial port with the camera's serial emulator on its
// device end, and the help page's submission that switches the camera, reads, uploads and
// restarts it. Run under umockdev-wrapper.
#include "UI/Help/FeedBack.h"
#include "UI/Help/OtaLogParser.h"
#include "UI/Help/QNetWorkOpSyn.h"
#include "UI/Help/TaskReadOTALog.h"
#include "ui_FeedBack.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Camera5236SerialEmulator.h"
#include "HelpTestSupport.h"
#include "SerialOtaBed.h"
#include "hxtest/QtTestMain.h"

#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

using Emulator = hxemu::Camera5236SerialEmulator;

namespace {

// Makes a deep copy, so the result stays valid after the vector has gone; Header() and Data() pass
// in temporaries.
QByteArray Bytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
}

// Lowest byte first: 40 becomes 28 00 00 00 in hex.
std::vector<uint8_t> Le32(uint32_t x)
{
    return {uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16), uint8_t(x >> 24)};
}

// The camera's frames, built by the emulator from the device's layout.
QByteArray Header(int chunk, uint32_t total, uint32_t count)
{
    // The payload has 13 bytes: a zero, the chunk length in two bytes, total and packet count in
    // four each, then 1 and 0. Framing adds 10, which makes the 23-byte frame the parser reads
    // first. A chunk length of 512 goes in as 00 02.
    std::vector<uint8_t> payload{0, uint8_t(chunk), uint8_t(chunk >> 8)};
    for (uint8_t b : Le32(total))
        payload.push_back(b);
    for (uint8_t b : Le32(count))
        payload.push_back(b);
    payload.push_back(1);
    payload.push_back(0);
    return Bytes(Emulator::reply(0x10802, payload));
}

QByteArray Data(uint32_t index, const QByteArray& bytes)
{
    // The packet index comes before the bytes, so a frame is 4 + chunk length + 10 bytes: 30 for a
    // chunk of 16, 526 for one of 512.
    std::vector<uint8_t> payload = Le32(index);
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    return Bytes(Emulator::reply(0x10803, payload));
}

// What the parser did during one Feed(): its progress calls as value and maximum, and the size of
// each read it asked for.
struct Fed {
    QList<QPair<int, int>> progress;
    QList<int> units;
};

// Hands the stream to the parser in read units, as the task does.
Fed Feed(OtaLogParser& parser, const QByteArray& stream)
{
    Fed fed;
    // The callback refers to this call's local result, so it is good only while Feed() runs. A
    // further Feed() on the same parser installs a new one.
    parser.setProgress([&fed](int v, int m) { fed.progress.append({v, m}); });
    int offset = 0;
    // The unit is asked for again on each pass because the parser changes it once the header has
    // told it the chunk length. Feeding ends when the parser leaves Reading or when fewer bytes
    // remain than it wants.
    while (parser.state() == OtaLogParser::State::Reading && stream.size() - offset >= parser.readUnit()) {
        // Noted before the call, since feedUnit() may change readUnit(); the offset must move by
        // the size that was actually fed.
        fed.units.append(parser.readUnit());
        parser.feedUnit(stream.constData() + offset, parser.readUnit());
        offset += fed.units.last();
    }
    return fed;
}

constexpr int kNodeBase = 47;

} // namespace

// Tests the log reading in three layers. The parser tests feed byte frames through Feed() and need
// no port. The task tests run TaskReadOTALog in its own thread against m_camera, which answers on
// the second emulated serial port. The submission tests drive a FeedBack page by its widgets, play
// the part that answers the recovery switch, and check what reached the fake cloud and the camera.
// init() renews ports, camera and global flags for each test.
class DeviceLogReadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hostFramesAreTheDevicesLayout();
    void aLogOfThreePacketsIsCollected();
    void theOlderCamerasEndOnePacketEarly();
    void damagedAndStrayBytesAreSkipped();
    void sizesAreBoundedBeforeAnythingIsAllocated_data();
    void sizesAreBoundedBeforeAnythingIsAllocated();
    void taskReadsTheMakersPortOnly();
    void taskEndsOnSilenceAndWithoutPort();
    void submissionSwitchesReadsUploadsAndRestarts();
    void aFailedSwitchUploadsWithoutTheLog();
    void aFailedLogReadNeverReportsSuccess();

private:
    hxtest::FakeCloud& cloud() { return *m_rig->cloud; }
    std::unique_ptr<helptest::HelpRig> m_rig;
    std::unique_ptr<hxtest::SerialOtaBed> m_bed;
    // Uses a descriptor of m_bed, so it has to be destroyed before the bed; the declaration order
    // and cleanup() both see to that.
    std::unique_ptr<Emulator> m_camera;
};

void DeviceLogReadTest::initTestCase()
{
    // The comma expression registers the routine and yields true, and the static makes that happen
    // once. Qt calls post routines from the application object's destructor, so the singleton is
    // released there and not during static destruction.
    static const bool releasesTheWorker = (qAddPostRoutine(&QCameraSettingSyn::DestroyInstance), true);
    Q_UNUSED(releasesTheWorker)
    m_rig = std::make_unique<helptest::HelpRig>();
    QVERIFY2(cloud().IsReady(), qPrintable(cloud().Error()));
    // Set once for the whole run, as cleanup() does not touch it.
    TaskReadOTALog::SetSearchPauseMs(0);
}

void DeviceLogReadTest::init()
{
    // Feedback recorded by an earlier test would break the checks for exactly one submission.
    QVERIFY(cloud().Clear());
    // Another vendor's port with the recovery product id comes first.
    m_bed = std::make_unique<hxtest::SerialOtaBed>(
        kNodeBase, std::vector<hxtest::SerialOtaPort>{{0x1234, 0x0019, "OTHER"}, {0x4B5D, 0x0019, "CAM"}});
    // Index 1 is the second port in the list, the one named CAM. Nobody answers on the first, so a
    // task that chose a port by product id alone would read nothing.
    m_camera = std::make_unique<Emulator>(m_bed->deviceFd(1));
    multiDevInf* catalogue = multiDevInf::GetInstance();
    // The catalogue is a singleton. Types 1 to 15 go offline so that a test sees just the camera
    // it puts online itself.
    for (int type = 1; type <= 15; ++type)
        catalogue->setOnline(static_cast<enum_deviceInf>(type), false);
    catalogue->setDeviceType(DEVICE_5230);
    // The submission tests block interaction through this global flag, so it is put back before
    // each test.
    CUtility::GetInstance()->setInteractionAllowed(true);
}

void DeviceLogReadTest::cleanup()
{
    // Takes back the 300 ms that the silent-camera tests set; the limit is static and would cut
    // short later reads.
    TaskReadOTALog::SetReadLimitMs(0);
    m_camera.reset();
    m_bed.reset();
    // Work left in the pool must end before the next test builds new ports on the same node
    // numbers.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
}

void DeviceLogReadTest::hostFramesAreTheDevicesLayout()
{
    // Bytes 5 and 6 are the command, 0x801 here and 0x804 in the restart, the same values the
    // emulator is asked to wait for. Bytes 7 and 8 hold the frame length, low byte first: 0a 00
    // for ten bytes. The last byte is the low byte of the sum of those before it: 08 + ee + 08 +
    // 01 + 0a = 0x109, which leaves 09.
    QCOMPARE(OtaLogFrames::LogRequest().toHex(' '), QByteArray("08 ee 00 00 00 08 01 0a 00 09"));
    QCOMPARE(OtaLogFrames::RestartCommand().toHex(' '), QByteArray("08 ee 00 00 00 08 04 0b 00 01 0e"));
}

void DeviceLogReadTest::aLogOfThreePacketsIsCollected()
{
    OtaLogParser parser(false, 1 << 20);
    const QByteArray stream = Header(16, 40, 3) + Data(0, QByteArray(16, 'a')) + Data(1, QByteArray(16, 'b')) +
                              Data(2, QByteArray(16, 'c'));
    const Fed fed = Feed(parser, stream);
    // One header of 23 bytes, then three packets of 30, that is 4 + 16 + 10.
    QCOMPARE(fed.units, (QList<int>{23, 30, 30, 30}));
    // The maximum is the packet count plus one. The header makes it 1 of 4, the first two packets
    // 2 and 3, and the last one reports 100 of 100 instead of 4 of 4.
    QCOMPARE(fed.progress, (QList<QPair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {100, 100}}));
    QCOMPARE(parser.state(), OtaLogParser::State::Finished);
    // The length is the header's total, while the block has room for full packets, 3 * 16 = 48.
    // Whoever uses the block must go by the reported length and not by the block's size.
    QCOMPARE(parser.reportedLength(), 40);
    const auto block = parser.takeBlock();
    QCOMPARE(QByteArray(block.get(), 48), QByteArray(16, 'a') + QByteArray(16, 'b') + QByteArray(16, 'c'));
}

void DeviceLogReadTest::theOlderCamerasEndOnePacketEarly()
{
    // With the flag set, a header count of 3 means two packets. The length is then held to what
    // they can carry: 2 * 16 = 32 and not the 40 the header gives.
    OtaLogParser parser(true, 1 << 20);
    const Fed fed = Feed(parser, Header(16, 40, 3) + Data(0, QByteArray(16, 'a')) + Data(1, QByteArray(16, 'b')));
    QCOMPARE(parser.state(), OtaLogParser::State::Finished);
    QCOMPARE(parser.reportedLength(), 32);
    QCOMPARE(parser.blockBytes(), 32);
    QCOMPARE(fed.progress.last(), qMakePair(100, 100));
}

void DeviceLogReadTest::damagedAndStrayBytesAreSkipped()
{
    QByteArray bad = Header(16, 32, 2);
    // XOR with a non-zero value changes the byte whatever it was, so the checksum is certain to be
    // wrong.
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x5A);
    // A header with a wrong checksum, then stray bytes, then the good frames.
    const QByteArray stream = bad + QByteArray("\x09\x01zz", 4) + QByteArray(19, '\x00') + Header(16, 32, 2) +
                              Data(0, QByteArray(16, 'x')) + Data(1, QByteArray(16, 'y'));
    // The 4 + 19 stray bytes fill exactly one 23-byte unit, so with the damaged header in front
    // the good one starts at offset 46, on a unit boundary. Other lengths would test something
    // else: how the parser finds a frame in mid-unit.
    OtaLogParser parser(false, 1 << 20);
    Feed(parser, stream);
    QCOMPARE(parser.state(), OtaLogParser::State::Finished);
    QCOMPARE(QByteArray(parser.takeBlock().get(), 32), QByteArray(16, 'x') + QByteArray(16, 'y'));
    // A frame of another kind (offset 5 not 0x08) passes its checksum and is ignored.
    QByteArray other = Header(16, 32, 2);
    other[5] = 0x07;
    // The checksum has to be renewed after the change. With the old one the frame would be dropped
    // as damaged, and its kind would not be what is tested.
    unsigned sum = 0;
    for (int i = 0; i < other.size() - 1; ++i)
        sum += uint8_t(other[i]);
    other[other.size() - 1] = char(sum);
    OtaLogParser ignoring(false, 1 << 20);
    const Fed fed = Feed(ignoring, other);
    // An ignored frame leaves the parser as it was: still waiting for a 23-byte header, with no
    // progress reported.
    QCOMPARE(ignoring.readUnit(), 23);
    QCOMPARE(ignoring.state(), OtaLogParser::State::Reading);
    QVERIFY(fed.progress.isEmpty());
}

void DeviceLogReadTest::sizesAreBoundedBeforeAnythingIsAllocated_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("oneShort");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("reported");
    QTest::newRow("no packets") << Header(16, 0, 0) << false << int(OtaLogParser::State::Failed) << 0;
    QTest::newRow("no chunk length") << Header(0, 10, 3) << false << int(OtaLogParser::State::Failed) << 0;
    // The count of 1 less the one packet these cameras leave out makes zero packets, which fails
    // like an empty log.
    QTest::newRow("one packet where the count is one short")
        << Header(16, 16, 1) << true << int(OtaLogParser::State::Failed) << 0;
    // The limit is 1 << 20 = 1048576 bytes, or 2048 chunks of 512. One chunk more makes 1049088
    // and is refused from the header alone.
    QTest::newRow("larger than the limit") << Header(512, 0, 2049) << false << int(OtaLogParser::State::Failed) << 0;
    // The header claims 1000 bytes but a single packet of 16 comes, so 16 is reported. Trusting
    // the total would let a reader run past the block.
    QTest::newRow("a total longer than the packets")
        << Header(16, 1000, 1) + Data(0, QByteArray(16, 'z')) << false << int(OtaLogParser::State::Finished) << 16;
    // Packet 7 would start at 7 * 16 = 112, outside the 32-byte block. The parse still finishes
    // after packet 1, with the full 32 bytes reported although packet 0 did not arrive.
    QTest::newRow("a packet beyond the block is dropped")
        << Header(16, 32, 2) + Data(7, QByteArray(16, 'q')) + Data(1, QByteArray(16, 'r')) << false
        << int(OtaLogParser::State::Finished) << 32;
    QTest::newRow("chunks of 512 fit their frame")
        << Header(512, 1024, 2) + Data(0, QByteArray(512, 'm')) + Data(1, QByteArray(512, 'n')) << false
        << int(OtaLogParser::State::Finished) << 1024;
}

void DeviceLogReadTest::sizesAreBoundedBeforeAnythingIsAllocated()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, oneShort);
    OtaLogParser parser(oneShort, 1 << 20);
    Feed(parser, stream);
    QTEST(int(parser.state()), "state");
    QTEST(parser.reportedLength(), "reported");
    // After a failure there is no block to take, so a caller has to expect a null pointer.
    if (parser.state() == OtaLogParser::State::Failed)
        QVERIFY(!parser.takeBlock());
}

void DeviceLogReadTest::taskReadsTheMakersPortOnly()
{
    Emulator::Script script;
    // 64 bytes in pieces of 16 make four packets.
    script.log = std::string(64, 'L');
    script.pieceSize = 16;
    m_camera->setScript(script);
    // The whole log must arrive from both camera types, whichever way each one counts its packets.
    for (int type : {int(DEVICE_5230), int(DEVICE_5236)}) {
        multiDevInf::GetInstance()->setDeviceType(type);
        TaskReadOTALog task;
        QThread thread;
        // The task has no parent, which moveToThread() requires. It is declared before the thread,
        // and the thread is stopped below before either is destroyed.
        task.moveToThread(&thread);
        QSignalSpy finished(&task, &TaskReadOTALog::readOTALogFinish);
        QSignalSpy progress(&task, &TaskReadOTALog::rateChanged);
        thread.start();
        // Queued, so the slot runs in the task's thread once its event loop is up; a direct call
        // would read the port in the test's own thread.
        QMetaObject::invokeMethod(&task, "readOTALog", Qt::QueuedConnection);
        QVERIFY(finished.wait(10000));
        thread.quit();
        thread.wait();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toBool(), true);
        // The port is reported without its leading "/dev/", the five characters that mid(5)
        // removes.
        QCOMPARE(finished[0][1].toString(), QString::fromStdString(m_bed->node(1)).mid(5));
        // The block travels through the signal as a bare pointer, and the receiver owns it: it has
        // to be released with delete[], as below.
        char* block = qvariant_cast<char*>(finished[0][2]);
        QCOMPARE(finished[0][3].toInt(), 64);
        QCOMPARE(QByteArray(block, 64), QByteArray(64, 'L'));
        delete[] block;
        QCOMPARE(progress.last(), (QVariantList{100, 100}));
    }
}

void DeviceLogReadTest::taskEndsOnSilenceAndWithoutPort()
{
    Emulator::Script silent;
    // The camera is there but ignores the log request, so only the read limit can end the task.
    silent.answerLogStart = false;
    m_camera->setScript(silent);
    TaskReadOTALog::SetReadLimitMs(300);
    const struct {
        int type;
        bool portNamed;
    } cases[] = {{int(DEVICE_5240), true}, {int(DEVICE_NONE), false}};
    for (const auto& c : cases) {
        multiDevInf::GetInstance()->setDeviceType(c.type);
        TaskReadOTALog task;
        QThread thread;
        task.moveToThread(&thread);
        QSignalSpy finished(&task, &TaskReadOTALog::readOTALogFinish);
        thread.start();
        QMetaObject::invokeMethod(&task, "readOTALog", Qt::QueuedConnection);
        QVERIFY(finished.wait(10000));
        thread.quit();
        thread.wait();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toBool(), false);
        // Tells the two failures apart: a silent camera still has its port named, while without a
        // matching device the name is empty.
        QCOMPARE(!finished[0][1].toString().isEmpty(), c.portNamed);
        QVERIFY(!qvariant_cast<char*>(finished[0][2]));
    }
    // Shows that the request did go out, so the first case failed on the camera's silence and not
    // because it wasn't asked.
    QVERIFY(m_camera->waitFor(0x801, 1000));
}

void DeviceLogReadTest::submissionSwitchesReadsUploadsAndRestarts()
{
    Emulator::Script script;
    script.log = std::string(48, 'R');
    script.pieceSize = 16;
    m_camera->setScript(script);
    multiDevInf::GetInstance()->setOnline(DEVICE_5230, true);
    // Drops the calls recorded so far, as the list compared at the end must hold just this
    // submission's two.
    m_rig->window->clearCalls();
    FeedBack page;
    page.setRestartHoldMs(300);
    const QString sn = "CAM1";
    const QString firmware = "1.0";
    page.setDeviceReferences(&sn, &firmware);
    page.show();
    Ui_FeedBack& ui = *page.form();
    ui.comboBox->setCurrentIndex(ui.comboBox->findData(1));
    ui.textEdit->setPlainText("freezes");
    ui.lineEdit->setText("a@b.de");
    ui.checkBox->setChecked(true);
    page.reFreashSubmit();
    // The page merely asks for the switch. The test stands in for the part that carries it out and
    // answers with switchedToRecoveryMode().
    QSignalSpy switchAsked(&page, &FeedBack::switchToRecoveryMode);
    ui.pushButton_4->click();
    QCOMPARE(switchAsked.size(), 1);
    QCOMPARE(ui.labelState->text(), QString("Switch to recovery mode ..."));

    page.switchedToRecoveryMode(true);
    QVERIFY(!CUtility::GetInstance()->isInteractionAllowed());
    // The page stops being busy when the upload is done, before the restart hold has run out. That
    // is why the label still announces the restart and interaction is still blocked further down.
    QTRY_VERIFY_WITH_TIMEOUT(!page.isBusy(), 15000);
    QCOMPARE(ui.labelState->text(), QString("Submit feedback success. The camera will restart"));
    const QJsonArray feedback = cloud().Control({{"op", "help.feedback"}}).value("feedback").toArray();
    QCOMPARE(feedback.size(), 1);
    // With a log the first part is the file; without one it is "email", as the failed switch
    // shows.
    QCOMPARE(feedback[0].toObject().value("part_names").toArray().first().toString(), QString("file"));
    QCOMPARE(QByteArray::fromBase64(feedback[0].toObject().value("file_b64").toString().toLatin1()), QByteArray(48, 'R'));
    // The restart goes to the port the log came from; switching stays blocked meanwhile.
    QVERIFY(m_camera->waitFor(0x804, 5000));
    QVERIFY(!CUtility::GetInstance()->isInteractionAllowed());
    // Interaction comes back when the hold of 300 ms is over, and with it the last success text.
    QTRY_VERIFY(CUtility::GetInstance()->isInteractionAllowed());
    QCOMPARE(ui.labelState->text(), QString("The log upload is successful!"));
    // The periodic camera check goes off once and on once. A missing second call would leave it
    // off after the submission.
    QCOMPARE(m_rig->window->argsOf("setCameraCheckEnabled"), (QList<QVariantList>{{false}, {true}}));
}

void DeviceLogReadTest::aFailedLogReadNeverReportsSuccess()
{
    // The camera switches into recovery mode but never sends its log.
    Emulator::Script silent;
    silent.answerLogStart = false;
    m_camera->setScript(silent);
    TaskReadOTALog::SetReadLimitMs(300);
    multiDevInf::GetInstance()->setOnline(DEVICE_5230, true);
    FeedBack page;
    page.setRestartHoldMs(300);
    const QString sn = "CAM1";
    const QString firmware = "1.0";
    page.setDeviceReferences(&sn, &firmware);
    page.show();
    Ui_FeedBack& ui = *page.form();
    ui.comboBox->setCurrentIndex(ui.comboBox->findData(1));
    ui.textEdit->setPlainText("freezes");
    ui.lineEdit->setText("a@b.de");
    ui.checkBox->setChecked(true);
    page.reFreashSubmit();
    // Collects every status text along the way, since a success message that is soon replaced
    // would not show in the final label.
    QStringList shown;
    connect(&page, &FeedBack::statusShown, &page, [&shown](const QString& text) { shown.append(text); });
    ui.pushButton_4->click();
    page.switchedToRecoveryMode(true);
    QTRY_VERIFY_WITH_TIMEOUT(!page.isBusy(), 15000);
    // Interaction must be given back after a failed read too, or the user would stay locked out.
    QTRY_VERIFY(CUtility::GetInstance()->isInteractionAllowed());
    QCOMPARE(ui.labelState->text(), QString("Read log fail!"));
    QVERIFY2(!shown.contains("Submit feedback success. The camera will restart"), qPrintable(shown.join(" | ")));
    QVERIFY2(!shown.contains("The log upload is successful!"), qPrintable(shown.join(" | ")));
}

void DeviceLogReadTest::aFailedSwitchUploadsWithoutTheLog()
{
    multiDevInf::GetInstance()->setOnline(DEVICE_5230, true);
    FeedBack page;
    const QString sn = "CAM1";
    page.setDeviceReferences(&sn, &sn);
    page.show();
    Ui_FeedBack& ui = *page.form();
    ui.comboBox->setCurrentIndex(ui.comboBox->findData(1));
    ui.textEdit->setPlainText("freezes");
    ui.lineEdit->setText("a@b.de");
    ui.checkBox->setChecked(true);
    page.reFreashSubmit();
    ui.pushButton_4->click();
    page.switchedToRecoveryMode(false);
    // Two texts are accepted because the page goes straight on to the upload and may already have
    // replaced the error.
    QVERIFY(ui.labelState->text() == "Switch to recovery mode error!" || ui.labelState->text() == "Submit feedback ...");
    QTRY_VERIFY_WITH_TIMEOUT(!page.isBusy(), 15000);
    // The plain success text, without the announcement of a restart: the camera did not leave its
    // normal mode.
    QCOMPARE(ui.labelState->text(), QString("Submit feedback success."));
    QVERIFY(CUtility::GetInstance()->isInteractionAllowed());
    const QJsonArray feedback = cloud().Control({{"op", "help.feedback"}}).value("feedback").toArray();
    QCOMPARE(feedback.size(), 1);
    QCOMPARE(feedback[0].toObject().value("part_names").toArray().first().toString(), QString("email"));
    // A late answer for the same submission changes nothing.
    page.switchedToRecoveryMode(true);
    // Had the late answer been taken up, interaction would be blocked here, as it is right after a
    // successful switch.
    QVERIFY(CUtility::GetInstance()->isInteractionAllowed());
}

HX_QTEST_MAIN(DeviceLogReadTest)
#include "DeviceLogReadTest.moc"
