// The recordings page's two lists, each against its reference in the same iterations (the
// order alternating; medians and the ratio of the medians):
//  - BM_Transcript: TextListView::SetResult with 2,000 utterances until the list has painted,
//    against a QListWidget filled with the same texts (goal: at most 3 times);
//  - BM_RecordingsPage: building and showing AsrView over 1,000 stored recordings until it has
//    painted, and destroying it, against 1,000 QListWidget items with a label each (goal: at
//    most 2 times).
// Besides, the longest event-loop pass while the page finishes opening after its first paint (the
// transcript's remaining rows, the recordings coming into view) and while the recordings list is
// scrolled page by page to its end (goal: at most 16 ms).
// The page reads its recordings from a private configuration folder made for the run.

#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrResultConfig.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/AsrFileListView.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/TextListView.h"
#include "HXViews/CoreViews/ASRViews/AsrView.h"
#include "ListBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

namespace {

using listbench::Measure;
using listbench::Settle;
using listbench::Times;

constexpr int kUtterances = 2000;
constexpr int kRecordings = 1000;

QString UtteranceText(int index)
{
    return QString("Utterance %1: we go through the release plan and agree on the next steps.").arg(index + 1);
}

std::shared_ptr<AsrResultConfig> Transcript()
{
    auto result = std::make_shared<AsrResultConfig>();
    for (int i = 0; i < kUtterances; ++i) {
        AsrModels::AsrUtterance utterance;
        utterance.idx = i;
        utterance.type = i % 2 ? "down" : "up";
        utterance.text = UtteranceText(i);
        utterance.start_time = qint64(i) * 3000;
        utterance.end_time = utterance.start_time + 2500;
        result->utterances.push_back(utterance);
    }
    return result;
}

void BM_Transcript(benchmark::State& state)
{
    const std::shared_ptr<AsrResultConfig> result = Transcript();
    QListWidget list;
    list.resize(800, 600);
    list.show();
    TextListView view;
    view.resize(800, 600);
    view.show();
    Settle();
    std::vector<Times> viewTimes, listTimes;
    std::vector<Times> stalls;
    int step = 0;
    for (auto _ : state) {
        listbench::TimePair(
            step,
            [&] {
                const Times open = Measure([&] {
                    view.SetResult(result);
                    Settle();
                });
                stalls.push_back(listbench::LongestStep([&] { return view.PendingRows() == 0; }));
                return open;
            },
            [&] {
                return Measure([&] {
                    list.clear();
                    for (int i = 0; i < kUtterances; ++i)
                        list.addItem(UtteranceText(i));
                    Settle();
                });
            },
            viewTimes, listTimes);
        if (view.PendingRows() != 0) {
            state.SkipWithError("the transcript's rows were not all made");
            break;
        }
        ++step;
    }
    listbench::Report(state, viewTimes, listTimes, "text_list_view", "qlistwidget");
    listbench::ReportSteps(state, "longest_step", stalls);
    state.SetLabel("SetResult / QListWidget, goal <= 3; steps after the first paint <= 16 ms");
}
BENCHMARK(BM_Transcript)->Unit(benchmark::kMillisecond)->Iterations(11);

void StoreRecordings()
{
    auto config = std::make_shared<AsrAudioInfoConfig>();
    for (int i = 0; i < kRecordings; ++i) {
        AsrModels::AsrAudioInfo info;
        info.Id = QString("5A1E0C3B-0000-4000-8000-%1").arg(i, 12, 10, QChar('0'));
        info.Name = QString("Recording %1").arg(i + 1);
        info.RecordingMode = i % 2;
        info.CreateTime = "2024-03-05T08:09:10Z";
        info.MixPath = AppConfig::GetRecordingPath() + "/" + info.Name + ".wav";
        info.ZipPath = AppConfig::GetRecordingPath() + "/Cache/" + info.Id;
        info.AudioDuration = qint64(i % 3600) * 1000;
        config->AsrAudioInfos.push_back(info);
    }
    ConfigManager<AsrAudioInfoConfig> file(DataPath::GetConfigsPath() + "/AsrAudioInfoConfig.json");
    file.SetConfig(config);
    file.SaveConfig();
}

void BM_RecordingsPage(benchmark::State& state)
{
    StoreRecordings();
    std::vector<Times> pageTimes, listTimes;
    std::vector<Times> openStalls, scrollStalls;
    int step = 0;
    for (auto _ : state) {
        listbench::TimePair(
            step,
            [&] {
                std::unique_ptr<AsrView> view;
                Times open = Measure([&] {
                    view = std::make_unique<AsrView>();
                    view->resize(1000, 700);
                    view->show();
                    Settle();
                });
                openStalls.push_back(listbench::LongestStep([] { return false; }, 5));
                const Times close = Measure([&] { view.reset(); });
                open.wall += close.wall;
                open.cpu += close.cpu;
                return open;
            },
            [&] {
                return Measure([&] {
                    QListWidget list;
                    list.setFlow(QListView::LeftToRight);
                    list.setWrapping(true);
                    list.resize(1000, 700);
                    for (int i = 0; i < kRecordings; ++i) {
                        auto* item = new QListWidgetItem(&list);
                        item->setSizeHint(QSize(475, 106));
                        list.setItemWidget(item, new QLabel(QString("Recording %1").arg(i + 1)));
                    }
                    list.show();
                    Settle();
                });
            },
            pageTimes, listTimes);
        // Another page, scrolled page by page to the end of its list, a pass of the event loop
        // after each step (not timed against the reference).
        {
            AsrView view;
            view.resize(1000, 700);
            view.show();
            Settle();
            QScrollBar* bar = view.FileList()->ListWidget()->verticalScrollBar();
            scrollStalls.push_back(listbench::ScrollToEnd(bar));
        }
        ++step;
    }
    listbench::Report(state, pageTimes, listTimes, "asr_view", "qlistwidget");
    listbench::ReportSteps(state, "longest_step", openStalls);
    listbench::ReportSteps(state, "longest_scroll_step", scrollStalls);
    state.SetLabel("AsrView / QListWidget, goal <= 2; steps after the first paint <= 16 ms");
}
BENCHMARK(BM_RecordingsPage)->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace

int main(int argc, char** argv)
{
    // A private configuration and recording folder for the page.
    QTemporaryDir home;
    listbench::UsePrivateHome(home.path());
    QApplication app(argc, argv);
    listbench::UseBundledFont();
    AppConfig::Init();
    AppConfig::SetRecordingPath(home.path() + "/Recordings");
    QDir().mkpath(AppConfig::GetRecordingPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
