// Sliders: where a click lands on HXSlider, wheel turns that change no value and scroll the page,
// mouse input switched off, the value tip's place, the vertical slider's row with its scale.

#include "Controls/HXSlider.h"
#include "Controls/HXSliderNoMouseEvent.h"
#include "Controls/HXSliderNoWheel.h"
#include "Controls/HXSliderNoWheelEvent.h"
#include "Controls/HXToolTip.h"
#include "Controls/HXVerticalSlider.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Names the slider classes compared by the wheel test, so that one data table can drive them all.
enum class Kind { Jump, NoMouse, NoWheelEvent, Vertical, NoWheel };

// Returns the slider to act on and passes back, through holder, the widget to place on a page.
// They are the same object except for the vertical slider, where the slider is a part inside the
// holder. The caller receives both without a parent set here.
QSlider* MakeSlider(Kind kind, QWidget** holder)
{
    QSlider* slider = nullptr;
    switch (kind) {
    case Kind::Jump:
        slider = new HXSlider;
        break;
    case Kind::NoMouse:
        slider = new HXSliderNoMouseEvent(Qt::Horizontal);
        break;
    case Kind::NoWheelEvent:
        slider = new HXSliderNoWheelEvent;
        break;
    case Kind::Vertical: {
        // This kind sets its own range of -6 to 6 and a value of 2, then returns early, because
        // the shared range and fixed size below are meant for bare sliders.
        auto* vertical = new HXVerticalSlider(-6, 6);
        *holder = vertical;
        slider = vertical->Slider();
        slider->setValue(2);
        return slider;
    }
    case Kind::NoWheel:
        slider = new HXSliderNoWheel;
        break;
    }
    slider->setRange(0, 100);
    // A value away from both ends can move either way, so a wheel turn in either direction would
    // be noticed.
    slider->setValue(40);
    slider->setFixedSize(200, 200);
    *holder = slider;
    return slider;
}

// The widgets of a layout, in order; spacers as null.
QList<QWidget*> RowWidgets(QLayout* layout)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < layout->count(); ++i) {
        // A nested layout is represented by its first widget alone. An empty one, or one that
        // starts with a spacer, gives null just as a spacer does.
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            widgets << item->widget();
        else if (item->layout() && item->layout()->count() > 0)
            widgets << item->layout()->itemAt(0)->widget();
        else
            widgets << nullptr;
    }
    return widgets;
}

} // namespace

// Lets Kind be stored in a QVariant, which the test data columns need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Kind)

class SliderTest : public QObject {
    Q_OBJECT
private slots:
    void aClickJumpsToItsPlace_data();
    void aClickJumpsToItsPlace();
    void keysChangeNothing();
    void theWheelChangesNoValue_data();
    void theWheelChangesNoValue();
    void mouseInputCanBeSwitchedOff();
    void theValueTipStandsBesideTheHandle_data();
    void theValueTipStandsBesideTheHandle();
    void setValueIsSilentAndUserChangesMoveTheTip();
    void theVerticalSliderRow_data();
    void theVerticalSliderRow();
};

void SliderTest::aClickJumpsToItsPlace_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rightOffset");
    QTest::addColumn<int>("leftOffset");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    QTest::newRow("left end") << 220 << 10 << 1 << 0 << 0;
    QTest::newRow("middle") << 220 << 10 << 1 << 110 << 50;
    // The last pixel plus the offset would go past the end, so the result has to stop at the
    // maximum of 100.
    QTest::newRow("right end, clamped") << 220 << 10 << 1 << 219 << 100;
    // By plain proportion 55 of 220 pixels would be exactly 25; the left offset brings it down to
    // 24.
    QTest::newRow("quarter, left offset") << 220 << 10 << 1 << 55 << 24;
    // By plain proportion 300 of 350 pixels would be about 86; the default offsets of 18 raise it
    // to 89.
    QTest::newRow("default offsets") << 350 << 18 << 18 << 300 << 89;
}

void SliderTest::aClickJumpsToItsPlace()
{
    QFETCH(int, width);
    QFETCH(int, rightOffset);
    QFETCH(int, leftOffset);
    QFETCH(int, x);
    QFETCH(int, value);
    HXSlider slider;
    QCOMPARE(slider.orientation(), Qt::Horizontal);
    QCOMPARE(slider.RightOffset(), 18);
    // The call is skipped when the row uses 18 and 18, so that row tests the values the slider
    // starts with.
    if (rightOffset != 18 || leftOffset != 18)
        slider.SetHandleOffsets(rightOffset, leftOffset);
    slider.setRange(0, 100);
    slider.setFixedSize(width, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    // The press alone must move the value and emit sliderMoved with it. The release at the same
    // place then changes nothing.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QCOMPARE(slider.value(), value);
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.first().at(0).toInt(), value);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QCOMPARE(slider.value(), value);
}

void SliderTest::keysChangeNothing()
{
    HXSlider slider;
    slider.setRange(0, 100);
    slider.setValue(30);
    // Steps in both directions, a page step and a jump to the end are all tried from 30, where
    // each would have room to act.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_End})
        QTest::keyClick(&slider, key);
    QCOMPARE(slider.value(), 30);
}

