/*
 * Runs multiDevInf against emulated cameras, serial ports and speakerphones and checks its flags,
 * counts, signals, tracked events and stored values. Each test starts with a fresh set of
 * emulators and a fresh catalogue from init, plugs devices in through plugCamera, addSerialPort or
 * addSpeakerphone, and then calls refreshOnlineDevices, setDeviceType or openHidDevices. Devices
 * have to be in place before that call, since the checks follow it directly. Signals are counted
 * with QSignalSpy, while tracked events reach m_events through the CameraLinks hook. The video
 * system and that hook are installed globally, so cleanup takes them out again.
 */
#include "Camera/CameraLinks.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"

#include "CameraEmulator.h"
#include "FakeVideoSystem.h"

#include <Vexlen/VideoSystem.h>
#include <hxemu/FakeHidBus.h>
#include <hxemu/Hid5110Emulator.h>

#include "hxtest/QtTestMain.h"
#include "hxtest/UMockdevBed.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// A speakerphone's vendor collection: input reports 1 (data) and 2 (frame), output report 4,
// on the given usage page.
std::string reportDescriptor(int usagePage)
{
    // Two hex digits make exactly one descriptor byte, so page 0x0B becomes "050B" at the front. A
    // page above 0xFF would print a third digit and shift all the bytes after it.
    char page[8];
    std::snprintf(page, sizeof page, "%02X", usagePage);
    return std::string("05") + page + "0901A101150026FF007508850195018102850295018102850495029102C0";
}

// One call of the trackEvent link, kept in arrival order. The tests expect id 100 with operation 1
// for a model that comes online, and id 300 with operation 1 for a use time, given as text in
// whole seconds.
struct TrackedEvent {
    int id;
    int operation;
    QVariant value;
};

// Global because a Qt message handler is a plain function and cannot carry a reference to the test
// object. init empties it, so lines from one test do not satisfy the next.
QStringList g_log;

// Takes messages of every severity and prints none of them, so the tests install it just around
// the call whose log they check.
void CaptureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_log.append(text);
}

} // namespace

// QTest keeps data columns as meta types, which the vector columns need here. The macro
// specialises a global template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<int>)

// The catalogue over emulated cameras (a fake video system), emulated serial ports and HID
// interfaces (a umockdev tree with a fake HID bus): online flags and counts, plug-in
// announcements, selection, and the 5110's HID reads.
class CameraCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void camerasGoOnlineAndOfflineWithCounts_data();
    void camerasGoOnlineAndOfflineWithCounts();
    void plugInIsAnnouncedOnceForAnotherModel();
    void theCameraScanNeverMatchesEntry15();
    void aRecoveryPortMarksEveryModelThatUsesIt();
    void serialPortsCountByVendorAndProductId_data();
    void serialPortsCountByVendorAndProductId();
    void speakerphoneInterfacesAreCountedByUsagePage();

    void selectionReportsUseTimeAndStoresTheModelCode();
    void selectionAnnouncesTheCameraFrameTypesOnly_data();
    void selectionAnnouncesTheCameraFrameTypesOnly();
    void aTypeOutsideTheTableSelectsNone_data();
    void aTypeOutsideTheTableSelectsNone();

    void the5110AnswersVersionAndSerialNumber_data();
    void the5110AnswersVersionAndSerialNumber();
    void aFirstReportThatIsNoFrameFailsTheRead();
    void aSilentSpeakerphoneIsGivenUpAfterSixTries();
    void getHidOpeWithoutOpenInterfacesGivesAnEmptyOne();
    void reopeningKeepsAtMostFourHandles();
    void speakerphoneSerialFollowsTheCurrentType();

private:
    // An empty card keeps the description text that the emulator makes for this identity.
    void plugCamera(int productId, int index, const std::string& card = std::string());
    // A speakerphone HID interface at /dev/hidraw<index> on root-hub port index + 2.
    std::shared_ptr<hxemu::FakeHidDevice> addSpeakerphone(int index, int productId, int usagePage,
                                                          const std::string& serial);
    // Ids are compared as text, so vendorId is given in lower-case hex without a prefix, in the
    // same form as the product id that the method prints.
    void addSerialPort(int index, int productId, const char* vendorId = "4b5d");

    std::shared_ptr<hxemu::FakeVideoSystem> m_video;
    // Held by pointer, so an emulator that is already plugged in keeps its address when the vector
    // grows.
    std::vector<std::unique_ptr<hxemu::CameraEmulator>> m_cameras;
    std::unique_ptr<hxtest::UMockdevBed> m_bed;
    std::unique_ptr<hxemu::ScopedFakeHidBus> m_bus;
    // Created last in init and destroyed first among the fixtures, so the emulators are there for
    // its whole life.
    std::unique_ptr<multiDevInf> m_catalogue;
    // Filled by the trackEvent lambda from init. Tests clear it before a second step when only the
    // events of that step count.
    QList<TrackedEvent> m_events;
};

