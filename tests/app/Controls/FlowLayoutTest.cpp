// The flow layout: rows broken by width and by maxRowCount, aligned or justified rows, hidden
// items, the size hint, and passes that run only when something changed.

#include "Controls/SmartVerticalFlowLayout.h"

#include "hxtest/QtTestMain.h"

#include <QPointer>
#include <QtTest>

namespace {

// A shown host of the given size with the layout on it and fixed-size items.
struct FlowHost {
    // With the default spacing of 16, items 100 wide start 116 apart and rows 40 high start 56
    // apart. Zero margins let positions count from 0.
    explicit FlowHost(const QList<int>& widths, int spacing = 16, int height = 40)
    {
        layout = new SmartVerticalFlowLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setHorizontalSpacing(spacing);
        layout->setVerticalSpacing(spacing);
        for (int width : widths) {
            items << new QWidget(&host);
            items.last()->setFixedSize(width, height);
            layout->addWidget(items.last());
        }
    }
    bool Show(const QSize& size)
    {
        host.resize(size);
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }
    // Positions in the order the items were added, hidden ones included.
    QList<int> Xs() const
    {
        QList<int> xs;
        for (QWidget* item : items)
            xs << item->x();
        return xs;
    }
    QList<int> Ys() const
    {
        QList<int> ys;
        for (QWidget* item : items)
            ys << item->y();
        return ys;
    }
    // Owns the layout and the item widgets through Qt's parent-child tree; the pointers below are
    // not to be deleted separately.
    QWidget host;
    SmartVerticalFlowLayout* layout = nullptr;
    QList<QWidget*> items;
};

// A widget that asks for a size but may be stretched.
class HintWidget : public QWidget {
public:
    // The widget keeps QWidget's default size policy, which allows growing and shrinking, unlike
    // the fixed-size items of FlowHost.
    HintWidget(const QSize& hint, QWidget* parent) : QWidget(parent), m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

} // namespace

class FlowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAndPlaces_data();
    void rowsAndPlaces();
    void hiddenItemsTakeNoSpace();
    void justifiedRowsFillTheWidth_data();
    void justifiedRowsFillTheWidth();
    void nothingMovesUntilAPassIsDue();
    void anUnchangedAlignmentRunsNoPass();
    void outOfRangeIndices();
    void theEmptyLayoutHintsItsMargins();
    void spacingComesFromTheParentWhenNotSet();
    void theLayoutDeletesItsItems();
};

void FlowLayoutTest::rowsAndPlaces_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("maxRowCount");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QList<int>>("ys");
    QTest::addColumn<int>("hintWidth");
    const int left = Qt::AlignLeft;
    // Three items need 3 * 100 + 2 * 16 = 332, more than 300, so the third starts a new row at y =
    // 40 + 16 = 56. The hint is the width of the widest row, 100 + 16 + 100 = 216.
    QTest::newRow("three of 100 in 300") << QList<int>{100, 100, 100} << 300 << left << -1
                                         << QList<int>{0, 116, 0} << QList<int>{0, 0, 56} << 216;
    QTest::newRow("room for all") << QList<int>{100, 100, 100} << 400 << left << -1
                                  << QList<int>{0, 116, 232} << QList<int>{0, 0, 0} << 332;
    // The limit counts items in a row, not rows: all three would fit into 400, yet the third one
    // wraps.
    QTest::newRow("two a row") << QList<int>{100, 100, 100} << 400 << left << 2
                               << QList<int>{0, 116, 0} << QList<int>{0, 0, 56} << 216;
    QTest::newRow("no limit at 0") << QList<int>{100, 100, 100} << 400 << left << 0
                                   << QList<int>{0, 116, 232} << QList<int>{0, 0, 0} << 332;
    // The row is 216 wide, so it starts at (400 - 216) / 2 = 92. The hint reaches to the row's
    // right edge, 208 + 100 = 308, and so includes the offset on the left.
    QTest::newRow("centred") << QList<int>{100, 100} << 400 << int(Qt::AlignHCenter | Qt::AlignVCenter) << -1
                             << QList<int>{92, 208} << QList<int>{0, 0} << 308;
    // The free 400 - 216 = 184 lies to the left of the row, which makes the hint the full 400.
    QTest::newRow("right") << QList<int>{100, 100} << 400 << int(Qt::AlignRight) << -1
                           << QList<int>{184, 300} << QList<int>{0, 0} << 400;
    // An item wider than the layout gets a row to itself and keeps its width, so the hint of 500
    // exceeds the 400 available.
    QTest::newRow("too wide alone") << QList<int>{100, 500, 100} << 400 << left << -1
                                    << QList<int>{0, 0, 0} << QList<int>{0, 56, 112} << 500;
}

