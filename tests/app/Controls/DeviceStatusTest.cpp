// The device pages' status widgets: battery levels and charging, the microphone, a partner row's
// visibility rules and title icon, the equaliser tile's caption, a recording's states and the
// helper buttons with their highlight.

#include "Controls/AudioItemControl.h"
#include "Controls/DeviceHelperButtonBox.h"
#include "Controls/DeviceStateSettingItem.h"
#include "Controls/EqualizerRadioButton.h"
#include "Controls/HXBatteryControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXMicrophoneControl.h"
#include "Controls/HXNotifyButton.h"
#include "Controls/IconLabel.h"
#include "Controls/IconPixmap.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Both folders end in a slash because file names are appended to them directly.
const QString kHeadsetFolder = ":/Images/Images/Dongle6150/icons/Battery/";
const QString kMicSetFolder = ":/Images/Images/Common/Icons/";
const char* const kBluetoothOff = ":/Images/Images/Headphone/Icons/BluetoothIcons/disable.svg";
const char* const kBluetoothOn = ":/Images/Images/Headphone/Icons/BluetoothIcons/enable.svg";

// Comparing images also compares their pixel formats, so both sides are brought to one format
// first.
QImage Argb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The label shows the picture loaded at twice its size, in a label of half the pixmap's size.
bool ShowsAtHalf(const QLabel& label, const QString& path)
{
    const QPixmap expected = LoadIconPixmapScaled(path, 2.0f);
    const QPixmap shown = label.pixmap(Qt::ReturnByValue);
    // The null check matters: without it, a missing picture would equal an empty label and the
    // test would pass. Half size means that a 48 by 48 pixmap belongs in a 24 by 24 label.
    return !expected.isNull() && Argb(shown) == Argb(expected) && label.size() == expected.size() / 2;
}

// Takes the horizontal middle but stays 4 px below the top edge, so it reads the background near
// the top. A widget 436 px wide is sampled at (218, 4).
QColor Middle(QWidget* widget)
{
    return kittest::PixelAt(widget, QPoint(widget->width() / 2, 4));
}

} // namespace

class DeviceStatusTest : public QObject {
    Q_OBJECT
private slots:
    void batteryLevels_data();
    void batteryLevels();
    void chargingOnlyForStatusOne_data();
    void chargingOnlyForStatusOne();
    void aMissingPictureCollapsesTheBattery();
    void theMicrophoneStartsClosed();
    void partnerRowVisibility_data();
    void partnerRowVisibility();
    void thePartnerRowsSignalsAndTitleIcon();
    void theEqualizerTileCaption();
    void aRecordingsStates();
    void aRecordingsLookFollowsItsState();
    void helperButtonsAndPlaceholders();
    void theHighlightAndItsRemoval();
};

void DeviceStatusTest::batteryLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("shown");
    // The battery is built with a maximum of 5, so 7 is limited to 5, and the next row's -3 is
    // raised to 0.
    QTest::newRow("above the maximum") << 7 << kHeadsetFolder << 5;
    QTest::newRow("below zero") << -3 << kHeadsetFolder << 0;
    QTest::newRow("in range") << 3 << kHeadsetFolder << 3;
    QTest::newRow("microphone set folder") << 9 << kMicSetFolder << 5;
    // The lowest row here is 1 because this folder has no picture for level 0; another test covers
    // that case.
    QTest::newRow("microphone set, lowest") << 1 << kMicSetFolder << 1;
}

void DeviceStatusTest::batteryLevels()
{
    QFETCH(int, level);
    QFETCH(QString, folder);
    QFETCH(int, shown);
    HXBatteryControl battery(nullptr, 5);
    battery.SetBattery(level, folder);
    // The level reported is the limited one, not the one passed in, and it also names the picture
    // file.
    QCOMPARE(battery.Level(), shown);
    QVERIFY(ShowsAtHalf(battery, folder + QString("battery_%1.svg").arg(shown)));
    // The one-argument slot takes the headset folder.
    battery.SetBattery(level);
    QVERIFY(ShowsAtHalf(battery, kHeadsetFolder + QString("battery_%1.svg").arg(shown)));
}

