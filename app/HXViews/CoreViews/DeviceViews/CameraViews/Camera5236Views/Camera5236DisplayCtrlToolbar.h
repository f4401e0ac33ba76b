#pragma once
// The 5236 camera's toolbar: the orientation switch and the full-screen button on the right,
// nothing in the centre. A switch to portrait is refused while the camera frames at 65° or 78°
// or runs HDR; firmware 2.18 and newer asks first, because the camera restarts. The camera is
// read through the page's command queue, never on the GUI thread.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayCtrlToolbar.h"

#include <memory>

class DeviceCommandQueue;

class Camera5236DisplayCtrlToolbar : public CameraDisplayCtrlToolbar {
    Q_OBJECT
public:
    // Without a queue the toolbar makes one of its own.
    explicit Camera5236DisplayCtrlToolbar(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                                          std::shared_ptr<DeviceCommandQueue> commands = nullptr);
    ~Camera5236DisplayCtrlToolbar() override;

    void InitCenterButtons() override;
    void InitRightButtons() override;
    void InitConnections() override;
    void RetranslateUi() override;

    void SetScreenSwitchHidden(bool hidden);
    void SetScreenSwitchChecked(bool portrait);
    HXButton* ScreenSwitchButton() const { return m_screenSwitchButton; }
    std::shared_ptr<DeviceCommandQueue> Commands() const { return m_commands; }

public slots:
    // The orientation switch was clicked with its new state (the content page also calls it).
    void onScreenSwitchBtn(bool portrait);

signals:
    void s_ScreenSwitchBtnClick(bool portrait);

protected:
    void OnFullScreenClicked(bool checked) override;

private:
    struct SwitchFacts;
    void DecideScreenSwitch(bool portrait, const SwitchFacts& facts);
    void UpdateSwitchToolTip();

    HXButton* m_screenSwitchButton = nullptr;
    std::shared_ptr<DeviceCommandQueue> m_commands;
};