// A skip at this point skips all the tests of the class, because without the wrapper the emulated
// device tree would not take the place of the real one.
void CameraCatalogueTest::initTestCase()
{
    hxtest::UMockdevBed probe;
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
}

// Runs before each test function and also before each data row, so no row sees the selection or
// the devices of the row before. The fake video system, the device tree and the HID bus are set up
// ahead of the catalogue, which therefore finds the emulated ones from its construction on.
void CameraCatalogueTest::init()
{
    m_video = std::make_shared<hxemu::FakeVideoSystem>();
    vexlen::VideoSystem::install(m_video);
    m_bed = std::make_unique<hxtest::UMockdevBed>();
    // The root hub usb1 is the parent of the ports 1-2, 1-3 and so on that addSpeakerphone
    // creates, so it has to exist before them. It takes device number 1, which is why the
    // speakerphones start at 2.
    QVERIFY(m_bed->addFromString(hxtest::usbDeviceRecord("/devices/pci0000:00/0000:00:14.0/usb1",
                                                         "A: idVendor=1d6b\nA: idProduct=0002\n"
                                                         "A: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n")));
    m_bus = std::make_unique<hxemu::ScopedFakeHidBus>();
    m_catalogue = std::make_unique<multiDevInf>();
    m_events.clear();
    CameraLinks::Links links;
    // The lambda holds a pointer to this test object, and cleanup replaces it with empty links.
    links.trackEvent = [this](int id, int operation, const QVariant& value) {
        m_events.append({id, operation, value});
    };
    CameraLinks::Install(links);
    g_log.clear();
}

// Undoes init in reverse. The catalogue goes before the bus and the device tree because it can
// still hold HID handles, and the cameras go before the video system they are plugged into.
void CameraCatalogueTest::cleanup()
{
    // A failed QCOMPARE returns from the test at once and would leave CaptureLog installed.
    // Passing null brings Qt's default handler back in that case too.
    qInstallMessageHandler(nullptr);
    m_catalogue.reset();
    m_bus.reset();
    m_bed.reset();
    m_cameras.clear();
    vexlen::VideoSystem::install(nullptr);
    m_video.reset();
    CameraLinks::Install({});
}

// Plugs in one camera, with index telling apart cameras that share a product id. A scan has to
// follow before the catalogue's flags and counts reflect it.
void CameraCatalogueTest::plugCamera(int productId, int index, const std::string& card)
{
    hxemu::CameraEmulator::Identity identity = hxemu::CameraEmulator::identityFor(uint16_t(productId), index);
    if (!card.empty())
        identity.card = card;
    m_cameras.push_back(std::make_unique<hxemu::CameraEmulator>(identity));
    m_cameras.back()->plugInto(*m_video);
}

// Describes the device as four nested records, hidraw node, HID device, USB interface and USB
// device, and then adds the same node to the fake bus. Gives null when the device tree refuses the
// records, so callers check the result before they use it.
std::shared_ptr<hxemu::FakeHidDevice> CameraCatalogueTest::addSpeakerphone(int index, int productId,
                                                                           int usagePage,
                                                                           const std::string& serial)
{
    // The HID path and HID_ID take the product id in upper case, while the USB attribute idProduct
    // takes it in lower case, hence the second string below.
    char pid[8];
    std::snprintf(pid, sizeof pid, "%04X", productId);
    // Index 0 gives port "1-2", device number 2 and /dev/hidraw0. Different indexes therefore
    // never share a port or a node.
    const std::string port = "1-" + std::to_string(index + 2);
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/" + port;
    // The instance suffix is "000" plus one digit, so index 0 ends in ".0001". It keeps its four
    // digits up to index 8.
    const std::string hid = usb + "/" + port + ":1.0/0003:4B5D:" + pid + ".000" + std::to_string(index + 1);
    const std::string node = "hidraw" + std::to_string(index);
    std::string lowerPid = pid;
    for (char& c : lowerPid)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // Each record is the parent of the one before it, which lets a search from the hidraw node
    // upwards reach the USB ids. The serial number is written twice, as HID_UNIQ and as the USB
    // attribute, so both sources agree.
    const std::string record =
        "P: " + hid + "/hidraw/" + node + "\nN: " + node + "\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/" + node +
        "\nL: device=../../../0003:4B5D:" + pid + ".000" + std::to_string(index + 1) + "\n\n" +
        "P: " + hid + "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:00004B5D:0000" + pid + "\nE: HID_NAME=Speakerphone\n" +
        "E: HID_UNIQ=" + serial + "\nH: report_descriptor=" + reportDescriptor(usagePage) + "\n\n" +
        "P: " + usb + "/" + port + ":1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n" +
        hxtest::usbDeviceRecord(usb, "A: idVendor=4b5d\nA: idProduct=" + lowerPid +
                                         "\nA: manufacturer=Helmix\nA: product=Speakerphone\nA: serial=" + serial +
                                         "\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=" +
                                         std::to_string(index + 2) + "\nA: devpath=" + std::to_string(index + 2));
    if (!m_bed->addFromString(record))
        return nullptr;
    // The path equals DEVNAME in the record above. That is what ties the interface found in the
    // device tree to the handle opened on the bus.
    return (*m_bus)->Add("/dev/" + node);
}