void FlowLayoutTest::rowsAndPlaces()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, width);
    QFETCH(int, alignment);
    QFETCH(int, maxRowCount);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, ys);
    QFETCH(int, hintWidth);
    FlowHost flow(widths);
    flow.layout->setAlignment(Qt::Alignment(alignment));
    flow.layout->setMaxRowCount(maxRowCount);
    QVERIFY(flow.Show(QSize(width, 300)));
    QCOMPARE(flow.Xs(), xs);
    QCOMPARE(flow.Ys(), ys);
    QCOMPARE(flow.layout->sizeHint().width(), hintWidth);
    QCOMPARE(flow.layout->minimumSize(), flow.layout->sizeHint());
    // An aligned layout does not ask to grow; justifiedRowsFillTheWidth expects Qt::Horizontal
    // where no alignment is set.
    QCOMPARE(flow.layout->expandingDirections(), Qt::Orientations());
}

void FlowLayoutTest::hiddenItemsTakeNoSpace()
{
    FlowHost flow({100, 60, 100, 100});
    flow.layout->setAlignment(Qt::AlignHCenter);
    // Hidden explicitly, so showing the host later does not show it.
    flow.items[1]->hide();
    QVERIFY(flow.Show(QSize(400, 300)));
    // Three visible items and two gaps fit one row; the hidden one takes no room and no gap.
    QCOMPARE(flow.layout->Rows().size(), 1);
    // The hidden item still belongs to its row, so code that walks Rows() must expect it there.
    QCOMPARE(flow.layout->Rows()[0].size(), 4);
    // The visible part is 3 * 100 + 2 * 16 = 332 wide, so it starts at (400 - 332) / 2 = 34, and
    // the next ones follow 116 apart.
    QCOMPARE(flow.items[0]->x(), 34);
    QCOMPARE(flow.items[2]->x(), 150);
    QCOMPARE(flow.items[3]->x(), 266);

    flow.items[1]->show();
    flow.layout->updateLayout();
    // With the fourth item back the row would need 360 + 3 * 16 = 408, more than 400.
    QCOMPARE(flow.layout->Rows().size(), 2);
}

void FlowLayoutTest::justifiedRowsFillTheWidth_data()
{
    QTest::addColumn<QList<int>>("hints");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("no spacing") << QList<int>{100, 300} << 400 << 0 << QList<int>{0, 100} << QList<int>{100, 300};
    // Free width is shared in proportion to the hints: two equal hints of 100 get 200 each.
    QTest::newRow("a row narrower than the width") << QList<int>{100, 100} << 400 << 0 << QList<int>{0, 200}
                                                   << QList<int>{200, 200};
    // The spacing comes out of the shared width, so the row still ends at the right edge.
    QTest::newRow("spacing 20") << QList<int>{100, 200} << 420 << 20 << QList<int>{0, 153}
                                << QList<int>{133, 266};
}

void FlowLayoutTest::justifiedRowsFillTheWidth()
{
    QFETCH(QList<int>, hints);
    QFETCH(int, width);
    QFETCH(int, spacing);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, widths);
    QWidget host;
    auto* layout = new SmartVerticalFlowLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(spacing);
    QList<QWidget*> items;
    for (int hint : hints) {
        items << new HintWidget(QSize(hint, 40), &host);
        layout->addWidget(items.last());
    }
    QCOMPARE(layout->expandingDirections(), Qt::Horizontal);
    host.resize(width, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(layout->Rows().size(), 1);
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->x(), xs[i]);
        QCOMPARE(items[i]->width(), widths[i]);
    }
    // QRect::right() is x + width - 1, so the last pixel inside the host is width - 1.
    QVERIFY(items.last()->geometry().right() < width);
}

void FlowLayoutTest::nothingMovesUntilAPassIsDue()
{
    FlowHost flow({100, 100});
    flow.layout->setAlignment(Qt::AlignLeft);
    QVERIFY(flow.Show(QSize(400, 300)));
    auto* late = new QWidget(&flow.host);
    late->setFixedSize(100, 40);
    // A place no pass would choose, so any pass shows up as a move.
    late->move(5, 200);
    late->show();
    flow.layout->addWidget(late);
    QCoreApplication::processEvents();
    QCOMPARE(late->pos(), QPoint(5, 200));
    // Setting the geometry it already has starts no pass, even though an item was added since the
    // last one.
    flow.layout->setGeometry(flow.layout->geometry());
    QCOMPARE(late->pos(), QPoint(5, 200));
    flow.layout->updateLayout();
    // Third in the row: 2 * 116 = 232.
    QCOMPARE(late->pos(), QPoint(232, 0));

    flow.items[0]->hide();
    QCOMPARE(late->pos(), QPoint(232, 0));
    // A changed spacing runs a pass at once. The first item is hidden by now, so the late one
    // lands at 100 + 20 = 120.
    flow.layout->setHorizontalSpacing(20);
    QCOMPARE(late->pos(), QPoint(120, 0));
    // takeAt hands the layout item to the caller, who deletes it; the widget stays a child of the
    // host. Removing it runs a pass too, which moves the late widget to the front.
    delete flow.layout->takeAt(1);
    QCOMPARE(late->pos(), QPoint(0, 0));
    flow.host.resize(90, 300);
    QTRY_COMPARE(flow.items[1]->pos(), QPoint(0, 0));
}

