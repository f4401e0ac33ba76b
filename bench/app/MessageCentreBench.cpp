// The message centre. The store: loading and saving a store of 2 x 1000 messages through its
// ConfigManager, against a QJsonDocument parse and compact write of the same file (goal: at most
// 2 times). The rows: RefreshList building 1000 rows (picture and text) of the Top and of the
// System list on a shown page, against a QListWidget with the same texts and pictures (goal: at
// most 2 times). Each run also counts the longest event-loop step while the page opens, the first
// one (what is on screen) apart; and the same for long texts (50 messages of 60 kB, one of 2 MB)
// within the text limit's reach (goal: no step after the first over 16 ms).

#include "HXViews/MessageViews/HXMessageContentView.h"
#include "HXViews/MessageViews/UserMessageConfig.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/HXListPanel.h"

#include "WidgetBenchMain.h"

#include <HXLogger/HXLogger.h>

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace {

constexpr int kMessages = 1000;

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QString PicturePath()
{
    static const QString path = [] {
        const QString file = Folder().filePath("7.png");
        QImage image(552, 200, QImage::Format_RGB32);
        image.fill(QColor(0x12, 0x8F, 0xFF));
        QPainter(&image).fillRect(0, 60, 552, 80, QColor(0x6A, 0x2C, 0xC8));
        image.save(file, "PNG");
        return file;
    }();
    return path;
}

QString Text(int index)
{
    return QString("Message %1: the new firmware brings sharper pictures in low light and a faster focus.")
        .arg(index);
}

std::vector<UserMessageItemEx> Entries(qint64 firstId, const QString& picture, int count = kMessages,
                                       const QString& text = QString())
{
    std::vector<UserMessageItemEx> entries;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        UserMessageItemEx entry;
        entry.MessageId = firstId + i;
        entry.MessageItem.id = firstId + i;
        entry.MessageItem.created_at = now - i * 600;
        entry.MessageItem.content.pop_up_id = firstId + i;
        entry.MessageItem.content.msg_type = "3";
        entry.MessageItem.content.title = "Helmix";
        entry.MessageItem.content.content = text.isEmpty() ? Text(i) : text;
        entry.MessageItem.content.img.url = picture;
        entry.MessageItem.content.link.url.web = "https://example.com/offer";
        entries.push_back(entry);
    }
    return entries;
}

QString StoreFile()
{
    static const QString path = [] {
        const QString file = Folder().filePath("UserMessageConfig.json");
        UserMessageStore store(file);
        store.UpdateConfig([](UserMessageConfig& config) {
            config.TopMessageItems = Entries(1, PicturePath());
            config.SystemMessageItems = Entries(5000, PicturePath());
        });
        return file;
    }();
    return path;
}

void BM_JsonDocumentLoadSave(benchmark::State& state)
{
    const QString path = StoreFile();
    for (auto _ : state) {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
        in.close();
        QFile out(path);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(document.toJson(QJsonDocument::Compact));
        out.close();
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_JsonDocumentLoadSave)->Unit(benchmark::kMillisecond);

void BM_StoreLoadSave(benchmark::State& state)
{
    UserMessageStore store(StoreFile());
    for (auto _ : state) {
        store.LoadConfig();
        store.SaveConfig();
    }
    if (store.GetConfig()->SystemMessageItems.size() != std::size_t(kMessages))
        state.SkipWithError("the store did not read back");
}
BENCHMARK(BM_StoreLoadSave)->Unit(benchmark::kMillisecond);

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ListWidgetRows(benchmark::State& state)
{
    QListWidget list;
    list.resize(600, 500);
    list.setWordWrap(true);
    list.setIconSize(QSize(552, 200));
    list.show();
    const std::vector<UserMessageItemEx> entries = Entries(1, PicturePath());
    for (auto _ : state) {
        list.clear();
        for (const UserMessageItemEx& entry : entries) {
            auto* item = new QListWidgetItem(QStringLiteral("Just Now\n") + entry.MessageItem.content.content);
            item->setIcon(QIcon(QPixmap::fromImage(
                QImage(entry.MessageItem.content.img.url).scaledToWidth(552, Qt::SmoothTransformation))));
            list.addItem(item);
        }
        Settle();
    }
}
BENCHMARK(BM_ListWidgetRows)->Unit(benchmark::kMillisecond);

// Opens the page over its store and returns the longest event-loop step after the first, in ms;
// first gets the first step (the rows on screen).
double OpenPage(HXMessageContentView& page, double& first)
{
    QElapsedTimer step;
    step.start();
    page.RetranslateUi(); // asks for a rebuild
    page.RefreshList();
    first = step.nsecsElapsed() / 1e6;
    double longest = 0;
    while (page.IsBuilding() || QThreadPool::globalInstance()->activeThreadCount() > 0) {
        step.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, step.nsecsElapsed() / 1e6);
    }
    step.restart();
    Settle();
    longest = std::max(longest, step.nsecsElapsed() / 1e6);
    return longest;
}

void RunRefresh(benchmark::State& state, MessageCategory category, std::vector<UserMessageItemEx> entries,
                std::size_t rows)
{
    auto store = std::make_shared<UserMessageStore>(Folder().filePath("rows.json"));
    store->UpdateConfig([&](UserMessageConfig& config) { config.Items(category) = std::move(entries); });
    HXMessageContentView page(category, store, HXLog::CreateLogger("HXMessageView"));
    page.resize(600, 500);
    page.show();
    double longest = 0;
    double first = 0;
    for (auto _ : state) {
        double firstStep = 0;
        longest = std::max(longest, OpenPage(page, firstStep));
        first = std::max(first, firstStep);
    }
    state.counters["longest_step_ms"] = longest;
    state.counters["first_step_ms"] = first;
    if (std::size_t(page.List()->Items().size()) != rows + 2)
        state.SkipWithError("the rows were not built");
}

void BM_RefreshList(benchmark::State& state)
{
    RunRefresh(state, MessageCategory::Top, Entries(1, PicturePath()), kMessages);
}
BENCHMARK(BM_RefreshList)->Unit(benchmark::kMillisecond);

void BM_RefreshSystemList(benchmark::State& state)
{
    RunRefresh(state, MessageCategory::System, Entries(5000, PicturePath()), kMessages);
}
BENCHMARK(BM_RefreshSystemList)->Unit(benchmark::kMillisecond);

void BM_RefreshLongTexts(benchmark::State& state)
{
    const QString text = QStringLiteral("A long message with words. ").repeated(int(state.range(0)) / 27);
    RunRefresh(state, MessageCategory::Top, Entries(1, QString(), int(state.range(1)), text),
               std::size_t(state.range(1)));
}
BENCHMARK(BM_RefreshLongTexts)->Args({60000, 50})->Args({2000000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
