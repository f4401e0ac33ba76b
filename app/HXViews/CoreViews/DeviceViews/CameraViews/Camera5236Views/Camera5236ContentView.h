#pragma once
// The upper half of the 5236 camera's page: the live preview with its toolbar, the
// area-metering hint, an error page that replaces the preview when streaming is impossible,
// and full screen. The page owns its capture engine and feeds every frame to its displayed
// view. Start and stop requests wait in a one-slot queue for the page's stream worker, so the
// GUI thread never waits for the camera; every camera command goes through the page's command
// queue. The computer's sleep and wake-up are logged.

#include "Camera/IFrameSubscriber.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraContentView.h"

#include <QSemaphore>
#include <QTimer>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Camera;
class Camera5236DisplayCtrlToolbar;
class Camera5236DisplayedView;
class DeviceCommandQueue;
class Dispatcher;
class HXLoadingControl;
class QLabel;
class SystemSleepWatcher;

class Camera5236ContentView : public CameraContentView, public IFrameSubscriber {
    Q_OBJECT
public:
    static constexpr int kStatisticsPeriodMs = 5000;
    static constexpr int kToolbarHideMs = 6000;
    static constexpr int kRebuildDelayMs = 200;
    static constexpr int kPortraitSwitchDelayMs = 300;

    struct StreamCommand {
        int kind = 0; // 0 stop, 1 start
        std::string url;
        unsigned width = 0, height = 0, fps = 0;
        int pixelFormat = 0;
        std::string vcodec;
        std::string inputFormat; // the capture input's when empty
    };

    // What the engine opens: its FFmpeg input format and the url for a device id. By default
    // the cameras' installed frame source (CaptureKitSource) when there is one, else
    // video4linux2 on the capture node, the device id up to its first '#'.
    struct CaptureInput {
        std::string inputFormat = "video4linux2";
        std::function<std::string(const std::string& deviceId)> url;
    };

    // Without a queue the page makes one of its own.
    explicit Camera5236ContentView(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                                   std::shared_ptr<DeviceCommandQueue> commands = nullptr);
    ~Camera5236ContentView() override;

    void InitDisplay() override;
    void RetranslateUi() override;

    void RecreateDisplayedView(bool fullScreen);
    void SetAreaMeteringEnabled(bool enabled, bool apply);
    void RefreshAreaMetering();
    void UpdateDisplayLayout();
    void UpdateErrorPage();

    // Seams of the tests: the capture input of the next starts, and a call the worker makes
    // before it takes each command.
    void SetCaptureInput(CaptureInput input);
    void SetWorkerGate(std::function<void()> gate);

    // IFrameSubscriber: capture thread (or the thread that closes the camera).
    void onFrame(std::shared_ptr<Frame> frame) override;
    void onStateChanged(int state) override;
    void onError(CameraErrorCode code, std::string text) override;

    Camera5236DisplayedView* Displayed() const;
    Camera5236DisplayCtrlToolbar* DisplayToolbar() const;
    std::shared_ptr<DeviceCommandQueue> Commands() const { return m_commands; }
    std::shared_ptr<Camera> CaptureEngine() const { return m_camera; }
    QWidget* ErrorContainer() const { return m_errorContainer; }
    QWidget* ErrorContent() const { return m_errorContent; }
    QLabel* ErrorLabel() const { return m_errorLabel; }
    QWidget* MeteringTip() const { return m_meteringTip; }
    HXLoadingControl* LoadingControl() const { return m_loading; }
    QTimer* ToolbarHideTimer() const { return m_toolbarHideTimer; }
    int LastErrorCode() const { return m_lastErrorCode; }
    bool MeteringEnabled() const { return m_meteringEnabled; }
    // Starts the worker carried out, and the stream commands it took (stop and start).
    int StartsCarriedOut() const { return m_startsCarriedOut; }
    int CommandsTaken() const { return m_commandsTaken; }
    SystemSleepWatcher* SleepWatcher() const { return m_sleepWatcher; }
    // The latest start request handed to the worker.
    StreamCommand LastStartRequest();

public slots:
    void on_fullScreenButtonClick(bool fullScreen);
    void setScreenSwitch(bool portrait);
    void setGrayHistogramState(bool visible);
    void startStreaming() override;
    void stopStreaming() override;

signals:
    void s_ScreenSwitchBtnClick(bool portrait);
    void cameraBusy(bool busy);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMeteringTip();
    void BuildErrorPage();
    void InitAreaMetering();
    void ShowMeteringState();
    void OnScreenSwitchAccepted(bool portrait);
    void OnAllocateMemoryError();
    void OnMouseMoving();
    void QueueCommand(StreamCommand command);
    void StreamWorker();
    void OnStateOnGui(int state, bool startPending);
    void ConnectDisplayedView(Camera5236DisplayedView* view);

    int m_savedWidth = 0;
    int m_savedHeight = 0;
    QWidget* m_meteringTip = nullptr;
    bool m_meteringEnabled = false;
    QTimer* m_statisticsTimer = nullptr;
    QTimer* m_toolbarHideTimer = nullptr;
    std::atomic<int> m_frameCounter{0};
    QLabel* m_meteringTipLabel = nullptr;
    unsigned m_lastWakeSeconds = 0;
    QLabel* m_errorLabel = nullptr;
    QWidget* m_errorContainer = nullptr;
    QWidget* m_errorContent = nullptr;
    std::atomic<bool> m_destroying{false};
    std::future<void> m_streamWorker;
    QSemaphore m_commandSemaphore{0};
    std::mutex m_queueMutex;
    std::mutex m_displayMutex;
    std::vector<StreamCommand> m_commandQueue;
    StreamCommand m_lastStartRequest;
    std::shared_ptr<Camera> m_camera;
    HXLoadingControl* m_loading = nullptr;
    std::atomic<int> m_lastErrorCode{0};
    std::atomic<bool> m_memoryError{false};
    std::atomic<bool> m_streamWanted{false};

    std::shared_ptr<DeviceCommandQueue> m_commands;
    Dispatcher* m_dispatcher = nullptr;
    std::mutex m_inputMutex;
    CaptureInput m_captureInput;
    bool m_captureInputSet = false;
    std::function<void()> m_workerGate;
    std::atomic<int> m_startsCarriedOut{0};
    std::atomic<int> m_commandsTaken{0};
    SystemSleepWatcher* m_sleepWatcher = nullptr;
};
