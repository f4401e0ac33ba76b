// Combo boxes: wheel turns change nothing, the pop-up's window, the check mark following the
// current entry, and currentItemChanged only for the user's picks.

#include "Controls/HXComboBox.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/HXIconComboBoxItem.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Returns null when the row holds no widget of this type. Callers dereference the result
// unchecked, so pass only rows that were really added.
HXIconComboBoxItem* RowWidget(HXIconComboBox& box, int row)
{
    return qobject_cast<HXIconComboBoxItem*>(box.List()->itemWidget(box.List()->item(row)));
}

// One flag per row in list order. Comparing the whole list also proves that no second row is
// marked and that the number of rows is right.
QList<bool> Marks(HXIconComboBox& box)
{
    QList<bool> marks;
    for (int row = 0; row < box.List()->count(); ++row)
        marks << RowWidget(box, row)->IsChecked();
    return marks;
}

// The data values differ from the row numbers, so a test can't mistake an index for the data: row
// 2 carries 2160.
void Fill(HXIconComboBox& box)
{
    box.addItem("720p", 720);
    box.addItem("1080p", 1080);
    box.addItem("4K", 2160);
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot whose name ends in _data isn't
// run as a test; it supplies the rows for the slot it is named after.
class ComboBoxTest : public QObject {
    Q_OBJECT
private slots:
    void aWheelTurnChangesNothing_data();
    void aWheelTurnChangesNothing();
    void thePopUpIsAFramelessTranslucentWindow();
    void theFirstEntryIsCurrentAndMarked();
    void codeMovesTheMarkSilently();
    void aUserPickMovesTheMarkAndIsReported();
    void clearThenAddMarksTheNewFirstEntry();
};

void ComboBoxTest::aWheelTurnChangesNothing_data()
{
    QTest::addColumn<bool>("kitBox");
    QTest::addColumn<bool>("valueKept");
    // The control row shows that the simulated turn really reaches a combo box and can change it.
    // Without it, the kit row would also pass if the event never arrived.
    QTest::newRow("plain QComboBox (control)") << false << false;
    QTest::newRow("HXIconComboBox") << true << true;
}

void ComboBoxTest::aWheelTurnChangesNothing()
{
    QFETCH(bool, kitBox);
    QFETCH(bool, valueKept);
    QComboBox* combo = nullptr;
    QWidget* widget = nullptr;
    // The kit control wraps its combo box, so the page gets the outer widget while the wheel turns
    // over the inner one. For the plain box both pointers are the same object.
    if (kitBox) {
        auto* box = new HXIconComboBox;
        Fill(*box);
        widget = box;
        combo = box->ComboBox();
    } else {
        combo = new QComboBox;
        combo->addItems({"720p", "1080p", "4K"});
        widget = combo;
    }
    // The page's layout takes the widget as a child, so neither box is deleted here.
    controlstest::ScrollPage page(widget);
    QVERIFY(page.Show());

    // One notch down would move a box from entry 0 to entry 1; both boxes start at 0 because
    // adding entries to an empty box selects the first.
    controlstest::TurnWheel(combo, combo->rect().center());
    QCOMPARE(combo->currentIndex() == 0, valueKept);
    // The kit box must swallow the turn as well as ignore its value. If the event travelled on to
    // the scroll area, the 1000 px filler would let the page scroll.
    if (kitBox)
        QCOMPARE(page.Scrolled(), 0);
}

void ComboBoxTest::thePopUpIsAFramelessTranslucentWindow()
{
    HXComboBox plain;
    HXIconComboBox box;
    // The casts give both pointers one type, which the braced list needs to be deduced.
    for (QComboBox* combo : {static_cast<QComboBox*>(&plain), static_cast<QComboBox*>(box.ComboBox())}) {
        // Asking for the view creates the pop-up's container, so its window can be examined
        // without opening it.
        QWidget* popup = combo->view()->window();
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        // The window type shares its bits with the flags, so setting the hints carelessly could
        // turn the pop-up into an ordinary window.
        QCOMPARE(popup->windowType(), Qt::Popup);
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
    }
    // The row widgets belong to the list, so the combo box must show that very list and share its
    // model; otherwise the marks would sit in a view nobody sees.
    QCOMPARE(box.ComboBox()->view(), box.List());
    QCOMPARE(box.ComboBox()->model(), box.List()->model());
}

void ComboBoxTest::theFirstEntryIsCurrentAndMarked()
{
    HXIconComboBox box;
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.count(), 0);
    Fill(box);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(Marks(box), QList<bool>({true, false, false}));
    QCOMPARE(box.MarkedRow(), RowWidget(box, 0));
    QCOMPARE(box.currentData().toInt(), 720);
    QCOMPARE(box.itemData(2).toInt(), 2160);
    QCOMPARE(box.List()->count(), 3);
    QCOMPARE(RowWidget(box, 0)->CheckMark()->size(), QSize(16, 16));
}

void ComboBoxTest::codeMovesTheMarkSilently()
{
    HXIconComboBox box;
    Fill(box);
    // The spy starts after the filling, so just the calls below are counted.
    QSignalSpy picked(&box, &HXIconComboBox::currentItemChanged);
    box.setCurrentIndex(2);
    QCOMPARE(Marks(box), QList<bool>({false, false, true}));
    // The entry is found by its text: "1080p" is row 1, so the mark moves back from row 2.
    box.setCurrentText("1080p");
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(Marks(box), QList<bool>({false, true, false}));
    box.setItemText(1, "Full HD");
    QCOMPARE(box.itemText(1), QString("Full HD"));
    // Covers the index change, the change by text and the renaming of the current entry together.
    QVERIFY(picked.isEmpty());
}

void ComboBoxTest::aUserPickMovesTheMarkAndIsReported()
{
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto* box = new HXIconComboBox(&window);
    box->setGeometry(10, 10, 200, 40);
    Fill(*box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy picked(box, &HXIconComboBox::currentItemChanged);

    box->ComboBox()->showPopup();
    // The pop-up may take a moment to open, so its visibility is polled.
    QTRY_VERIFY(box->List()->isVisible());
    // The rectangle is in viewport coordinates, so the click must go to the viewport and not to
    // the list itself.
    const QPoint row = box->List()->visualItemRect(box->List()->item(2)).center();
    QTest::mouseClick(box->List()->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QTRY_COMPARE(picked.size(), 1);
    // The signal's first argument is the row, 2, and not the entry's data, 2160.
    QCOMPARE(picked[0].at(0).toInt(), 2);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(Marks(*box), QList<bool>({false, false, true}));
}

void ComboBoxTest::clearThenAddMarksTheNewFirstEntry()
{
    HXIconComboBox box;
    Fill(box);
    // Moving off row 0 first means a mark on row 0 at the end can't be a leftover.
    box.setCurrentIndex(1);
    QPointer<HXIconComboBoxItem> old = RowWidget(box, 1);
    box.clear();
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.MarkedRow(), nullptr);
    // Item views release their row widgets by deferred deletion, so the pointer is checked after
    // the pending deletes have run.
    kittest::FlushDeletes();
    QVERIFY(old.isNull());
    box.addItem("Mono", 1);
    box.addItem("Stereo", 2);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(Marks(box), QList<bool>({true, false}));
}

HX_QTEST_MAIN(ComboBoxTest)
#include "ComboBoxTest.moc"