// Builds a USB device with a tty below it. The ports sit on bus 2, apart from the speakerphones on
// bus 1, so both kinds can be used with the same index.
void CameraCatalogueTest::addSerialPort(int index, int productId, const char* vendorId)
{
    char pid[8];
    // Padding to four digits matters for the recovery id: 0x0019 has to read "0019".
    std::snprintf(pid, sizeof pid, "%04x", productId);
    const std::string usb = m_bed->addDevice("usb", "2-" + std::to_string(index + 1), "",
                                             {{"idVendor", vendorId}, {"idProduct", pid}, {"serial", "SP"}},
                                             {{"DEVTYPE", "usb_device"}});
    const std::string tty = "ttyACM" + std::to_string(index);
    // The ids are repeated as properties of the tty itself, so they can be read there without a
    // walk up to the USB parent.
    m_bed->addDevice("tty", tty, usb, {},
                     {{"DEVNAME", "/dev/" + tty}, {"ID_VENDOR_ID", vendorId}, {"ID_MODEL_ID", pid},
                      {"ID_SERIAL_SHORT", "SP"}});
}

void CameraCatalogueTest::camerasGoOnlineAndOfflineWithCounts_data()
{
    // Cameras by product id; a card text of its own where the description should match.
    QTest::addColumn<std::vector<int>>("productIds");
    // Needs one entry for each product id, because the test reads both lists with the same index.
    // An empty entry leaves the emulator's text in place.
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<std::vector<int>>("counts"); // per type 0..15
    QTest::newRow("nothing attached") << std::vector<int>{} << QStringList{}
                                      << std::vector<int>(16, 0);
    // Three cameras but two models: type 1 counts 2 and type 3 counts 1. The test then expects two
    // connect events and a single plug-in signal.
    QTest::newRow("two 5230 and a 5240 by their ids")
        << std::vector<int>{0x5230, 0x5230, 0x5240} << QStringList{"", "", ""}
        << std::vector<int>{0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // No row of this table expects a match by the id 0x9999, so the description alone has to lead
    // to type 6.
    QTest::newRow("full name in the description")
        << std::vector<int>{0x9999} << QStringList{"Helmix L70 Video Bar"}
        << std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("short name in the description")
        << std::vector<int>{0x9999} << QStringList{"Parleo V33 Camera"}
        << std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Same words as a model name, but in lower case, so all sixteen counts stay 0.
    QTest::newRow("names are compared case-sensitively")
        << std::vector<int>{0x9999} << QStringList{"tolvar parleo v31"} << std::vector<int>(16, 0);
    // Entry 11 keeps its VID text in upper case: the lower-case interface path never has it.
    QTest::newRow("an upper-case VID text never matches the ids")
        << std::vector<int>{0x6154} << QStringList{""} << std::vector<int>(16, 0);
}

// Scans once with the cameras present and once after they have left. Connect events come once per
// model that goes online, whereas the plug-in signal comes once per scan, however many models are
// new.
void CameraCatalogueTest::camerasGoOnlineAndOfflineWithCounts()
{
    QFETCH(std::vector<int>, productIds);
    QFETCH(QStringList, cards);
    QFETCH(std::vector<int>, counts);
    for (size_t i = 0; i < productIds.size(); ++i)
        plugCamera(productIds[i], int(i), cards[int(i)].toStdString());
    // Created before the scan, since a spy sees only the signals sent during its own life.
    QSignalSpy plugIn(m_catalogue.get(), &multiDevInf::s_devicePlugIn);

    m_catalogue->refreshOnlineDevices(false);
    int online = 0;
    for (int type = 0; type < 16; ++type) {
        const stDeviceInf record = m_catalogue->getDeviceInf(static_cast<enum_deviceInf>(type));
        QCOMPARE(record.connectedCount, counts[size_t(type)]);
        QCOMPARE(record.online, counts[size_t(type)] > 0);
        online += record.online ? 1 : 0;
    }
    QCOMPARE(m_catalogue->getOnlineCount(), online);
    QCOMPARE(plugIn.count(), online > 0 ? 1 : 0);
    int connectEvents = 0;
    // The conditional binds weaker than the && chain, so the whole condition chooses between 1 and
    // 0. Events with a value are left out of the count.
    for (const TrackedEvent& event : m_events)
        connectEvents += event.id == 100 && event.operation == 1 && event.value.toString().isEmpty() ? 1 : 0;
    QCOMPARE(connectEvents, online);

    // Everything leaves: offline with count 0, nothing announced, no event.
    for (auto& camera : m_cameras)
        camera->unplugFrom(*m_video);
    // Without this the connect events of the first scan would still be in the list and the final
    // isEmpty check would fail. The spy is not cleared, so its count has to stay as it was.
    m_events.clear();
    m_catalogue->refreshOnlineDevices(false);
    QCOMPARE(m_catalogue->getOnlineCount(), 0);
    for (int type = 0; type < 16; ++type)
        QCOMPARE(m_catalogue->getDeviceInf(static_cast<enum_deviceInf>(type)).connectedCount, 0);
    QCOMPARE(plugIn.count(), online > 0 ? 1 : 0);
    QVERIFY(m_events.isEmpty());
}

// Goes through three cases: another camera of the selected model raises the count without a
// signal, a different model gives one signal, and a repeated scan with nothing new gives none.
void CameraCatalogueTest::plugInIsAnnouncedOnceForAnotherModel()
{
    plugCamera(0x5230, 0);
    m_catalogue->refreshOnlineDevices(false);
    // Selecting the model and scanning once before the spy exists keeps the first camera's own
    // announcement out of the counts below.
    m_catalogue->setDeviceType(DEVICE_5230);
    QSignalSpy plugIn(m_catalogue.get(), &multiDevInf::s_devicePlugIn);

    plugCamera(0x5230, 1); // a second camera of the current model
    m_catalogue->refreshOnlineDevices(false);
    QCOMPARE(m_catalogue->getDeviceInf(DEVICE_5230).connectedCount, 2);
    QCOMPARE(plugIn.count(), 0);

    plugCamera(0x5244, 2); // another model
    m_catalogue->refreshOnlineDevices(false);
    QCOMPARE(plugIn.count(), 1);
    m_catalogue->refreshOnlineDevices(false);
    QCOMPARE(plugIn.count(), 1);
    QVERIFY(m_catalogue->is5244Online());
    QVERIFY(m_catalogue->is5230Online());
}

// Offers the catalogue both a 0x5236 product id and a descriptive card text, and neither may bring
// the entry online or cause a signal.
void CameraCatalogueTest::theCameraScanNeverMatchesEntry15()
{
    plugCamera(0x5236, 0, "Helmix V35 Webcam");
    QSignalSpy plugIn(m_catalogue.get(), &multiDevInf::s_devicePlugIn);
    m_catalogue->refreshOnlineDevices(false);
    QVERIFY(!m_catalogue->is5236Online());
    QCOMPARE(m_catalogue->getDeviceInf(DEVICE_5236).connectedCount, 0);
    QCOMPARE(m_catalogue->getOnlineCount(), 0);
    QCOMPARE(plugIn.count(), 0);
}

// The port with id 0x0019 is shared by many models. A scan with false leaves them offline,
// although isCurrentOnline already accepts the port for the selected 5240; a scan with true puts
// every model that uses the id online.
void CameraCatalogueTest::aRecoveryPortMarksEveryModelThatUsesIt()
{
    m_catalogue->setDeviceType(DEVICE_5240);
    QVERIFY(!m_catalogue->isCurrentOnline());
    addSerialPort(0, 0x0019);
    m_catalogue->refreshOnlineDevices(false);
    QCOMPARE(m_catalogue->getOnlineCount(), 0);
    // Offline, but its serial port is there in recovery mode.
    QVERIFY(m_catalogue->isCurrentOnline());
    // Clears the selection, so none of the models is the current one when the announcement is
    // counted.
    m_catalogue->setDeviceType(DEVICE_NONE);

    QSignalSpy plugIn(m_catalogue.get(), &multiDevInf::s_devicePlugIn);
    m_catalogue->refreshOnlineDevices(true);
    // The dongle headsets' flags follow setOnline only; the 6154's recovery id is its own.
    for (int type = 1; type < 16; ++type) {
        // Of the types 1 to 15 these three stay offline, which gives the 12 checked below. Entry 0
        // stands for no device and is left out of the loop.
        const bool online = type != DEVICE_6150 && type != DEVICE_6152 && type != DEVICE_6154;
        QVERIFY2(m_catalogue->isOnline(static_cast<enum_deviceInf>(type)) == online,
                 qPrintable(QString::number(type)));
    }
    QCOMPARE(m_catalogue->getOnlineCount(), 12);
    QCOMPARE(plugIn.count(), 1);
    m_catalogue->refreshOnlineDevices(true);
    QCOMPARE(plugIn.count(), 1);

    // A flag set by hand counts like one found by a scan, so the total goes from 12 to 13.
    m_catalogue->setOnline(DEVICE_6150, true);
    QVERIFY(m_catalogue->is6150Online());
    QCOMPARE(m_catalogue->getOnlineCount(), 13);
}

void CameraCatalogueTest::serialPortsCountByVendorAndProductId_data()
{
    QTest::addColumn<QString>("vendorId");
    QTest::addColumn<int>("productId");
    QTest::addColumn<bool>("online5240");
    QTest::newRow("the maker's 5240 port") << "4b5d" << 0x5240 << true;
    QTest::newRow("another vendor's port with the 5240's id") << "1a86" << 0x5240 << false;
    QTest::newRow("another vendor's port with the recovery id") << "1a86" << 0x0019 << false;
}

// Each row is checked in two ways, through the flag that the scan sets and through isCurrentOnline
// for the selected model. Both have to reject a port whose product id fits but whose vendor id
// does not.
void CameraCatalogueTest::serialPortsCountByVendorAndProductId()
{
    QFETCH(QString, vendorId);
    QFETCH(int, productId);
    addSerialPort(0, productId, vendorId.toLatin1().constData());
    m_catalogue->refreshOnlineDevices(true);
    QTEST(m_catalogue->is5240Online(), "online5240");
    m_catalogue->setDeviceType(DEVICE_5240);
    QTEST(m_catalogue->isCurrentOnline(), "online5240");
}

// Four interfaces are plugged in, but only three count. The two 5110 units are one model with a
// count of 2, so together with the 5116 the online total is 2.
void CameraCatalogueTest::speakerphoneInterfacesAreCountedByUsagePage()
{
    QVERIFY(addSpeakerphone(0, 0x5110, 0x0B, "A"));
    QVERIFY(addSpeakerphone(1, 0x5110, 0x0B, "B"));
    QVERIFY(addSpeakerphone(2, 0x5114, 0x0B, "C")); // the 5114 is counted on page 0x0C only
    QVERIFY(addSpeakerphone(3, 0x5116, 0x0B, "D"));
    m_catalogue->refreshOnlineDevices(false);
    QCOMPARE(m_catalogue->getDeviceInf(DEVICE_5110).connectedCount, 2);
    QVERIFY(m_catalogue->is5110Online());
    QVERIFY(!m_catalogue->is5114Online());
    QCOMPARE(m_catalogue->getDeviceInf(DEVICE_5114).connectedCount, 0);
    QVERIFY(m_catalogue->is5116Online());
    QCOMPARE(m_catalogue->getOnlineCount(), 2);
}

// Follows a chain of selections with a clock under the test's control. Leaving a model reports how
// long it was selected, and every selection rewrites the stored productId.
void CameraCatalogueTest::selectionReportsUseTimeAndStoresTheModelCode()
{
    qint64 nowMs = 1000;
    m_catalogue->setClock([&] { return nowMs; });
    QSignalSpy switched(m_catalogue.get(), &multiDevInf::s_deviceTypeSwitch);
    // Seeds an old serial number to show that a new selection clears it. With none stored,
    // getCurrentDeviceSn falls back to the model code, as the checks below expect.
    CUtility::GetInstance()->setDeviceSn("SN-OLD");

    m_catalogue->setDeviceType(DEVICE_5230);
    QVERIFY(m_events.isEmpty()); // nothing was selected before
    QCOMPARE(m_catalogue->getDeviceType(), DEVICE_5230);
    QCOMPARE(CUtility::GetInstance()->deviceSn(), QString());
    QCOMPARE(CUtility::getCurrentDeviceSn(), QString("A5230"));
    QCOMPARE(CUtility::getCurrentModelCode(), QString("A5230"));
    QString stored;
    QVERIFY(CUtility::readUserValue("user.ini", "productId", stored));
    QCOMPARE(stored, QString("A5230"));
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.at(0).at(0).value<enum_deviceInf>(), DEVICE_5230);
    QCOMPARE(m_catalogue->getModelCode(), QString("A5230"));
    QCOMPARE(m_catalogue->getPid(), 0x5230);
    QCOMPARE(m_catalogue->getRecoveryPid(), 0x0019);
    QCOMPARE(m_catalogue->getDeviceName(), QString("Tolvar Parleo V31"));

    // From 1000 to 43900 ms are 42.9 seconds, reported as "42": the fraction is cut off, not
    // rounded.
    nowMs += 42900;
    m_catalogue->setDeviceType(DEVICE_5232);
    QCOMPARE(m_events.size(), 1);
    QCOMPARE(m_events[0].id, 300);
    QCOMPARE(m_events[0].operation, 1);
    QCOMPARE(m_events[0].value.toString(), QString("42"));
    QVERIFY(CUtility::readUserValue("user.ini", "productId", stored));
    QCOMPARE(stored, QString("A5232"));

    // The time counts from the latest selection, so this gives "5" and not the 47 seconds since
    // the first one.
    nowMs += 5000;
    // Selecting none still reports the use time and empties the stored code, but sends no
    // s_deviceTypeSwitch, so that count stays at 2.
    m_catalogue->setDeviceType(DEVICE_NONE);
    QCOMPARE(m_events.size(), 2);
    QCOMPARE(m_events[1].value.toString(), QString("5"));
    QVERIFY(CUtility::readUserValue("user.ini", "productId", stored));
    QCOMPARE(stored, QString());
    QCOMPARE(CUtility::getCurrentDeviceSn(), QString());
    QCOMPARE(m_catalogue->getModelCode(), QString());
    QCOMPARE(m_catalogue->getPid(), 0);
    QCOMPARE(switched.count(), 2);

    m_catalogue->setDeviceType(DEVICE_5240); // from none: no use time
    QCOMPARE(m_events.size(), 2);
}