void FlowLayoutTest::anUnchangedAlignmentRunsNoPass()
{
    FlowHost flow({100, 100});
    flow.layout->setAlignment(Qt::AlignLeft);
    QVERIFY(flow.Show(QSize(400, 300)));
    // Moved by hand as a marker: a pass would pull it back to x = 116.
    flow.items[1]->move(7, 150);
    flow.layout->setAlignment(Qt::AlignLeft);
    QCOMPARE(flow.items[1]->pos(), QPoint(7, 150));
    flow.layout->setAlignment(Qt::AlignRight);
    // The row starts at 400 - 216 = 184, so the second item is at 184 + 116 = 300.
    QCOMPARE(flow.items[1]->pos(), QPoint(300, 0));
    QCOMPARE(flow.layout->alignment(), Qt::Alignment(Qt::AlignRight));
}

void FlowLayoutTest::outOfRangeIndices()
{
    FlowHost flow({100});
    // With one item, 1 is the first index past the end. Both calls answer null and leave the count
    // alone.
    for (int index : {-1, 1, 5}) {
        QCOMPARE(flow.layout->itemAt(index), nullptr);
        QCOMPARE(flow.layout->takeAt(index), nullptr);
    }
    QCOMPARE(flow.layout->count(), 1);
}

void FlowLayoutTest::theEmptyLayoutHintsItsMargins()
{
    QWidget host;
    auto* layout = new SmartVerticalFlowLayout(&host);
    // Before the first pass the hint is empty, whatever margins the style gives the layout.
    QCOMPARE(layout->sizeHint(), QSize(0, 0));
    layout->setContentsMargins(0, 72, 8, 4);
    layout->setAlignment(Qt::AlignLeft);
    layout->setGeometry(QRect(0, 0, 300, 200));
    // The right and bottom margins are each added to 1, giving 9 by 5; the top margin of 72 does
    // not enter the hint.
    QCOMPARE(layout->sizeHint(), QSize(1 + 8, 1 + 4));
}

void FlowLayoutTest::spacingComesFromTheParentWhenNotSet()
{
    QWidget host;
    auto* onWidget = new SmartVerticalFlowLayout(&host);
    // A style may answer -1 for this metric, meaning it has no single value; the layout is
    // expected to turn that into 0.
    QCOMPARE(onWidget->horizontalSpacing(),
             std::max(0, host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host)));
    // An explicit 0 counts as set and does not fall back to the style.
    onWidget->setHorizontalSpacing(0);
    QCOMPARE(onWidget->horizontalSpacing(), 0);

    QWidget other;
    auto* outer = new QVBoxLayout(&other);
    outer->setSpacing(11);
    auto* nested = new SmartVerticalFlowLayout;
    outer->addLayout(nested);
    // Inside another layout the spacing comes from that layout, not from the widget's style.
    QCOMPARE(nested->verticalSpacing(), 11);

    SmartVerticalFlowLayout alone;
    // Without any parent there is nothing to ask, so the spacing is 0.
    QCOMPARE(alone.horizontalSpacing(), 0);
    QCOMPARE(alone.maxRowCount(), -1);
}

void FlowLayoutTest::theLayoutDeletesItsItems()
{
    QWidget host;
    auto* layout = new SmartVerticalFlowLayout(&host);
    QPointer<QWidget> child = new QWidget(&host);
    layout->addWidget(child);
    auto* spacer = new QSpacerItem(10, 10);
    // addItem passes the spacer to the layout, so it must come from new and is not deleted here.
    layout->addItem(spacer);
    QCOMPARE(layout->count(), 2);
    delete layout;
    // The layout owns its items but not the widgets behind them: the child belongs to the host,
    // and the QPointer would be null had it been deleted.
    QVERIFY(child);
}

HX_QTEST_MAIN(FlowLayoutTest)
#include "FlowLayoutTest.moc"
