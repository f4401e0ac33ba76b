#pragma once
// The control centre's recordings page ("My Recordings"): the recordings list with its filter by
// kind, the recording button and bar, and the player. It starts recordings from the current
// headset, opens a recording in the player, asks for a transcription once the user is signed in,
// announces whether transcription is available (TranscribeEnableEvent), salvages a recording an
// earlier run left unfinished, and holds back a device switch or the closing of the main window
// while a recording runs. GUI thread; only the salvage runs on a thread of the page's, which the
// page waits for.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrRecordingInfo.h"
#include "BackService/AsrBackService/AsrRecordingMode.h"
#include "BackService/AsrBackService/AsrTranscribeEvent.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/EventModels.h"
#include "Controls/HXMaskWidget.h"
#include "Controls/OnDemandWidget.h"

#include <HXEventBus/EventHandler.h>

#include <QString>

#include <memory>
#include <mutex>
#include <thread>

namespace HXLog {
class HXLogger;
}
class AsrFileListView;
class AsrMediaPlayerView;
class AsrRecordingButton;
class AsrRecordingView;
class Dispatcher;
class HXIconButton;
class HXLoadingControl;
class IEventTrack;
class IHXAudioDevice;
class QAction;
class QEventLoop;
class QLabel;
class QMenu;

class AsrView : public HXMaskWidget,
                public EventHandler<EventModels::AsrTranscribeEvent>,
                public EventHandler<EventModels::LoginEvent>,
                public EventHandler<EventModels::RegionChangedEvent>,
                public EventHandler<EventModels::CloseMainWindowsEvent> {
    Q_OBJECT
public:
    explicit AsrView(QWidget* parent = nullptr);
    // Waits for the salvage thread, serving its GUI steps meanwhile (they are skipped).
    ~AsrView() override;

    // A headset able to transcribe has been seen (never cleared again).
    bool HasTranscribeDevice() const { return m_supportedDevice; }
    // Transcription is offered in the user's region.
    bool IsTranscribeRegion() const { return m_supportedRegion; }
    std::shared_ptr<IHXAudioDevice> AudioDevice() const { return m_audioDevice; }
    // A salvage of an interrupted recording runs.
    bool IsSalvaging() const { return m_salvaging; }

    // For tests and the screenshot program.
    AsrFileListView* FileList() const { return m_fileList; }
    AsrRecordingView* RecordingBar() const { return m_recordingView; }
    // Made when a recording is first opened or the player is first asked for.
    AsrMediaPlayerView* Player() const;
    AsrRecordingButton* RecordingButton() const { return m_recordingButton; }
    HXIconButton* FilterButton() const { return m_filterButton; }
    QMenu* FilterMenu() const { return m_menu; }
    QAction* AllAction() const { return m_allAction; }
    QAction* VoiceMemoAction() const { return m_voiceMemoAction; }
    QAction* MeetingAction() const { return m_meetingAction; }

    // Product codes of the headsets that make transcription available.
    static bool IsTranscribeProductCode(const QString& productCode);
    // Regions in which transcription is offered (exact comparison).
    static bool IsTranscribeRegionCode(const QString& region);
    // Whether the connected-device records name a model that transcribes.
    static bool RecordedTranscribeDevice();
    // What a page made now would offer in that region: a recorded transcribing model and the region.
    static bool OffersTranscription(const QString& region);
    // Starts the transcription tools at a sign-in and stops them at a sign-out, on the dispatcher's
    // thread: what the page does at a LoginEvent, also done for it before it is made.
    static void ApplySignIn(Dispatcher* dispatcher, bool signedOut);
    // Product codes that may record: any containing "A6150", or exactly "A6152".
    static bool IsRecordingProductCode(const QString& productCode);

    void RetranslateUi() override;
    void onEvent(EventModels::AsrTranscribeEvent& event) override;
    void onEvent(EventModels::LoginEvent& event) override;
    void onEvent(EventModels::RegionChangedEvent& event) override;
    void onEvent(EventModels::CloseMainWindowsEvent& event) override;

public slots:
    // The audio source of the shown device group; null when none.
    void SetAudioDevice(std::shared_ptr<IHXAudioDevice> device);
    // Whether a switch to another device may go on; asks first while a recording runs.
    bool TryToDeviceSwitchView();
    void OnRecordingButtonPressed(AsrModels::AsrRecordingMode mode);
    void InitMenu();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    AsrMediaPlayerView* MakePlayer();
    void InitConnections();
    void LoadRecordings();
    void UpdateTranscribeEnabled();
    void OnAudioDeviceChanged();
    void OnFilterActionTriggered(QAction* action);
    void OpenRecording(const AsrModels::AsrAudioInfo& info);
    void OnRecordingFinished();
    void OnProcessAudioFinished();
    // On the salvage thread; every GUI step runs through the dispatcher and waits for it.
    void RecoverInterruptedRecording(Dispatcher* dispatcher);
    bool TranscriptionAvailable() const { return m_supportedDevice && m_supportedRegion; }
    bool RefuseRecording();
    bool AcceptUsageAgreement();
    HXLoadingControl* ShowLoading();
    void HideLoading(HXLoadingControl* loading);
    void Track(int eventId, int operation, const QVariant& value = QVariant());

    std::shared_ptr<HXLog::HXLogger> m_logger;
    AsrFileListView* m_fileList = nullptr;
    AsrRecordingView* m_recordingView = nullptr;
    mutable OnDemandWidget<AsrMediaPlayerView> m_player;
    QLabel* m_title = nullptr;
    std::shared_ptr<ConfigManager<AsrAudioInfoConfig>> m_recordings;
    std::shared_ptr<IHXAudioDevice> m_audioDevice;
    HXIconButton* m_filterButton = nullptr;
    AsrRecordingButton* m_recordingButton = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_allAction = nullptr;
    QAction* m_voiceMemoAction = nullptr;
    QAction* m_meetingAction = nullptr;
    std::shared_ptr<IEventTrack> m_tracker;
    bool m_supportedDevice = false;
    bool m_supportedRegion = false;

    // The recording being processed (a new one or a salvaged one); its record file goes once it
    // is stored or holds no audio.
    std::shared_ptr<AsrModels::AsrRecordingInfo> m_processingRecord;
    // The salvage: its thread, whether it still runs (GUI thread), the flag that skips its GUI
    // steps, and under the lock that its thread is done and the destructor's wait.
    std::thread m_salvage;
    bool m_salvaging = false;
    bool m_closing = false;
    std::mutex m_salvageLock;
    bool m_salvageDone = false;
    QEventLoop* m_salvageWait = nullptr;
};
