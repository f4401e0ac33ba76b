// The recordings page's two lists. TextListView::SetResult with 2,000 utterances against a
// QListWidget filled with the same texts (goal: at most 3 times); building AsrView over 1,000
// stored recordings against 1,000 QListWidget items with a label each (goal: at most 2 times).
// The page reads its recordings from a private configuration folder made for the run.

#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrResultConfig.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/TextListView.h"
#include "HXViews/CoreViews/ASRViews/AsrView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kUtterances = 2000;
constexpr int kRecordings = 1000;

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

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

void BM_QListWidgetTexts(benchmark::State& state)
{
    QListWidget list;
    list.resize(800, 600);
    list.show();
    Settle();
    for (auto _ : state) {
        list.clear();
        for (int i = 0; i < kUtterances; ++i)
            list.addItem(UtteranceText(i));
        Settle();
    }
    state.SetItemsProcessed(state.iterations() * kUtterances);
}
BENCHMARK(BM_QListWidgetTexts)->Unit(benchmark::kMillisecond);

void BM_TextListViewSetResult(benchmark::State& state)
{
    const std::shared_ptr<AsrResultConfig> result = Transcript();
    TextListView view;
    view.resize(800, 600);
    view.show();
    Settle();
    for (auto _ : state) {
        view.SetResult(result);
        Settle();
    }
    state.SetItemsProcessed(state.iterations() * kUtterances);
}
BENCHMARK(BM_TextListViewSetResult)->Unit(benchmark::kMillisecond);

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

void BM_QListWidgetLabels(benchmark::State& state)
{
    for (auto _ : state) {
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
    }
    state.SetItemsProcessed(state.iterations() * kRecordings);
}
BENCHMARK(BM_QListWidgetLabels)->Unit(benchmark::kMillisecond);

void BM_AsrViewOverRecordings(benchmark::State& state)
{
    StoreRecordings();
    for (auto _ : state) {
        AsrView view;
        view.resize(1000, 700);
        view.show();
        Settle();
    }
    state.SetItemsProcessed(state.iterations() * kRecordings);
}
BENCHMARK(BM_AsrViewOverRecordings)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A private configuration and recording folder for the page.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int font = QFontDatabase::addApplicationFont(":/font/Roboto-Regular.ttf");
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first()));
    AppConfig::Init();
    AppConfig::SetRecordingPath(home.path() + "/Recordings");
    QDir().mkpath(AppConfig::GetRecordingPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
