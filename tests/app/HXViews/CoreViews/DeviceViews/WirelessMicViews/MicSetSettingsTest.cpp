// The microphone set's receiver and transmitter settings over the emulated units: read once,
// each change sent, a refusal put back with the setup-failed warning, the Lightning rule, the
// clock sync, the peer firmware check, the storage figure, and a device that answers late.

#include "MicSetRig.h"

#include "../../../../Controls/MessageBoxAnswerer.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXComboBox.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/HXSliderNoMouseEvent.h"
#include "Controls/HXSliderNoWheelEvent.h"
#include "Controls/HXToastControl.h"
#include "Controls/HXToolButton.h"
#include "Controls/HXVerticalSlider.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TxSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxContentView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxSettingView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxContentView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxSettingView.h"
#include "WebApi/HXEventTrackType.h"

#include <hxtest/QtTestMain.h>
#include <hxtest/TempDir.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace mictest;
using Mic = HXDeviceInterface5126;

namespace {

const QString kSetupFailed = "Setup failed. Please try again or restart the device.";

// The texts of the toasts shown since the last call.
// The texts of the toasts shown since the last ForgetToasts (a toast lives 2000 ms).
QStringList ShownToasts()
{
    QStringList texts;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* toast = dynamic_cast<HXToastControl*>(widget))
            if (!toast->property("counted").toBool())
                texts << toast->TextLabel()->text();
    return texts;
}

void ForgetToasts()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* toast = dynamic_cast<HXToastControl*>(widget))
            toast->setProperty("counted", true);
}

