/*
 * Plugs emulated USB serial ports and checks which of them CUtility takes for a device in recovery
 * mode, and which serial number and version it then records. A case fills the bed through
 * addPorts(), usually installs CoreLinks functions that give the current device's product id and
 * type, and then asks CUtility. The CUtility instance, the links and the settings path outlive a
 * case. So init() resets the record and builds a new bed, and cleanup() drops the bed, the links
 * and the path.
 */
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/DeploymentSettings.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/UMockdevBed.h"

#include <QTemporaryDir>

#include <QSerialPortInfo>
#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

// The recovery-mode check over serial ports of an emulated udev tree (run under umockdev-wrapper).
class RecoveryCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void findsTheRecoveryPort_data();
    void findsTheRecoveryPort();
    void portsReadAhead_data();
    void portsReadAhead();
    void serialPortPresence_data();
    void serialPortPresence();
    void theVendorIdComesFromTheDeploymentSettings_data();
    void theVendorIdComesFromTheDeploymentSettings();

private:
    // One port to emulate. Its serial is what deviceSn() should return after a match, and the
    // default vendor is the one that counts when the settings name no other.
    struct Port {
        int productId;
        std::string serial;
        int vendorId = 0x4B5D;
    };
    void addPorts(const std::vector<Port>& ports);
    std::unique_ptr<hxtest::UMockdevBed> m_bed;
};

Q_DECLARE_METATYPE(std::vector<int>)

void RecoveryCheckTest::initTestCase()
{
    // The wrapper is recognised once a test bed exists.
    hxtest::UMockdevBed probe;
    // A skip in initTestCase() skips every test of the class. Without the wrapper the port list
    // would come from the real machine and not from the bed.
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
}

void RecoveryCheckTest::init()
{
    m_bed = std::make_unique<hxtest::UMockdevBed>();
    // Markers: a case that expects "before" and "2.0.0" thereby proves that the check left the
    // record alone.
    CUtility::GetInstance()->setDeviceSn("before");
    CUtility::GetInstance()->setDeviceVersion("2.0.0");
}

void RecoveryCheckTest::cleanup()
{
    m_bed.reset();
    // A leftover link that returns 0x5230 would make the "no catalogue link" row find its port.
    CoreLinks::Install({});
    DeploymentSettings::SetFilePath(QString());
}

// Adds a USB device and a tty below it for each port. Numbering starts at 0 on each call, so call
// this once per bed; a second call would repeat names such as "1-1" and "ttyACM0".
void RecoveryCheckTest::addPorts(const std::vector<Port>& ports)
{
    int index = 0;
    for (const Port& port : ports) {
        const std::string bus = "1-" + std::to_string(index + 1);
        char pid[8];
        // Four lower-case hex digits without a prefix, as udev writes them: 0x0019 becomes "0019".
        std::snprintf(pid, sizeof(pid), "%04x", port.productId);
        char vid[8];
        std::snprintf(vid, sizeof(vid), "%04x", port.vendorId);
        const std::string usb = m_bed->addDevice("usb", bus, "",
                                                 {{"idVendor", vid}, {"idProduct", pid}, {"serial", port.serial}},
                                                 {{"DEVTYPE", "usb_device"}});
        const std::string tty = "ttyACM" + std::to_string(index);
        // The ids are given twice, as attributes of the USB parent and as properties of the tty,
        // because QSerialPortInfo can get them through sysfs or through libudev.
        m_bed->addDevice("tty", tty, usb, {},
                         {{"DEVNAME", "/dev/" + tty},
                          {"ID_VENDOR_ID", vid},
                          {"ID_MODEL_ID", pid},
                          {"ID_SERIAL_SHORT", port.serial}});
        ++index;
    }
}

