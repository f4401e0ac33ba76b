// The dongle page's rows: the history drop-down with its row widgets, marks and connect button,
// and the serial-number input with its length rule, connect states and error line.

#include "ConfigManager/DongleConnectRecord.h"
#include "Controls/ComboBoxDongleItem.h"
#include "Controls/ConnectedDeviceComBox.h"
#include "Controls/ConnectedDeviceComboxItem.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXErrorLabel.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/HXLoadingButton.h"
#include "Controls/SNInputBox.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

// All three arguments are strings, so a swapped order still compiles: it is name, MAC address,
// then time of connection.
DongleModels::DongleConnectRecord Record(const QString& name, const QString& mac, const QString& time)
{
    DongleModels::DongleConnectRecord record;
    record.deviceName = name;
    record.macAddr = mac;
    record.conTime = time;
    return record;
}

// A history row with three headsets, the middle one without a MAC address.
struct History {
    // The order of the calls sets the indexes 0 to 2 that the tests rely on. The row member is
    // declared below but already constructed when this body runs.
    History()
    {
        row.AddDevice(Record("Headset 6150", "AA:BB:CC:DD:EE:01", "2024-05-03 10:00:00"));
        row.AddDevice(Record("Unknown", "", "2024-05-02 10:00:00"));
        row.AddDevice(Record("Speaker 5102", "AA:BB:CC:DD:EE:03", "2024-05-01 10:00:00"));
        row.resize(500, 120);
        row.show();
    }
    // Clicks as a user would, so nothing happens while the button is disabled.
    void Connect() { QTest::mouseClick(row.ConnectButton(), Qt::LeftButton); }
    ComboBoxDongleItem row;
};

// Reads the marks from the row widgets themselves, not from the index that was set. Each row is
// dereferenced, so this suits only a history whose entries all have their widget, such as the
// three of History.
QList<bool> Marks(const ComboBoxDongleItem& row)
{
    QList<bool> marks;
    for (int i = 0; i < row.DropDown()->count(); ++i)
        marks << row.DropDown()->Row(i)->IsChecked();
    return marks;
}

} // namespace

// The history tests fill a drop-down with records, choose or mark entries by index and check the
// row widgets and the arguments of the connect signal. The serial-number tests type into the field
// and follow the button and the error line. Widgets are shown before their parts are asked for
// visibility, because isVisible() is false for a child of a hidden parent. What is removed is
// watched through a QPointer and pending deletions are run before it is expected to be null.
class DongleRowsTest : public QObject {
    Q_OBJECT
private slots:
    void anEmptyHistoryKeepsConnectDisabled();
    void rowsShowTheirRecords();
    void connectingAsksOnlyForAnEntryWithAMac_data();
    void connectingAsksOnlyForAnEntryWithAMac();
    void theConnectedMark_data();
    void theConnectedMark();
    void clearingRemovesTheRowWidgets();
    void thePopupShowsTheRowWidgets();
    void aLongHistoryMakesTheRowsInView();
    void aLongNameDoesNotWidenTheRow();
    void theSerialFieldLength_data();
    void theSerialFieldLength();
    void connectStates();
    void theErrorLine();
};