void DeviceStatusTest::chargingOnlyForStatusOne_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("charging");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    // With the -1 row, this shows that charging means exactly 1; a test for any non-zero value
    // would fail here.
    QTest::newRow("2") << 2 << false;
    QTest::newRow("-1") << -1 << false;
}

void DeviceStatusTest::chargingOnlyForStatusOne()
{
    QFETCH(int, status);
    QFETCH(bool, charging);
    HXBatteryControl battery(nullptr, 5);
    // Setting the level from the other folder first lets the next check show that a status change
    // redraws from the headset folder, even when the status isn't charging.
    battery.SetBattery(2, kMicSetFolder);
    battery.SetChargeStatus(status);
    QCOMPARE(battery.IsCharging(), charging);
    const QString chargingPicture = kHeadsetFolder + "charging.svg";
    QVERIFY(ShowsAtHalf(battery, charging ? chargingPicture : kHeadsetFolder + "battery_2.svg"));
    // While charging any folder shows the headset's charging picture; the level is kept.
    battery.SetBattery(4, kMicSetFolder);
    QVERIFY(ShowsAtHalf(battery, charging ? chargingPicture : kMicSetFolder + "battery_4.svg"));
    // The level set while charging reappears here as 4. The picture comes from the headset folder,
    // although the last SetBattery call named the microphone set's folder.
    battery.SetChargeStatus(0);
    QVERIFY(ShowsAtHalf(battery, kHeadsetFolder + "battery_4.svg"));
}

void DeviceStatusTest::aMissingPictureCollapsesTheBattery()
{
    // The microphone set's folder has no level 0.
    HXBatteryControl battery(nullptr, 5);
    // A valid picture comes first, so the empty size below is a real collapse and not just the
    // label's initial state.
    battery.SetBattery(3, kMicSetFolder);
    battery.SetBattery(0, kMicSetFolder);
    QCOMPARE(battery.size(), QSize(0, 0));
    QVERIFY(battery.pixmap(Qt::ReturnByValue).isNull());
}

void DeviceStatusTest::theMicrophoneStartsClosed()
{
    const QString open = ":/Images/Images/Dongle6150/icons/micopen.svg";
    const QString closed = ":/Images/Images/Dongle6150/icons/micclose.svg";
    HXMicrophoneControl microphone;
    // Checked before any setter is called, so the constructor itself must load the closed picture.
    QVERIFY(ShowsAtHalf(microphone, closed));
    microphone.SetState(true);
    QVERIFY(ShowsAtHalf(microphone, open));
    QVERIFY(!microphone.IsMuted());
    microphone.SetState(false);
    QVERIFY(ShowsAtHalf(microphone, closed));
    // The two setters have opposite senses: SetMute(false) opens the microphone just as
    // SetState(true) does.
    microphone.SetMute(false);
    QVERIFY(ShowsAtHalf(microphone, open));
}

void DeviceStatusTest::partnerRowVisibility_data()
{
    // The rows cover the eight combinations of the three inputs. The switch shows when the row is
    // allowed and not being edited, the remove button when it is edited and not connected, and the
    // mark when it is edited and connected.
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("switchShown");
    QTest::addColumn<bool>("removeShown");
    QTest::addColumn<bool>("markShown");
    QTest::newRow("plain, off") << false << false << true << true << false << false;
    QTest::newRow("plain, on") << false << true << true << true << false << false;
    QTest::newRow("plain, off, disallowed") << false << false << false << false << false << false;
    QTest::newRow("plain, on, disallowed") << false << true << false << false << false << false;
    QTest::newRow("editing, off") << true << false << true << false << true << false;
    QTest::newRow("editing, on") << true << true << true << false << false << true;
    // Disallowing hides the switch but not the remove button, although the setter it goes through
    // is named after the close button.
    QTest::newRow("editing, off, disallowed") << true << false << false << false << true << false;
    QTest::newRow("editing, on, disallowed") << true << true << false << false << false << true;
}

