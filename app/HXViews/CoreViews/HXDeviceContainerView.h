#pragma once
// The Device page of the control centre: shows one device page at a time, taken from the
// current device group, with the group's switcher, the "Firmware Info" and "User Manual" buttons,
// the arrows through the group, the no-device state and the device's firmware page over
// everything. It prompts for firmware updates and for a receiver/transmitter version mismatch,
// picks the group's audio source, holds a device back during the guided tour and reports how
// long pages are shown. GUI thread.

#include "Controls/HXWidgetBase.h"
#include "Controls/MaskOwnerRef.h"

#include <HXDevice/HXType.h>

#include <QElapsedTimer>
#include <QMetaType>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

namespace HXLog {
class HXLogger;
}
class BaseMessageBoxEx;
class DeviceHelperButtonBox;
class DeviceTourHold;
class HXDeviceSelectMiniControl;
class IEventTrack;
class IHXAudioDevice;
class IHXAudioDeviceFactory;
class IHXDevice;
class IHXDeviceView;
class QLabel;

class HXDeviceContainerView : public HXWidgetBase {
    Q_OBJECT
public:
    HXDeviceContainerView(std::shared_ptr<IHXAudioDeviceFactory> factory, QWidget* parent = nullptr);
    ~HXDeviceContainerView() override;

    // Makes the page's group the current group and shows the page (or its group's first hosted
    // page); null empties the container.
    void SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> page);
    std::shared_ptr<IHXDeviceView> GetCurrentDeviceView() const { return m_currentView; }
    QList<std::shared_ptr<IHXDeviceView>> GetGroupViews() const { return m_groupViews; }
    // True while a firmware page is shown.
    bool IsUpgradeViewShown() const;
    // Leaves the pages for the device selection when the shown page allows it.
    bool SwitchToDeviceSelection();
    // The guided tour ended: releases the device it held and asks for the firmware prompt later.
    void ResetCurrentDeviceState();
    // True when a firmware page is shown and its update runs.
    bool IsUpgrading() const;
    QPoint HighlightUpgradeButton();
    void SetUpgradeButtonStyle(const QString& styleSheet);
    void RetranslateUi() override;

    // Milliseconds of the clock that times how long a page is shown (a steady clock by default).
    void SetClock(std::function<qint64()> nowMs);
    // The delays of the guided-tour hold and of the prompt after the tour (500 ms by default).
    void SetDelays(int tourHoldMs, int promptAfterTourMs);

public slots:
    void DeviceViewChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> page);
    void SelectDeviceIndexChanged(int index);
    void SelectDeviceViewChanged(std::shared_ptr<IHXDeviceView> page);
    void OnExistDeviceConnectChanged(bool exists);
    void ShowDeviceOtaView(std::shared_ptr<IHXDevice> device);
    void ShowUpgradeView();
    void HideUpgradeView();
    void ShowFirmwareUpdateMessageBox();
    void OnUpdateStstusChanged(int state);
    void ShowUserNanualView();
    void onLeftArrowButtonClicked();
    void onRightArrowButtonClicked();

signals:
    void CurrentAudioDeviceChanged(std::shared_ptr<IHXAudioDevice> device);
    void UpdateStstusChanged(int state);
    void DeviceDisconnected();
    void setCurrentView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildWidgets();
    void ActivateDeviceView(std::shared_ptr<IHXDeviceView> page);
    void ShowPageOfKindZero(const std::shared_ptr<IHXDeviceView>& page);
    void DeactivateDeviceView(const std::shared_ptr<IHXDeviceView>& page);
    void UpdateArrowButtons();
    void UpdateVisibility();
    bool SwitcherWanted() const;
    void StartTourHold(const std::shared_ptr<IHXDeviceView>& page);
    void ReleaseTourHold();
    void ChooseAudioSource();
    int HostedIndexOfCurrent() const;
    void OnNewFirmwareVersion();
    bool FirmwarePromptDue(const std::shared_ptr<IHXDeviceView>& page);
    void OpenFirmwarePrompt(const std::shared_ptr<IHXDeviceView>& page, const QString& latest, bool forced);
    bool OnFirmwarePromptAnswer(bool update);
    void HidePrompt();
    void CheckInvReviewAndNotif();

    QList<std::shared_ptr<IHXDeviceView>> m_groupViews;
    std::shared_ptr<IHXDeviceView> m_currentView;
    std::shared_ptr<IHXDeviceView> m_upgradeOwner;
    HXDeviceSelectMiniControl* m_switcher = nullptr;
    DeviceHelperButtonBox* m_buttonBox = nullptr;
    QLabel* m_emptyImage = nullptr;
    QLabel* m_noDeviceLabel = nullptr;
    QPointer<BaseMessageBoxEx> m_firmwarePrompt;
    MaskOwnerRef m_promptMaskOwner;
    std::mutex m_groupMutex;
    std::shared_ptr<IHXAudioDeviceFactory> m_audioFactory;
    std::shared_ptr<IEventTrack> m_tracker;
    std::function<qint64()> m_clock;
    qint64 m_shownSinceMs = 0;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    bool m_promptAnswered = false;
    unsigned int m_mismatchPromptTime = 0;
    std::weak_ptr<IHXDeviceView> m_audioSourceView;
    QStringList m_promptedProductCodes;
    std::unique_ptr<DeviceTourHold> m_tourHold;
    int m_tourHoldDelayMs = 500;
    int m_promptAfterTourMs = 500;
};

Q_DECLARE_METATYPE(std::shared_ptr<IHXAudioDevice>)
