#pragma once
// The device network-configuration page (the main window's global page 7): connects networkable
// devices (the 5120 speakerphone) to the maker's enterprise device-management platform. It keeps
// the deployment settings in user.ini (group "config"), runs the setup steps (deployment type,
// then region or private server), shows one card per connected networkable device and, on a
// card's configure button, asks the platform for the device's server data with a signed request
// and writes the answer into the device. The request runs on the global pool, the device calls
// on the device's own command queue; results come back to the GUI thread only while the page
// lives. Device arrivals and removals that come while a configuration runs are applied when the
// last one ends. Made alone it follows the event bus itself; the main window's page is made when
// first shown and follows a NetworkDeviceFeed that ran from start. GUI thread, except onEvent.

#include "ConfigManager/EventModels.h"
#include "Controls/HXMaskWidget.h"

#include <HXEventBus/EventHandler.h>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <atomic>
#include <map>
#include <memory>

class AreaSelectWidget;
class DeviceCommandQueue;
class HXButton;
class HXListPanel;
class HXNetworkConfigDevControl;
class IHXDevice;
class NetSelectWidget;
class NetworkConfigInfo;
class NetworkConfigWebApi;
class NetworkDeviceFeed;
class PrivateLoginWidget;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;

class HXConfigDevNetworkView : public HXMaskWidget, public EventHandler<EventModels::DeviceDetectedEvent> {
    Q_OBJECT
public:
    enum DeploymentType : int { PublicDeployment = 0, PrivateDeployment = 1 };
    // The progress a configuration ends with besides 100: a refused or lost device, a failed
    // platform request, missing deployment settings.
    enum Result : int { DeviceFailed = -1, RequestFailed = -2, NotSetUp = -3 };
    // The keyring entries of the private platform's login.
    static const char* const kPrivateUserKey;
    static const char* const kPrivatePasswordKey;

    explicit HXConfigDevNetworkView(QWidget* parent = nullptr);
    // Takes the devices the feed holds and the later notifications from it, not from the bus.
    HXConfigDevNetworkView(NetworkDeviceFeed& feed, QWidget* parent);
    ~HXConfigDevNetworkView() override;

    // The global page its back button returns to.
    void SetBackPageIndex(int index);
    int backPageIndex() const { return m_backPageIndex; }
    QPushButton* backButton() const;

    // The devices the page shows a card for.
    static bool IsNetworkable(const QString& productCode);
    // A device that came before the page was made (its notification was logged then).
    void AdoptDevice(const QString& productCode, const QString& sn, std::shared_ptr<IHXDevice> device);

    // length letters and digits.
    static QString RandomString(int length);

    void onEvent(EventModels::DeviceDetectedEvent& event) override;
    void RetranslateUi() override;

    // The shown cards by serial number, the fillers under "blank1" and "blank2".
    QMap<QString, HXNetworkConfigDevControl*> Cards() const { return m_cards; }
    QGridLayout* CardGrid() const { return m_grid; }
    QWidget* Placeholder() const { return m_placeholder; }
    HXListPanel* DeviceList() const { return m_deviceList; }
    QLabel* CommentLabel() const { return m_commentLabel; }
    QLabel* HintLabel() const { return m_hintLabel; }
    QLabel* DeployTypeLabel() const { return m_deployTypeLabel; }
    QLabel* RegionLabel() const { return m_regionLabel; }
    HXButton* SettingButton() const { return m_settingButton; }
    int RunningTasks() const { return m_runningTasks.load(); }
    // The progress tick (10 ms); tests slow it down.
    void SetProgressIntervalMs(int milliseconds) { m_progressIntervalMs = milliseconds; }

signals:
    void backPage(int index);
    void deviceNotify(bool isConnected, QString productCode, QString sn, std::shared_ptr<IHXDevice> device);
    void refreshConfigProgress(QString sn, int progress);

public slots:
    void onBackBtnClicked();
    void onSetupBtnClicked();
    void onDeploySettingChanged(HXConfigDevNetworkView::DeploymentType deployType, QString deployAddr);
    void onDeviceNotify(bool isConnected, QString productCode, QString sn, std::shared_ptr<IHXDevice> device);
    void onConfigBtnClicked(QString productCode, QString sn);
    void onRefreshConfigProgress(QString sn, int progress);
    void onCheckNetwork(QString areaAbbr);

private:
    struct Notification {
        bool isConnected;
        QString productCode;
        QString sn;
        std::weak_ptr<IHXDevice> device;
    };

    void Build();
    void BuildLayout();
    void UpdateDeploySettings();
    void UpdateCommentText();
    // True when the sequence ended with settings saved.
    bool RunSetupSequence();
    int ExecNetSelectDialog(NetSelectWidget* widget);
    int ExecAreaSelectDialog(AreaSelectWidget* widget);
    int ExecPrivateLoginDialog(PrivateLoginWidget* widget);
    void ApplyNotification(const Notification& notification, bool log = true);
    // Once no configuration and no setup runs.
    void ApplyHeldNotifications();
    void RebuildCards();
    void ReadConfigTime(const QString& sn);
    // The platform's answer arrived (or not) for a run of that device.
    void OnRequestFinished(const QString& sn, bool ok, const NetworkConfigInfo& info, bool isPrivate);
    void FinishRun(const QString& sn, int result, bool isPrivate);
    void StartProgress(const QString& sn);
    void StopProgress(const QString& sn);
    DeviceCommandQueue* CommandsOf(const QString& sn);

    int m_backPageIndex = 0;
    QMap<QString, std::weak_ptr<IHXDevice>> m_devices;
    QMap<QString, QString> m_images;
    QMap<QString, HXNetworkConfigDevControl*> m_cards;
    std::map<QString, std::unique_ptr<DeviceCommandQueue>> m_commands;
    std::shared_ptr<NetworkConfigWebApi> m_webApi;
    std::atomic<int> m_runningTasks{0};
    QList<Notification> m_heldNotifications;
    QMap<QString, QTimer*> m_progressTimers;
    int m_progressIntervalMs = 10;
    // The setup steps of the running sequence.
    QPointer<QWidget> m_setupOwner;

    QLabel* m_titleLabel = nullptr;
    HXButton* m_backButton = nullptr;
    QLabel* m_commentLabel = nullptr;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_deployTypeLabel = nullptr;
    QWidget* m_splitLine = nullptr;
    QLabel* m_regionLabel = nullptr;
    HXButton* m_settingButton = nullptr;
    QWidget* m_placeholder = nullptr;
    QLabel* m_placeholderLabel = nullptr;
    HXListPanel* m_deviceList = nullptr;
    QWidget* m_gridHolder = nullptr;
    QGridLayout* m_grid = nullptr;
};

Q_DECLARE_METATYPE(HXConfigDevNetworkView::DeploymentType)
Q_DECLARE_METATYPE(std::shared_ptr<IHXDevice>)
