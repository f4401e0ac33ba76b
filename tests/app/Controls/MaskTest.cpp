// The dimming overlay: colours, pages, blocking panels and the overlay frame of pop-ups.

#include "Controls/BaseMessageBox.h"
#include "Controls/BlockWidget.h"
#include "Controls/HXMaskControl.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXMaskWidget.h"
#include "Controls/MaskWin.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A panel that finishes with a result of its own.
class Panel : public BlockWidget {
public:
    // The fixed size gives the centred position the tests expect: (400 - 100) / 2 = 150 and (300 -
    // 50) / 2 = 125 on the page below.
    explicit Panel(QWidget* parent = nullptr) : BlockWidget(parent) { setFixedSize(100, 50); }
    // The result has to be set before hide(), because hiding ends a running Exec, which then
    // returns the value it finds.
    void FinishWith(int value)
    {
        result = value;
        hide();
    }
};

// A white 400 x 300 page with a button in its middle, its overlay over it.
struct Page {
    // White makes the dimming easy to calculate. The button covers the middle, so hit tests there
    // show whether the overlay lies above the content. Pixels and hits need a window on the
    // screen, hence the wait.
    Page()
    {
        page.resize(400, 300);
        page.setStyleSheet("HXMaskWidget { background: #FFFFFF; }");
        button = new QPushButton("content", &page);
        button->setGeometry(150, 125, 100, 50);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    HXMaskControl* mask() { return page.GetMaskControl(); }
    HXMaskWidget page;
    QPushButton* button = nullptr;
};

} // namespace

// The blocking calls are tested from inside. A test first queues a step with kittest::Soon and
// then calls Exec or showMaskBlock; the step runs in the nested event loop and ends it. Queued
// after the call, the step would come too late, as the call does not return before the panel is
// hidden or destroyed.
class MaskTest : public QObject {
    Q_OBJECT
private slots:
    void theOverlayColourOfEachCall_data();
    void theOverlayColourOfEachCall();
    void aTransparentOverlayStillCatchesTheMouse();
    void aFixedPanelStandsCentredAndCanBeShownAgain();
    void execReturnsTheResultSetBeforeHiding();
    void execOfADestroyedBlockReturnsMinusOne();
    void showMaskBlockRunsAndTakesTheBlockBack();
    void takingBackOneOfTwoPanelsKeepsTheOtherShown();
    void aMessageBoxOverARunningPanelLeavesThePanelShown();
    void aDeletedPanelTakesItsPageWith();
    void takingBackWhatWasNeverShownChangesNothing();
    void aLayoutCanBeShownTakenBackAndShownAgain();
    void theOverlayCoversTheWholeWindow();
    void maskWinTakesTheWindowsSizeOnce();
};

void MaskTest::theOverlayColourOfEachCall_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("style");
    // The expected colour of a bare spot of the page. An alpha of 0x88 is 136 of 255, so black
    // over white leaves 255 - 136 = 119, which is 0x77; the transparent overlay leaves the white
    // as it is.
    QTest::addColumn<QColor>("middle");
    // #88000000 over white gives #777777.
    QTest::newRow("empty overlay") << "showMask()" << HXMaskControl::kStyleDimmed << QColor(0x77, 0x77, 0x77);
    QTest::newRow("panel dimmed") << "showMask(panel, true)" << HXMaskControl::kStyleDimmed
                                  << QColor(0x77, 0x77, 0x77);
    QTest::newRow("panel transparent") << "showMask(panel, false)" << HXMaskControl::kStyleTransparent
                                       << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("layout") << "showMask(layout)" << HXMaskControl::kStyleDimmed << QColor(0x77, 0x77, 0x77);
}

