// An install request of the legacy firmware page and the 5240, 5238 and 5244 dialogs while a
// camera already shows its recovery-mode serial port (umockdev): the dialog of the model waits
// for the camera to come back, and no switch into recovery mode is asked. A port of another
// vendor is not the camera's: the switch is asked instead.

#include "CameraFrameFixture.h"
#include "SerialOtaBed.h"

#include "Camera/QCameraSettingSyn.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"

#include "hxtest/QtTestMain.h"

#include <QSignalSpy>

using uitest::WindowRig;

namespace {

// The models with a dialog of their own report waiting through isWaiting(). Any other type, such
// as the 5230, falls to the legacy page, where waiting shows as a reload count above zero.
bool ReloadWaits(HXHomeWindow& window, int type)
{
    switch (type) {
    case DEVICE_5240: return window.upgradeViews().camera5240()->isWaiting();
    case DEVICE_5238: return window.upgradeViews().camera5238()->isWaiting();
    case DEVICE_5244: return window.upgradeViews().videoBar5244()->isWaiting();
    default: return window.form()->page_update->reloadCount() > 0;
    }
}

// Emits the install signal on the same object that ReloadWaits() reads for that type, so the two
// switches must stay in step when a model is added.
void EmitInstall(HXHomeWindow& window, int type)
{
    switch (type) {
    case DEVICE_5240: emit window.upgradeViews().camera5240()->install(); break;
    case DEVICE_5238: emit window.upgradeViews().camera5238()->install(); break;
    case DEVICE_5244: emit window.upgradeViews().videoBar5244()->install(); break;
    default: emit window.form()->page_update->install(); break;
    }
}

} // namespace

// QObject has to stay the first base, because moc requires it. The fake cloud comes in through a
// private second base and lives as long as the test object.
class CameraFrameInstallTest : public QObject, private cameraframe::CloudFixture {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        hxtest::UMockdevBed probe;
        QVERIFY2(hxtest::UMockdevBed::underWrapper(), "needs umockdev-wrapper");
        StartCloud();
        // The timing is set once for the whole program, before a case builds its first window.
        LegacyUpgradeTiming timing;
        timing.reloadTickMs = 200;
        LegacyUpgradeTiming::Set(timing);
    }

    void aCameraInRecoveryWaitsInItsDialog_data();
    void aCameraInRecoveryWaitsInItsDialog();
};

void CameraFrameInstallTest::aCameraInRecoveryWaitsInItsDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<bool>("waits");
    QTest::newRow("5230, the maker's port") << 1 << 0x4B5D << true;
    QTest::newRow("5240, the maker's port") << 3 << 0x4B5D << true;
    QTest::newRow("5238, the maker's port") << 4 << 0x4B5D << true;
    QTest::newRow("5244, the maker's port") << 6 << 0x4B5D << true;
    QTest::newRow("5230, another vendor") << 1 << 0x1234 << false;
    QTest::newRow("5244, another vendor") << 6 << 0x1234 << false;
}

void CameraFrameInstallTest::aCameraInRecoveryWaitsInItsDialog()
{
    QFETCH(int, type);
    QFETCH(int, vendorId);
    QFETCH(bool, waits);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    multiDevInf::GetInstance()->setOnline(static_cast<enum_deviceInf>(type), true);
    multiDevInf::GetInstance()->setDeviceType(type);
    window.initUpgradeView(type);
    // The counter is static so that it goes on over the data rows: the six rows get 80 to 85, and
    // no row reuses the number of an earlier port.
    static int base = 80;
    hxtest::SerialOtaBed port(base++, {{vendorId, 0x0019, "RECOVERY-SN9"}});
    // Both spies are in place before the install is emitted, since a signal sent during the emit
    // would otherwise be missed.
    QSignalSpy switches(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_switchToRecoveryMode);
    QSignalSpy notInRecovery(window.windowSignals(), &MainWindowSignals::sigNotInRecovery);
    EmitInstall(window, type);
    if (waits)
        QTRY_VERIFY(ReloadWaits(window, type));
    else
        QVERIFY(!ReloadWaits(window, type));
    // A waiting dialog asks for no switch, and a foreign port leads to exactly one. Neither path
    // may report the camera as not in recovery.
    QCOMPARE(switches.size(), waits ? 0 : 1);
    QVERIFY(notInRecovery.isEmpty());
}

HX_QTEST_MAIN(CameraFrameInstallTest)
#include "CameraFrameInstallTest.moc"
