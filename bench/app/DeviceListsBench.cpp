// Two device pages' lists at 1,000 entries, each against a QListWidget with the same rows in the
// same iterations (the order alternating; medians and the ratio of the medians; goal: at most 2
// times):
//  - BM_PairingHistory: the dongle's pairing page built over a history of 1,000 headsets, shown,
//    its drop-down of the history opened and closed, and the page destroyed, against a
//    QListWidget with the same names and times shown and destroyed; the step that opens the
//    drop-down is also counted by itself. Both are shown in a window holding the program's style
//    sheet, as the control centre holds it for the device pages: the sheet gives the page its
//    look and the drop-down its kind of pop-up (a list under the box, not the style's menu over
//    it);
//  - BM_MicRecordings: the transmitter's "Audio management" tab showing the 1,000 recordings of
//    its drive once their listing (on the pool, not timed) has reported, against a QListWidget
//    with the same titles, dates and durations and the duration icon.
// Besides, the longest event-loop pass while each page finishes after its first one (goal: at
// most 16 ms), and for the recordings the longest pass while the list is scrolled page by page
// to its end.
// The pages read their files from a private configuration folder and drive made for the run.

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/ComboBoxDongleItem.h"
#include "Controls/ConnectedDeviceComBox.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXScrollArea.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160SettingView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/AudioManagePage.h"
#include "ListBenchSupport.h"

#include <HXDevice/WirelessMicDevice5126.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>