void DeviceStatusTest::partnerRowVisibility()
{
    QFETCH(bool, editing);
    QFETCH(bool, connected);
    QFETCH(bool, allowed);
    QFETCH(bool, switchShown);
    QFETCH(bool, removeShown);
    QFETCH(bool, markShown);
    // Every order of the three setters ends in the same state.
    const QList<QList<int>> orders{{0, 1, 2}, {2, 1, 0}, {1, 0, 2}};
    for (const QList<int>& order : orders) {
        DeviceStateSettingItem row;
        // A child of a hidden parent is never visible, so the row must be shown before isVisible
        // means anything.
        row.show();
        // Start from the opposite state so that every setter has something to undo.
        row.SetState(!editing);
        row.SetConnected(!connected);
        row.SetCloseButtonEnabled(!allowed);
        for (int step : order) {
            if (step == 0)
                row.SetState(editing);
            else if (step == 1)
                row.SetConnected(connected);
            else
                row.SetCloseButtonEnabled(allowed);
        }
        QCOMPARE(row.Switch()->isVisible(), switchShown);
        QCOMPARE(row.CloseButton()->isVisible(), removeShown);
        QCOMPARE(row.StateLabel()->isVisible(), markShown);
    }
}

void DeviceStatusTest::thePartnerRowsSignalsAndTitleIcon()
{
    QWidget window;
    auto* row = new DeviceStateSettingItem(&window);
    row->SetTitle("Phone");
    row->resize(500, 70);
    window.show();
    // The icon is loaded at twice its size, so a 24 by 24 label stands for a 48 by 48 pixmap.
    QCOMPARE(row->TitleIcon()->size(), QSize(24, 24));
    QVERIFY(Argb(row->TitleIcon()->pixmap(Qt::ReturnByValue)) == Argb(LoadIconPixmapScaled(kBluetoothOff, 2.0f)));
    QCOMPARE(row->StateLabel()->Text(), QString("Connected_6154"));

    QSignalSpy clicked(row, &DeviceStateSettingItem::Clicked);
    QSignalSpy toggled(row, &DeviceStateSettingItem::Toggled);
    QSignalSpy removed(row, &DeviceStateSettingItem::CloseButtonClicked);
    // Toggled comes before the icon changes.
    QList<bool> iconWasOnWhenToggled;
    const QImage onIcon = Argb(LoadIconPixmapScaled(kBluetoothOn, 2.0f));
    // Records how the icon looks at the moment of the signal, which a spy can't do because it is
    // read afterwards.
    connect(row, &DeviceStateSettingItem::Toggled, row, [&] {
        iconWasOnWhenToggled << (Argb(row->TitleIcon()->pixmap(Qt::ReturnByValue)) == onIcon);
    });

    row->SetConnected(true);
    // A change made by code emits Toggled but not Clicked, which is kept for the user.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(Argb(row->TitleIcon()->pixmap(Qt::ReturnByValue)), onIcon);
    // Setting the value it already has must emit nothing, so the count stays at 1.
    row->SetConnected(true);
    QCOMPARE(toggled.count(), 1);

    QTest::mouseClick(row->Switch(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The argument is the new state: the switch was on, so the click reports false. The same click
    // also emits Toggled, which brings that count to 2.
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
    QCOMPARE(toggled.count(), 2);
    QVERIFY(Argb(row->TitleIcon()->pixmap(Qt::ReturnByValue)) != onIcon);
    // Each signal sees the icon from before its change: still off when switching on, still on when
    // switching off.
    QCOMPARE(iconWasOnWhenToggled, (QList<bool>{false, true}));

    // The click above left the row unconnected, so editing shows its close button; a connected row
    // would show the mark instead.
    row->SetState(true);
    QTest::mouseClick(row->CloseButton(), Qt::LeftButton);
    QCOMPARE(removed.count(), 1);
    row->SetLineVisible(false);
    QVERIFY(!row->LineLabel()->isVisible());
}

void DeviceStatusTest::theEqualizerTileCaption()
{
    EqualizerRadioButton tile;
    // The fixed width makes the caption's position predictable: QRect::right() is the last pixel
    // inside, so 129 - 35 - 1 gives 93.
    tile.setFixedSize(129, 64);
    tile.SetText("Voice and podcasts");
    tile.show();
    // The caption is held by a child label that can wrap. The button's own text stays empty so
    // that it isn't drawn a second time.
    QCOMPARE(tile.text(), QString());
    QCOMPARE(tile.Caption()->text(), QString("Voice and podcasts"));
    QVERIFY(tile.Caption()->wordWrap());
    QCOMPARE(tile.cursor().shape(), Qt::PointingHandCursor);
    // The caption leaves 35 px at the right for the check mark; a click anywhere checks the tile.
    QCOMPARE(tile.Caption()->geometry().right(), 129 - 35 - 1);
    // The click is aimed at the label, so it must get through to the tile beneath it.
    QTest::mouseClick(tile.Caption(), Qt::LeftButton);
    QVERIFY(tile.isChecked());
}

void DeviceStatusTest::aRecordingsStates()
{
    AudioItemControl item("Tx1_Rec_0007.WAV", "2024-05-01 09:30", "00:12:05");
    item.show();
    QCOMPARE(item.Title(), QString("Tx1_Rec_0007.WAV"));
    QCOMPARE(item.DateTimeLabel()->text(), QString("2024-05-01 09:30"));
    QCOMPARE(item.DurationLabel()->text(), QString("00:12:05"));
    QCOMPARE(item.size(), QSize(436, 85));
    QCOMPARE(item.State(), QString("Normal"));
    QSignalSpy clicked(&item, &AudioItemControl::clicked);

    // Enter and leave are simulated, so the result doesn't depend on where the real pointer is.
    kittest::Enter(&item);
    QCOMPARE(item.State(), QString("Hover"));
    QCOMPARE(item.cursor().shape(), Qt::PointingHandCursor);
    kittest::Leave(&item);
    QCOMPARE(item.State(), QString("Normal"));
    QCOMPARE(item.cursor().shape(), Qt::ArrowCursor);

    QTest::mousePress(&item, Qt::LeftButton);
    QCOMPARE(item.State(), QString("Pressed"));
    QTest::mouseRelease(&item, Qt::LeftButton);
    QTest::mousePress(&item, Qt::LeftButton);
    // Two presses and one release have happened by now, so a count of 2 shows that the signal
    // comes with the press and that an already pressed item still sends it.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toString(), QString("Tx1_Rec_0007.WAV"));
    // A pressed item ignores enter and leave until its owner releases it.
    kittest::Leave(&item);
    kittest::Enter(&item);
    QCOMPARE(item.State(), QString("Pressed"));
    // Releasing goes back to Normal although the last event was an enter. The item doesn't look
    // for the pointer again; it takes a new enter to reach Hover.
    item.SetPressed(false);
    QCOMPARE(item.State(), QString("Normal"));
    kittest::Enter(&item);
    QCOMPARE(item.State(), QString("Hover"));
    // Code can press the item directly from Hover, with no mouse event.
    item.SetPressed(true);
    QCOMPARE(item.State(), QString("Pressed"));
}

void DeviceStatusTest::aRecordingsLookFollowsItsState()
{
    // The colours come from the application's style sheet, so the item needs a host that carries
    // it.
    controlstest::StyledHost host;
    auto* item = new AudioItemControl("Tx1_Rec_0001.WAV", "2024-05-01 09:30", "00:00:42", &host.window);
    item->move(20, 20);
    QVERIFY(host.Show());
    QCOMPARE(Middle(item), QColor(0x33, 0x33, 0x33));
    kittest::Enter(item);
    // The state text alone isn't enough: the style must be applied again on each change, or the
    // old colour would stay.
    QCOMPARE(Middle(item), QColor(0x55, 0x55, 0x55));
    QTest::mousePress(item, Qt::LeftButton);
    QCOMPARE(Middle(item), QColor(0x66, 0x66, 0x66));
    // The colour drops from pressed straight to normal, 0x33, and not to the hover colour 0x55,
    // although the pointer was never simulated as leaving.
    item->SetPressed(false);
    QCOMPARE(Middle(item), QColor(0x33, 0x33, 0x33));
}

void DeviceStatusTest::helperButtonsAndPlaceholders()
{
    DeviceHelperButtonBox box;
    box.resize(500, 55);
    box.show();
    QCOMPARE(box.UpgradeButton()->Text(), QString("Firmware Info"));
    QCOMPARE(box.UserManualButton()->Text(), QString("User Manual"));
    QVERIFY(box.UpgradeButton()->isVisible() && box.UserManualButton()->isVisible());
    // Each placeholder is visible exactly when its button is hidden.
    QVERIFY(!box.UpgradePlaceholder()->isVisible() && !box.UserManualPlaceholder()->isVisible());
    box.SetUpgradeButtonVisible(false);
    QVERIFY(!box.UpgradeButton()->isVisible() && box.UpgradePlaceholder()->isVisible());
    // The upgrade button is still hidden here, so both placeholders are shown together before the
    // buttons are brought back.
    box.SetUserManualButtonVisible(false);
    QVERIFY(!box.UserManualButton()->isVisible() && box.UserManualPlaceholder()->isVisible());
    box.SetUpgradeButtonVisible(true);
    box.SetUserManualButtonVisible(true);
    QVERIFY(!box.UpgradePlaceholder()->isVisible() && !box.UserManualPlaceholder()->isVisible());

    // The manual is clicked twice and the upgrade once, so the unequal counts would expose crossed
    // signals.
    QSignalSpy upgrade(&box, &DeviceHelperButtonBox::UpgradeButtonClick);
    QSignalSpy manual(&box, &DeviceHelperButtonBox::UserManualButtonClick);
    QTest::mouseClick(box.UpgradeButton(), Qt::LeftButton);
    QTest::mouseClick(box.UserManualButton(), Qt::LeftButton);
    QTest::mouseClick(box.UserManualButton(), Qt::LeftButton);
    QCOMPARE(upgrade.count(), 1);
    QCOMPARE(manual.count(), 2);
    box.SetUpgradeNotifyDot(true);
    QVERIFY(box.UpgradeButton()->IsNotifyDotShown());
}

void DeviceStatusTest::theHighlightAndItsRemoval()
{
    controlstest::StyledHost host;
    auto* box = new DeviceHelperButtonBox(&host.window);
    box->setGeometry(20, 20, 500, 55);
    QVERIFY(host.Show());
    HXNotifyButton* button = box->UpgradeButton();
    // The top row of pixels is where a 1 px border is drawn, and the middle keeps the sample clear
    // of the rounded corners.
    const QPoint edge(button->width() / 2, 0);
    const QColor plain = kittest::PixelAt(button, edge);
    QCOMPARE(plain, QColor(0x1C, 0x1C, 0x1C));

    const QPoint corner = box->HighlightUpgradeButton();
    // The highlight call returns the button's top left corner in screen coordinates.
    QCOMPARE(corner, button->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(button->styleSheet(), QString("HXNotifyButton{\nborder: 1px solid #128FFF;\nborder-radius: 5px;\n}"));
    // The same blue as #128FFF in the rule above, now at the pixel that was dark before.
    QCOMPARE(kittest::PixelAt(button, edge), QColor(0x12, 0x8F, 0xFF));

    // Clearing the button's own style sheet lets the window's sheet apply again, so the pixel must
    // return to the colour first measured.
    box->SetUpgradeButtonStyle(QString());
    QCOMPARE(kittest::PixelAt(button, edge), plain);
}

HX_QTEST_MAIN(DeviceStatusTest)
#include "DeviceStatusTest.moc"