void MaskTest::theOverlayColourOfEachCall()
{
    QFETCH(QString, call);
    QFETCH(QString, style);
    QFETCH(QColor, middle);
    Page page;
    QCOMPARE(page.mask()->styleSheet(), QString(HXMaskControl::kStyleInitial));
    QVERIFY(!page.mask()->isVisible());
    // Both a panel and a layout are made for every row although a call uses one of them at most,
    // so the end of the test has to dispose of what was not taken.
    auto* panel = new QLabel;
    panel->setFixedSize(20, 20);
    auto* layout = new QVBoxLayout;
    if (call == "showMask()")
        page.page.showMask();
    else if (call == "showMask(panel, true)")
        page.page.showMask(panel, true);
    else if (call == "showMask(panel, false)")
        page.page.showMask(panel, false);
    else
        page.page.showMask(layout);
    QVERIFY(page.mask()->isVisible());
    QCOMPARE(page.mask()->styleSheet(), style);
    // The spot at (20, 20) is clear of the centred panel and the button, so nothing but page and
    // overlay show there. The colours are greys, so one channel is enough, and a difference of 2
    // allows for rounding in the blending.
    const QColor pixel = kittest::PixelAt(&page.page, QPoint(20, 20));
    QVERIFY2(qAbs(pixel.red() - middle.red()) <= 2, qPrintable(pixel.name()));
    page.page.hidMask();
    if (call == "showMask()")
        QVERIFY(!page.mask()->isVisible());
    delete layout;
    // A panel the mask never took stays ours.
    if (!panel->parent())
        delete panel;
}

void MaskTest::aTransparentOverlayStillCatchesTheMouse()
{
    Page page;
    auto* panel = new QLabel("panel");
    panel->setFixedSize(50, 20);
    // Shows that the button can be hit before the overlay comes, so that the misses below are the
    // overlay's doing.
    QCOMPARE(page.page.childAt(200, 150), page.button);
    page.page.showMask(panel, false);
    QCoreApplication::processEvents();
    // The hit may be the overlay or something standing on it; in both cases it does not reach the
    // page.
    QWidget* hit = page.page.childAt(20, 20);
    QVERIFY(hit && (hit == page.mask() || page.mask()->isAncestorOf(hit)));
    QVERIFY(page.page.childAt(200, 150) != page.button);
    page.page.hidMask(panel);
    // Once the panel is taken back, the content can be clicked again.
    QCOMPARE(page.page.childAt(200, 150), page.button);
}

void MaskTest::aFixedPanelStandsCentredAndCanBeShownAgain()
{
    Page page;
    // Declared after the page on purpose: locals are destroyed in reverse order, so the panel
    // leaves its parent, the overlay, before that is destroyed. The other way round the overlay
    // would delete an object on the stack.
    Panel panel;
    page.page.showMask(&panel, true);
    QTRY_COMPARE(panel.mapTo(&page.page, QPoint(0, 0)), QPoint(150, 125));
    QVERIFY(panel.isVisible());
    QCOMPARE(page.mask()->PageCount(), 1);
    page.page.hidMask(&panel);
    QVERIFY(!page.mask()->isVisible());
    QVERIFY(panel.isHidden());
    // Taking the panel back removes its page but not its parent: it stays a hidden child of the
    // overlay, and showing it again has to work from that state.
    QCOMPARE(panel.parentWidget(), page.mask());
    QCOMPARE(page.mask()->PageCount(), 0);
    page.page.showMask(&panel, true);
    QTRY_COMPARE(panel.mapTo(&page.page, QPoint(0, 0)), QPoint(150, 125));
    QVERIFY(panel.isVisible());
    page.page.hidMask(&panel);
    kittest::FlushDeletes();
}

void MaskTest::execReturnsTheResultSetBeforeHiding()
{
    Page page;
    Panel panel;
    page.page.showMask(&panel, true);
    QSignalSpy finished(&panel, &BlockWidget::finished);
    // Queued before Exec, which blocks; the step runs inside and ends it with 7.
    kittest::Soon([&panel] { panel.FinishWith(7); });
    QCOMPARE(panel.Exec(), 7);
    // Setting the result and hiding together make one end, so the signal comes once.
    QCOMPARE(finished.count(), 1);
    page.page.hidMask(&panel);
    // A panel that never set a result answers -1.
    Panel fresh;
    kittest::Soon([&fresh] { fresh.hide(); });
    QCOMPARE(fresh.Exec(), -1);
}