void CameraCatalogueTest::selectionAnnouncesTheCameraFrameTypesOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("cameraFrame");
    for (int type = 1; type < 16; ++type) {
        // Types 1, 2, 3, 4 and 6 send s_setDeviceType in addition to s_deviceTypeSwitch; the other
        // ten send only the latter.
        const bool frame = type == 1 || type == 2 || type == 3 || type == 4 || type == 6;
        QTest::addRow("type %d", type) << type << frame;
    }
}

void CameraCatalogueTest::selectionAnnouncesTheCameraFrameTypesOnly()
{
    QFETCH(int, type);
    QFETCH(bool, cameraFrame);
    QSignalSpy switched(m_catalogue.get(), &multiDevInf::s_deviceTypeSwitch);
    QSignalSpy cameraSelected(m_catalogue.get(), &multiDevInf::s_setDeviceType);
    m_catalogue->setDeviceType(type);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(cameraSelected.count(), cameraFrame ? 1 : 0);
}

void CameraCatalogueTest::aTypeOutsideTheTableSelectsNone_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("zero") << 0;
    // Valid types end at 15, so this is the first value past the table.
    QTest::newRow("sixteen") << 16;
    QTest::newRow("large") << 1000;
    QTest::newRow("negative") << -1;
}

// Selects a real model first, so that the fall back to none is a visible change. The bad value is
// logged, empties the stored code and sends no switch signal.
void CameraCatalogueTest::aTypeOutsideTheTableSelectsNone()
{
    QFETCH(int, type);
    m_catalogue->setDeviceType(DEVICE_5244);
    QSignalSpy switched(m_catalogue.get(), &multiDevInf::s_deviceTypeSwitch);
    qInstallMessageHandler(CaptureLog);
    m_catalogue->setDeviceType(type);
    qInstallMessageHandler(nullptr);
    QCOMPARE(m_catalogue->getDeviceType(), DEVICE_NONE);
    QCOMPARE(m_catalogue->getCurrentDeviceInf().modelCode, QString());
    QVERIFY(!m_catalogue->getCurrentDeviceInf().valid);
    QCOMPARE(switched.count(), 0);
    // contains on a string list compares whole entries, so the logged line has to match exactly,
    // dots included.
    QVERIFY(g_log.contains("enum_deviceInf out of range...."));
    // Starts with a value that differs from the expected one, so the empty result must come from
    // the read.
    QString stored = "x";
    QVERIFY(CUtility::readUserValue("user.ini", "productId", stored));
    QCOMPARE(stored, QString());
    QVERIFY(!m_catalogue->getDeviceInf(static_cast<enum_deviceInf>(type)).valid);
}

