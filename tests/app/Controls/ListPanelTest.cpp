// The list panel: item widths, where the rows stand after a change, where scrolling to an item
// ends, the pause after a user scroll, clearing, and wheel turns that never reach the page behind.

#include "Controls/HXListPanel.h"
#include "Controls/HXScrollArea.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Only the height is fixed; the width stays free for the panel to set, and that is what the width
// checks measure. The row comes back without a parent, so the caller has to hand it on to
// something that takes it.
QWidget* Row(int height)
{
    auto* row = new QWidget;
    row->setFixedHeight(height);
    return row;
}

// A panel of 400 x 100 whose vertical scroll bar hints 8 px of width.
struct PanelHost {
    // The panel is created before the window is shown because Qt shows existing children along
    // with their window, while a child added to a visible window stays hidden until it is shown
    // itself. The style sheet goes in before any row, so that the widths count the 8 px from the
    // start.
    PanelHost()
    {
        window.setGeometry(100, 100, 400, 100);
        panel = new HXListPanel(&window);
        panel->ScrollArea()->verticalScrollBar()->setStyleSheet("QScrollBar:vertical { width: 8px; }");
        panel->setGeometry(0, 0, 400, 100);
        window.show();
    }
    QWidget window;
    // Owned by the window through the Qt parent, so it needs no delete and is gone once the host
    // goes.
    HXListPanel* panel = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table for the
// slot it is named after, which then runs once per table row and reads the columns with QFETCH.
// The class has no fields: every test builds its own panel, so the order of the tests does not
// matter.
class ListPanelTest : public QObject {
    Q_OBJECT
private slots:
    void itemsTakeThePanelWidthLessTheScrollBar_data();
    void itemsTakeThePanelWidthLessTheScrollBar();
    void marginsSetOnAnEmptyPanelReachItsFirstItem_data();
    void marginsSetOnAnEmptyPanelReachItsFirstItem();
    void rowsFollowEveryChangeAboveThem_data();
    void rowsFollowEveryChangeAboveThem();
    void scrollingToAnItemPutsItsTopAtTheTop_data();
    void scrollingToAnItemPutsItsTopAtTheTop();
    void anAnimatedScrollRunsHalfASecondWithAnOutQuartCurve();
    void noScrollForAForeignWidgetOrAReachedTarget();
    void aUserScrollPausesFollowingUntilItsTimerRunsOut();
    void eachUserScrollRestartsThePause();
    void clearHidesItemsAndDeletesThemOnlyWhenAsked();
    void wheelTurnsAtTheEndStopAtThePanel();
};

// The expected width is 400 less the right margin and the 8 px bar: 400 - 4 - 8 = 388, or 392
// without a margin. The first row expects 388 although the bar is hidden: its room stays reserved,
// so rows do not change width when the bar comes or goes.
void ListPanelTest::itemsTakeThePanelWidthLessTheScrollBar_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rightMargin");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<int>("width");
    QTest::newRow("bar hidden") << 1 << 4 << false << 388;
    QTest::newRow("bar shown") << 10 << 4 << true << 388;
    QTest::newRow("no margin") << 10 << 0 << true << 392;
}

void ListPanelTest::itemsTakeThePanelWidthLessTheScrollBar()
{
    QFETCH(int, rows);
    QFETCH(int, rightMargin);
    QFETCH(bool, barShown);
    QFETCH(int, width);
    PanelHost host;
    // Guards the table: its widths count on a bar of 8 px, so a style that ignores the style sheet
    // should fail here and not in the width checks below.
    QCOMPARE(host.panel->ScrollArea()->verticalScrollBar()->sizeHint().width(), 8);
    host.panel->SetItemMargins(0, 0, rightMargin, 0);
    QList<QWidget*> added;
    for (int i = 0; i < rows; ++i) {
        added << Row(40);
        host.panel->AddItem(added.last());
    }
    // One row of 40 px fits into the 100 px panel and ten rows (400 px) do not. QTRY_COMPARE keeps
    // the event loop running until the bar has reached the expected state or the time is up.
    QTRY_COMPARE(host.panel->ScrollArea()->verticalScrollBar()->isVisible(), barShown);
    for (QWidget* row : added)
        QCOMPARE(row->width(), width);

    // No events are processed between the resize and the checks, so the rows have to follow within
    // the resize itself: 388 becomes 288.
    host.panel->resize(300, 100);
    for (QWidget* row : added)
        QCOMPARE(row->width(), width - 100);
    // Items() has to give back the same widgets in the order they were added.
    QCOMPARE(host.panel->Items(), added);
}

