// The message centre. The store: loading and saving a store of 2 x 1000 messages through its
// ConfigManager, against a QJsonDocument parse and compact write of the same file (goal: at most
// 2 times). The rows: RefreshList building 1000 rows (picture and text) on a shown page, against
// 1000 plain QLabel rows with the same texts and pictures in an HXListPanel (goal: at most 3
// times).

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
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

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

std::vector<UserMessageItemEx> Entries(qint64 firstId, const QString& picture)
{
    std::vector<UserMessageItemEx> entries;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < kMessages; ++i) {
        UserMessageItemEx entry;
        entry.MessageId = firstId + i;
        entry.MessageItem.id = firstId + i;
        entry.MessageItem.created_at = now - i * 600;
        entry.MessageItem.content.pop_up_id = firstId + i;
        entry.MessageItem.content.msg_type = "3";
        entry.MessageItem.content.title = "Helmix";
        entry.MessageItem.content.content = Text(i);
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

void BM_LabelRows(benchmark::State& state)
{
    HXListPanel panel;
    panel.resize(600, 500);
    panel.show();
    const std::vector<UserMessageItemEx> entries = Entries(1, PicturePath());
    for (auto _ : state) {
        panel.Clear(true);
        for (const UserMessageItemEx& entry : entries) {
            auto* row = new QWidget;
            auto* layout = new QVBoxLayout(row);
            layout->addWidget(new QLabel("Just Now"));
            auto* picture = new QLabel;
            picture->setPixmap(QPixmap::fromImage(QImage(entry.MessageItem.content.img.url).scaledToWidth(
                552, Qt::SmoothTransformation)));
            layout->addWidget(picture);
            auto* text = new QLabel(entry.MessageItem.content.content);
            text->setWordWrap(true);
            layout->addWidget(text);
            panel.AddItem(row);
        }
        Settle();
    }
}
BENCHMARK(BM_LabelRows)->Unit(benchmark::kMillisecond);

void BM_RefreshList(benchmark::State& state)
{
    auto store = std::make_shared<UserMessageStore>(Folder().filePath("rows.json"));
    store->UpdateConfig([](UserMessageConfig& config) { config.TopMessageItems = Entries(1, PicturePath()); });
    HXMessageContentView page(MessageCategory::Top, store, HXLog::CreateLogger("HXMessageView"));
    page.resize(600, 500);
    page.show();
    for (auto _ : state) {
        page.RetranslateUi(); // asks for a rebuild
        page.RefreshList();
        while (page.IsBuilding())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        Settle();
    }
    if (page.List()->Items().size() != kMessages + 2)
        state.SkipWithError("the rows were not built");
}
BENCHMARK(BM_RefreshList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