void MaskTest::execOfADestroyedBlockReturnsMinusOne()
{
    auto* panel = new Panel;
    kittest::Soon([panel] {
        panel->FinishWith(3);
    });
    // This first run leaves 3 as the result. The -1 of the second run can therefore only come from
    // the destruction, not from a value left over.
    QCOMPARE(panel->Exec(), 3);
    kittest::Soon([panel] { delete panel; });
    QCOMPARE(panel->Exec(), -1);
}

void MaskTest::showMaskBlockRunsAndTakesTheBlockBack()
{
    Page page;
    // Without a block there is nothing to wait for: the call returns 0 at once.
    QCOMPARE(page.mask()->showMaskBlock(nullptr), 0);
    Panel panel;
    kittest::Soon([&] {
        QVERIFY(page.mask()->isVisible());
        QCOMPARE(page.mask()->styleSheet(), QString(HXMaskControl::kStyleDimmed));
        QVERIFY(page.mask()->HasPage(&panel));
        panel.FinishWith(2);
    });
    // The call does it all: it shows the block dimmed, waits, hands on the result and takes the
    // block back. The block stays a child of the overlay, as after hidMask.
    QCOMPARE(page.mask()->showMaskBlock(&panel), 2);
    QVERIFY(!page.mask()->isVisible());
    QVERIFY(!page.mask()->HasPage(&panel));
    QCOMPARE(panel.parentWidget(), page.mask());

    auto* doomed = new Panel;
    kittest::Soon([doomed] { delete doomed; });
    // A block destroyed while it runs ends the call with -1, and its page and the overlay must not
    // stay behind.
    QCOMPARE(page.mask()->showMaskBlock(doomed), -1);
    QCOMPARE(page.mask()->PageCount(), 0);
    QVERIFY(!page.mask()->isVisible());
}

void MaskTest::takingBackOneOfTwoPanelsKeepsTheOtherShown()
{
    Page page;
    Panel first;
    QLabel second("second");
    second.setFixedSize(60, 20);
    page.page.showMask(&first, true);
    page.page.showMask(&second, false);
    QCOMPARE(page.mask()->PageCount(), 2);
    // The overlay has one style for all its panels, and the panel shown last decides it.
    QCOMPARE(page.mask()->styleSheet(), QString(HXMaskControl::kStyleTransparent));
    page.page.hidMask(&second);
    // The first panel still stands on the overlay, which keeps its colour.
    QVERIFY(page.mask()->isVisible());
    QVERIFY(first.isVisible());
    // With the transparent panel gone, the style goes back to that of the panel still shown.
    QCOMPARE(page.mask()->styleSheet(), QString(HXMaskControl::kStyleDimmed));
    page.page.hidMask(&first);
    QVERIFY(!page.mask()->isVisible());
    kittest::FlushDeletes();
}

void MaskTest::aMessageBoxOverARunningPanelLeavesThePanelShown()
{
    HXMaskMainWindow window;
    window.resize(800, 600);
    auto* content = new QWidget(&window);
    window.setCentralWidget(content);
    window.show();
    Panel panel;
    bool panelShownAfterBox = false;
    // Three levels are nested here: showMaskBlock waits for the panel, this step runs in its loop,
    // and ExecDialogWithMask waits in a further loop for the box. The answer to the box has to be
    // arranged first, as the call blocks until the box is done.
    kittest::Soon([&] {
        // While the panel runs, a message box of a page of the window comes and goes.
        kittest::WhenModal([](QWidget* box) { static_cast<QDialog*>(box)->done(2); });
        QDialog box(content);
        QCOMPARE(ExecDialogWithMask(&box), 2);
        // Noted before the panel finishes, because the overlay is hidden afterwards.
        panelShownAfterBox = window.GetMaskControl()->isVisible() && panel.isVisible();
        panel.FinishWith(1);
    });
    QCOMPARE(window.GetMaskControl()->showMaskBlock(&panel), 1);
    QVERIFY(panelShownAfterBox);
    QVERIFY(!window.GetMaskControl()->isVisible());
}

