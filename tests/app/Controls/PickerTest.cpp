// The gesture picker, the check rows and the region rows: marks that follow the choice, the list
// opened without the slide effect, what a choice emits; the rows' pixels.

#include "Controls/ComboBoxBar.h"
#include "Controls/ComboBoxItem.h"
#include "Controls/ComboBoxView.h"
#include "Controls/GestureComboBox.h"
#include "Controls/RegionListDelegate.h"
#include "Controls/hxCheckBoxBtn.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The order matters: the tests address rows by index, so 1 is "Zoom out" and 2 is "Follow me".
const QStringList kActions{"Zoom in", "Zoom out", "Follow me"};

// Gives one flag per row, top to bottom. Comparing the whole list catches a second mark as well as
// a missing one.
QList<bool> Marks(GestureComboBox& picker)
{
    QList<bool> marks;
    QListWidget* list = picker.ListBox()->List();
    for (int row = 0; row < list->count(); ++row)
        marks << qobject_cast<ComboBoxItem*>(list->itemWidget(list->item(row)))->IsChosen();
    return marks;
}

// Returns the widget laid over the row, not the list item, since that widget carries the mark and
// takes the click.
ComboBoxItem* Row(GestureComboBox& picker, int row)
{
    QListWidget* list = picker.ListBox()->List();
    return qobject_cast<ComboBoxItem*>(list->itemWidget(list->item(row)));
}

// Notes whether the combo effect was on when the pop-up appeared.
class ShowWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
            effectOnAtShow = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
        }
        // The event is passed on after the note is taken, so the pop-up still appears.
        return QObject::eventFilter(watched, event);
    }
    int shows = 0;
    // Starts as true, so the check for false cannot pass unless a Show event was really seen.
    bool effectOnAtShow = true;
};

QImage PaintRegionRow(const QString& text, bool current, bool hovered)
{
    QStandardItemModel model;
    auto* item = new QStandardItem;
    // The text goes in under Qt::UserRole, not the display role, because that is where the
    // delegate is expected to look for it.
    item->setData(text, Qt::UserRole);
    if (current)
        item->setData("isCurrent", RegionListDelegate::kCurrentRole);
    model.appendRow(item);
    RegionListDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 56);
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    QImage image(300, 56, QImage::Format_ARGB32);
    // Starting from transparent pixels means that whatever has colour afterwards was painted by
    // the delegate.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    return image;
}

