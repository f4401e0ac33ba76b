/*
 * Drives the microphone set's pages with mouse clicks and takes a picture of each state once the
 * page shows what was read from the units. A state function returns an empty text when it went
 * through, or one sentence on what did not show. The recordings state makes a folder of WAV files
 * once, plugs it as the drive of TX1 and hands the table it gets back to that unit's storage
 * lookup, so the drive must be plugged before the lookup is set and the page is shown. It ends on
 * the receiver's page again.
 */
#include "MicSetTour.h"

#include "EmulatedDevices.h"
#include "WaveFixtures.h"

#include "Controls/AudioItemControl.h"
#include "Controls/HXButton.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/AudioManagePage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TimelineWaveformPage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TxSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxSettingView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxAudioCtrlView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxSettingView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxView.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXUtils/WaveData.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

namespace e2e {

namespace {

// The upper limit of a wait in this tour. A wait ends as soon as its condition holds, so the long
// limit costs time only where something does not come.
constexpr int kWaitMs = 20000;

// The recordings of the tour's drive, made once per run.
QTemporaryDir& Drive()
{
    // Made at the first call and kept until the program ends, when QTemporaryDir removes the
    // folder with its recordings. The plugged drive is this folder, so it must not go earlier.
    static QTemporaryDir drive;
    return drive;
}

bool MakeDrive()
{
    // Set only after the last recording is finished: a call that failed halfway leaves it false,
    // and the next call begins again with the first file.
    static bool made = false;
    if (made)
        return true;
    const QString root = Drive().path();
    struct Recording {
        const char* name;
        int seconds;
        int minutesAgo;
    };
    // The highest number is the newest and the longest. Recordings() waits for exactly these three
    // files, and plays the one of 150 seconds.
    const Recording recordings[] = {{"REC_0003.WAV", 150, 5}, {"REC_0002.WAV", 40, 60}, {"REC_0001.WAV", 12, 600}};
    for (const Recording& recording : recordings) {
        const std::string path = (root + "/" + recording.name).toStdString();
        // A voice-like sound: a tone that rises and falls in loudness.
        if (!wavefix::runSox({"-n", "-r", "16000", "-b", "16", "-c", "1", path, "synth",
                              std::to_string(recording.seconds), "sine", "220", "tremolo", "0.05", "90", "vol",
                              "0.8"}))
            return false;
        // 16000 samples a second, 2 bytes each, one channel: 32000 bytes. The marker at 8 seconds
        // thus stands at byte 256000, the one at 20 seconds at byte 640000.
        const int bytesPerSecond = 32000;
        wavefix::appendChunks(path, wavefix::maxiChunk(26000) +
                                        wavefix::markChunk({8 * bytesPerSecond, 20 * bytesPerSecond,
                                                            33 * bytesPerSecond}));
        // The time is set last, because appending the chunks writes the file and would date it to
        // now. With 600 minutes REC_0001.WAV is ten hours old.
        const time_t when = QDateTime::currentSecsSinceEpoch() - recording.minutesAgo * 60;
        struct utimbuf times {when, when};
        utime(path.c_str(), &times);
    }
    made = true;
    return true;
}

// The first page of the type in the container's order, or null while none is there.
std::shared_ptr<IHXDeviceView> PageOfType(TourContext& context, int type)
{
    for (const auto& page : context.centre->container()->GetGroupViews())
        if (page->GetDeviceType() == type)
            return page;
    return nullptr;
}

// Goes by the unit's sub type, not by the order of the pages, which follows the order of the
// answers. The 1 is the same unit that AddMicDrive is given.
WirelessMic5126TxView* FirstTransmitter(TourContext& context)
{
    for (const auto& page : context.centre->container()->GetGroupViews())
        if (auto* tx = dynamic_cast<WirelessMic5126TxView*>(page.get()))
            if (auto mic = std::dynamic_pointer_cast<WirelessMicDevice5126>(tx->GetDevice()))
                if (mic->GetSubDeviceType() == 1)
                    return tx;
    return nullptr;
}

// The set's pages arrive one by one as its units answer: waits for one of the type.
std::shared_ptr<IHXDeviceView> WaitPageOfType(TourContext& context, int type)
{
    // The condition stores what it finds, so the result of the wait can be dropped: page is null
    // exactly when the time ran out.
    std::shared_ptr<IHXDeviceView> page;
    context.waitFor([&] { return (page = PageOfType(context, type)) != nullptr; }, kWaitMs);
    return page;
}

// Takes a null page too and reports it, so callers can pass on the result of a wait unchecked.
QString ShowPage(TourContext& context, const std::shared_ptr<IHXDeviceView>& page)
{
    if (!page)
        return QStringLiteral("no page of the set to show");
    context.centre->container()->SelectDeviceViewChanged(page);
    if (!context.waitFor([&] { return page->isVisible(); }, kWaitMs))
        return QStringLiteral("the page of %1 does not show").arg(page->GetDeviceName());
    return QString();
}

QString ReceiverSettings(TourContext& context)
{
    auto receiver = WaitPageOfType(context, 8);
    QString problem = ShowPage(context, receiver);
    if (!problem.isEmpty())
        return problem;
    // Reached only with a page of type 8, as ShowPage has refused null; the cast relies on that
    // type having this view.
    auto* settings = static_cast<WirelessMic5126RxView*>(receiver.get())->SettingsPage();
    if (!context.waitFor([&] { return settings->IsLoaded(); }, kWaitMs))
        return QStringLiteral("the receiver's settings were never read");
    context.shot(QStringLiteral("receiver-settings"));
    return QString();
}

QString Recordings(TourContext& context)
{
    if (!MakeDrive())
        return QStringLiteral("sox could not make the tour's recordings");
    WirelessMic5126TxView* tx = nullptr;
    context.waitFor([&] { return (tx = FirstTransmitter(context)) != nullptr; }, kWaitMs);
    if (!tx)
        return QStringLiteral("no page of TX1");
    const std::string table = context.devices->AddMicDrive(1, Drive().path().toStdString());
    if (table.empty())
        return QStringLiteral("the drive of TX1 could not be plugged");
    std::dynamic_pointer_cast<WirelessMicDevice5126>(tx->GetDevice())->setStorageLookup("/sys", table);
    // ShowPage needs the container's shared pointer, and tx is a bare one, so the page is looked
    // up again by its address.
    for (const auto& page : context.centre->container()->GetGroupViews())
        if (page.get() == tx) {
            const QString problem = ShowPage(context, page);
            if (!problem.isEmpty())
                return problem;
        }
    TxSettingPage* settingPage = tx->SettingsView()->SettingPage();
    // Both are needed: the figure is unknown before the first reading, and a running task may
    // still change it.
    if (!context.waitFor([&] { return !settingPage->IsStorageTaskRunning() &&
                                      !settingPage->StorageMinutesText().startsWith(TxSettingPage::kUnknownFigure); },
                         kWaitMs))
        return QStringLiteral("the storage of TX1 is not shown");
    context.shot(QStringLiteral("transmitter-settings"));
    QTest::mouseClick(tx->SettingsView()->AudioTab(), Qt::LeftButton);
    AudioManagePage* recordings = tx->SettingsView()->AudioPage();
    // Listed, loaded, and the page has rolled in.
    if (!context.waitFor([&] { return recordings->ListedNames().size() == 3 && !recordings->IsOverlayVisible() &&
                                      !recordings->IsBusy() && !settingPage->isVisible() && recordings->x() == 0; },
                         kWaitMs))
        return QStringLiteral("the recordings of TX1 are not listed");
    context.shot(QStringLiteral("recordings"));

    QTest::mouseClick(recordings->Item(QStringLiteral("REC_0003.WAV")), Qt::LeftButton);
    WirelessMic5126TxAudioCtrlView* player = tx->AudioCtrlView();
    WaveData* wave = recordings->Wave(QStringLiteral("REC_0003.WAV"));
    // The file lasts 150 seconds; 149 leaves the last second out, so a rounded end does not hold
    // up the wait.
    if (!context.waitFor([&] { return player->isVisible() && player->ComputedUpTo(wave) >= 149; }, kWaitMs))
        return QStringLiteral("the waveform of REC_0003.WAV is not computed");
    // Stopped a little past the first marker, so that the markers stand in view.
    player->Pause();
    // 12 seconds, 4 past the marker at 8. The wait accepts 11, as a seek may land a little
    // earlier.
    player->Player()->setPosition(12000);
    if (!context.waitFor([&] { return player->Player()->position() >= 11000; }, kWaitMs))
        return QStringLiteral("the player does not seek");
    // Its outcome is not checked: without scale points the picture is taken all the same, only
    // later.
    context.waitFor([&] { return !player->Waveform()->ScalePoints().isEmpty(); }, kWaitMs);
    context.shot(QStringLiteral("playback"));
    QTest::mouseClick(tx->SettingsView()->SettingsTab(), Qt::LeftButton);
    if (!context.waitFor([&] { return !player->Current(); }, kWaitMs))
        return QStringLiteral("leaving the recordings leaves the playback running");
    return ShowPage(context, WaitPageOfType(context, 8));
}

} // namespace

QList<TourState> MicSetTourStates()
{
    return {{QStringLiteral("settings"), ReceiverSettings}, {QStringLiteral("recordings"), Recordings}};
}

} // namespace e2e
