// Resizing a list panel of 2,000 rows against a QListWidget that shows the same rows as item
// widgets (goal: at most 1.5 times the QListWidget). Each step widens or narrows the list by
// 20 px and lets the layouts settle. And adding rows one at a time to a shown list of 2,000,
// each followed by the event loop's pass, as a list built in slices does (goal: at most 1.5
// times the QListWidget; the pass must not grow with the rows already there).

#include "Controls/HXListPanel.h"

#include "WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

#include <memory>

namespace {

constexpr int kRows = 2000;
constexpr int kRowHeightPx = 48;

QWidget* Row(int index)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addWidget(new QLabel(QString("Meeting %1").arg(index + 1)));
    layout->addStretch();
    layout->addWidget(new QLabel(QString("00:%1:12").arg(index % 60, 2, 10, QChar('0'))));
    row->setFixedHeight(kRowHeightPx);
    return row;
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

template <typename Resize>
void RunResizes(benchmark::State& state, QWidget& list, Resize resize)
{
    list.setGeometry(100, 100, 400, 600);
    list.show();
    Settle();
    int step = 0;
    for (auto _ : state) {
        resize(step % 2 == 0 ? 420 : 400);
        Settle();
        ++step;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_QListWidgetResize(benchmark::State& state)
{
    QListWidget list;
    for (int i = 0; i < kRows; ++i) {
        auto* item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(0, kRowHeightPx));
        list.setItemWidget(item, Row(i));
    }
    RunResizes(state, list, [&list](int width) { list.resize(width, 600); });
}
BENCHMARK(BM_QListWidgetResize)->Unit(benchmark::kMillisecond);

void BM_HXListPanelResize(benchmark::State& state)
{
    HXListPanel panel;
    for (int i = 0; i < kRows; ++i)
        panel.AddItem(Row(i));
    RunResizes(state, panel, [&panel](int width) { panel.resize(width, 600); });
}
BENCHMARK(BM_HXListPanelResize)->Unit(benchmark::kMillisecond);

template <typename Add>
void RunAppends(benchmark::State& state, QWidget& list, Add add)
{
    list.setGeometry(100, 100, 400, 600);
    list.show();
    Settle();
    int index = kRows;
    for (auto _ : state) {
        add(Row(index++));
        Settle();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_QListWidgetAppend(benchmark::State& state)
{
    QListWidget list;
    for (int i = 0; i < kRows; ++i) {
        auto* item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(0, kRowHeightPx));
        list.setItemWidget(item, Row(i));
    }
    RunAppends(state, list, [&list](QWidget* row) {
        auto* item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(0, kRowHeightPx));
        list.setItemWidget(item, row);
    });
}
BENCHMARK(BM_QListWidgetAppend)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_HXListPanelAppend(benchmark::State& state)
{
    HXListPanel panel;
    for (int i = 0; i < kRows; ++i)
        panel.AddItem(Row(i));
    RunAppends(state, panel, [&panel](QWidget* row) {
        panel.AddItem(row);
        row->show();
    });
}
BENCHMARK(BM_HXListPanelAppend)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
