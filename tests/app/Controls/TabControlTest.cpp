// The sliding page stack and the two tab controls on it: where slides start and end, a slide cut
// short by the next one, changes that do nothing, tab indices and signals, the row background.

#include "Controls/HXButton.h"
#include "Controls/HXButtonTabControl.h"
#include "Controls/HXTextNotifyButton.h"
#include "Controls/HXTextTabControl.h"
#include "Controls/RollStackWidget.h"

#include "hxtest/QtTestMain.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A shown window of 600 x 300 with a stack that fills it. The pages are kept in the order they
// were added, so page[i] is the page at index i. The stack is a child of the window and is deleted
// with it.
struct StackHost {
    explicit StackHost(int pages)
    {
        window.setGeometry(100, 100, 600, 300);
        stack = new RollStackWidget(&window);
        stack->setGeometry(0, 0, 600, 300);
        for (int i = 0; i < pages; ++i) {
            page << new QWidget;
            stack->addWidget(page.last());
        }
        window.show();
    }
    // Counts what is really on screen, so the window must be shown. The tests expect 1 at rest and
    // 2 while one page replaces another.
    int VisiblePages() const
    {
        int visible = 0;
        for (QWidget* p : page)
            visible += p->isVisible() ? 1 : 0;
        return visible;
    }
    QWidget window;
    RollStackWidget* stack = nullptr;
    QList<QWidget*> page;
};

// Both animations are asked because they end at different times: the outgoing one after 200 ms,
// the incoming one after 600 ms.
bool Animating(RollStackWidget* stack)
{
    return stack->IncomingAnimation()->state() != QAbstractAnimation::Stopped ||
           stack->OutgoingAnimation()->state() != QAbstractAnimation::Stopped;
}

} // namespace

class TabControlTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstPageShowsAtOnceAndLaterOnesWait();
    void slidesStartAndEndBesideThePage_data();
    void slidesStartAndEndBesideThePage();
    void aSecondSlideHidesTheFirstOutgoingPageAtOnce();
    void changesThatDoNothing();
    void textTabsSlideTowardsTheClickedTab();
    void aTabWithoutAPageGetsABlankOne();
    void textTabSettersIgnoreIndicesOutOfRange();
    void buttonTabsReportEveryCheckedTab();
    void theRowBackgroundSpansTheRowWithinItsMargins();
};

void TabControlTest::theFirstPageShowsAtOnceAndLaterOnesWait()
{
    StackHost host(3);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QCOMPARE(host.stack->currentIndex(), 0);
    QCOMPARE(host.page[0]->geometry(), QRect(0, 0, 600, 300));
    QVERIFY(host.page[0]->isVisible());
    QVERIFY(host.page[1]->isHidden());
    QVERIFY(host.page[2]->isHidden());
    // A waiting page already has the stack's size although it is hidden, so it needs no resize
    // when it slides in.
    QCOMPARE(host.page[2]->size(), QSize(600, 300));
    QVERIFY(!Animating(host.stack));
    // The distance is larger than the 600 px width, so an incoming page starts 200 px beyond the
    // edge of the stack.
    QCOMPARE(host.stack->SlideDistance(), 800);

    // With no pages there is no current one, which is reported as -1.
    RollStackWidget empty;
    QCOMPARE(empty.currentIndex(), -1);
}

void TabControlTest::slidesStartAndEndBesideThePage_data()
{
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("incomingStartX");
    QTest::addColumn<int>("outgoingEndX");
    // An arriving page starts at the slide distance of 800 px, while a leaving one stops at the
    // stack's width of 600 px, just out of sight. Going backward mirrors both signs.
    QTest::newRow("forward") << false << 800 << -600;
    QTest::newRow("backward") << true << -800 << 600;
}

void TabControlTest::slidesStartAndEndBesideThePage()
{
    QFETCH(bool, backward);
    QFETCH(int, incomingStartX);
    QFETCH(int, outgoingEndX);
    StackHost host(2);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.stack->setCurrentWidget(host.page[1], backward);
    // The index changes at once, before any page has moved.
    QCOMPARE(host.stack->currentIndex(), 1);
    // No events run between the call and these checks, so both pages are still where the slide
    // begins.
    QCOMPARE(host.page[1]->pos(), QPoint(incomingStartX, 0));
    QCOMPARE(host.page[0]->pos(), QPoint(0, 0));
    QCOMPARE(host.stack->IncomingAnimation()->duration(), 600);
    QCOMPARE(host.stack->IncomingAnimation()->easingCurve().type(), QEasingCurve::OutQuart);
    QCOMPARE(host.stack->OutgoingAnimation()->duration(), 200);
    QCOMPARE(host.stack->OutgoingAnimation()->easingCurve().type(), QEasingCurve::Linear);

    // Setting the time to the full duration finishes the animation without waiting for it. The
    // outgoing page is done first and is hidden while the other may still be moving.
    host.stack->OutgoingAnimation()->setCurrentTime(200);
    QCOMPARE(host.page[0]->pos(), QPoint(outgoingEndX, 0));
    QVERIFY(host.page[0]->isHidden());
    // The slide is over only when this longer animation has ended too, after which the new page
    // rests at the origin.
    host.stack->IncomingAnimation()->setCurrentTime(600);
    QCOMPARE(host.page[1]->pos(), QPoint(0, 0));
    QVERIFY(host.page[1]->isVisible());
    QVERIFY(!Animating(host.stack));
}