// Rows come as their entries come into the pop-up's view, marked as the history is; an entry
// without its row is still chosen, connected and marked by its record.
void DongleRowsTest::aLongHistoryMakesTheRowsInView()
{
    ComboBoxDongleItem row;
    // The last two address parts are i / 100 and i % 100 without padding, which keeps all 200
    // addresses different: entry 150 gets 1:50, entry 5 gets 0:5.
    for (int i = 0; i < 200; ++i)
        row.AddDevice(Record(QString("Headset %1").arg(i), QString("AA:BB:CC:DD:%1:%2").arg(i / 100).arg(i % 100),
                             "2024-05-01 10:00:00"));
    row.resize(500, 120);
    row.show();
    ConnectedDeviceComBox* dropDown = row.DropDown();
    // The mark is set while entry 150 has no widget. It must be kept with the history, so that a
    // row made later can take it over.
    dropDown->SetCheckedIndex(150);
    QVERIFY(!dropDown->HasRow(0));
    QVERIFY(!dropDown->HasRow(150));
    dropDown->setCurrentIndex(150);
    QSignalSpy asked(&row, &ComboBoxDongleItem::currentIndexChanged);
    // Connecting works from the record alone: the signal carries index, address and name, and the
    // click must not create the row as a side effect.
    QTest::mouseClick(row.ConnectButton(), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked[0], (QVariantList{150, "AA:BB:CC:DD:1:50", "Headset 150"}));
    QVERIFY(!dropDown->HasRow(150));

    // A combo box scrolls its pop-up to the current entry. Going back to 0 first keeps entry 150
    // out of view when the list opens.
    dropDown->setCurrentIndex(0);
    dropDown->showPopup();
    QListWidget* list = dropDown->List();
    QTRY_VERIFY(list->isVisible());
    QVERIFY(dropDown->HasRow(0));
    QVERIFY(!dropDown->HasRow(150));
    QCOMPARE(dropDown->Row(0)->geometry(), list->visualItemRect(list->item(0)));
    // Scrolled to the marked entry, its row comes marked, the width of the list.
    list->scrollToItem(list->item(150), QAbstractItemView::PositionAtTop);
    // Lets the events that follow the scroll be handled, since rows are made as their entries come
    // into view.
    QCoreApplication::processEvents();
    QVERIFY(dropDown->HasRow(150));
    ConnectedDeviceComboxItem* marked = dropDown->Row(150);
    QVERIFY(marked->IsChecked());
    QCOMPARE(marked->NameLabel()->text(), QString("Headset 150"));
    QCOMPARE(marked->width(), list->visualItemRect(list->item(150)).width());
    QVERIFY(!dropDown->Row(151)->IsChecked());
    dropDown->hidePopup();
    // Marking another entry marks the made rows anew.
    dropDown->SetCheckedIndex(0);
    // The pop-up is closed by now, yet the widgets that exist must still be updated: the old mark
    // goes and the new one appears.
    QVERIFY(!marked->IsChecked());
    QVERIFY(dropDown->Row(0)->IsChecked());
}

// The box takes the row's width whatever the names in the history.
void DongleRowsTest::aLongNameDoesNotWidenTheRow()
{
    ComboBoxDongleItem row;
    // The name runs to 12 x 34 = 408 characters, far wider than the 500 px row.
    row.AddDevice(Record(QString("Headset of the large meeting room ").repeated(12), "AA:BB:CC:DD:EE:01",
                         "2024-05-01 10:00:00"));
    row.resize(500, 120);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // A layout does not let its widget become narrower than the minimum. A hint above 500 would
    // therefore push the row wider than the size it was given.
    QVERIFY(row.minimumSizeHint().width() <= 500);
    QCOMPARE(row.width(), 500);
    // The drop-down must end before the button begins, so the long name may not push the two over
    // each other either.
    QVERIFY(row.DropDown()->geometry().right() < row.ConnectButton()->geometry().left());
}

void DongleRowsTest::anEmptyHistoryKeepsConnectDisabled()
{
    ComboBoxDongleItem row;
    QCOMPARE(row.DropDown()->currentIndex(), -1);
    QVERIFY(!row.ConnectButton()->isEnabled());
    QCOMPARE(row.ConnectButton()->text(), QString("Connect"));
    QSignalSpy asked(&row, &ComboBoxDongleItem::currentIndexChanged);
    // A disabled button ignores mouse clicks, so the signal is emitted directly. This reaches the
    // handler behind the button, which must itself cope with an index of -1.
    emit row.ConnectButton()->released();
    QCOMPARE(asked.count(), 0);
}

void DongleRowsTest::rowsShowTheirRecords()
{
    History history;
    ConnectedDeviceComBox* dropDown = history.row.DropDown();
    QCOMPARE(dropDown->count(), 3);
    QCOMPARE(dropDown->itemText(0), QString("Headset 6150"));
    ConnectedDeviceComboxItem* first = dropDown->Row(0);
    QCOMPARE(first->NameLabel()->text(), QString("Headset 6150"));
    QCOMPARE(first->TimeLabel()->text(), QString("2024-05-03 10:00:00"));
    QCOMPARE(first->MacAddress(), QString("AA:BB:CC:DD:EE:01"));
    // The hint sets only the height and leaves the width at 0; the width of a row comes from the
    // list.
    QCOMPARE(dropDown->List()->item(0)->sizeHint(), QSize(0, 65));
    // The first entry is chosen once it exists.
    QCOMPARE(dropDown->currentIndex(), 0);
    QVERIFY(history.row.ConnectButton()->isEnabled());
    QCOMPARE(dropDown->CurrentDeviceName(), QString("Headset 6150"));
    QCOMPARE(dropDown->CurrentMacAddress(), QString("AA:BB:CC:DD:EE:01"));
}

