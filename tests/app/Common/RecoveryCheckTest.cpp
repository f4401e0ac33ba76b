#include "Common/CUtility.h"
#include "Common/CoreLinks.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/UMockdevBed.h"

#include <QSerialPortInfo>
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
    void serialPortPresence_data();
    void serialPortPresence();

private:
    struct Port {
        int productId;
        std::string serial;
    };
    void addPorts(const std::vector<Port>& ports);
    std::unique_ptr<hxtest::UMockdevBed> m_bed;
};

Q_DECLARE_METATYPE(std::vector<int>)

void RecoveryCheckTest::initTestCase()
{
    // The wrapper is recognised once a test bed exists.
    hxtest::UMockdevBed probe;
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
}

void RecoveryCheckTest::init()
{
    m_bed = std::make_unique<hxtest::UMockdevBed>();
    CUtility::GetInstance()->setDeviceSn("before");
    CUtility::GetInstance()->setDeviceVersion("2.0.0");
}

void RecoveryCheckTest::cleanup()
{
    m_bed.reset();
    CoreLinks::Install({});
}

void RecoveryCheckTest::addPorts(const std::vector<Port>& ports)
{
    int index = 0;
    for (const Port& port : ports) {
        const std::string bus = "1-" + std::to_string(index + 1);
        char pid[8];
        std::snprintf(pid, sizeof(pid), "%04x", port.productId);
        const std::string usb = m_bed->addDevice("usb", bus, "",
                                                 {{"idVendor", "4b5d"}, {"idProduct", pid}, {"serial", port.serial}},
                                                 {{"DEVTYPE", "usb_device"}});
        const std::string tty = "ttyACM" + std::to_string(index);
        m_bed->addDevice("tty", tty, usb, {},
                         {{"DEVNAME", "/dev/" + tty},
                          {"ID_VENDOR_ID", "4b5d"},
                          {"ID_MODEL_ID", pid},
                          {"ID_SERIAL_SHORT", port.serial}});
        ++index;
    }
}

void RecoveryCheckTest::findsTheRecoveryPort_data()
{
    QTest::addColumn<std::vector<int>>("productIds");
    QTest::addColumn<int>("catalogueProductId");
    QTest::addColumn<int>("catalogueType");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("version");
    QTest::newRow("no ports") << std::vector<int>{} << 0x5230 << 1 << false << "before" << "2.0.0";
    QTest::newRow("recovery id") << std::vector<int>{0x1234, 0x0019} << 0x5230 << 1 << true << "SN-1" << "1.00";
    QTest::newRow("catalogue id") << std::vector<int>{0x5230} << 0x5230 << 1 << true << "SN-0" << "1.00";
    QTest::newRow("first match wins") << std::vector<int>{0x0019, 0x0019} << 0 << 1 << true << "SN-0" << "1.00";
    QTest::newRow("other ids only") << std::vector<int>{0x1234, 0x5678} << 0x5230 << 1 << false << "before"
                                    << "2.0.0";
    QTest::newRow("speakerphone keeps its record") << std::vector<int>{0x0019} << 0x5110 << 5 << true << "before"
                                                   << "2.0.0";
    QTest::newRow("no catalogue link") << std::vector<int>{0x5230} << -1 << -1 << false << "before" << "2.0.0";
}

void RecoveryCheckTest::findsTheRecoveryPort()
{
    QFETCH(std::vector<int>, productIds);
    QFETCH(int, catalogueProductId);
    QFETCH(int, catalogueType);
    std::vector<Port> ports;
    for (size_t i = 0; i < productIds.size(); ++i)
        ports.push_back({productIds[i], "SN-" + std::to_string(i)});
    addPorts(ports);
    // With no tty in the bed Qt falls back to scanning /dev: count the USB ports only.
    int usbPorts = 0;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        usbPorts += info.hasProductIdentifier() ? 1 : 0;
    QCOMPARE(usbPorts, int(ports.size()));
    if (catalogueType >= 0) {
        CoreLinks::Links links;
        links.currentDeviceProductId = [=] { return catalogueProductId; };
        links.currentDeviceType = [=] { return catalogueType; };
        CoreLinks::Install(links);
    }
    QTEST(CUtility::checkIsRecovery(), "found");
    QTEST(CUtility::GetInstance()->deviceSn(), "sn");
    QTEST(CUtility::GetInstance()->deviceVersion(), "version");
}

void RecoveryCheckTest::serialPortPresence_data()
{
    QTest::addColumn<std::vector<int>>("productIds");
    QTest::addColumn<bool>("present");
    QTest::newRow("none") << std::vector<int>{} << false;
    QTest::newRow("first id") << std::vector<int>{0x1111, 0x5240} << true;
    QTest::newRow("second id") << std::vector<int>{0x0019} << true;
    QTest::newRow("neither") << std::vector<int>{0x1111} << false;
}

void RecoveryCheckTest::serialPortPresence()
{
    QFETCH(std::vector<int>, productIds);
    std::vector<Port> ports;
    for (int id : productIds)
        ports.push_back({id, "X"});
    addPorts(ports);
    QTEST(CUtility::isSerialPortPresent(0x5240, 0x0019), "present");
}

HX_QTEST_MAIN(RecoveryCheckTest)
#include "RecoveryCheckTest.moc"