void MaskTest::aDeletedPanelTakesItsPageWith()
{
    Page page;
    auto* panel = new QLabel("gone");
    page.page.showMask(panel, true);
    QCOMPARE(page.mask()->PageCount(), 1);
    // No events are processed before the checks, so page and overlay have to go within the delete
    // itself.
    delete panel;
    QCOMPARE(page.mask()->PageCount(), 0);
    QVERIFY(!page.mask()->isVisible());
}

void MaskTest::takingBackWhatWasNeverShownChangesNothing()
{
    Page page;
    QWidget stranger;
    QVBoxLayout strangerLayout;
    page.page.hidMask(&stranger);
    page.page.hidMask(&strangerLayout);
    // The casts choose between the overloads for a widget and a layout; a bare nullptr would fit
    // both.
    page.page.hidMask(static_cast<QWidget*>(nullptr));
    page.page.hidMask(static_cast<QLayout*>(nullptr));
    QVERIFY(stranger.parentWidget() == nullptr);
    QVERIFY(!page.mask()->isVisible());
    Panel shown;
    page.page.showMask(&shown, true);
    // An unknown widget must not bring down the overlay while another panel stands on it.
    page.page.hidMask(&stranger);
    QVERIFY(page.mask()->isVisible());
    page.page.hidMask(&shown);
}

void MaskTest::aLayoutCanBeShownTakenBackAndShownAgain()
{
    Page page;
    auto* layout = new QVBoxLayout;
    auto* label = new QLabel("in a layout");
    layout->addWidget(label);
    page.page.showMask(layout);
    QVERIFY(label->isVisible());
    page.page.hidMask(layout);
    QVERIFY(!page.mask()->isVisible());
    kittest::FlushDeletes();
    // The layout's widgets outlive the page they stood on.
    QVERIFY(!label->isVisible());
    // A layout can serve one widget at a time, so showing it again works only if the first page
    // has let go of it.
    page.page.showMask(layout);
    QVERIFY(label->isVisible());
    page.page.hidMask(layout);
    kittest::FlushDeletes();
    delete layout;
    // Deleting a layout does not delete its widgets, so a label left without a parent is disposed
    // of by hand.
    if (!label->parent())
        delete label;
}

void MaskTest::theOverlayCoversTheWholeWindow()
{
    HXMaskMainWindow window;
    window.resize(640, 480);
    window.show();
    QCOMPARE(window.GetMaskControl()->geometry(), QRect(0, 0, 640, 480));
    window.resize(700, 500);
    // Waits, since the new size of a shown window may arrive with later events.
    QTRY_COMPARE(window.GetMaskControl()->geometry(), QRect(0, 0, 700, 500));
    Page page;
    page.page.resize(321, 123);
    QTRY_COMPARE(page.mask()->geometry(), QRect(0, 0, 321, 123));
}

void MaskTest::maskWinTakesTheWindowsSizeOnce()
{
    MaskWin mask;
    QVERIFY(mask.isWindow());
    QCOMPARE(mask.size(), QSize(800, 600));
    QVERIFY(mask.isHidden());
    QWidget window;
    window.resize(1000, 700);
    mask.attachTo(&window);
    QCOMPARE(mask.parentWidget(), &window);
    QVERIFY(!mask.isWindow());
    QCOMPARE(mask.size(), QSize(1000, 700));
    QVERIFY(mask.isHidden());
    window.resize(1200, 800);
    // The size is taken once on attaching and does not follow the window.
    QCOMPARE(mask.size(), QSize(1000, 700));
    mask.attachTo(nullptr);
    // Attaching to null changes nothing: the mask stays with its window.
    QCOMPARE(mask.parentWidget(), &window);
    // The window was declared later and is destroyed first. Without this line it would delete the
    // mask, its child, which lives on the stack.
    mask.setParent(nullptr);
}

HX_QTEST_MAIN(MaskTest)
#include "MaskTest.moc"