// A widget that has not been shown gets its resize event late, so the width has to come out right
// without relying on that event. The second row covers this.
void ListPanelTest::marginsSetOnAnEmptyPanelReachItsFirstItem_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("not shown yet") << false;
}

void ListPanelTest::marginsSetOnAnEmptyPanelReachItsFirstItem()
{
    QFETCH(bool, shown);
    HXListPanel panel;
    panel.resize(400, 300);
    if (shown) {
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }
    panel.SetContentsMargins(10, 0, 20, 0);
    // The panel less both margins, the items' own right margin and the scroll bar.
    const int width = 400 - 30 - 4 - panel.ScrollArea()->verticalScrollBar()->sizeHint().width();
    // The width has to be right while the panel is still empty, as the first item takes it over.
    // SetItemMargins has not been called yet, so the 4 px in the sum is the right margin the items
    // have by default.
    QCOMPARE(panel.ItemWidth(), width);
    QWidget* row = Row(40);
    panel.AddItem(row);
    QCOMPARE(row->width(), width);
    // Margins changed with a row already in place apply at once: dropping the default right margin
    // gives the row its 4 px back.
    panel.SetItemMargins(0, 0, 0, 0);
    QCOMPARE(row->width(), width + 4);
}

void ListPanelTest::rowsFollowEveryChangeAboveThem_data()
{
    // Rows of 60, 80 and 40 px, 8 px apart under a top margin of 6; then the change. The tops
    // of the rows after it (-1: hidden) and the height of the list's content.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<int>("contentHeight");
    // Each top is the one before plus that row's height and the gap: 6, then 6 + 60 + 8 = 74, then
    // 74 + 80 + 8 = 162. The content ends with the last row, 162 + 40 = 202, with no gap after it.
    QTest::newRow("none") << "" << QList<int>{6, 74, 162} << 202;
    // The first row grows from 60 to 100 px, so everything below it moves by 40 and its own top
    // stays at 6.
    QTest::newRow("the first row grows") << "grow" << QList<int>{6, 114, 202} << 242;
    // The hidden row gives up its height and its gap, so the third row moves up to 74 and the
    // content ends at 74 + 40 = 114.
    QTest::newRow("the middle row hides") << "hide" << QList<int>{6, -1, 74} << 114;
    QTest::newRow("it shows again") << "hide,show" << QList<int>{6, 74, 162} << 202;
    // The new row of 50 px starts one gap below the old end, 202 + 8 = 210, and ends at 260.
    QTest::newRow("a row is added") << "add" << QList<int>{6, 74, 162, 210} << 260;
    QTest::newRow("the first row goes") << "remove" << QList<int>{6, 94} << 134;
    // A wrapping text is as tall as its lines at the row's width: a narrower panel moves the
    // rows below it down.
    QTest::newRow("a wrapping row, narrower panel") << "wrap,narrow" << QList<int>{6, 74, 162, 210} << 0;
}

