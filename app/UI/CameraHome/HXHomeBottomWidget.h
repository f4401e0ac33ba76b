#pragma once
// The camera frame's bottom bar, 90 px high over the preview's bottom edge: pause and continue,
// record and stop, capture, microphone, open folder and full screen. Each click is one
// Bottom_Status on sigBottomStatus; a toggle button switches its pictures before it emits. The
// middle group stays centred and the right group flush right whatever width the bar gets.

#include <QWidget>

#include <memory>

class QPushButton;

class HXHomeBottomWidget : public QWidget {
    Q_OBJECT
public:
    // Fixed type: a value the bar does not send still is one the handlers can ignore.
    enum Bottom_Status : int {
        Bottom_Pause = 0,
        Bottom_Continue = 1,
        Bottom_Record = 2,
        Bottom_Stop = 3,
        Bottom_Capture = 4,
        Bottom_Mute = 5,
        Bottom_Voice = 6,
        Bottom_OpenFolder = 7,
        Bottom_FullScreen = 8,
        Bottom_ExitFullScreen = 9,
    };
    Q_ENUM(Bottom_Status)

    explicit HXHomeBottomWidget(QWidget* parent = nullptr);
    ~HXHomeBottomWidget() override;

    // The picture sets: pause (else play), stop (else record), microphone on (else muted),
    // collapse (else full screen); then only the full-screen button stays visible.
    void setButtonStates(bool pauseFirst, bool stopSet, bool microphoneOn, bool fullScreen);
    // The full-screen button's pictures: collapse (true) or full screen (false); emits nothing.
    void setFullScreenIcon(bool collapse);

signals:
    void sigBottomStatus(HXHomeBottomWidget::Bottom_Status status);

public slots:
    void on_pushButton_pause_clicked();
    void on_pushButton_stop_clicked();
    void on_pushButton_capture_clicked();
    void on_pushButton_voice_clicked();
    void on_pushButton_open_clicked();
    void on_pushButton_fullscreen_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Form;
    void place();

    std::unique_ptr<Form> m_form;
    bool m_pauseSet = true;
    bool m_stopSet = true;
    bool m_microphoneOn = true;
    bool m_collapseSet = false;
};
