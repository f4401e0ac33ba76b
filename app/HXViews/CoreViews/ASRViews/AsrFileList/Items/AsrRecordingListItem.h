#pragma once
// The row the recordings list shows while a recording runs and while it is processed: when the
// channel files are final it builds the recording's list entry and, on the thread pool, mixes the
// channels into the playable WAV and packs them into the archive, with a progress circle. A
// failed attempt offers a retry; a failure in the end keeps the channel files and the recording
// in progress, and says which recording failed.
//
// The entry being made is kept in the record of the recording in progress before the first
// attempt, so that after an interruption the next start reuses its paths (and lists a recording
// whose files were already complete). An attempt never waits on the GUI thread: its end comes
// back through a future watcher, and the retry is asked on the GUI thread.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrRecordingInfo.h"
#include "Common/HandOff.h"
#include "Controls/HXWidgetBase.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/RecordingState.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace HXLog {
class HXLogger;
}
class HXCircleProgress;
class HXLineEditEx;
class QLabel;
class QTimer;

class AsrRecordingListItem : public HXWidgetBase {
    Q_OBJECT
public:
    explicit AsrRecordingListItem(QWidget* parent = nullptr);
    // Waits for a running attempt without serving events and emits nothing: the list may be
    // going too. The recording in progress stays for the next start, which lists it.
    ~AsrRecordingListItem() override;

    std::shared_ptr<AsrModels::AsrRecordingInfo> Record() const { return m_record; }
    RecordingState State() const { return m_state; }
    bool IsProcessing() const { return m_processing; }
    int Progress() const { return m_progress.load(); }
    // At the end of the program: waits for a running attempt, without a retry; true with the
    // entry when it processed the recording. Nothing is emitted afterwards.
    bool FinishAtExit(AsrModels::AsrAudioInfo& info);
    // Where the id of the archive comes from (CreateUpperUuid).
    void SetIdSource(std::function<QString()> source);

    void RetranslateUi() override;

public slots:
    void BeginRecording(std::shared_ptr<AsrModels::AsrRecordingInfo> record);
    void SetRecodState(RecordingState state);
    void SetName(QString name);
    // Checks the channel files and starts the processing; refused while one runs.
    void EndRecording();

signals:
    // true with the filled entry; false with the entry as far as it was filled (its Id names the
    // recording), whose channel files are kept unless they held no audio.
    void ProcessAudioFinished(bool ok, AsrModels::AsrAudioInfo info);

private:
    struct Attempt {
        bool ok = false;
        QString error;
    };

    bool ValidateChannels();
    void ProcessingAudio(std::shared_ptr<AsrModels::AsrAudioInfo> info);
    void StartAttempt();
    void OnAttemptFinished();
    // The entry kept in the record of the recording in progress, when it is this recording's;
    // an entry without an Id clears it.
    bool LoadPlan(AsrModels::AsrAudioInfo& plan) const;
    void SavePlan(const AsrModels::AsrAudioInfo& plan) const;
    // OK or Cancel on the retry dialog; GUI thread.
    bool ShowRetryMessageBox();
    void ShowProgress(int percent);
    void Fail(const AsrModels::AsrAudioInfo& info);

    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<AsrModels::AsrRecordingInfo> m_record;
    RecordingState m_state = Ready;
    bool m_processing = false;
    bool m_closing = false;
    std::atomic<int> m_progress{0};
    // The attempt's result is read on the GUI thread from the pool thread's store.
    QFuture<HandOff::Carried<Attempt>> m_task;
    QFutureWatcher<HandOff::Carried<Attempt>>* m_watcher = nullptr;
    std::shared_ptr<AsrModels::AsrAudioInfo> m_info;
    std::function<QString()> m_idSource;

    QLabel* m_image = nullptr;
    HXLineEditEx* m_nameEdit = nullptr;
    HXCircleProgress* m_progressCircle = nullptr;
    QLabel* m_stateDot = nullptr;
    QLabel* m_stateLabel = nullptr;
    QTimer* m_ticker = nullptr;
};