// Wants one exact match, so a solid pixel inside a stroke counts and blended edge pixels do not.
// QRect's bottom and right are the last pixels inside it, hence <=: QRect(10, 16, 60, 20) covers x
// 10 to 69 and y 16 to 35.
bool HasColourIn(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class PickerTest : public QObject {
    Q_OBJECT
private slots:
    void setCurrentTextMarksOneRowSilently();
    void theListOpensWithoutTheSlideEffect();
    void choosingARowClosesTheListAndTellsOnce();
    void clearEmptiesBothBoxes();
    void checkRowsFollowTheirOwner();
    void regionRows_data();
    void regionRows();
    void aRegionRowOfNoModelPaintsNothing();
};

void PickerTest::setCurrentTextMarksOneRowSilently()
{
    GestureComboBox picker;
    for (const QString& action : kActions)
        picker.addItem(action);
    // Attached after the rows were added, so it records what setCurrentText emits and nothing from
    // the filling.
    QSignalSpy changed(&picker, &GestureComboBox::currentTextChanged);
    picker.setCurrentText("Follow me");
    QCOMPARE(Marks(picker), QList<bool>({false, false, true}));
    QCOMPARE(picker.currentText(), QString("Follow me"));
    QVERIFY(changed.isEmpty());
    QCOMPARE(picker.Bar()->size(), QSize(190, 32));
    QCOMPARE(picker.ListBox()->width(), 265);
    // The list box begins 10 px to the right of the 190 px wide bar.
    QCOMPARE(picker.ListBox()->pos(), QPoint(200, 0));
    QCOMPARE(Row(picker, 0)->CheckLabel()->size(), QSize(16, 16));
}

void PickerTest::theListOpensWithoutTheSlideEffect()
{
    // Runs with the user's effect setting on and off. With one value alone, a picker that forced
    // that value afterwards would look the same as one that puts the setting back.
    for (bool effect : {true, false}) {
        QWidget window;
        window.setGeometry(100, 100, 600, 300);
        auto* picker = new GestureComboBox(&window);
        picker->setGeometry(20, 20, 480, 32);
        for (const QString& action : kActions)
            picker->addItem(action);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Where a plain combo box would open the list.
        QWidget* popup = picker->ListBox()->List()->window();
        // The qualified name calls QComboBox's own version and bypasses any override, which gives
        // the plain position to measure against.
        picker->ListBox()->QComboBox::showPopup();
        QTRY_VERIFY(popup->isVisible());
        const int plainY = popup->y();
        picker->ListBox()->hidePopup();
        QTRY_VERIFY(!popup->isVisible());

        // Qt reports the single effects as off while UI_General is off, so without this the
        // setting of true would not be seen below.
        QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, effect);
        QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo), effect);
        ShowWatcher watcher;
        // Installed after the plain opening, so the count of one belongs to the click on the bar.
        popup->installEventFilter(&watcher);
        QTest::mouseClick(picker->Bar(), Qt::LeftButton);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(watcher.shows, 1);
        QVERIFY(!watcher.effectOnAtShow);
        QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo), effect);
        // Moved up by the height of the list box.
        QCOMPARE(popup->y(), plainY - picker->ListBox()->height());
        picker->ListBox()->hidePopup();
        popup->removeEventFilter(&watcher);
    }
}

void PickerTest::choosingARowClosesTheListAndTellsOnce()
{
    QWidget window;
    window.setGeometry(100, 100, 600, 300);
    auto* picker = new GestureComboBox(&window);
    picker->setGeometry(20, 20, 480, 32);
    for (const QString& action : kActions)
        picker->addItem(action);
    picker->setCurrentText("Zoom in");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The earlier setCurrentText is left out of the count by attaching the spy just before the
    // click.
    QSignalSpy changed(picker, &GestureComboBox::currentTextChanged);
    QTest::mouseClick(picker->Bar(), Qt::LeftButton);
    QWidget* popup = picker->ListBox()->List()->window();
    QTRY_VERIFY(popup->isVisible());
    QTest::mouseClick(Row(*picker, 1), Qt::LeftButton);
    // Choosing changes the marks, the text and the bar, yet listeners hear of it once.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0].at(0).toString(), QString("Zoom out"));
    QCOMPARE(picker->currentText(), QString("Zoom out"));
    QCOMPARE(Marks(*picker), QList<bool>({false, true, false}));
    QTRY_VERIFY(!popup->isVisible());
}

void PickerTest::clearEmptiesBothBoxes()
{
    GestureComboBox picker;
    for (const QString& action : kActions)
        picker.addItem(action);
    // Chooses row 1 before clearing, so that a mark or index left behind would show on the new row
    // 1, "Thumbs up".
    picker.setCurrentText("Zoom out");
    picker.clear();
    QCOMPARE(picker.Bar()->count(), 0);
    QCOMPARE(picker.ListBox()->count(), 0);
    QCOMPARE(picker.ListBox()->List()->count(), 0);
    picker.addItem("Wave");
    picker.addItem("Thumbs up");
    QCOMPARE(Marks(picker), QList<bool>({false, false}));
    QCOMPARE(picker.Bar()->count(), 2);
}