void CameraCatalogueTest::the5110AnswersVersionAndSerialNumber_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("sn");
    QTest::newRow("2.5") << 2 << 5 << QByteArray("5110SERIAL000001") << "2.5" << "5110SERIAL000001";
    // 0x0102 is 258, and neither number fits in one byte, so "258.300" proves that both bytes of
    // each are used.
    QTest::newRow("16-bit numbers") << 0x0102 << 300 << QByteArray("SHORT") << "258.300" << "SHORT";
    // Device texts stop at the first zero and lose control characters.
    QTest::newRow("zero ends the serial") << 1 << 1 << QByteArray("AB\0CD", 5) << "1.1" << "AB";
    // The literal is split because a hex escape takes all hex digits that follow: "\x01B" would be
    // one character instead of a control character and a B. The same goes for "\x7f" before the D.
    QTest::newRow("control characters dropped") << 1 << 1 << QByteArray("A\x01" "B\tC\x7f" "D") << "1.1"
                                                << "ABCD";
    // The failure concerns the version alone; the serial number is still read.
    QTest::newRow("a zero minor number fails") << 2 << 0 << QByteArray("X") << "" << "X";
}

// Reads both values through an emulated device, with stale reports waiting in front of the answer.
// The interface's own serial number, "USB5110", comes from the device tree and differs from the
// one getSN asks the device for.
void CameraCatalogueTest::the5110AnswersVersionAndSerialNumber()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QByteArray, serial);
    auto node = addSpeakerphone(0, 0x5110, 0x0B, "USB5110");
    QVERIFY(node);
    hxemu::Hid5110Emulator emulator(node, uint16_t(major), uint16_t(minor), serial.toStdString(), 50);
    m_catalogue->openHidDevices();
    std::shared_ptr<HidOpe> hid = m_catalogue->getHidOpe();
    QVERIFY(hid->isOpen());
    emulator.PushStaleReports(3); // drained before the request
    QCOMPARE(QString::fromStdWString(hid->serialNumber()), QString("USB5110"));
    hid->setTiming(2000, 1);
    QTEST(hid->getVersion(), "version");
    QTEST(hid->getSN(), "sn");
    // Cached: asking again sends nothing.
    const size_t writes = node->Writes().size();
    // This call is itself the repeated request. A failed read is not cached and would write again,
    // so the write count is compared only when a serial number came back.
    if (!hid->getSN().isEmpty())
        QCOMPARE(node->Writes().size(), writes);
    // The test still holds hid, yet it has to report closed afterwards: closing acts on the shared
    // object and not just on the catalogue's pointer to it.
    m_catalogue->closeHidDevices();
    QVERIFY(!hid->isOpen());
    QCOMPARE(node->OpenHandles(), 0);
}

