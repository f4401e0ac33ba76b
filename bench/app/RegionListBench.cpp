// The sign-in dialog's region list: its rows rebuilt from the built-in country list (what a
// language switch does) with the region page shown, until the list has painted, against a
// QListWidget with the same names shown (goal: at most 2 times), in the same iterations (the
// order alternating; medians and the ratio of the medians); and a search typed into the page's
// field. Besides, the longest event-loop pass after each (goal: at most 16 ms).
// The dialog talks to the fake cloud and keeps its settings in a private folder made for the run.

#include "UI/Account/RegionList.h"
#include "UI/Account/hxLogin.h"
#include "ui_LoginWid.h"

#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "FakeCloud.h"
#include "ListBenchSupport.h"
#include "WebApi/ServiceHosts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <memory>

namespace {

using listbench::Measure;
using listbench::Settle;
using listbench::Times;

// The region page of the shown dialog, its rows made once.
hxLogin* RegionPage()
{
    hxLogin* dialog = hxLogin::GetInstance();
    dialog->RetranslateUi();
    dialog->openRegionPage();
    dialog->show();
    Settle();
    return dialog;
}

QStringList ShownNames(RegionList& regions)
{
    QStringList names;
    QStandardItemModel* model = regions.model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(RegionList::kShownRole).toString();
    return names;
}

void BM_RegionRows(benchmark::State& state)
{
    hxLogin* dialog = RegionPage();
    RegionList& regions = *dialog->regionList();
    QListView* view = dialog->form()->listViewRecommend;
    const QStringList names = ShownNames(regions);
    if (names.isEmpty() || !view->isVisible()) {
        fprintf(stderr, "rows %d, view shown %d\n", int(names.size()), int(view->isVisible()));
        state.SkipWithError("the region page did not show its rows");
        return;
    }
    std::vector<Times> listTimes, referenceTimes, stalls;
    int step = 0;
    for (auto _ : state) {
        listbench::TimePair(
            step,
            [&] {
                const Times rebuilt = Measure([&] {
                    regions.retranslate();
                    view->repaint();
                    Settle();
                });
                stalls.push_back(listbench::LongestStep([] { return false; }, 5));
                return rebuilt;
            },
            [&] {
                return Measure([&] {
                    QListWidget list;
                    list.resize(view->size());
                    list.addItems(names);
                    list.show();
                    Settle();
                });
            },
            listTimes, referenceTimes);
        ++step;
    }
    listbench::Report(state, listTimes, referenceTimes, "region_list", "qlistwidget");
    listbench::ReportSteps(state, "longest_step", stalls);
    state.counters["rows"] = names.size();
    state.SetLabel("region rows / QListWidget, goal <= 2; steps after <= 16 ms");
}
BENCHMARK(BM_RegionRows)->Unit(benchmark::kMillisecond)->Iterations(21);

// Typing "Un" into the search field and clearing it: each change of the text is one step.
void BM_RegionSearch(benchmark::State& state)
{
    hxLogin* dialog = RegionPage();
    QLineEdit* search = dialog->form()->lineEditSearch;
    std::vector<Times> steps;
    for (auto _ : state) {
        for (const QString& text : {QString("U"), QString("Un"), QString()}) {
            steps.push_back(Measure([&] {
                search->setText(text);
                Settle();
            }));
        }
    }
    if (dialog->regionList()->proxy()->rowCount() != dialog->regionList()->model()->rowCount())
        state.SkipWithError("the cleared search did not show every row");
    listbench::ReportSteps(state, "search_step", steps);
    state.SetLabel("one search step <= 16 ms");
}
BENCHMARK(BM_RegionSearch)->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    listbench::UsePrivateHome(home.path());
    QApplication app(argc, argv);
    listbench::UseBundledFont();
    hxtest::FakeCloud cloud;
    if (!cloud.IsReady()) {
        fprintf(stderr, "the fake cloud did not start: %s\n", qPrintable(cloud.Error()));
        return 1;
    }
    CoreLinks::Links links;
    links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
    CoreLinks::Install(links);
    AppConfig::Init();
    AppConfig::SetLanguage("en_US");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