// The change is a list of steps split at the commas and carried out in order, with the events
// processed after each one. The final check then compares every row with the table, whatever the
// steps were.
void ListPanelTest::rowsFollowEveryChangeAboveThem()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, tops);
    QFETCH(int, contentHeight);
    PanelHost host;
    // The margins go in as left, top, right, bottom: 6 px above the first row and 4 px to the
    // right.
    host.panel->SetItemMargins(0, 6, 4, 0);
    host.panel->SetItemSpacing(8);
    for (int height : {60, 80, 40})
        host.panel->AddItem(Row(height));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QLabel* wrapping = nullptr;
    int wrappedHeight = 0;
    for (const QString& step : change.split(',', Qt::SkipEmptyParts)) {
        // Read again for each step, because an earlier step may have added rows.
        QList<QWidget*> items = host.panel->Items();
        if (step == "grow")
            items[0]->setFixedHeight(100);
        if (step == "hide")
            items[1]->hide();
        if (step == "show")
            items[1]->show();
        if (step == "add")
            host.panel->AddItem(Row(50));
        if (step == "remove") {
            // What the rows' owners do to take one row out: the panel keeps the others in order.
            const QList<QWidget*> rest = items.mid(1);
            host.panel->Clear(true);
            for (QWidget* row : rest) {
                host.panel->AddItem(row);
                row->show();
            }
        }
        if (step == "wrap") {
            wrapping = new QLabel(QString("words that wrap ").repeated(20));
            wrapping->setWordWrap(true);
            host.panel->AddItem(wrapping);
            wrapping->show();
            // The label has no height worth comparing until the layout has placed it. The height
            // noted next is the yardstick for the narrower panel.
            QTRY_VERIFY(wrapping->height() > 0);
            wrappedHeight = wrapping->height();
        }
        if (step == "narrow") {
            host.panel->setGeometry(0, 0, 200, 100);
            // Halving the width from 400 to 200 makes the text wrap into more lines. Waiting for
            // the label to grow keeps the final check from reading the old layout.
            QTRY_VERIFY(wrapping->height() > wrappedHeight);
        }
        // Hiding a row or changing its fixed height only posts a layout request. It has to be
        // delivered before the next step or the final check reads any positions.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const QList<QWidget*> items = host.panel->Items();
    if (wrapping) {
        // The wrapping row's height decides the content's; the rows above it stay.
        tops[3] = 210;
        // The label's height depends on the fonts of the machine, so the 0 in the table is a
        // placeholder that is replaced here. The row's top is fixed, though: 202 + 8 = 210.
        contentHeight = 210 + wrapping->height();
        QCOMPARE(wrapping->height(), wrapping->heightForWidth(wrapping->width()));
    }
    QCOMPARE(items.size(), tops.size());
    for (int i = 0; i < items.size(); ++i) {
        // A top of -1 marks a row that has to be hidden. Its position says nothing then, so it is
        // not compared.
        if (tops[i] < 0) {
            QVERIFY(items[i]->isHidden());
            continue;
        }
        QCOMPARE(items[i]->y(), tops[i]);
        QCOMPARE(items[i]->width(), host.panel->ItemWidth());
    }
    QCOMPARE(host.panel->ContentWidget()->height(), contentHeight);
}

void ListPanelTest::scrollingToAnItemPutsItsTopAtTheTop_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("topMargin");
    // The row to scroll to, counted from 0. A minus sign also hides the second row: -2 hides it
    // and scrolls to the third.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("target");
    QTest::newRow("first") << 0 << 0 << 0 << 0;
    // The target is the sum of what stands above the row: 60 + 80 = 140. With gaps of 8 it is 60 +
    // 8 + 80 + 8 = 156, and a top margin of 6 makes it 162. With the second row hidden only 60 + 8
    // = 68 remain.
    QTest::newRow("third") << 0 << 0 << 2 << 140;
    // The PDF viewer's rows stand 8 px apart; the target counts the gaps and the top margin.
    QTest::newRow("third, spacing 8") << 8 << 0 << 2 << 156;
    QTest::newRow("third, spacing 8, margin 6") << 8 << 6 << 2 << 162;
    // Even the first row is scrolled to its own top edge, which pushes the 6 px margin out of
    // view.
    QTest::newRow("first, margin 6") << 0 << 6 << 0 << 6;
    // A hidden row above takes neither room nor spacing.
    QTest::newRow("third, second hidden, spacing 8") << 8 << 0 << -2 << 68;
}