// An unexpected first report ends a try at once instead of being skipped, so the read uses up its
// six tries and gives an empty text.
void CameraCatalogueTest::aFirstReportThatIsNoFrameFailsTheRead()
{
    auto node = addSpeakerphone(0, 0x5110, 0x0B, "USB5110");
    QVERIFY(node);
    // Each request is answered by a data report where the opening frame belongs.
    node->SetWriteHandler([node](const hxemu::FakeHidDevice::Report& report) {
        if (report.size() >= 2 && report[1] == 0x04)
            node->PushInputReport({0x01, 'S'});
    });
    m_catalogue->openHidDevices();
    std::shared_ptr<HidOpe> hid = m_catalogue->getHidOpe();
    hid->setTiming(5000, 1);
    QCOMPARE(hid->getSN(), QString());
    QCOMPARE(int(node->Writes().size()), 6); // six tries, each ended by its first report
    // The handler holds a shared pointer to the node and the node holds the handler. Removing the
    // handler breaks that ring, so the node can be freed.
    node->SetWriteHandler(nullptr);
}

// Without any answer the request is written six times and the result is empty. The emulator counts
// as working again as soon as silent is cleared.
void CameraCatalogueTest::aSilentSpeakerphoneIsGivenUpAfterSixTries()
{
    auto node = addSpeakerphone(0, 0x5110, 0x0B, "USB5110");
    QVERIFY(node);
    hxemu::Hid5110Emulator emulator(node, 2, 5, "SN", 50);
    emulator.silent = true;
    m_catalogue->openHidDevices();
    std::shared_ptr<HidOpe> hid = m_catalogue->getHidOpe();
    hid->setTiming(20, 1);
    QCOMPARE(hid->getVersion(), QString());
    QCOMPARE(int(node->Writes().size()), 6);
    // It speaks again: the next read succeeds (failures are not cached).
    emulator.silent = false;
    QCOMPARE(hid->getVersion(), QString("2.5"));
}

