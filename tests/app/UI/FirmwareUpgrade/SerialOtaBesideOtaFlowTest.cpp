// The program's serial update controllers and the device library's firmware-update flows have
// classes of the same names: both run side by side in one process, each in its own namespace,
// and the library shows only its facade.
#include "SerialOtaTestSupport.h"

#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5244.h"

#include <HXOTAFlow/HXOTAFlow.h>

#include "hxtest/QtTestMain.h"

#include <QtTest>

#include <dlfcn.h>

#include <atomic>
#include <fstream>

using hxemu::LegacyOtaDevice;

class SerialOtaBesideOtaFlowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bothControllersOf5244UpdateTheirDevices();
    void theLibraryExportsNoControllerClass();
};

void SerialOtaBesideOtaFlowTest::initTestCase()
{
    hxtest::UMockdevBed probe;
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
}

void SerialOtaBesideOtaFlowTest::bothControllersOf5244UpdateTheirDevices()
{
    QTemporaryDir dir;
    const QByteArray package = hxtest::PackageBytes(30 * 498 + 7);

    // The device library's flow of the 5244 against a device of its own.
    LegacyOtaDevice::Config libraryConfig;
    libraryConfig.flow = LegacyOtaDevice::Flow::Windowed;
    LegacyOtaDevice libraryDevice(libraryConfig);
    HXOTAFlow flow([&](const uint8_t* d, int n) { return libraryDevice.write(d, n); },
                   [&](uint8_t* b, int c, int t) { return libraryDevice.read(b, c, t); }, 0x4B5D, 0x5244);
    flow.setTiming(HXOTA::OTATiming{0.001, 0.01});
    flow.setUpgradVersion("1.2.3", "1.2.4", "");
    std::atomic<int> libraryResult{0};
    const QString libraryPath = hxtest::WritePackage(dir, "library.bin", package);
    QVERIFY(flow.start(libraryPath.toStdString(), [](int) {},
                       [&](int code, const std::string&) {
                           if (code == HXOTA::kResultSuccess || code == HXOTA::kResultFailure)
                               libraryResult = code;
                       }));

    // The program's controller of the 5244 over a serial port at the same time.
    LegacyOtaDevice::Config programConfig;
    programConfig.model = LegacyOtaDevice::Model::VideoBar5244;
    hxtest::SerialOtaRig rig(80, {{0x4B5D, 0x5244}}, programConfig);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    LegacyOta::OTACtrl5244 ctrl;
    hxtest::OtaSignalLog log(&ctrl);
    ctrl.setOtaFile(hxtest::WritePackage(dir, "program.bin", package));
    ctrl.startOTA();

    QTRY_VERIFY_WITH_TIMEOUT(!log.entries.isEmpty() && log.entries.last().startsWith("codes"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(libraryResult.load(), int(HXOTA::kResultSuccess), 20000);
    flow.stop();
    const QByteArray expected = package;
    const auto programImage = rig.device.image();
    const auto libraryImage = libraryDevice.image();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(programImage.data()), int(programImage.size())), expected);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(libraryImage.data()), int(libraryImage.size())), expected);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
}

void SerialOtaBesideOtaFlowTest::theLibraryExportsNoControllerClass()
{
    // The facade is there; the library's controller classes (type information, vtables) are not.
    QVERIFY(dlsym(RTLD_DEFAULT, "_ZN9HXOTAFlow4stopEv"));
    for (const char* symbol : {"_ZTIN5HXOTA11OTACtrl5244E", "_ZTVN5HXOTA11OTACtrl5244E", "_ZTIN5HXOTA11OTACtrlBaseE",
                               "_ZTVN5HXOTA11OTACtrl5240E"})
        QVERIFY2(!dlsym(RTLD_DEFAULT, symbol), symbol);
    QVERIFY(LegacyOta::OTACtrl5244::staticMetaObject.className() == QByteArray("LegacyOta::OTACtrl5244"));
}

HX_QTEST_MAIN(SerialOtaBesideOtaFlowTest)
#include "SerialOtaBesideOtaFlowTest.moc"