void PickerTest::checkRowsFollowTheirOwner()
{
    QWidget window;
    window.resize(300, 60);
    auto* row = new hxCheckBoxBtn(&window);
    row->setObjectName("checkBtn_90");
    row->setGeometry(0, 0, 300, 52);
    row->setText("90°");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(row->text(), QString("90°"));
    // The corner pixel lies away from the text and the mark, so it shows the row's background.
    QCOMPARE(kittest::PixelAt(row, QPoint(2, 2)), QColor(49, 51, 65));
    QVERIFY(row->CheckMark()->isHidden());

    QSignalSpy clicked(row, &hxCheckBoxBtn::s_click);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 26));
    QCOMPARE(clicked.size(), 1);
    // A click is just reported. The row does not check itself: its owner answers with setChecked,
    // as done next.
    QVERIFY(!row->isChecked());

    row->setChecked(true);
    QVERIFY(row->CheckMark()->isVisible());
    // The state is also kept as a dynamic or declared property, read here as text. The background
    // turns from (49, 51, 65) to (33, 34, 43) along with it.
    QCOMPARE(row->property("checked").toString(), QString("true"));
    QCOMPARE(kittest::PixelAt(row, QPoint(2, 2)), QColor(0x21, 0x22, 0x2B));
    QCOMPARE(row->CheckMark()->size(), QSize(16, 16));
    QVERIFY(row->CheckMark()->x() > row->TextLabel()->x());
    row->setChecked(false);
    QVERIFY(row->CheckMark()->isHidden());
    QCOMPARE(kittest::PixelAt(row, QPoint(2, 2)), QColor(49, 51, 65));
}

void PickerTest::regionRows_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("background");
    QTest::newRow("current") << true << false << QColor(34, 34, 34);
    QTest::newRow("current, hovered") << true << true << QColor(34, 34, 34);
    QTest::newRow("other") << false << false << QColor(34, 34, 34);
    // Hovering lightens a row from 34 to 68 per channel, but not the current one, which keeps the
    // darker background in both of its rows above.
    QTest::newRow("other, hovered") << false << true << QColor(68, 68, 68);
}

void PickerTest::regionRows()
{
    QFETCH(bool, current);
    QFETCH(bool, hovered);
    QFETCH(QColor, background);
    const QImage image = PaintRegionRow("Germany", current, hovered);
    // This point lies right of the text searched below and left of the check mark, so it shows
    // plain background. The next one, in the top pixel row, hits the separating line.
    QCOMPARE(image.pixelColor(150, 50), background);
    QCOMPARE(image.pixelColor(150, 0), QColor(85, 85, 85));
    // The text starts 10 px in and 16 px down, in blue on the current row.
    const QColor textColour = current ? QColor(18, 143, 255) : QColor(Qt::white);
    QVERIFY(HasColourIn(image, QRect(10, 16, 60, 20), textColour));
    // Text colour found inside the box but neither in the strip left of it nor in the one above
    // pins down where the text begins. The upper strip starts at y = 1 to leave out the separating
    // line.
    QVERIFY(!HasColourIn(image, QRect(0, 16, 9, 20), textColour));
    QVERIFY(!HasColourIn(image, QRect(10, 1, 60, 14), textColour));
    // The check mark fills the 24 x 24 square at (270, 12) on the current row only.
    bool mark = false;
    // The backgrounds have a blue value of 34 or 68, so anything above 200 in this square must
    // come from the mark.
    for (int y = 12; y < 36; ++y)
        for (int x = 270; x < 294; ++x)
            mark = mark || image.pixelColor(x, y).blue() > 200;
    QCOMPARE(mark, current);
    // Five pixels left of the square the background is untouched, so the mark does not spill over.
    QVERIFY(image.pixelColor(265, 24) == background);
}

void PickerTest::aRegionRowOfNoModelPaintsNothing()
{
    RegionListDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 56);
    QImage image(300, 56, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A default index belongs to no model. The centre pixel keeping alpha 0 shows that not even
    // the background was filled.
    delegate.paint(&painter, option, QModelIndex());
    painter.end();
    QCOMPARE(image.pixelColor(150, 28).alpha(), 0);
}

HX_QTEST_MAIN(PickerTest)
#include "PickerTest.moc"