void SliderTest::theWheelChangesNoValue_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("pageScrolls");
    QTest::newRow("HXSlider") << Kind::Jump << true;
    QTest::newRow("HXSliderNoMouseEvent") << Kind::NoMouse << true;
    QTest::newRow("HXSliderNoWheelEvent") << Kind::NoWheelEvent << true;
    QTest::newRow("HXVerticalSlider") << Kind::Vertical << true;
    // For this class the test claims only that the value stays. False here means scrolling is not
    // checked, not that the page must stand still.
    QTest::newRow("HXSliderNoWheel") << Kind::NoWheel << false;
}

void SliderTest::theWheelChangesNoValue()
{
    QFETCH(Kind, kind);
    QFETCH(bool, pageScrolls);
    QWidget* holder = nullptr;
    QSlider* slider = MakeSlider(kind, &holder);
    controlstest::ScrollPage page(holder);
    QVERIFY(page.Show());
    const int before = slider->value();

    // Down, up and down again: both directions are tried on the slider, and the sum is one notch
    // down, which leaves the page scrolled.
    controlstest::TurnWheel(slider, slider->rect().center(), -120);
    controlstest::TurnWheel(slider, slider->rect().center(), 120);
    controlstest::TurnWheel(slider, slider->rect().center(), -120);
    QCOMPARE(slider->value(), before);
    if (pageScrolls)
        QVERIFY(page.Scrolled() > 0);
}

void SliderTest::mouseInputCanBeSwitchedOff()
{
    HXSliderNoMouseEvent slider(Qt::Horizontal);
    slider.setObjectName("ProgressSlider");
    slider.setRange(0, 100);
    slider.setFixedSize(200, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QVERIFY(!slider.IsMouseEnabled());
    kittest::Enter(&slider);
    QCOMPARE(slider.cursor().shape(), Qt::ArrowCursor);
    // Position 190 of 200 is near the far end, so a slider that took the click would clearly leave
    // 0.
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(190, 10));
    QCOMPARE(slider.value(), 0);

    slider.SetMouseEnabled(true);
    // The pointer enters once more after the switch, and only then is the hand cursor expected.
    kittest::Enter(&slider);
    QCOMPARE(slider.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(190, 10));
    // Only a move away from 0 is required; how far a click carries the value is not fixed by this
    // test.
    QVERIFY(slider.value() > 0);
    kittest::Leave(&slider);
    QCOMPARE(slider.cursor().shape(), Qt::ArrowCursor);
}

void SliderTest::theValueTipStandsBesideTheHandle_data()
{
    QTest::addColumn<int>("value");
    // Distance of the handle from the slider's middle, negative upwards because y grows downwards.
    // The 200 pixels cover 12 steps, so value 3 gives -3 * 200 / 12 = -50.
    QTest::addColumn<int>("offset");
    QTest::newRow("maximum") << 6 << -100;
    QTest::newRow("middle") << 0 << 0;
    QTest::newRow("minimum") << -6 << 100;
    QTest::newRow("3") << 3 << -50;
}

void SliderTest::theValueTipStandsBesideTheHandle()
{
    QFETCH(int, value);
    QFETCH(int, offset);
    // In a window with room around it, as on a page: a tip stays inside its window.
    QWidget window;
    window.setGeometry(200, 100, 400, 500);
    HXSliderNoWheelEvent slider;
    slider.setParent(&window);
    slider.setRange(-6, 6);
    slider.setFixedSize(20, 200);
    slider.move(100, 200);
    slider.setValue(value);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(slider.TipOffsetY(), offset);

    kittest::Enter(&slider);
    // Entering with the tip disabled must show nothing; the same event after
    // SetValueTipEnabled(true) shows it.
    QVERIFY(slider.ValueTip()->isHidden());
    slider.SetValueTipEnabled(true);
    slider.SetTipText(QString::number(value));
    kittest::Enter(&slider);
    QVERIFY(slider.ValueTip()->isVisible());
    QCOMPARE(slider.ValueTip()->Direction(), int(HXToolTip::Right));
    const QPoint anchor = slider.mapToGlobal(QPoint(0, 0));
    const QRect tip = slider.ValueTip()->geometry();
    // The slider is 200 high, so anchor.y() + 100 is its middle. The tip's centre must be off by
    // the same amount TipOffsetY reports.
    QCOMPARE(tip.center().y() - (anchor.y() + 100), offset);
    // The slider is 20 wide, so the tip has to start beyond its right edge and never cover the
    // handle.
    QVERIFY(tip.left() > anchor.x() + 20);
    kittest::Leave(&slider);
    QVERIFY(slider.ValueTip()->isHidden());
}

