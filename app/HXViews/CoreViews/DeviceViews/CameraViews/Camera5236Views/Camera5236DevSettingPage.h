#pragma once
// The 5236 camera's Video tab: the generic video page with output quality and frame rate, the
// "Angle And Frame" card whose framing tool is a draggable framing rectangle with a zoom
// slider, and the rules that disable the choices the camera cannot combine (4K, 60 fps,
// lossless, HDR, USB 2.0, a portrait stream, 65° and 78°), each disabled button explaining
// itself in its tooltip. Frame-offset and zoom changes are marked pending and sent once per
// cycle with their latest values. Every camera call goes through the page's command queue.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDevSettingPage.h"

#include <cstdint>

class CameraDraggableFramingWidget;
class HXCardControl;
class QTimer;

class Camera5236DevSettingPage : public CameraDevSettingPage {
    Q_OBJECT
public:
    static constexpr int kCommandIntervalMs = 100;
    // Button ids.
    enum { kGeneral = 0, kLossless = 1 };
    enum { k360P = 0, k720P = 1, k1080P = 2, k4K = 3 };
    enum { kFps20 = 0, kFps24 = 1, kFps30 = 2, kFps60 = 3 };
    enum { kFov65 = 0, kFov78 = 1, kFov95 = 2 };

    struct FrameOffset {
        uint16_t x = 0, y = 0, width = 0, height = 0;
    };

    Camera5236DevSettingPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                             std::shared_ptr<DeviceCommandQueue> commands = nullptr,
                             int commandIntervalMs = kCommandIntervalMs);
    ~Camera5236DevSettingPage() override;

    void RetranslateUi() override;
    void InitUi() override;
    void LoadDeviceValues() override;
    void InitConnections() override;
    void InitResolutionItem() override;
    void InitFovItem() override;
    void InitWheelTool() override;
    void OnSwitchFovMode() override;
    void OnZoomChanged(int position) override;
    void OnResetFraming() override;

    void OnScreenSwitch(bool portrait);
    void RefreshFraming();
    // Reads the stored size and HDR, applies the rules of the output mode and asks for a restart.
    void ApplyOutputModeRules(int mode);
    void ApplyOrientationRules(bool portrait);
    void LoadFrameOffset();

    ToggleButtonGroupSettingItem* OutputItem() const { return m_outputItem; }
    ToggleButtonGroupSettingItem* FpsItem() const { return m_fpsItem; }
    HXCardControl* Card() const { return m_card; }
    CameraDraggableFramingWidget* FramingWidget() const { return m_framingWidget; }
    QTimer* CommandTimer() const { return m_commandTimer; }
    FrameOffset Offset() const { return m_offset; }
    bool OffsetPending() const { return m_offsetPending; }
    bool ZoomPending() const { return m_zoomPending; }

public slots:
    void onCameraBusy(bool busy);

signals:
    void s_outputModeChange();

private:
    void InitFpsItem();
    void InitOutputQualityItem();
    void InitFrameOffsetRow();
    void InitZoomRow();
    void ApplyOutputRules(int mode, const QSize& stored, bool hdr);
    void OnOutputChanged(int id);
    void OnFpsChanged(int id);
    void OnResolutionHasChanged(bool is4K);
    void OnFramingMoved(const QPoint& position);
    void SendPending();
    void ShowFrameOffset(const FrameOffset& offset);
    void ReadFrameOffset(bool sendBack);
    void StoreFramingMode();
    bool IsChecked(ToggleButtonGroupSettingItem* item, int id) const;
    void Check(ToggleButtonGroupSettingItem* item, int id);
    HXButton* FovButton(int id) const;
    // 65° or 78° (which a portrait stream cannot take) is checked.
    bool NarrowFovChecked() const;
    // Checks 95° without the click's handler.
    void CheckWideFov();

    HXCardControl* m_card = nullptr;
    QWidget* m_outputBlock = nullptr;
    ToggleButtonGroupSettingItem* m_outputItem = nullptr;
    QWidget* m_fpsBlock = nullptr;
    ToggleButtonGroupSettingItem* m_fpsItem = nullptr;
    QWidget* m_frameOffsetRow = nullptr;
    QWidget* m_zoomRow = nullptr;
    QWidget* m_framingArea = nullptr;
    CameraDraggableFramingWidget* m_framingWidget = nullptr;
    FrameOffset m_offset;
    QTimer* m_commandTimer = nullptr;
    bool m_offsetPending = false;
    bool m_zoomPending = false;
};