void TabControlTest::aSecondSlideHidesTheFirstOutgoingPageAtOnce()
{
    StackHost host(3);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    host.stack->setCurrentWidget(host.page[1], false);
    // At 100 of 600 ms the OutQuart curve has covered 1 - (5/6)^4, about 52 % of the way, so the
    // page is near x = 386: clearly moving, and neither at its start nor at its end.
    host.stack->IncomingAnimation()->setCurrentTime(100);
    const QPoint arriving = host.page[1]->pos();
    QVERIFY(arriving.x() > 0 && arriving.x() < 800);

    host.stack->setCurrentWidget(host.page[2], false);
    // The first page's exit is cut short. If it went on, three pages would be visible at once.
    QVERIFY(host.page[0]->isHidden());
    QCOMPARE(host.VisiblePages(), 2);
    // The page that was arriving leaves from where it was.
    QCOMPARE(host.stack->OutgoingAnimation()->targetObject(), host.page[1]);
    QCOMPARE(host.page[1]->pos(), arriving);
    host.stack->OutgoingAnimation()->setCurrentTime(200);
    // The interrupted page travels from about 386 to -600 and is hidden there, which leaves only
    // the third page visible.
    QCOMPARE(host.page[1]->pos(), QPoint(-600, 0));
    QCOMPARE(host.VisiblePages(), 1);
    QCOMPARE(host.stack->currentIndex(), 2);
}

void TabControlTest::changesThatDoNothing()
{
    StackHost host(2);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    // A widget that was never added to the stack, to be refused as the target of a slide.
    QWidget foreign;
    // In turn: the page already shown, a foreign widget, null, the first index past the end, a
    // negative index, a page added twice and a null page. None may start a slide, change the index
    // or add to the count.
    host.stack->setCurrentWidget(host.page[0], false);
    host.stack->setCurrentWidget(&foreign, false);
    host.stack->setCurrentWidget(nullptr, true);
    host.stack->setCurrentIndex(2, false);
    host.stack->setCurrentIndex(-1, false);
    host.stack->addWidget(host.page[1]);
    host.stack->addWidget(nullptr);
    QVERIFY(!Animating(host.stack));
    QCOMPARE(host.stack->currentIndex(), 0);
    QCOMPARE(host.stack->count(), 2);
    QCOMPARE(host.VisiblePages(), 1);
}

void TabControlTest::textTabsSlideTowardsTheClickedTab()
{
    QWidget window;
    window.setGeometry(100, 100, 600, 300);
    auto* tabs = new HXTextTabControl(&window);
    tabs->setGeometry(0, 0, 600, 300);
    for (const char* title : {"All", "Devices", "Account", "Offers"})
        tabs->AddTab(title, new QWidget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy starts after the tabs were added, so it records only what the clicks cause.
    QSignalSpy changed(tabs, &HXTextTabControl::IndexChanged);
    QVERIFY(tabs->Buttons()[0]->isChecked());
    QCOMPARE(tabs->CurrentIndex(), 0);
    QCOMPARE(tabs->Buttons()[3]->objectName(), QString("TabButton"));
    QCOMPARE(tabs->Buttons()[3]->text(), QString("Offers"));

    QTest::mouseClick(tabs->Buttons()[3], Qt::LeftButton);
    // takeFirst() removes the signal it reads, which keeps the spy empty for the next click and
    // for the isEmpty() check at the end.
    QCOMPARE(changed.takeFirst().at(0).toInt(), 3);
    QCOMPARE(tabs->CurrentIndex(), 3);
    // The position is read while the slide is still on its way. Going from tab 0 to tab 3 the page
    // comes in from the right, so x is positive. The way back to tab 0 gives a negative x.
    QVERIFY(tabs->Stack()->widget(3)->x() > 0);

    QTest::mouseClick(tabs->Buttons()[0], Qt::LeftButton);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 0);
    QVERIFY(tabs->Stack()->widget(0)->x() < 0);
    // The checked tab clicked again changes nothing.
    QTest::mouseClick(tabs->Buttons()[0], Qt::LeftButton);
    QVERIFY(changed.isEmpty());
    QVERIFY(tabs->Buttons()[0]->isChecked());
}

