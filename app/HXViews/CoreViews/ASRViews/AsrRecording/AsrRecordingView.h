#pragma once
// The recording bar of the recordings page: starts a meeting recording or a voice memo on the
// current audio device, writes each channel's blocks into its WaveFile, shows the state, the
// elapsed time and a level meter, and lets the user pause, rename and end the recording. The
// device's start runs on the thread pool and every file write, the device's stop and the
// finishing of the channel files on the bar's own worker thread, so the GUI thread never waits
// for the device or the disk. A failed write ends the recording, keeping what was written.

#include "BackService/AsrBackService/AsrRecordingInfo.h"
#include "BackService/AsrBackService/AsrRecordingMode.h"
#include "BackService/AsrBackService/RecordingChannels.h"
#include "BackService/AsrBackService/RecordingWorker.h"
#include "Common/HandOff.h"
#include "Controls/HXWidgetBase.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/RecordingState.h"

#include <QFuture>
#include <QString>

#include <memory>

namespace HXLog {
class HXLogger;
}
class HXButton;
class HXLineEditEx;
class IEventTrack;
class IHXAudioDevice;
class QLabel;
class QHBoxLayout;
class QPropertyAnimation;
class QSpacerItem;
class RecordingStateBox;

class AsrRecordingView : public HXWidgetBase {
    Q_OBJECT
public:
    AsrRecordingView(std::shared_ptr<HXLog::HXLogger> logger, std::shared_ptr<IEventTrack> tracker,
                     QWidget* parent = nullptr);
    // Waits for the start task and for the worker's queued work (the files are finished).
    ~AsrRecordingView() override;

    // Ends the running recording and takes the new device (may be empty).
    void SetAudioDevice(std::shared_ptr<IHXAudioDevice> device);
    std::shared_ptr<AsrModels::AsrRecordingInfo> CurrentRecord() const { return m_record; }
    RecordingState ShownState() const { return m_state; }
    // Whole seconds of the uplink so far, in milliseconds; 0 without a record.
    qint64 RecordingDuration() const;
    // Channel files are still being written or finished.
    bool IsFinishing() const;
    // How often the channel files are synced to the disk (1000 ms by default).
    void SetSyncIntervalMs(int intervalMs);

    // The configuration folder + "/AsrRecordingInfoConfig.json".
    static QString GetRecordingInfoConfigPath();

    void RetranslateUi() override;

public slots:
    // Starts a recording; the new record, or null when nothing was started (the reason was shown).
    std::shared_ptr<AsrModels::AsrRecordingInfo> BeginRecoder(AsrModels::AsrRecordingMode mode);
    void AudioRev(int channel, QByteArray data);
    bool IsRecording();
    // Stops the device and finishes the channel files; RecordingFinished follows.
    void EndRecording();
    void EditFileNameFinished();

signals:
    // The channel files are final (or removed when they held no audio); on the GUI thread.
    void RecordingFinished();
    void RecordingStatusChanged(RecordingState state);
    void NameChanged(QString name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class StartOutcome { Started, NoIdentity, Refused, Updating };
    struct StartResult {
        StartOutcome outcome = StartOutcome::NoIdentity;
        QString name;
        QString sn;
        QByteArray mac;
    };

    void BuildWidgets();
    void SetRecodState(RecordingState state);
    bool SaveRecordingInfo();
    void ShowNotice(const QString& title, const QString& text);
    void OnWriteFailed(const QString& error);
    void OnDeviceState(int state);
    void ShowRecordingTip();
    void Track(int eventId, const QVariant& value = QVariant());
    void OnExpandToggled(bool expanded);
    void ApplyGeometry(bool expanded, bool animate);
    void UpdateMask();
    // Stops the device on the worker thread, for a start that could not open its files.
    void StopDeviceLater(std::shared_ptr<IHXAudioDevice> device);

    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<IEventTrack> m_tracker;
    std::shared_ptr<IHXAudioDevice> m_device;
    std::shared_ptr<AsrModels::AsrRecordingInfo> m_record;
    RecordingState m_state = Pause;
    // Read on the GUI thread from the pool thread's store.
    QFuture<HandOff::Carried<StartResult>> m_startTask;
    bool m_writeFailureShown = false;
    bool m_renaming = false;
    // Declared before the worker: the worker's last work still writes them.
    RecordingChannels m_channels;
    std::unique_ptr<RecordingWorker> m_worker;

    QWidget* m_background = nullptr;
    QLabel* m_stateLabel = nullptr;
    QWidget* m_nameRow = nullptr;
    QHBoxLayout* m_nameLayout = nullptr;
    QSpacerItem* m_leadingSpacer = nullptr;
    HXLineEditEx* m_nameEdit = nullptr;
    HXButton* m_editButton = nullptr;
    RecordingStateBox* m_stateBox = nullptr;
    QWidget* m_buttonRow = nullptr;
    HXButton* m_pauseButton = nullptr;
    HXButton* m_endButton = nullptr;
    HXButton* m_expandButton = nullptr;
    QPropertyAnimation* m_backgroundAnimation = nullptr;
    QPropertyAnimation* m_stateBoxAnimation = nullptr;
    QPropertyAnimation* m_buttonRowAnimation = nullptr;
};
