// The device shell with a 6150 behind the emulated dongle builds this page for it: the real view
// manager and factory over the real device manager, dongle and headset objects.
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150ContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150SettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/HeadphoneSettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/SettingContainerView.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/CheckBoxSettingItem.h"
#include "ViewManagerRig.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/HXDeviceType.h>

#include <hxemu/Headset6150Emulator.h>

#include <QCheckBox>
#include <QThreadPool>
#include <QtTest>

using shelltest::kWaitMs;

// The path under test runs from a plugged dongle, through the page the shell builds, to a register
// in the emulated headset. One setting is followed both ways: its stored value has to appear in
// the page, and a click in the page has to change the stored value.
class Headphone6150ShellTest : public QObject {
    Q_OBJECT
private slots:
    void theShellShowsThePageAndItsSettingsReachTheHeadset();
};

void Headphone6150ShellTest::theShellShowsThePageAndItsSettingsReachTheHeadset()
{
    // Set before the rig starts, so the flag is in place by the time the page is built.
    AppConfig::SetDontShowA6150BeginnerGuidview(true);
    auto rig = std::make_unique<shelltest::ViewManagerRig>();
    rig->Start();
    QVERIFY(rig->PlugDongle());
    auto headset = std::make_shared<hxemu::Headset6150Emulator>();
    headset->SetIdentity("2.05", "E33-SERIAL-0042", {1, 2, 3, 4, 5, 6});
    // Starts at 1, so the checked row below shows that the value was read, and the click is a real
    // change to 0.
    headset->SetSetting(0x199, 1);
    rig->bed->ConnectBluetooth("Parleo E33", headset);
    std::shared_ptr<IHXDeviceView> view = rig->WaitForView(HXDeviceType::Headset6150);
    QVERIFY(view);
    auto* page = qobject_cast<Headphone6150View*>(view.get());
    QVERIFY(page);
    QVERIFY(page->Content());
    QVERIFY(page->Firmware());
    SettingContainerView* container = page->Settings()->Container();
    // The headset's values arrive asynchronously, so no row is looked at until they have been
    // applied.
    QTRY_VERIFY_WITH_TIMEOUT(container->IsInfoApplied(), kWaitMs);
    CheckBoxSettingItem* sidetone = container->DeviceSettings()->SidetoneRow();
    QVERIFY(sidetone->IsChecked());
    page->resize(1000, 700);
    page->show();
    QTest::mouseClick(sidetone->Switch(), Qt::LeftButton, {}, sidetone->Switch()->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(headset->Setting(0x199), uint8_t(0), kWaitMs);
    QVERIFY(!sidetone->IsChecked());
    page->hide();
    // Drops the test's reference to the view before its device goes away. The thread pool is
    // drained last, so that no background task runs on after the test.
    view.reset();
    rig->bed->DisconnectBluetooth();
    rig->Stop();
    QThreadPool::globalInstance()->waitForDone();
}

HX_QTEST_MAIN(Headphone6150ShellTest)
#include "Headphone6150ShellTest.moc"
