#pragma once
// The status box of a running recording: elapsed time, a state dot, the level meter, the
// microphone icon and a help button. Levels may be added from any thread; every 100 ms the box
// turns what was collected into one meter bar and shows the time. A hidden box's ticks pause
// once a tick finds nothing new and resume with the next level or time, so an idle program is
// not woken ten times a second.

#include <QList>
#include <QWidget>

#include <atomic>
#include <mutex>

class HXButton;
class HXPcmSpectrum;
class QLabel;
class QTimer;

class RecordingStateBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;

    explicit RecordingStateBox(QWidget* parent = nullptr);

    // The mean absolute sample value of a PCM chunk (0 ... 32767); any thread.
    void AddLevel(float value);
    void ClearSpectrum();
    void SetElapsed(qint64 milliseconds);
    void SetMicState(bool open);
    void SetMicIconVisible(bool visible);
    // 2 (recording) shows the dot orange, anything else white.
    void SetRecordState(int state);
    // "hh:mm:ss" of whole seconds; hours take as many digits as they need.
    static QString FormatDuration(qint64 milliseconds);

    // The 100 ms step: the time text, and one meter bar from the collected levels.
    void Tick();
    // True while the ticks of a hidden box pause.
    bool TicksPaused() const { return m_paused.load(); }

    QLabel* TimeLabel() const { return m_timeLabel; }
    QLabel* StateDot() const { return m_stateDot; }
    QLabel* MicIcon() const { return m_micIcon; }
    QWidget* IconHolder() const { return m_iconHolder; }
    HXPcmSpectrum* Meter() const { return m_meter; }
    HXButton* IssueButton() const { return m_issueButton; }
    QTimer* TickTimer() const { return m_timer; }

signals:
    void IssueButtonPressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ResumeTicks();

    QLabel* m_timeLabel = nullptr;
    QLabel* m_stateDot = nullptr;
    QLabel* m_micIcon = nullptr;
    HXPcmSpectrum* m_meter = nullptr;
    qint64 m_elapsedMs = 0;
    // A standard mutex: ThreadSanitizer sees its order (a QMutex only when uncontended).
    std::mutex m_levelsMutex;
    QList<qint16> m_levels;
    QWidget* m_iconHolder = nullptr;
    HXButton* m_issueButton = nullptr;
    QTimer* m_timer = nullptr;
    std::atomic<bool> m_paused{false};
};