// An empty list of arguments stands for no signal at all. The middle entry has no MAC address, so
// there is nothing to connect to.
void DongleRowsTest::connectingAsksOnlyForAnEntryWithAMac_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariantList>("asked");
    QTest::newRow("first") << 0 << QVariantList{0, "AA:BB:CC:DD:EE:01", "Headset 6150"};
    QTest::newRow("no MAC address") << 1 << QVariantList{};
    QTest::newRow("last") << 2 << QVariantList{2, "AA:BB:CC:DD:EE:03", "Speaker 5102"};
}

void DongleRowsTest::connectingAsksOnlyForAnEntryWithAMac()
{
    QFETCH(int, index);
    QFETCH(QVariantList, asked);
    History history;
    QSignalSpy spy(&history.row, &ComboBoxDongleItem::currentIndexChanged);
    history.row.SetCurrentIndex(index);
    QCOMPARE(history.row.ChosenIndex(), index);
    // The button is enabled for the entry without an address too, so the refusal happens when the
    // click is handled and not through the button's state.
    QVERIFY(history.row.ConnectButton()->isEnabled());
    history.Connect();
    QCOMPARE(spy.count(), asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
        QCOMPARE(spy.at(0), asked);
}

// An index outside 0 to 2 marks nothing and removes the mark set before, so -1 serves to say that
// no device is connected.
void DongleRowsTest::theConnectedMark_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<bool>>("marks");
    QTest::newRow("second") << 1 << QList<bool>{false, true, false};
    QTest::newRow("none") << -1 << QList<bool>{false, false, false};
    QTest::newRow("past the end") << 3 << QList<bool>{false, false, false};
}

void DongleRowsTest::theConnectedMark()
{
    QFETCH(int, index);
    QFETCH(QList<bool>, marks);
    History history;
    // A mark set before is cleared by every later call.
    history.row.SetCheckedIndex(0);
    history.row.SetCheckedIndex(index);
    QCOMPARE(Marks(history.row), marks);
    // The result is 3 for each index tried, even -1 and 3: it matches the number of entries, not
    // the number of marks.
    QCOMPARE(history.row.DropDown()->SetCheckedIndex(index), 3);
    for (int i = 0; i < 3; ++i) {
        const QString sheet = history.row.DropDown()->Row(i)->styleSheet();
        // Qt reads eight digits as alpha first, so #00222222 is the same grey at zero opacity: an
        // unmarked row shows no background of its own.
        QCOMPARE(sheet, marks[i] ? QString("ConnectedDeviceComboxItem{background:#222222}")
                                 : QString("ConnectedDeviceComboxItem{background:#00222222}"));
    }
}

void DongleRowsTest::clearingRemovesTheRowWidgets()
{
    History history;
    // Taken before Clear(), since afterwards the entry can no longer be reached through the
    // drop-down.
    QPointer<ConnectedDeviceComboxItem> row = history.row.DropDown()->Row(0);
    QVERIFY(row);
    history.row.Clear();
    QCOMPARE(history.row.DropDown()->count(), 0);
    QCOMPARE(history.row.DropDown()->currentIndex(), -1);
    // Both the drop-down and the row must forget the choice. An index left over would point at a
    // record that no longer exists.
    QCOMPARE(history.row.ChosenIndex(), -1);
    QVERIFY(!history.row.ConnectButton()->isEnabled());
    QCOMPARE(history.row.DropDown()->CurrentMacAddress(), QString());
    kittest::FlushDeletes();
    QVERIFY(row.isNull());
    // The row takes new entries afterwards.
    history.row.AddDevice(Record("Headset 6154", "AA:BB:CC:DD:EE:04", "2024-05-04 10:00:00"));
    // After clearing, the first new entry is chosen by itself, just as in a fresh row, and the
    // connect button comes back with it.
    QCOMPARE(history.row.DropDown()->CurrentDeviceName(), QString("Headset 6154"));
    QVERIFY(history.row.ConnectButton()->isEnabled());
}

void DongleRowsTest::thePopupShowsTheRowWidgets()
{
    controlstest::StyledHost host;
    auto* row = new ComboBoxDongleItem(&host.window);
    row->setGeometry(20, 20, 500, 110);
    row->AddDevice(Record("Headset 6150", "AA:BB:CC:DD:EE:01", "2024-05-03 10:00:00"));
    row->AddDevice(Record("Speaker 5102", "AA:BB:CC:DD:EE:03", "2024-05-01 10:00:00"));
    QVERIFY(host.Show());
    // The view's window is the container that the combo box opens as its pop-up. The frame and
    // shadow flags have to be set on that container, not on the list inside it.
    QWidget* popup = row->DropDown()->view()->window();
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    row->DropDown()->showPopup();
    QTRY_VERIFY(popup->isVisible());
    QListWidget* list = row->DropDown()->List();
    // Each row widget fills its item, so that the mark at its right end shows.
    for (int i = 0; i < 2; ++i) {
        ConnectedDeviceComboxItem* item = row->DropDown()->Row(i);
        QVERIFY(item->isVisible());
        // The geometry is polled because the rows may get their final size only after the pop-up
        // has become visible.
        QTRY_COMPARE(item->geometry(), list->visualItemRect(list->item(i)));
        QCOMPARE(item->height(), 65);
    }
    // Two rows of 65 px must fit without scrolling; a scroll bar would also take width from the
    // right end, where the mark sits.
    QVERIFY(!list->verticalScrollBar()->isVisible());
    row->DropDown()->hidePopup();
}

