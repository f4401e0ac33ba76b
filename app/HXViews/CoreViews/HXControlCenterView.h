#pragma once
// The control centre: the main window's device area. A narrow sidebar (Device, Transcribe,
// Solution) switches the area on its right between the device container, the recordings page
// and the solutions page. It creates the device view manager and hands its page reports to the
// container, passes device-connected reports on to the main window, decides when the Transcribe
// and Solution buttons are offered, locks the sidebar while a firmware update runs, sends the
// capture engine's log to the "Camera" logger and listens to the 5236 mini window.
//
// GUI thread only; the view manager's reports come from the device library's threads and arrive
// queued.

#include "ConfigManager/EventModels.h"
#include "Controls/HXWidgetBase.h"
#include "Controls/OnDemandWidget.h"
#include "HXViews/CoreViews/ASRViews/AsrView.h"
#include "HXViews/SolutionViews/SolutionMainView.h"

#include <HXDevice/HXType.h>
#include <HXEventBus/EventHandler.h>

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>
#include <set>
#include <string>

namespace HXLog {
class HXLogger;
}
class CameraDevice;
class HXButton;
class HXDeviceContainerView;
class HXDeviceManager;
class HXDeviceViewManager;
class HXNotifyButton;
class IHXDeviceView;
class LogicSiderBarView;
class QButtonGroup;
class QStackedLayout;

class HXControlCenterView : public HXWidgetBase,
                            public EventHandler<EventModels::TranscribeEnableEvent>,
                            public EventHandler<EventModels::RegionChangedEvent>,
                            public EventHandler<EventModels::DeviceDetectedEvent>,
                            public EventHandler<EventModels::LoginEvent> {
    Q_OBJECT
public:
    static constexpr int kSideBarWidth = 75;
    static constexpr int kButtonSize = 48;

    // Over a default device manager of the system.
    explicit HXControlCenterView(QWidget* parent = nullptr);
    // Over the given device manager (tests and benchmarks hand in one over emulated devices).
    HXControlCenterView(std::shared_ptr<HXDeviceManager> deviceManager, QWidget* parent);
    ~HXControlCenterView() override;

    QList<std::shared_ptr<IHXDeviceView>> GetDeviceViews() const;
    // The listed and hosted pages (view kind 0 or 1).
    QList<std::shared_ptr<IHXDeviceView>> GetConnectedDeviceViews() const;
    std::shared_ptr<IHXDeviceView> GetCurrentDeviceView() const;
    void SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> view);
    // The shown firmware page runs an update.
    bool IsUpgrading() const;
    // The container has a current page or shows a firmware page.
    bool HasDeviceView() const;
    // Leaves the pages for the device selection unless a recording must go on; false then.
    bool SwitchToDeviceSelection();

    void SetDeviceButtonChecked(bool checked);
    // Switches to the container as the Device button would.
    void ClickDeviceButton();
    void ShowSolutionPage();
    bool IsSolutionPageShown() const;
    // The language and region for which the program offers no solutions page.
    static bool HidesSolution(const QString& language, const QString& region);
    // Takes the solutions page out of the stack (the caller re-parents it); the Solution button
    // adds it back.
    SolutionMainView* TakeSolutionView();

    QPoint GetSolutionButtonPos() const;
    QPoint GetFirmwareInfoButtonPos();
    void SetFirmwareInfoButtonStyle(const QString& styleSheet);

    // The device manager's flag that its device list changed (the camera list watcher).
    bool hasDeviceConnectedChanged() const;
    void setDeviceConnectedChanged(bool changed);

    // Pages made outside the device manager go through the same report path as the view
    // manager's own (the main window's tests host recording pages this way).
    void AddDeviceView(const std::shared_ptr<IHXDeviceView>& view);
    void RemoveDeviceView(const std::shared_ptr<IHXDeviceView>& view);

    void RetranslateUi() override;
    // Language and region rule of the Solution button; the RegionChangedEvent passes its region.
    void onEvent(EventModels::TranscribeEnableEvent& event) override;
    void onEvent(EventModels::RegionChangedEvent& event) override;
    // On the device manager's event thread: the solutions page's device report, passed on queued.
    void onEvent(EventModels::DeviceDetectedEvent& event) override;
    // A sign-in or sign-out announced before the recordings page is made: done for it.
    void onEvent(EventModels::LoginEvent& event) override;

    HXDeviceContainerView* container() const { return m_container; }
    HXDeviceViewManager* viewManager() const { return m_viewManager; }
    // Made right after the window's first paint, or sooner when first asked for.
    AsrView* asrView() const { return m_asrView.get(); }
    // Made when first asked for or when the Solution button first shows it.
    SolutionMainView* solutionView() const { return m_solutionView.get(); }

    // The process-wide logger of the capture engine; null before the first control centre.
    static std::shared_ptr<HXLog::HXLogger> CameraLogger();

public slots:
    void onInitDeviceManagerViews();
    void onResetCurDevViewsState();

signals:
    void UpdateStstusChanged();
    void ConnectDeviceCountChanged();
    void DeviceConnected(ushort vendorId, ushort productId, QString path, QString productCode, QString productName);
    void DevicePageSwitched();
    void controlCenterViewShow(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build(std::shared_ptr<HXDeviceManager> deviceManager);
    void BuildButtons();
    void ConnectParts();
    void OnDeviceButtonToggled(bool checked);
    void OnTranscribeButtonToggled(bool checked);
    void OnSolutionButtonToggled(bool checked);
    void OnDeviceViewChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> view);
    void OnDeviceConnected(ushort vendorId, ushort productId, QString path, QString productCode,
                           QString productName);
    void OnContainerUpdateStatus(int state);
    void OnContainerDeviceDisconnected();
    void OnExitMiniMode(std::shared_ptr<CameraDevice> camera);
    void UpdateTranscribeButton();
    void RefreshMiniDeviceList(const std::shared_ptr<IHXDeviceView>& view);
    void ApplySolutionRule(const QString& region);
    SolutionMainView* MakeSolutionView();
    AsrView* MakeAsrView();
    bool TranscriptionOffered() const;
    void SetTranscribeTip(bool transcribe);
    void OnSolutionDeviceDetected(bool connected, const QString& code);

    HXDeviceContainerView* m_container = nullptr;
    HXDeviceViewManager* m_viewManager = nullptr;
    HXButton* m_deviceButton = nullptr;
    HXButton* m_transcribeButton = nullptr;
    HXNotifyButton* m_solutionButton = nullptr;
    LogicSiderBarView* m_sideBar = nullptr;
    mutable OnDemandWidget<AsrView> m_asrView;
    mutable OnDemandWidget<SolutionMainView> m_solutionView;
    // The devices reported connected before the solutions page was made.
    std::set<std::string> m_solutionDevices;
    QStackedLayout* m_stack = nullptr;
    QButtonGroup* m_buttons = nullptr;
    std::shared_ptr<HXLog::HXLogger> m_logger;
};