void ListPanelTest::scrollingToAnItemPutsItsTopAtTheTop()
{
    QFETCH(int, spacing);
    QFETCH(int, topMargin);
    QFETCH(int, index);
    QFETCH(int, target);
    PanelHost host;
    host.panel->SetItemMargins(0, topMargin, 4, 0);
    host.panel->SetItemSpacing(spacing);
    // The last row of 400 px makes the list long enough for each target. Even with the second row
    // hidden there are 60 + 40 + 400 px plus gaps over a 100 px view; with a shorter list the bar
    // would stop at its maximum, before the target.
    const QList<int> heights{60, 80, 40, 400};
    for (int height : heights)
        host.panel->AddItem(Row(height));
    if (index < 0) {
        index = -index;
        host.panel->Items()[1]->hide();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    // None of the targets is 30, so a scroll that does nothing fails the test. A value set by code
    // does not count as a user scroll, otherwise the call below would be held back.
    host.panel->ScrollArea()->verticalScrollBar()->setValue(30);

    QWidget* item = host.panel->Items()[index];
    host.panel->ScrollToItem(item, false);
    QCOMPARE(host.panel->ScrollArea()->verticalScrollBar()->value(), target);
    // Checks the same result without the table: the row's top has to meet the top edge of the
    // visible part.
    QCOMPARE(item->mapTo(host.panel->ScrollArea()->viewport(), QPoint(0, 0)).y(), 0);
}

void ListPanelTest::anAnimatedScrollRunsHalfASecondWithAnOutQuartCurve()
{
    PanelHost host;
    for (int height : {60, 80, 40, 400})
        host.panel->AddItem(Row(height));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QScrollBar* bar = host.panel->ScrollArea()->verticalScrollBar();
    bar->setValue(100);

    host.panel->ScrollToTop();
    QPropertyAnimation* animation = host.panel->ScrollAnimation();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->targetObject(), bar);
    QCOMPARE(animation->propertyName(), QByteArray("value"));
    QCOMPARE(animation->duration(), 500);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuart);
    QCOMPARE(animation->startValue().toInt(), 100);
    // Paused, so that the clock no longer moves the animation and the test can set its time by
    // hand.
    animation->pause();
    animation->setCurrentTime(250);
    // Half of the 500 ms is a progress of 0.5, where OutQuart gives 1 - 0.5^4 = 0.9375. From 100
    // down to 0 that leaves 6.25, cut to 6.
    QCOMPARE(bar->value(), int(100 - 100 * QEasingCurve(QEasingCurve::OutQuart).valueForProgress(0.5)));
    animation->setCurrentTime(500);
    QCOMPARE(bar->value(), 0);
}