// The border is 16 characters: 15 leave the button disabled, 16 enable it, and of 17 the last one
// is not taken.
void DongleRowsTest::theSerialFieldLength_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("15") << 15 << 15 << false;
    QTest::newRow("16") << 16 << 16 << true;
    QTest::newRow("17") << 17 << 16 << true;
}

void DongleRowsTest::theSerialFieldLength()
{
    QFETCH(int, typed);
    QFETCH(int, kept);
    QFETCH(bool, enabled);
    SNInputBox box;
    box.show();
    QSignalSpy clicked(&box, &SNInputBox::ButtonClicked);
    // Seventeen letters and digits, one more than the field holds, so the longest row really meets
    // the limit.
    const QString serial = "A1B2C3D4E5F6G7H8J";
    QTest::keyClicks(box.SerialField(), serial.left(typed));
    // Keys that are no letter or digit are refused on the way.
    QTest::keyClicks(box.SerialField(), "-:");
    QCOMPARE(box.SerialField()->text(), serial.left(kept));
    QCOMPARE(box.ConnectButton()->isEnabled(), enabled);
    QTest::mouseClick(box.ConnectButton(), Qt::LeftButton);
    QCOMPARE(clicked.count(), enabled ? 1 : 0);
    if (enabled)
        QCOMPARE(clicked.at(0).at(0).toString(), serial.left(16));
    // Taking a character away disables the button again.
    QTest::keyClick(box.SerialField(), Qt::Key_Backspace);
    QVERIFY(!box.ConnectButton()->isEnabled());
}

// State 1 swaps the button's text for the animation and 0 brings the text back. State 2 leaves
// things as they are: after 1 the animation goes on, after 0 the text stays. The sequence tries 2
// after each of the others because its effect depends on what came before.
void DongleRowsTest::connectStates()
{
    SNInputBox box;
    box.show();
    // Sixteen characters make the button enabled from the start, and the checks below show that no
    // state takes that away.
    box.SerialField()->setText("A1B2C3D4E5F6G7H8");
    HXLoadingButton* button = box.ConnectButton();
    QCOMPARE(button->TextLabel()->text(), QString("Connect"));
    QVERIFY(!button->Animation()->isVisible());

    box.SetConnectState(1);
    QCOMPARE(button->TextLabel()->text(), QString());
    QVERIFY(button->Animation()->isVisible());
    QVERIFY(button->isEnabled());
    box.SetConnectState(2);
    QCOMPARE(button->TextLabel()->text(), QString());
    QVERIFY(button->Animation()->isVisible());

    box.SetConnectState(0);
    QCOMPARE(button->TextLabel()->text(), QString("Connect"));
    QVERIFY(!button->Animation()->isVisible());
    box.SetConnectState(2);
    QCOMPARE(button->TextLabel()->text(), QString("Connect"));
    QVERIFY(!button->Animation()->isVisible());
    QVERIFY(button->isEnabled());
}

void DongleRowsTest::theErrorLine()
{
    SNInputBox box;
    box.SetTitle("Manual Input");
    box.SetDescription("Enter the device serial number and click Connect to pair.");
    box.show();
    QCOMPARE(box.TitleLabel()->text(), QString("Manual Input"));
    QCOMPARE(box.NoteLabel()->text(), QString("Enter the device serial number and click Connect to pair."));
    // The line starts hidden. A text shows it and an empty one hides it again, so no separate call
    // is needed to clear an error.
    QVERIFY(!box.ErrorLabel()->isVisible());
    box.SetTipText("Network errors");
    QVERIFY(box.ErrorLabel()->isVisible());
    QCOMPARE(box.ErrorLabel()->Text(), QString("Network errors"));
    box.SetTipText(QString());
    QVERIFY(!box.ErrorLabel()->isVisible());
}

HX_QTEST_MAIN(DongleRowsTest)
#include "DongleRowsTest.moc"