// The result is never null here, so it can be used without a check: reads give empty texts and the
// switch gives false. A second call returns the same object.
void CameraCatalogueTest::getHidOpeWithoutOpenInterfacesGivesAnEmptyOne()
{
    qInstallMessageHandler(CaptureLog);
    std::shared_ptr<HidOpe> hid = m_catalogue->getHidOpe();
    qInstallMessageHandler(nullptr);
    QVERIFY(hid);
    QVERIFY(g_log.contains("getHidOpe failed...."));
    QVERIFY(!hid->isOpen());
    hid->setTiming(10, 1);
    QCOMPARE(hid->getSN(), QString());
    QCOMPARE(hid->getVersion(), QString());
    QVERIFY(!hid->switchToSerialMode());
    QCOMPARE(m_catalogue->getHidOpe(), hid);
}

// Five interfaces compete for four handles, so the last one stays closed. Opening again has to
// replace the handles: the sum stays 4 and does not become 8.
void CameraCatalogueTest::reopeningKeepsAtMostFourHandles()
{
    std::vector<std::shared_ptr<hxemu::FakeHidDevice>> nodes;
    for (int i = 0; i < 5; ++i)
        nodes.push_back(addSpeakerphone(i, 0x5110, 0x0B, "S" + std::to_string(i)));
    auto openHandles = [&] {
        int open = 0;
        for (const auto& node : nodes)
            open += node->OpenHandles();
        return open;
    };
    m_catalogue->openHidDevices();
    QCOMPARE(openHandles(), 4);
    m_catalogue->openHidDevices();
    QCOMPARE(openHandles(), 4);
    QCOMPARE(nodes[4]->OpenHandles(), 0);
    m_catalogue->closeHidDevices();
    QCOMPARE(openHandles(), 0);
}

