// Opening and closing the area message box (BaseMessageBoxEx) with the whole style sheet, against
// the same box without a style sheet (goal: at most 3 times). The sheet files are read once per
// process; BM_MessageBoxSheetReadEachTime shows what reading them for every box would cost.

#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXButton.h"
#include "Controls/StyleSheetFiles.h"

#include "WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

enum class Sheet { Whole, None, WholeReadEachTime };

void OpenAndClose(Sheet sheet)
{
    if (sheet == Sheet::WholeReadEachTime)
        ClearStyleSheetCache();
    auto* cancel = new HXButton("Cancel");
    cancel->setObjectName("ButtonStyle1");
    auto* ok = new HXButton("OK");
    auto* box = new BaseMessageBoxEx(nullptr, {cancel, ok});
    if (sheet == Sheet::None)
        box->setStyleSheet(QString());
    box->SetTitle("Delete recording");
    box->SetContent("The recording and its transcript will be deleted.\nThis cannot be undone.");
    box->show();
    box->repaint();
    QCoreApplication::processEvents();
    box->close();
    delete box;
    QCoreApplication::processEvents();
}

void BM_MessageBoxNoSheet(benchmark::State& state)
{
    for (auto _ : state)
        OpenAndClose(Sheet::None);
}
BENCHMARK(BM_MessageBoxNoSheet)->Unit(benchmark::kMillisecond);

void BM_MessageBoxWholeSheet(benchmark::State& state)
{
    for (auto _ : state)
        OpenAndClose(Sheet::Whole);
}
BENCHMARK(BM_MessageBoxWholeSheet)->Unit(benchmark::kMillisecond);

void BM_MessageBoxSheetReadEachTime(benchmark::State& state)
{
    for (auto _ : state)
        OpenAndClose(Sheet::WholeReadEachTime);
}
BENCHMARK(BM_MessageBoxSheetReadEachTime)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