namespace {

using listbench::Measure;
using listbench::Settle;
using listbench::Times;

constexpr int kEntries = 1000;

QString HeadsetName(int index)
{
    return QString("Headset 6150 of the meeting room %1").arg(index + 1);
}

QString HeadsetTime(int index)
{
    return QString("2024-%1-%2 09:%3:00").arg(1 + index % 12, 2, 10, QChar('0')).arg(1 + index % 28, 2, 10,
                                                                                      QChar('0')).arg(index % 60, 2,
                                                                                                      10, QChar('0'));
}

void StoreHistory()
{
    QStringList records;
    for (int i = 0; i < kEntries; ++i) {
        const QString mac = QString("00:1A:7D:%1:%2:%3")
                                .arg((i >> 16) & 0xFF, 2, 16, QChar('0'))
                                .arg((i >> 8) & 0xFF, 2, 16, QChar('0'))
                                .arg(i & 0xFF, 2, 16, QChar('0'))
                                .toUpper();
        records << QString("{\"deviceName\":\"%1\",\"macAddr\":\"%2\",\"conTime\":\"%3\"}")
                       .arg(HeadsetName(i), mac, HeadsetTime(i));
    }
    QDir().mkpath(QFileInfo(Dongle6160SettingView::HistoryFilePath()).path());
    QFile file(Dongle6160SettingView::HistoryFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QString("{\"ConRecords\":[%1]}").arg(records.join(',')).toUtf8());
}

void BM_PairingHistory(benchmark::State& state)
{
    StoreHistory();
    QWidget host;
    host.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    host.resize(900, 600);
    host.show();
    Settle();
    std::vector<Times> pageTimes, listTimes;
    std::vector<Times> stalls, popupSteps;
    int step = 0;
    for (auto _ : state) {
        bool complete = true;
        listbench::TimePair(
            step,
            [&] {
                std::unique_ptr<Dongle6160SettingView> page;
                Times open = Measure([&] {
                    page = std::make_unique<Dongle6160SettingView>(nullptr, nullptr, &host);
                    page->resize(900, 600);
                    page->show();
                    Settle();
                });
                stalls.push_back(listbench::LongestStep([] { return false; }, 5));
                ConnectedDeviceComBox* dropDown = page->HistoryRow()->DropDown();
                complete = dropDown->count() == kEntries;
                // The user opens the history (one step, counted apart) and closes it again.
                const Times shown = Measure([&] {
                    dropDown->showPopup();
                    Settle();
                });
                popupSteps.push_back(shown);
                Times popup = Measure([&] {
                    dropDown->hidePopup();
                    Settle();
                });
                popup.wall += shown.wall;
                popup.cpu += shown.cpu;
                const Times close = Measure([&] { page.reset(); });
                open.wall += popup.wall + close.wall;
                open.cpu += popup.cpu + close.cpu;
                return open;
            },
            [&] {
                return Measure([&] {
                    QListWidget list(&host);
                    list.resize(600, 400);
                    for (int i = 0; i < kEntries; ++i)
                        list.addItem(HeadsetName(i) + "\n" + HeadsetTime(i));
                    list.show();
                    Settle();
                });
            },
            pageTimes, listTimes);
        if (!complete) {
            state.SkipWithError("the history was not listed");
            break;
        }
        ++step;
    }
    listbench::Report(state, pageTimes, listTimes, "pairing_page", "qlistwidget");
    listbench::ReportSteps(state, "longest_step", stalls);
    listbench::ReportSteps(state, "popup_step", popupSteps);
    state.SetLabel("pairing page / QListWidget, goal <= 2; steps after the first <= 16 ms");
}
BENCHMARK(BM_PairingHistory)->Unit(benchmark::kMillisecond)->Iterations(11);

// A transmitter whose drive is the given folder; never opened.
class FolderMic : public WirelessMicDevice5126 {
public:
    explicit FolderMic(std::string folder)
        : WirelessMicDevice5126("/dev/null", 0, kTransmitterType, "TX1", nullptr, std::string()),
          m_folder(std::move(folder))
    {
    }
    std::string GetStoragePath() override { return m_folder; }

private:
    std::string m_folder;
};

void PutLittle(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// 1,000 recordings of a quarter second, 8 kHz 16-bit mono, as the transmitter names them.
bool StoreRecordings(const QString& folder)
{
    const uint32_t dataBytes = 8000 * 2 / 4;
    QByteArray wave("RIFF");
    PutLittle(wave, 36 + dataBytes, 4);
    wave.append("WAVEfmt ");
    PutLittle(wave, 16, 4);
    PutLittle(wave, 1, 2);
    PutLittle(wave, 1, 2);
    PutLittle(wave, 8000, 4);
    PutLittle(wave, 16000, 4);
    PutLittle(wave, 2, 2);
    PutLittle(wave, 16, 2);
    wave.append("data");
    PutLittle(wave, dataBytes, 4);
    wave.append(QByteArray(int(dataBytes), '\0'));
    for (int i = 0; i < kEntries; ++i) {
        QFile file(QString("%1/Tx1_Rec_%2.WAV").arg(folder).arg(i, 10, 10, QChar('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size())
            return false;
    }
    return true;
}

QString RecordingTitle(int index)
{
    return QString("Tx1_Rec_%1.WAV").arg(index, 10, 10, QChar('0'));
}

void BM_MicRecordings(benchmark::State& state)
{
    QTemporaryDir drive;
    if (!drive.isValid() || !StoreRecordings(drive.path())) {
        state.SkipWithError("cannot write the recordings");
        return;
    }
    AudioManagePage::SetRootRetryMs(5);
    const QPixmap durationIcon(":/Images/Images/WirelessMic5126/icons/audioDuration.svg");
    std::vector<Times> pageTimes, listTimes;
    std::vector<Times> stalls, scrollStalls;
    int step = 0;
    for (auto _ : state) {
        bool complete = true;
        listbench::TimePair(
            step,
            [&] {
                auto device = std::make_shared<FolderMic>(drive.path().toStdString());
                std::unique_ptr<AudioManagePage> page;
                const Times made = Measure([&] {
                    page = std::make_unique<AudioManagePage>(device, nullptr);
                    page->resize(900, 640);
                    page->show();
                    Settle();
                });
                std::atomic<bool> listed{false};
                QObject::connect(page.get(), &AudioManagePage::loadingFinish, page.get(), [&] { listed = true; },
                                 Qt::DirectConnection);
                page->LoadRecordings();
                // The listing reads the files on the pool; its report is handled below.
                while (!listed)
                    QThread::msleep(1);
                Times open = Measure([&] { Settle(); });
                stalls.push_back(listbench::LongestStep([] { return false; }, 5));
                complete = page->ListedNames().size() == kEntries && !page->IsOverlayVisible();
                // Scrolled page by page to the end of the list, a pass of the event loop after
                // each step (not timed against the reference).
                if (auto* list = page->findChild<HXListPanel*>()) {
                    QScrollBar* bar = list->ScrollArea()->verticalScrollBar();
                    scrollStalls.push_back(listbench::ScrollToEnd(bar));
                }
                while (page->IsBusy())
                    QThread::msleep(1);
                const Times close = Measure([&] {
                    page.reset();
                    Settle();
                });
                open.wall += made.wall + close.wall;
                open.cpu += made.cpu + close.cpu;
                return open;
            },
            [&] {
                return Measure([&] {
                    QListWidget list;
                    list.resize(900, 640);
                    list.setIconSize(QSize(12, 12));
                    for (int i = 0; i < kEntries; ++i) {
                        auto* item = new QListWidgetItem(QIcon(durationIcon),
                                                         RecordingTitle(i) + "\n2024-03-05 08:09    00:00:00", &list);
                        item->setSizeHint(QSize(436, 85));
                    }
                    list.show();
                    Settle();
                });
            },
            pageTimes, listTimes);
        if (!complete) {
            state.SkipWithError("the recordings were not listed");
            break;
        }
        ++step;
    }
    listbench::Report(state, pageTimes, listTimes, "recordings_page", "qlistwidget");
    listbench::ReportSteps(state, "longest_step", stalls);
    listbench::ReportSteps(state, "longest_scroll_step", scrollStalls);
    state.SetLabel("recordings tab / QListWidget, goal <= 2; steps after the first <= 16 ms");
}
BENCHMARK(BM_MicRecordings)->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace

int main(int argc, char** argv)
{
    // A private configuration folder for the pages.
    QTemporaryDir home;
    listbench::UsePrivateHome(home.path());
    QApplication app(argc, argv);
    listbench::UseBundledFont();
    AppConfig::Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