void ListPanelTest::noScrollForAForeignWidgetOrAReachedTarget()
{
    PanelHost host;
    for (int height : {60, 80, 40, 400})
        host.panel->AddItem(Row(height));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QScrollBar* bar = host.panel->ScrollArea()->verticalScrollBar();
    // The second row's top is at 60, so the bar already stands where the third call below wants
    // it.
    bar->setValue(60);
    QWidget foreign;
    host.panel->ScrollToItem(&foreign, true);
    host.panel->ScrollToItem(nullptr, true);
    host.panel->ScrollToItem(host.panel->Items()[1], true);
    // A foreign widget, a null pointer and a target already reached must neither start the
    // animation nor move the bar.
    QCOMPARE(host.panel->ScrollAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(bar->value(), 60);

    HXListPanel empty;
    // An empty panel is at its top already, so there is nothing to animate.
    empty.ScrollToTop();
    QCOMPARE(empty.ScrollAnimation()->state(), QAbstractAnimation::Stopped);
}

void ListPanelTest::aUserScrollPausesFollowingUntilItsTimerRunsOut()
{
    PanelHost host;
    for (int height : {60, 80, 40, 400})
        host.panel->AddItem(Row(height));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QCOMPARE(host.panel->FollowTimer()->interval(), 5000);
    QVERIFY(host.panel->FollowTimer()->isSingleShot());
    QVERIFY(host.panel->IsFollowing());

    // Shortened from the default of 5000 ms, checked above, so that the test can wait for the
    // pause to end.
    host.panel->SetFollowPauseMs(20);
    QScrollBar* bar = host.panel->ScrollArea()->verticalScrollBar();
    // triggerAction reports an action as a click on the bar's arrow does, while setValue does not.
    // This is what tells a user's scroll from one made by code.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const int userValue = bar->value();
    QVERIFY(!host.panel->IsFollowing());
    // While the pause runs, the request has to leave the bar where the user put it.
    host.panel->ScrollToItem(host.panel->Items()[2], false);
    QCOMPARE(bar->value(), userValue);

    QTRY_VERIFY(host.panel->IsFollowing());
    // The same call works once the timer has run out: the third row stands at 60 + 80 = 140.
    host.panel->ScrollToItem(host.panel->Items()[2], false);
    QCOMPARE(bar->value(), 140);
}

void ListPanelTest::eachUserScrollRestartsThePause()
{
    PanelHost host;
    for (int height : {60, 80, 40, 400})
        host.panel->AddItem(Row(height));
    // A coarse 5 s timer rounds its remaining time.
    host.panel->FollowTimer()->setTimerType(Qt::PreciseTimer);
    QScrollBar* bar = host.panel->ScrollArea()->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QTest::qWait(30);
    // The time left before the second scroll. A timer that is not restarted can only count down
    // from here, so a larger value afterwards proves the restart.
    const int left = host.panel->FollowTimer()->remainingTime();
    QVERIFY(left < 5000);
    // A page step instead of a single step, so that more than one kind of user scroll is covered.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(host.panel->FollowTimer()->remainingTime() > left);
    QVERIFY(!host.panel->IsFollowing());
}

void ListPanelTest::clearHidesItemsAndDeletesThemOnlyWhenAsked()
{
    for (bool deleteItems : {false, true}) {
        PanelHost host;
        // A QPointer turns null when its widget is destroyed, which lets the test ask whether the
        // row still exists without touching freed memory.
        QPointer<QWidget> first = Row(40);
        QPointer<QWidget> second = Row(40);
        host.panel->AddItem(first);
        host.panel->AddItem(second);
        // A null item is ignored, so the count stays at 2.
        host.panel->AddItem(nullptr);
        QCOMPARE(host.panel->Items().size(), 2);
        host.panel->Clear(deleteItems);
        // The pointers are read after pending deletions have been carried out, so a deferred
        // delete counts as well as an immediate one.
        kittest::FlushDeletes();
        QVERIFY(host.panel->Items().isEmpty());
        QCOMPARE(first.isNull(), deleteItems);
        QCOMPARE(second.isNull(), deleteItems);
        if (!deleteItems) {
            QVERIFY(first->isHidden());
            QVERIFY(second->isHidden());
        }
    }
}

void ListPanelTest::wheelTurnsAtTheEndStopAtThePanel()
{
    QScrollArea page;
    page.setGeometry(100, 100, 400, 300);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* panel = new HXListPanel;
    panel->setFixedHeight(100);
    for (int height : {60, 80})
        panel->AddItem(Row(height));
    layout->addWidget(panel);
    layout->addWidget(Row(1000));
    // The content goes in after its layout is filled, because the scroll area takes the content's
    // size from its size hint at this point.
    page.setWidget(content);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScrollBar* inner = panel->ScrollArea()->verticalScrollBar();
    // The rows are 140 px high in a panel of 100, so there is something to scroll. At its end a
    // scroll bar has no use for a further turn, and Qt would then offer the wheel event to the
    // parents, up to the page.
    inner->setValue(inner->maximum());

    QWidget* viewport = panel->ScrollArea()->viewport();
    controlstest::TurnWheel(viewport, QPoint(10, 10));
    QCOMPARE(page.verticalScrollBar()->value(), 0);
    // The same turn over the page itself scrolls it.
    controlstest::TurnWheel(page.viewport(), QPoint(10, 250));
    // Without this counter-check the 0 above would also pass if the wheel turn had no effect
    // anywhere or the page had nothing to scroll.
    QVERIFY(page.verticalScrollBar()->value() > 0);
}

HX_QTEST_MAIN(ListPanelTest)
#include "ListPanelTest.moc"