// Each row selects a type and expects the serial number recorded for it. The 5110 gives an empty
// text although its interface has a serial number and stays open, because these two getters answer
// for the 5114 and 5116 only.
void CameraCatalogueTest::speakerphoneSerialFollowsTheCurrentType()
{
    // Usage page 0x0C is needed for the 5114, which is not recognised on page 0x0B.
    QVERIFY(addSpeakerphone(0, 0x5114, 0x0C, "R16-SERIAL"));
    QVERIFY(addSpeakerphone(1, 0x5116, 0x0B, "R12-SERIAL"));
    auto a5110 = addSpeakerphone(2, 0x5110, 0x0B, "R14-SERIAL");
    m_catalogue->openHidDevices();
    // The 5114 and 5116 interfaces are only recorded: their handles are closed again.
    QCOMPARE((*m_bus)->Device("/dev/hidraw0")->OpenHandles(), 0);
    QCOMPARE((*m_bus)->Device("/dev/hidraw1")->OpenHandles(), 0);
    QCOMPARE(a5110->OpenHandles(), 1);
    const struct {
        enum_deviceInf type;
        const char* serial;
    } rows[] = {{DEVICE_5114, "R16-SERIAL"}, {DEVICE_5116, "R12-SERIAL"}, {DEVICE_5110, ""}, {DEVICE_NONE, ""}};
    for (const auto& row : rows) {
        m_catalogue->setDeviceType(row.type);
        QCOMPARE(m_catalogue->getSpeakerphoneHidSerial(), QString(row.serial));
        QCOMPARE(m_catalogue->getSpeakerphoneSn(), QString(row.serial));
    }
}

HX_QTEST_MAIN(CameraCatalogueTest)
#include "CameraCatalogueTest.moc"
