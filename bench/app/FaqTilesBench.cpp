// The help page's FAQ tiles: FaqTileGrid showing 200 category tiles (the category limit's default)
// with their icons in the help page's view (the tiles in view are made, the others as the list
// scrolls), against a QListWidget in icon mode with the same texts and icons (goal: at most 2
// times). Each run also counts the longest event-loop step while the tiles are added, the
// first one (what is on screen) apart (goal: no step after the first over 16 ms).

#include "UI/Help/FaqTileGrid.h"
#include "UI/Help/FeedbackfaqText.h"

#include "WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kCategories = 200;

QList<QString> Categories()
{
    QList<QString> categories;
    for (int i = 0; i < kCategories; ++i)
        categories << QStringLiteral("Category %1 of the product").arg(i);
    return categories;
}

QMap<QString, QImage> Icons(const QList<QString>& categories)
{
    QImage icon(120, 120, QImage::Format_ARGB32);
    icon.fill(QColor(0x12, 0x8F, 0xFF));
    QMap<QString, QImage> icons;
    for (int i = 0; i < categories.size(); i += 2)
        icons.insert(categories[i], icon);
    return icons;
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ListWidgetTiles(benchmark::State& state)
{
    QListWidget list;
    list.setViewMode(QListView::IconMode);
    list.setIconSize(QSize(60, 60));
    list.setGridSize(QSize(170, 170));
    list.setWordWrap(true);
    list.resize(850, 600);
    list.show();
    const QList<QString> categories = Categories();
    const QMap<QString, QImage> icons = Icons(categories);
    const QPixmap appIcon(QStringLiteral(":/icon3/icApp.svg"));
    for (auto _ : state) {
        list.clear();
        for (const QString& category : categories) {
            const auto icon = icons.constFind(category);
            list.addItem(new QListWidgetItem(
                QIcon(icon == icons.constEnd() ? appIcon : QPixmap::fromImage(*icon)), category));
        }
        Settle();
    }
}
BENCHMARK(BM_ListWidgetTiles)->Unit(benchmark::kMillisecond);

void BM_FaqTileGrid(benchmark::State& state)
{
    // As on the help page: the tiles' container scrolls in a fixed view.
    QScrollArea view;
    view.setWidgetResizable(true);
    auto* container = new QWidget;
    view.setWidget(container);
    view.resize(870, 600);
    view.show();
    FaqTileGrid grid(container);
    const QList<QString> categories = Categories();
    const QMap<QString, QImage> icons = Icons(categories);
    double longest = 0;
    double first = 0;
    for (auto _ : state) {
        grid.clear();
        Settle();
        QElapsedTimer step;
        step.start();
        grid.addAll(QStringLiteral("A5230"), categories, icons);
        first = std::max(first, step.nsecsElapsed() / 1e6);
        while (grid.isAdding()) {
            step.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, step.nsecsElapsed() / 1e6);
        }
        step.restart();
        Settle();
        longest = std::max(longest, step.nsecsElapsed() / 1e6);
    }
    state.counters["longest_step_ms"] = longest;
    state.counters["first_step_ms"] = first;
    // Scrolled to the end, the other tiles come.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    for (int i = 0; i < 100 && grid.tiles().size() != kCategories; ++i)
        QCoreApplication::processEvents();
    if (grid.count() != kCategories || grid.tiles().size() != kCategories)
        state.SkipWithError("the tiles were not added");
}
BENCHMARK(BM_FaqTileGrid)->Unit(benchmark::kMillisecond);

// One question row unfolding an answer at the answer limit's default (5000 characters) and at
// twice it, in the help page's 850-pixel column: the longest event-loop step (goal: 16 ms).
void BM_UnfoldLongAnswer(benchmark::State& state)
{
    QWidget column;
    column.resize(850, 321);
    auto* layout = new QVBoxLayout(&column);
    auto* row = new FeedbackfaqText(nullptr, QStringLiteral("A5230"), &column);
    layout->addWidget(row);
    layout->addStretch();
    column.show();
    row->setContent(QStringLiteral("Setup"), QStringLiteral("How?"),
                    QStringLiteral("An answer with words. ").repeated(int(state.range(0)) / 22));
    Settle();
    auto* answer = row->findChild<QLabel*>(QStringLiteral("label_content"));
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        answer->show();
        Settle();
        longest = std::max(longest, step.nsecsElapsed() / 1e6);
        answer->hide();
        Settle();
    }
    state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_UnfoldLongAnswer)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
