#pragma once
// The control strip over a camera's live picture: play/pause, recording and screenshot in the
// centre; microphone choice, the documents folder and full screen on the right. It turns clicks
// into signals for the content page and reports usage events. While the full-screen button is
// checked, Escape leaves full screen by the button's own path. A model toolbar may replace either
// group; every button may then be absent.

#include "Controls/HXWidgetBase.h"

#include <QList>

#include <memory>

class CameraDevice;
class HXButton;
class HXMicrophoneButton;
class HXTitleMenu;
class QAction;
class QGridLayout;
class QHBoxLayout;

class CameraDisplayCtrlToolbar : public HXWidgetBase {
    Q_OBJECT
public:
    // Builds nothing: the model toolbar sets its object name and runs InitUi, InitConnections
    // and RetranslateUi.
    explicit CameraDisplayCtrlToolbar(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr);

    void RetranslateUi() override;
    virtual void InitUi();
    virtual void InitCenterButtons();
    virtual void InitRightButtons();
    virtual void InitConnections();

    HXButton* FullScreenButton() const { return m_fullScreenButton; }
    HXButton* FileButton() const { return m_fileButton; }
    HXTitleMenu* MicrophoneMenu() const { return m_microphoneMenu; }
    QList<QAction*> MicrophoneActions() const { return m_microphoneActions; }

signals:
    void SelectMicrophoneChanged(int index);
    void PauseAndResumeButtonClick(bool paused);
    void RecordButtonClick(bool recording);
    void ScreenshotButtonClick();
    void FileButtonClick();
    void FullScreenButtonClick(bool fullScreen);
    void MicrophoneButtonClick(bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A click of the full-screen button (Escape's included): reported, then signalled.
    virtual void OnFullScreenClicked(bool checked);
    // Nothing in the centre: an empty cell keeps the right group at the right end.
    void InitEmptyCenter();
    // The row of buttons at the right end.
    QHBoxLayout* AddRightGroup();
    // A model toolbar's full-screen button, its tip above, at the end of the right group.
    void AddFullScreenButton(QHBoxLayout* row);

    std::shared_ptr<CameraDevice> m_device;
    QWidget* m_gridContainer = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    HXButton* m_playButton = nullptr;
    HXButton* m_recordButton = nullptr;
    HXButton* m_screenshotButton = nullptr;
    HXMicrophoneButton* m_microphoneButton = nullptr;
    HXButton* m_fileButton = nullptr;
    HXButton* m_fullScreenButton = nullptr;
    HXTitleMenu* m_microphoneMenu = nullptr;
    QList<QAction*> m_microphoneActions;
};
