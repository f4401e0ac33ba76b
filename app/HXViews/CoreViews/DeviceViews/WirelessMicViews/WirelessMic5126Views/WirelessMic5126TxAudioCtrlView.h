#pragma once
// The playback bar of a transmitter recording: the waveform timeline, a progress slider, the
// current time and duration, play/pause, seeking by dragging the waveform, and an error panel
// for a recording that cannot be played. It computes the per-second peaks the timeline draws
// and keeps them per recording, so that a recording is read once; a computation resumes where
// the last one stopped. Peaks are computed on the thread that asks (the recordings page's
// listing task, or a task of this view for the recording being played).

#include "Controls/HXWidgetBase.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QString>

#include <memory>

class HXButton;
class HXSliderNoMouseEvent;
class QLabel;
class TimelineWaveformPage;
#include <HXUtils/WaveData.h>

class WirelessMic5126TxAudioCtrlView : public HXWidgetBase {
    Q_OBJECT
public:
    static constexpr int kPrecomputeSeconds = 60;
    static constexpr qint64 kIdleDurationMs = 3600000;
    static constexpr int kPositionNotifyMs = 400;

    explicit WirelessMic5126TxAudioCtrlView(QWidget* parent = nullptr);
    ~WirelessMic5126TxAudioCtrlView() override;

    void Play(QString path, WaveData* wave);
    void Stop();
    void Pause();
    // Any thread. The first minute of a recording that is not playing, else the whole of it.
    void ComputePeaks(WaveData* wave);
    // Any thread: a running computation stops at its next second; returns once it has.
    void AbortPeaks();

    void RetranslateUi() override;

    // What the view holds of a recording: the seconds computed (-1 for none yet) and a copy of
    // its peaks.
    int ComputedUpTo(WaveData* wave) const;
    std::vector<int> PeaksOf(WaveData* wave) const;
    // True while a computation task of this view runs.
    bool IsComputing() const;
    WaveData* Current() const;
    QMediaPlayer* Player() const { return m_player; }
    TimelineWaveformPage* Waveform() const { return m_waveform; }
    QWidget* ErrorPanel() const { return m_errorPanel; }
    HXButton* PlayButton() const { return m_playButton; }
    QLabel* DurationLabel() const { return m_durationLabel; }
    // Applies a drag step as a seek (clamped to the duration; the player treats < 0 as 0).
    qint64 SeekTarget(qint64 position, int step) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PeakStore;

    void MakePlayer();
    void OnPositionChanged(qint64 position);
    void OnDurationChanged(qint64 duration);
    void OnStateChanged(QMediaPlayer::State state);
    void OnPlayClicked();
    void OnDragStart();
    void OnDragStop();
    void OnDragStep(int step);
    void SetControlsVisible(bool visible);

    std::shared_ptr<PeakStore> m_store;
    QMediaPlayer* m_player = nullptr;
    TimelineWaveformPage* m_waveform = nullptr;
    HXSliderNoMouseEvent* m_progressSlider = nullptr;
    QLabel* m_currentTimeLabel = nullptr;
    QLabel* m_durationIcon = nullptr;
    QLabel* m_durationLabel = nullptr;
    HXButton* m_playButton = nullptr;
    HXButton* m_markButton = nullptr;
    HXWidgetBase* m_errorPanel = nullptr;
    QLabel* m_errorLabel = nullptr;
    WaveData* m_current = nullptr;
    qint64 m_durationMs = 0; // of the recording played: the back end's, else the file's
    QMediaPlayer::State m_savedState = QMediaPlayer::StoppedState;
};