void RecoveryCheckTest::findsTheRecoveryPort_data()
{
    using Ids = std::vector<int>;
    QTest::addColumn<Ids>("productIds");
    QTest::addColumn<Ids>("vendorIds"); // per port; the maker's when missing
    QTest::addColumn<int>("catalogueProductId");
    QTest::addColumn<int>("catalogueType");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("version");
    QTest::newRow("no ports") << Ids{} << Ids{} << 0x5230 << 1 << false << "before" << "2.0.0";
    // The serial shows which port matched: 0x1234 at index 0 is passed over and 0x0019 at index 1
    // counts, hence "SN-1".
    QTest::newRow("recovery id") << Ids{0x1234, 0x0019} << Ids{} << 0x5230 << 1 << true << "SN-1" << "1.00";
    QTest::newRow("catalogue id") << Ids{0x5230} << Ids{} << 0x5230 << 1 << true << "SN-0" << "1.00";
    // Both ports qualify, and the serial of index 0 shows that the search stops at the first.
    QTest::newRow("first match wins") << Ids{0x0019, 0x0019} << Ids{} << 0 << 1 << true << "SN-0" << "1.00";
    QTest::newRow("other ids only") << Ids{0x1234, 0x5678} << Ids{} << 0x5230 << 1 << false << "before"
                                    << "2.0.0";
    // With device type 5 the port is still reported as found, but serial number and version keep
    // the values from init().
    QTest::newRow("speakerphone keeps its record") << Ids{0x0019} << Ids{} << 0x5110 << 5 << true << "before"
                                                   << "2.0.0";
    // The negative type makes the test install no links, so nothing declares 0x5230 to be the
    // current device's id.
    QTest::newRow("no catalogue link") << Ids{0x5230} << Ids{} << -1 << -1 << false << "before" << "2.0.0";
    // Another vendor's port never counts, whatever its product id.
    QTest::newRow("other vendor, recovery id") << Ids{0x0019} << Ids{0x1a86} << 0x5230
                                               << 1 << false << "before" << "2.0.0";
    QTest::newRow("other vendor, catalogue id") << Ids{0x5230} << Ids{0x1a86} << 0x5230
                                                << 1 << false << "before" << "2.0.0";
    // Both ports carry the recovery id, but the first belongs to vendor 0x1a86. The search has to
    // go on past it to "SN-1".
    QTest::newRow("the maker's port behind another's") << Ids{0x0019, 0x0019}
                                                       << Ids{0x1a86, 0x4b5d} << 0x5230 << 1 << true
                                                       << "SN-1" << "1.00";
}

void RecoveryCheckTest::findsTheRecoveryPort()
{
    QFETCH(std::vector<int>, productIds);
    QFETCH(std::vector<int>, vendorIds);
    QFETCH(int, catalogueProductId);
    QFETCH(int, catalogueType);
    std::vector<Port> ports;
    for (size_t i = 0; i < productIds.size(); ++i)
        ports.push_back({productIds[i], "SN-" + std::to_string(i), i < vendorIds.size() ? vendorIds[i] : 0x4B5D});
    addPorts(ports);
    // With no tty in the bed Qt falls back to scanning /dev: count the USB ports only.
    int usbPorts = 0;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        usbPorts += info.hasProductIdentifier() ? 1 : 0;
    // Makes sure the emulated ports are seen at all, so that a "not found" below comes from the
    // check and not from an empty bed.
    QCOMPARE(usbPorts, int(ports.size()));
    if (catalogueType >= 0) {
        CoreLinks::Links links;
        // Captured by value, because the installed functions stay in place after this test
        // returns, until cleanup() replaces them.
        links.currentDeviceProductId = [=] { return catalogueProductId; };
        links.currentDeviceType = [=] { return catalogueType; };
        CoreLinks::Install(links);
    }
    // Has to come first: this call writes the serial number and version that the next two lines
    // read.
    QTEST(CUtility::checkIsRecovery(), "found");
    QTEST(CUtility::GetInstance()->deviceSn(), "sn");
    QTEST(CUtility::GetInstance()->deviceVersion(), "version");
}

void RecoveryCheckTest::portsReadAhead_data()
{
    QTest::addColumn<bool>("pluggedBeforeTheRead");
    QTest::addColumn<int>("checkAfterMs");
    QTest::addColumn<bool>("found");
    QTest::newRow("the port read ahead") << true << 0 << true;
    // The list read ahead is empty and still fresh, so the check answers from it although the port
    // is there by now.
    QTest::newRow("a port plugged after the read, checked at once") << false << 0 << false;
    // A list older than two seconds is read again.
    QTest::newRow("a port plugged after the read, checked later") << false << 2200 << true;
}

// Tells whether a check used the list read ahead or a new one by plugging the port before or after
// the prefetch. With 2200 ms of waiting the list has passed its two seconds, so even a port
// plugged late is found.
void RecoveryCheckTest::portsReadAhead()
{
    QFETCH(bool, pluggedBeforeTheRead);
    QFETCH(int, checkAfterMs);
    CoreLinks::Links links;
    links.currentDeviceProductId = [] { return 0x5230; };
    links.currentDeviceType = [] { return 1; };
    CoreLinks::Install(links);
    if (pluggedBeforeTheRead)
        addPorts({{0x0019, "AHEAD"}});
    CUtility::prefetchSerialPorts();
    // The read ahead (the pool's only task here) has finished when the port comes.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    if (!pluggedBeforeTheRead)
        addPorts({{0x0019, "AHEAD"}});
    QTest::qWait(checkAfterMs);
    QTEST(CUtility::checkIsRecovery(), "found");
    // The list read ahead serves one check: the next one reads the ports itself.
    QVERIFY(CUtility::checkIsRecovery());
    // In the row that found nothing at first, this serial can only come from the second check.
    QCOMPARE(CUtility::GetInstance()->deviceSn(), QString("AHEAD"));
}

