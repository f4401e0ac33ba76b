#pragma once
// The player's control bar around a QMediaPlayer: play and pause, 15-second jumps, six speeds,
// a seek slider that seeks once after a drag settles, the current and total time, and the
// button that asks for a transcription. The player reads the open file as its stream.
// GUI thread.

#include "ConfigManager/EventModels.h"

#include <HXEventBus/EventHandler.h>

#include <QMediaPlayer>
#include <QPointer>
#include <QString>
#include <QWidget>


class QFile;
class QLabel;
class QMenu;
#include "Controls/HXButton.h"
class QSlider;
class QTimer;

class MediaPlayerContollerView : public QWidget, public EventHandler<EventModels::TranscribeEnableEvent> {
    Q_OBJECT
public:
    explicit MediaPlayerContollerView(QWidget* parent = nullptr);
    ~MediaPlayerContollerView() override;

    void SetRate(float rate);
    // Where a jump of delta milliseconds lands: never before 0 nor past the end.
    static qint64 JumpTarget(qint64 position, qint64 duration, qint64 delta);
    void onEvent(EventModels::TranscribeEnableEvent& event) override;

    // The delay between the last slider movement and the seek (500 ms).
    void SetSeekDelay(int milliseconds);

    // The player, made on first use.
    QMediaPlayer* Player() const { return player(); }
    QSlider* Slider() const { return m_slider; }
    QPushButton* PlayButton() const { return m_play; }
    QPushButton* RateButton() const { return m_rate; }
    QPushButton* FastBackwardButton() const { return m_backward; }
    QPushButton* FastForwardButton() const { return m_forward; }
    QPushButton* TranscribeButton() const { return m_transcribe; }
    QLabel* CurrentTimeLabel() const { return m_current; }
    QLabel* TotalTimeLabel() const { return m_total; }
    QMenu* RateMenu() const { return m_rateMenu; }
    QString MediaPath() const { return m_mediaPath; }
    bool IsMediaOpen() const { return m_mediaFile != nullptr; }
    bool IsDragging() const { return m_dragging; }

public slots:
    void SetMedia(QString path);
    void Reset();
    void SetEnableAsrTrans(bool enabled);
    void SetMicStatus(int status);
    void SetMicVisible(bool visible);

signals:
    void positionChanged(qlonglong position);
    void AsrTranscribe();

private:
    void OnPlayClicked(bool checked);
    void Jump(qint64 delta);
    void RetranslateUi();
    void ShowFileNotFound();
    void ResetControls();

    QMediaPlayer* player() const;
    void connectPlayer();

    mutable QMediaPlayer* m_player = nullptr;
    bool m_dragging = false;
    QString m_mediaPath;
    QFile* m_mediaFile = nullptr;
    QTimer* m_seekTimer = nullptr;
    int m_seekDelay = 500;
    QMenu* m_rateMenu = nullptr;

    QWidget* m_micPlaceholder = nullptr;
    QLabel* m_mic = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_current = nullptr;
    QLabel* m_total = nullptr;
    HXButton* m_rate = nullptr;
    HXButton* m_backward = nullptr;
    HXButton* m_play = nullptr;
    HXButton* m_forward = nullptr;
    HXButton* m_transcribe = nullptr;

protected:
    void changeEvent(QEvent* event) override;
};