void TabControlTest::aTabWithoutAPageGetsABlankOne()
{
    HXTextTabControl tabs;
    tabs.resize(400, 200);
    auto* first = new QWidget;
    tabs.AddTab("Messages", first);
    // No page is passed, yet the stack has to grow to 2. Without the blank page the tab indices
    // and the stack indices would drift apart.
    tabs.AddTab("Blank");
    QCOMPARE(first->parent(), tabs.Stack()->Container());
    QCOMPARE(tabs.Stack()->count(), 2);
    QSignalSpy changed(&tabs, &HXTextTabControl::IndexChanged);
    tabs.Buttons()[1]->click();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0].at(0).toInt(), 1);
    QCOMPARE(tabs.CurrentIndex(), 1);
    QVERIFY(tabs.Stack()->widget(1) != nullptr);
}

void TabControlTest::textTabSettersIgnoreIndicesOutOfRange()
{
    HXTextTabControl tabs;
    tabs.AddTab("Messages");
    tabs.AddTab("Notices");
    // With two tabs the valid indices are 0 and 1, so this takes one below, the first one past the
    // end and one far beyond it.
    for (int index : {-1, 2, 99}) {
        tabs.SetTabText(index, "Changed");
        tabs.SetTabNotifyDot(index, true);
    }
    QCOMPARE(tabs.Buttons()[0]->text(), QString("Messages"));
    QCOMPARE(tabs.Buttons()[1]->text(), QString("Notices"));
    QVERIFY(!tabs.Buttons()[0]->IsNotifyDotShown());
    QVERIFY(!tabs.Buttons()[1]->IsNotifyDotShown());

    // The same setters with a valid index, to show that the calls above were ignored because of
    // the index and not because the setters do nothing.
    tabs.SetTabText(1, "Offers");
    tabs.SetTabNotifyDot(1, true);
    QCOMPARE(tabs.Buttons()[1]->text(), QString("Offers"));
    QVERIFY(tabs.Buttons()[1]->IsNotifyDotShown());
    tabs.SetTabSpacing(24);
    QCOMPARE(tabs.TabRow()->spacing(), 24);
}

void TabControlTest::buttonTabsReportEveryCheckedTab()
{
    HXButtonTabControl tabs;
    tabs.resize(400, 300);
    // This spy starts before any tab is added, so the isEmpty() check below also covers the first
    // button becoming checked on its own: that must not be announced.
    QSignalSpy changed(&tabs, &HXButtonTabControl::CurrentItemChanged);
    QList<HXButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons << new HXButton;
        buttons.last()->setObjectName("ControlToolButton");
        tabs.AddTab(buttons.last(), new QWidget);
    }
    QVERIFY(buttons[0]->isChecked());
    // Auto-exclusive buttons with the same parent uncheck each other, which is why buttons[2] is
    // no longer checked at the end.
    QVERIFY(buttons[0]->isCheckable() && buttons[0]->autoExclusive());
    QCOMPARE(buttons[0]->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QVERIFY(changed.isEmpty());

    buttons[2]->click();
    buttons[1]->click();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[0].at(0).toInt(), 2);
    QCOMPARE(changed[1].at(0).toInt(), 1);
    QCOMPARE(tabs.CurrentIndex(), 1);
    QVERIFY(!buttons[2]->isChecked());
}

void TabControlTest::theRowBackgroundSpansTheRowWithinItsMargins()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 200);
    auto* text = new HXTextTabControl(&window);
    text->SetTabContentsMargins(16, 0, 16, 0);
    text->AddTab("Messages");
    text->setGeometry(0, 0, 400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(text->RowHolder()->size(), QSize(400, 33));
    // The background leaves out the side margins: it starts at 16 and is 400 - 16 - 16 = 368 px
    // wide.
    QCOMPARE(text->RowBackground()->geometry(), QRect(16, 0, 368, 33));

    HXButtonTabControl buttons;
    // Four different margins, so that two swapped sides would show up in the geometry.
    buttons.SetButtonContentsMargins(8, 2, 24, 4);
    buttons.AddTab(new HXButton("Mode"));
    buttons.RowHolder()->setFixedHeight(40);
    buttons.resize(300, 200);
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    // Left 8 and top 2 give the corner, 300 - 8 - 24 = 268 the width and 40 - 2 - 4 = 34 the
    // height.
    QCOMPARE(buttons.RowBackground()->geometry(), QRect(8, 2, 268, 34));
}

HX_QTEST_MAIN(TabControlTest)
#include "TabControlTest.moc"