QString IconOf(QLabel* label)
{
    return label->property("iconPath").toString().section('/', -1);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class MicSetSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MicSetRig> set;

    WirelessMic5126RxSettingView* RxSettings() { return set->receiver->SettingsPage(); }
    TxSettingPage* TxSettings(int index = 0) { return set->transmitter[index]->SettingsView()->SettingPage(); }

    bool PlugAndLoad()
    {
        if (!set->Plug())
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!(RxSettings()->IsLoaded() && TxSettings(0)->IsLoaded()) && timer.elapsed() < kWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return RxSettings()->IsLoaded() && TxSettings(0)->IsLoaded();
    }

    // Waits until the page's calls have all run and their replies arrived.
    static bool Settle(DeviceCommandQueue* commands)
    {
        QElapsedTimer timer;
        timer.start();
        // A reply may queue the next call: idle counts once the replies delivered leave it idle.
        while (timer.elapsed() < kWaitMs) {
            if (commands->IsIdle()) {
                QCoreApplication::processEvents();
                if (commands->IsIdle())
                    return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        TxSettingPage::SetStorageRetryMs(5);
    }

    void init()
    {
        set = std::make_unique<MicSetRig>();
        ChangeState(set->Unit(0), [](hxemu::Mic5126State& s) {
            s.noiseMode = 1;
            s.safeMode = 1;
            s.soundMode = 1;
            s.offTime = 120;
            s.language = 5;
            s.lighting = 0;
            s.noiseData[1] = {0xFA, 0, 3, 0, 6, 2};
            s.version = "015019009";
        });
    }

    void cleanup()
    {
        ForgetToasts();
        set.reset();
    }

    void receiverShowsWhatItReadsOnce()
    {
        QVERIFY(PlugAndLoad());
        auto* page = RxSettings();
        QVERIFY(page->findChild<HXToolButton*>("homeBtn")->IsChecked());
        QVERIFY(page->findChild<CheckBoxSettingItem*>("SafeModeItem")->IsChecked());
        QCOMPARE(page->findChild<ToggleButtonGroupSettingItem*>("SoundModeItem")->CheckedId(), 1);
        // 120 s is none of the five choices.
        QCOMPARE(page->findChild<ToggleButtonGroupSettingItem*>("ScreenHighlightItem")->CheckedId(), -1);
        QCOMPARE(page->findChild<HXIconComboBox*>("LanguageCombo")->currentIndex(), 5);
        QList<int> bands;
        for (auto* slider : page->findChildren<HXVerticalSlider*>("eqSettingSlider"))
            bands << slider->Value();
        QCOMPARE(bands, (QList<int>{-6, 0, 3, 0, 6}));
        QCOMPARE(page->findChild<HXIconComboBox*>("LowCutCombo")->currentIndex(), 2);
        QVERIFY(page->findChild<HXButton*>("resetEqBtn")->isVisibleTo(page));
        // The content icons follow the readings.
        auto* content = set->receiver->ContentPage();
        QTRY_COMPARE(IconOf(content->NoiseIcon()), QString("home.svg"));
        QCOMPARE(IconOf(content->SoundIcon()), QString("mono.svg"));
        // Read once: nothing was set.
        QCOMPARE(set->Unit(0).state().lastSetCmd, uint16_t(0));
    }

    void iconsOfUnknownModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("noise");
        QTest::addColumn<QString>("sound");
        QTest::newRow("0") << 0 << "nature.svg" << "stereo.svg";
        QTest::newRow("1") << 1 << "home.svg" << "mono.svg";
        QTest::newRow("2") << 2 << "outdoor.svg" << "stereo.svg";
        QTest::newRow("5") << 5 << "nature.svg" << "stereo.svg";
    }

    void iconsOfUnknownModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, noise);
        QFETCH(QString, sound);
        QCOMPARE(WirelessMic5126RxContentView::NoiseIconName(mode), noise);
        QCOMPARE(WirelessMic5126RxContentView::SoundIconName(mode), sound);
    }

    void receiverSendsEachChange()
    {
        QVERIFY(PlugAndLoad());
        auto* page = RxSettings();
        auto* content = set->receiver->ContentPage();
        QSignalSpy noise(page, &WirelessMic5126RxSettingView::noiseModeChanged);

        page->findChild<HXToolButton*>("outdoorBtn")->InnerButton()->click();
        QVERIFY(Settle(set->receiver->Commands()));
        QCOMPARE(set->Unit(0).state().noiseMode, uint8_t(2));
        QCOMPARE(noise.count(), 1);
        QCOMPARE(IconOf(content->NoiseIcon()), QString("outdoor.svg"));
        // The equaliser of the new mode is read.
        QList<int> bands;
        for (auto* slider : page->findChildren<HXVerticalSlider*>("eqSettingSlider"))
            bands << slider->Value();
        QCOMPARE(bands, (QList<int>{6, 5, 4, 3, 2}));

        // One band moved: all five values and the low cut of the checked mode go out.
        page->findChildren<HXVerticalSlider*>("eqSettingSlider")[1]->Slider()->setValue(-2);
        QVERIFY(Settle(set->receiver->Commands()));
        const auto data = set->Unit(0).state().noiseData[2];
        QCOMPARE(std::vector<uint8_t>(data.begin(), data.end()), (std::vector<uint8_t>{6, 0xFE, 4, 3, 2, 0}));

        // Reset: zeros, read back, the reset button hides.
        page->findChild<HXButton*>("resetEqBtn")->click();
        QVERIFY(Settle(set->receiver->Commands()));
        const auto reset = set->Unit(0).state().noiseData[2];
        QCOMPARE(std::vector<uint8_t>(reset.begin(), reset.end()), (std::vector<uint8_t>(6, 0)));
        QVERIFY(!page->findChild<HXButton*>("resetEqBtn")->isVisibleTo(page));

        auto* highlight = page->findChild<ToggleButtonGroupSettingItem*>("ScreenHighlightItem");
        const int expected[] = {15, 30, 60, 180, 0};
        for (int i = 0; i < 5; ++i) {
            highlight->Button(i)->click();
            QVERIFY(Settle(set->receiver->Commands()));
            QCOMPARE(int(set->Unit(0).state().offTime), expected[i]);
        }
        auto* language = page->findChild<HXIconComboBox*>("LanguageCombo");
        language->ComboBox()->setCurrentIndex(3);
        emit language->ComboBox()->activated(3);
        QVERIFY(Settle(set->receiver->Commands()));
        QCOMPARE(set->Unit(0).state().language, uint8_t(3));
    }

    void stereoTurnsSafeModeOffFirst()
    {
        QVERIFY(PlugAndLoad());
        auto* page = RxSettings();
        QSignalSpy sound(page, &WirelessMic5126RxSettingView::soundModeChanged);
        page->findChild<ToggleButtonGroupSettingItem*>("SoundModeItem")->Button(0)->click();
        QVERIFY(Settle(set->receiver->Commands()));
        QCOMPARE(set->Unit(0).state().soundMode, uint8_t(0));
        QCOMPARE(set->Unit(0).state().safeMode, uint8_t(0));
        QVERIFY(!page->findChild<CheckBoxSettingItem*>("SafeModeItem")->IsChecked());
        QTRY_COMPARE(sound.count(), 1);
        QCOMPARE(sound.at(0).at(0).value<uchar>(), uchar(0));
        QCOMPARE(IconOf(set->receiver->ContentPage()->SoundIcon()), QString("stereo.svg"));
        const auto tracked = set->tracked->Of(HXEventTrackType::APP_SOUND_CHANNEL_CLICK);
        QCOMPARE(int(tracked.size()), 1);
        QCOMPARE(tracked[0].value, QString("1"));
    }

    void refusedChangeIsPutBackWithAWarning_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("noise mode") << "noise";
        QTest::newRow("sound mode") << "sound";
        QTest::newRow("screen highlight") << "highlight";
        QTest::newRow("equaliser") << "band";
    }

    void refusedChangeIsPutBackWithAWarning()
    {
        QFETCH(QString, control);
        QVERIFY(PlugAndLoad());
        auto* page = RxSettings();
        kittest::MessageBoxAnswerer answerer({"OK"});
        QSignalSpy noise(page, &WirelessMic5126RxSettingView::noiseModeChanged);
        QSignalSpy sound(page, &WirelessMic5126RxSettingView::soundModeChanged);
        auto* highlight = page->findChild<ToggleButtonGroupSettingItem*>("ScreenHighlightItem");
        auto* band = page->findChildren<HXVerticalSlider*>("eqSettingSlider")[2];
        set->Unit(0).setFault(hxemu::Fault::BadStatus, true);
        if (control == "noise")
            page->findChild<HXToolButton*>("outdoorBtn")->InnerButton()->click();
        else if (control == "sound")
            page->findChild<ToggleButtonGroupSettingItem*>("SoundModeItem")->Button(0)->click();
        else if (control == "highlight")
            highlight->Button(1)->click();
        else
            band->Slider()->setValue(-4);
        QVERIFY(Settle(set->receiver->Commands()));
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QVERIFY(answerer.Texts()[0].contains(kSetupFailed));
        // Back to what the receiver accepted, without the control's signals.
        QVERIFY(page->findChild<HXToolButton*>("homeBtn")->IsChecked());
        QCOMPARE(page->findChild<ToggleButtonGroupSettingItem*>("SoundModeItem")->CheckedId(), 1);
        QCOMPARE(highlight->CheckedId(), -1);
        QCOMPARE(band->Value(), 3);
        QCOMPARE(noise.count(), 0);
        QCOMPARE(sound.count(), 0);
    }

    void lightningAllowsOnlyMono()
    {
        ChangeState(set->Unit(0), [](hxemu::Mic5126State& s) {
            s.lighting = 1;
            s.safeMode = 0;
        });
        QVERIFY(PlugAndLoad());
        auto* page = RxSettings();
        QVERIFY(page->LightningConnected());
        kittest::MessageBoxAnswerer answerer({"Got it", "Got it"});
        const uint16_t before = set->Unit(0).state().lastSetCmd;
        auto* safe = page->findChild<CheckBoxSettingItem*>("SafeModeItem");
        safe->Switch()->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QVERIFY(!safe->IsChecked());
        auto* sound = page->findChild<ToggleButtonGroupSettingItem*>("SoundModeItem");
        sound->Button(0)->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 2, kWaitMs);
        QVERIFY(answerer.Texts()[1].contains("Lightning"));
        QCOMPARE(sound->CheckedId(), 1);
        QVERIFY(Settle(set->receiver->Commands()));
        QCOMPARE(set->Unit(0).state().lastSetCmd, before);
        QCOMPARE(set->Unit(0).state().safeMode, uint8_t(0));
    }

    void lightningWatchSkipsAnUpdatingSet()
    {
        ChangeState(set->Unit(0), [](hxemu::Mic5126State& s) { s.soundMode = 0; s.safeMode = 0; });
        QVERIFY(PlugAndLoad());
        auto* page = RxSettings();
        kittest::MessageBoxAnswerer answerer({"Got it"});
        ChangeState(set->Unit(0), [](hxemu::Mic5126State& s) { s.lighting = 1; });
        // A transmitter updates: the watch asks nothing.
        set->Device(set->transmitter[1])->SetDeviceState(IHXDevice::Upgrading);
        page->LightningTimer()->setInterval(5);
        const int skipped = page->LightningChecksSkipped();
        QTRY_VERIFY_WITH_TIMEOUT(page->LightningChecksSkipped() >= skipped + 3, kWaitMs);
        QVERIFY(!page->LightningConnected());
        // Done updating: the Lightning connection is seen, Stereo gives way to Mono.
        set->Device(set->transmitter[1])->SetDeviceState(IHXDevice::Normal);
        QTRY_VERIFY_WITH_TIMEOUT(page->LightningConnected(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QCOMPARE(page->findChild<ToggleButtonGroupSettingItem*>("SoundModeItem")->CheckedId(), 1);
        page->LightningTimer()->stop();
        QVERIFY(Settle(set->receiver->Commands()));
        QCOMPARE(set->Unit(0).state().soundMode, uint8_t(0)); // the watch sends nothing
    }

    void clockSyncShowsItsToast_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << false << "Synchronize successfully";
        QTest::newRow("refused") << true << "Synchronize fail";
    }

    void clockSyncShowsItsToast()
    {
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        QVERIFY(PlugAndLoad());
        QVERIFY(Settle(set->receiver->Commands()));
        ForgetToasts();
        if (refused)
            set->Unit(0).setFault(hxemu::Fault::BadStatus, true);
        RxSettings()->findChild<HXButton*>("sychTimeBtn")->click();
        QVERIFY(Settle(set->receiver->Commands()));
        QTRY_COMPARE(ShownToasts(), QStringList{toast});
        ForgetToasts();
    }

    void restoreBarHiddenOnlyForOneVersion_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<bool>("visible");
        QTest::newRow("15.19.20") << "015019020" << false;
        QTest::newRow("15.19.2") << "015019002" << true;
        QTest::newRow("15.19.9") << "015019009" << true;
    }

    void restoreBarHiddenOnlyForOneVersion()
    {
        QFETCH(QString, wire);
        QFETCH(bool, visible);
        for (int unit = 0; unit < 3; ++unit)
            ChangeState(set->Unit(unit), [&](hxemu::Mic5126State& s) { s.version = wire.toStdString(); });
        QVERIFY(set->Plug());
        QCOMPARE(set->receiver->FirmwarePage()->IsRestoreBarVisible(), visible);
        QCOMPARE(set->transmitter[0]->FirmwarePage()->IsRestoreBarVisible(), visible);
    }

    void newFirmwareSendsTheUserToTheUnitBehind_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("transmitters");
        QTest::addColumn<int>("behind"); // 0 receiver, 1 a transmitter, -1 none
        // Compared as numbers: 15.19.9 is below 15.19.20.
        QTest::newRow("receiver behind") << "015019009" << "015019020" << 0;
        QTest::newRow("transmitter behind") << "015019020" << "015019009" << 1;
        QTest::newRow("all equal") << "015019020" << "015019020" << -1;
    }

    void newFirmwareSendsTheUserToTheUnitBehind()
    {
        QFETCH(QString, receiver);
        QFETCH(QString, transmitters);
        QFETCH(int, behind);
        ChangeState(set->Unit(0), [&](hxemu::Mic5126State& s) { s.version = receiver.toStdString(); });
        for (int unit = 1; unit < 3; ++unit)
            ChangeState(set->Unit(unit), [&](hxemu::Mic5126State& s) { s.version = transmitters.toStdString(); });
        QVERIFY(set->Plug());
        QTRY_COMPARE_WITH_TIMEOUT(int(set->Device(set->receiver)->PeerDevice().size()), 2, kWaitMs);
        set->receiver->SetVersionCheckDelayMs(0);
        std::vector<std::shared_ptr<IHXDevice>> shown;
        connect(set->receiver.get(), &IHXDeviceView::showDeviceUpdateView, this,
                [&shown](std::shared_ptr<IHXDevice> unit) { shown.push_back(unit); });
        emit set->receiver->FirmwarePage()->NewFirmwareVersionFound("15.20.0", "", false);
        QTRY_COMPARE_WITH_TIMEOUT(set->receiver->PeerChecks(), 1, kWaitMs);
        if (behind < 0) {
            QCOMPARE(int(shown.size()), 0);
            return;
        }
        QCOMPARE(int(shown.size()), 1);
        const auto unit = std::dynamic_pointer_cast<WirelessMicDevice5126>(shown[0]);
        QVERIFY(unit);
        QCOMPARE(unit->GetSubDeviceType() == 0 ? 0 : 1, behind);
    }

    void transmitterSendsEveryGainAndReportsTheRelease()
    {
        QVERIFY(PlugAndLoad());
        auto* page = TxSettings();
        auto* slider = page->findChild<HXSliderNoMouseEvent*>("GainSlider");
        // The emulator's -10 dB: the slider rounds toward zero, the label keeps the exact gain.
        QCOMPARE(slider->value(), -3);
        QCOMPARE(page->findChild<QLabel*>("contentStr")->text(), QString("-10dB"));
        set->Unit(1).clearRequests();
        slider->setSliderDown(true);
        for (int value : {-2, -1, 0, 1})
            slider->setValue(value);
        slider->setSliderDown(false);
        QVERIFY(Settle(set->transmitter[0]->Commands()));
        std::vector<int> gains;
        for (const auto& request : set->Unit(1).requests())
            if (!request.payload.empty() && request.cmd == set->Unit(1).state().lastSetCmd)
                gains.push_back(int(int8_t(request.payload.back())));
        QCOMPARE(gains, (std::vector<int>{-6, -3, 0, 3}));
        QCOMPARE(int8_t(set->Unit(1).state().micGain), int8_t(3));
        // Only the release is reported.
        const auto released = set->tracked->Of(HXEventTrackType::APP_TONE_UP_VALUE);
        QCOMPARE(int(released.size()), 1);
        QCOMPARE(released[0].operation, 1);
        QCOMPARE(released[0].value, QString("3"));
    }

    void refusedGainWarnsOnceAtRelease()
    {
        QVERIFY(PlugAndLoad());
        auto* page = TxSettings();
        auto* slider = page->findChild<HXSliderNoMouseEvent*>("GainSlider");
        kittest::MessageBoxAnswerer answerer({"OK", "OK"});
        set->Unit(1).setFault(hxemu::Fault::BadStatus, true);
        slider->setSliderDown(true);
        slider->setValue(-1);
        slider->setValue(2);
        QVERIFY(Settle(set->transmitter[0]->Commands()));
        QCOMPARE(answerer.Texts().size(), 0); // not while held
        slider->setSliderDown(false);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts().size(), 1, kWaitMs);
        QCOMPARE(slider->value(), -3);
        QCOMPARE(page->findChild<QLabel*>("contentStr")->text(), QString("-10dB"));
        QTest::qWait(0);
        QCOMPARE(answerer.Texts().size(), 1);
    }

    void transmitterMuteAndButtonFunction()
    {
        QVERIFY(PlugAndLoad());
        auto* page = TxSettings();
        QSignalSpy mic(page, &TxSettingPage::micStateChanged);
        page->findChild<CheckBoxSettingItem*>("MuteItem")->Switch()->click();
        auto* function = page->findChild<ToggleButtonGroupSettingItem*>("FunctionButtonItem");
        function->Button(2)->click();
        QVERIFY(Settle(set->transmitter[0]->Commands()));
        QCOMPARE(set->Unit(1).state().micState, uint8_t(0));
        QCOMPARE(mic.count(), 1);
        QCOMPARE(set->Unit(1).state().buttonFunction, uint8_t(2));
        QVERIFY(function->Detail().startsWith("To prevent accidental touch"));
        QCOMPARE(set->transmitter[0]->ContentPage()->MicIcon()->property("micState").toInt(), 0);
        const auto muted = set->tracked->Of(HXEventTrackType::APP_SETTING_SLIENCE_SWITCH);
        QCOMPARE(int(muted.size()), 1);
        QCOMPARE(muted[0].value, QString("1"));
    }

    void storageFigures_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<int>("percent");
        QTest::addColumn<qint64>("usedMinutes");
        QTest::newRow("1 GB free") << qint64(1000000000) << 74 << qint64(336);
        QTest::newRow("1 MiB free") << qint64(1048576) << 100 << qint64(452);
        QTest::newRow("nothing free") << qint64(0) << 100 << qint64(452);
        QTest::newRow("just above 1 MiB") << qint64(1048577) << 99 << qint64(452);
        // A volume larger than the transmitter's storage: never negative.
        QTest::newRow("larger volume") << qint64(8000000000LL) << 0 << qint64(0);
    }

    void storageFigures()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(int, percent);
        QFETCH(qint64, usedMinutes);
        const auto figure = TxSettingPage::FigureForFree(freeBytes);
        QCOMPARE(figure.percent, percent);
        QCOMPARE(figure.usedMinutes, usedMinutes);
        QCOMPARE(figure.totalMinutes, qint64(452));
    }

    void storageRowShowsTheMountedDrive()
    {
        QVERIFY(PlugAndLoad());
        hxtest::TempDir drive;
        auto* page = TxSettings();
        // No drive yet: the storage is unknown, not a drive of no capacity.
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsStorageTaskRunning(), kWaitMs);
        QCOMPARE(page->StorageMinutesText(), QString("-- / -- Mins"));
        QCOMPARE(page->StoragePercentText(), QString("--"));
        QVERIFY(set->MountDrive(1, drive.path()));
        MicSetPageSupport::SetFreeSpaceProbe([](const QString&) { return qint64(1000000000); });
        page->onRefreshStorageUI();
        QTRY_COMPARE_WITH_TIMEOUT(page->StorageMinutesText(), QString("336 / 452 Mins"), kWaitMs);
        QCOMPARE(page->StoragePercentText(), QString("74%"));
        MicSetPageSupport::SetFreeSpaceProbe([](const QString&) { return qint64(4096); });
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsStorageTaskRunning(), kWaitMs);
        page->onRefreshStorageUI();
        QTRY_COMPARE_WITH_TIMEOUT(page->StorageMinutesText(), QString("452 / 452 Mins"), kWaitMs);
        QCOMPARE(page->StoragePercentText(), QString("100%"));
        // A volume that cannot be read is unknown again, not full.
        MicSetPageSupport::SetFreeSpaceProbe([](const QString&) { return qint64(-1); });
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsStorageTaskRunning(), kWaitMs);
        page->onRefreshStorageUI();
        QTRY_COMPARE_WITH_TIMEOUT(page->StorageMinutesText(), QString("-- / -- Mins"), kWaitMs);
        QCOMPARE(page->StoragePercentText(), QString("--"));
        MicSetPageSupport::SetFreeSpaceProbe({});
    }

    void lateAnswerKeepsTheWindowPaintingAndQueuesTheNextChange()
    {
        QVERIFY(PlugAndLoad());
        auto* page = RxSettings();
        set->receiver->resize(1200, 800);
        set->receiver->show();
        QVERIFY(QTest::qWaitForWindowExposed(set->receiver.get()));
        PaintCounter counter(page);
        kittest::MessageBoxAnswerer answerer({"OK"});
        set->Unit(0).setAnswerDelay(std::chrono::milliseconds(900));
        const size_t before = set->Unit(0).requestCount();
        page->findChild<HXToolButton*>("outdoorBtn")->InnerButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(set->Unit(0).requestCount() > before, kWaitMs);
        // The receiver holds its answer; the window goes on painting and takes the next change.
        page->update();
        QTRY_VERIFY(counter.paints > 0);
        auto* language = page->findChild<HXIconComboBox*>("LanguageCombo");
        language->ComboBox()->setCurrentIndex(6);
        emit language->ComboBox()->activated(6);
        QVERIFY(set->receiver->Commands()->Pending() >= 1);
        set->Unit(0).setAnswerDelay(std::chrono::milliseconds(0));
        set->Unit(0).releaseAnswers();
        QVERIFY(Settle(set->receiver->Commands()));
        QTRY_COMPARE_WITH_TIMEOUT(set->Unit(0).state().language, uint8_t(6), kWaitMs);
        set->receiver->hide();
    }
};

HX_QTEST_MAIN(MicSetSettingsTest)
#include "MicSetSettingsTest.moc"