void SliderTest::setValueIsSilentAndUserChangesMoveTheTip()
{
    HXVerticalSlider eq(-6, 6);
    eq.setObjectName("eqSettingSlider");
    eq.SetTitle("1.5K");
    eq.SetValueTipEnabled(true);
    eq.resize(60, 220);
    eq.move(300, 300);
    eq.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eq));
    QSignalSpy changed(&eq, &HXVerticalSlider::valueChanged);
    // Setting the value from code updates the tip's text but emits no signal and doesn't pop the
    // tip up.
    eq.SetValue(4);
    QCOMPARE(eq.Value(), 4);
    QVERIFY(changed.isEmpty());
    QCOMPARE(eq.Slider()->TipText(), QString("4"));
    QVERIFY(eq.Slider()->ValueTip()->isHidden());

    // Runs the same step an arrow key would cause, so it counts as a change by the user: 4 becomes
    // 3, the signal fires and the tip appears.
    eq.Slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0].at(0).toInt(), 3);
    QVERIFY(eq.Slider()->ValueTip()->isVisible());
    QCOMPARE(eq.Slider()->TipText(), QString("3"));
    const int high = eq.Slider()->ValueTip()->y();
    eq.Slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(changed.size(), 2);
    // A lower value puts the handle further down, and the visible tip has to follow it, so its y
    // grows.
    QVERIFY(eq.Slider()->ValueTip()->y() > high);
    eq.Slider()->HideValueTip();
}

void SliderTest::theVerticalSliderRow_data()
{
    QTest::addColumn<int>("titlePosition");
    QTest::addColumn<bool>("scale");
    QTest::addColumn<int>("side");
    QTest::newRow("title below, scale left") << 23 << true << 11;
    QTest::newRow("title above, scale right") << 0 << true << 12;
    QTest::newRow("no scale") << 23 << false << 11;
}

void SliderTest::theVerticalSliderRow()
{
    QFETCH(int, titlePosition);
    QFETCH(bool, scale);
    QFETCH(int, side);
    HXVerticalSlider slider(-6, 6, titlePosition, scale, side);
    QCOMPARE(slider.TitleLabel()->objectName(), QString("verSliderTitle"));
    // No title was set, so the label shows its default "0".
    QCOMPARE(slider.TitleLabel()->text(), QString("0"));
    QCOMPARE(slider.TitleLabel()->minimumSize(), QSize(22, 17));
    QCOMPARE(slider.TitleLabel()->maximumHeight(), 17);
    QCOMPARE(slider.Slider()->pageStep(), 1);
    QCOMPARE(slider.cursor().shape(), Qt::PointingHandCursor);

    // The slider and its title share one column widget, which then stands as a single item in the
    // row.
    QWidget* column = slider.Slider()->parentWidget();
    QLayout* columnLayout = column->layout();
    const bool below = titlePosition == HXVerticalSlider::kTitleBelow;
    // The cast gives both branches a common type; the slider and label pointers would not convert
    // to each other.
    QCOMPARE(columnLayout->itemAt(0)->widget(), below ? static_cast<QWidget*>(slider.Slider()) : slider.TitleLabel());
    // The 6 pixel margin lies on the side away from the title: at the top when the title is below,
    // at the bottom when it is above.
    QCOMPARE(columnLayout->contentsMargins(), below ? QMargins(0, 6, 0, 0) : QMargins(0, 0, 0, 6));

    const QList<QWidget*> row = RowWidgets(slider.RowLayout());
    const QList<QLabel*> ticks = slider.findChildren<QLabel*>("scaleObj");
    const QList<QLabel*> numbers = slider.findChildren<QLabel*>("scaleValue");
    // Without a scale the row holds the column alone, with no spacers or lines left over. The rest
    // of the test would have nothing to look at.
    if (!scale) {
        QCOMPARE(row, QList<QWidget*>({column}));
        QVERIFY(ticks.isEmpty());
        return;
    }
    // One tick for each whole value from -6 to 6, both ends included: 13. Only the top, the middle
    // and the bottom carry a number.
    QCOMPARE(ticks.size(), 13);
    QCOMPARE(ticks.first()->size(), QSize(4, 1));
    QStringList texts;
    for (QLabel* number : numbers)
        texts << number->text();
    QCOMPARE(texts, QStringList({"+6", "0", "-6"}));
    QWidget* numberColumn = numbers.first()->parentWidget();
    QWidget* tickColumn = ticks.first()->parentWidget();
    QCOMPARE(row.size(), 5);
    // The two sides mirror each other: numbers, an 8 by 1 line, ticks, slider and a spacer on the
    // left, and the reverse on the right. Index 2 is the middle in both cases.
    if (side == HXVerticalSlider::kScaleLeft) {
        QCOMPARE(row[0], numberColumn);
        QCOMPARE(row[1]->size(), QSize(8, 1));
        QCOMPARE(row[3], column);
        QCOMPARE(row[4], nullptr);
    } else {
        QCOMPARE(row[0], nullptr);
        QCOMPARE(row[1], column);
        QCOMPARE(row[3]->size(), QSize(8, 1));
        QCOMPARE(row[4], numberColumn);
    }
    // The tick column is the layout whose first widget holds the ticks (or its title spacer).
    QVERIFY(tickColumn->parentWidget() == &slider);
}

HX_QTEST_MAIN(SliderTest)
#include "SliderTest.moc"