void RecoveryCheckTest::serialPortPresence_data()
{
    QTest::addColumn<std::vector<int>>("productIds");
    QTest::addColumn<bool>("present");
    QTest::newRow("none") << std::vector<int>{} << false;
    QTest::newRow("first id") << std::vector<int>{0x1111, 0x5240} << true;
    QTest::newRow("second id") << std::vector<int>{0x0019} << true;
    QTest::newRow("neither") << std::vector<int>{0x1111} << false;
    QTest::newRow("another vendor's") << std::vector<int>{-0x5240} << false;
}

void RecoveryCheckTest::serialPortPresence()
{
    QFETCH(std::vector<int>, productIds);
    std::vector<Port> ports;
    // A negative id: that product id under another vendor.
    for (int id : productIds)
        ports.push_back({id < 0 ? -id : id, "X", id < 0 ? 0x1a86 : 0x4B5D});
    addPorts(ports);
    QTEST(CUtility::isSerialPortPresent(0x5240, 0x0019), "present");
    // With 0 as second id only 0x5240 can match, so both calls must agree. For the row with 0x0019
    // alone both are false, although the line above expects a port to be present.
    QCOMPARE(CUtility::serialPortProductIds().contains(0x5240), CUtility::isSerialPortPresent(0x5240, 0));
}

void RecoveryCheckTest::theVendorIdComesFromTheDeploymentSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("vendorId");
    QTest::newRow("hex") << "0x1A86" << 0x1A86;
    // The same number as in the hex row: 0x1A86 is 6790.
    QTest::newRow("decimal") << "6790" << 0x1A86;
    QTest::newRow("missing") << "" << 0x4B5D;
    QTest::newRow("unreadable") << "vendor" << 0x4B5D;
    // One more than 16 bits can hold. The default applies, not a value cut down to 0.
    QTest::newRow("out of range") << "0x10000" << 0x4B5D;
}

void RecoveryCheckTest::theVendorIdComesFromTheDeploymentSettings()
{
    QFETCH(QString, setting);
    QFETCH(int, vendorId);
    QTemporaryDir dir;
    QFile file(dir.filePath("deployment.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty setting writes another key, so the group exists but has no VendorId.
    const QByteArray line = setting.isEmpty() ? QByteArray("Other=1") : "VendorId=" + setting.toLatin1();
    file.write("[SerialPorts]\n" + line + "\n");
    // Flushes the text to disk before the settings read it.
    file.close();
    DeploymentSettings::SetFilePath(file.fileName());
    QCOMPARE(CUtility::serialPortVendorId(), vendorId);

    // Both ports have the recovery id, so the vendor alone decides. With 0x1A86 configured the
    // first port is passed over and the serial is "OTHER".
    addPorts({{0x0019, "MAKER", 0x4B5D}, {0x0019, "OTHER", 0x1A86}});
    CoreLinks::Links links;
    // Neither port has this product id, so the match has to come from 0x0019.
    links.currentDeviceProductId = [] { return 0x5240; };
    links.currentDeviceType = [] { return 3; };
    CoreLinks::Install(links);
    QVERIFY(CUtility::checkIsRecovery());
    QCOMPARE(CUtility::GetInstance()->deviceSn(), vendorId == 0x4B5D ? QString("MAKER") : QString("OTHER"));
    QCOMPARE(CUtility::serialPortProductIds(), QSet<int>{0x0019});
    // The rule itself, without ports.
    QVERIFY(CUtility::isMakerSerialPort(vendorId, 0x5240, 0x5240, 0x0019));
    QVERIFY(CUtility::isMakerSerialPort(vendorId, 0x0019, 0x5240, 0x0019));
    // Flips the lowest bit to get a neighbouring vendor: 0x4B5D becomes 0x4B5C.
    QVERIFY(!CUtility::isMakerSerialPort(vendorId ^ 1, 0x5240, 0x5240, 0x0019));
    QVERIFY(!CUtility::isMakerSerialPort(vendorId, 0x5241, 0x5240, 0x0019));
    QVERIFY(!CUtility::isMakerSerialPort(-1, 0x5240, 0x5240, 0x0019));
    // Product id 0 does not match even when both wanted ids are 0. That is why
    // serialPortPresence() can pass 0 for "no second id".
    QVERIFY(!CUtility::isMakerSerialPort(vendorId, 0, 0, 0));
}

HX_QTEST_MAIN(RecoveryCheckTest)
#include "RecoveryCheckTest.moc"
