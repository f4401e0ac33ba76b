#pragma once
// Base of every device page: the device object, the control, content and firmware pages a model
// page plugs in, the page's place in its device group (parent, child and peer pages), the arrows
// that walk through the group, and the hooks through which the container, the view manager and
// the main window drive the page. While the page's firmware update runs it vetoes closing the
// application. Pages are widgets: every operation runs on the GUI thread.

#include "ConfigManager/EventModels.h"
#include "Controls/HXWidgetBase.h"

#include <HXEventBus/EventHandler.h>

#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

class HXButton;
class IContentView;
class IHXDevice;
class IUpgradeView;
class QLabel;
class QResizeEvent;

class IHXDeviceView : public HXWidgetBase, public EventHandler<EventModels::CloseMainWindowsEvent> {
    Q_OBJECT
public:
    enum ViewKind : int {
        // Control and content pages, hosted by the container.
        OrdinaryView = 0,
        // Its firmware page is shown as soon as it becomes current.
        FirmwareOnlyView = 1,
        // Kept by the shell, never hosted or listed.
        HiddenView = 2,
    };

    // Model pages pass no parent; the container re-parents the page when it hosts it. The page
    // is built hidden.
    IHXDeviceView(std::shared_ptr<IHXDevice> device, int viewKind, QWidget* parent = nullptr);
    ~IHXDeviceView() override;

    // Pages are shared by the view manager's table and the container, and the last owner may be
    // a device thread: a page made here is deleted later on its own (GUI) thread.
    template <typename Page, typename... Args>
    static std::shared_ptr<Page> Create(Args&&... args)
    {
        return std::shared_ptr<Page>(new Page(std::forward<Args>(args)...), &IHXDeviceView::DeleteLater);
    }
    static void DeleteLater(IHXDeviceView* view);

    // The device's identity as Qt strings; empty (type 0) without a device.
    virtual QString GetDeviceName() const;
    virtual QString GetDeviceId() const;
    virtual QString GetProductCode() const;
    virtual QString GetSN() const;
    virtual QString GetFirmwareVersion() const;
    virtual QString GetUsbParentInfo() const;
    virtual int GetDeviceType() const;
    // The small picture of the device switcher, the device picture and its resource path.
    virtual QPixmap GetDeviceMiniImage() = 0;
    virtual QPixmap GetDeviceImage() = 0;
    virtual QString GetDeviceImagePath() = 0;
    // The page offers no user manual unless a model page says so.
    virtual bool HasUserManualView();
    virtual void ShowUserManualView();
    // The page becomes, or stops being, the shown page.
    virtual void OnShowView();
    virtual void OnHideView();
    // Asked before the container switches to another page.
    virtual bool CanLeave();
    // The page's device was reported removed; runs on the GUI thread just before the page leaves
    // the page table. The base sets the dynamic property "deviceRemoved".
    virtual void OnDeviceRemoved();
    // Pages that poll their device start (true) or stop (false) polling.
    virtual void SetRefreshEnabled(bool enabled);
    // Runs later on the GUI thread after each updateCustomFirmVer.
    virtual void OnUpdateCustomFirmVer();
    // The 5236 cameras present, for the 5236 page's mini mode.
    virtual void UpdateMiniDeviceList(QList<std::shared_ptr<IHXDevice>> devices, bool switchToMini);
    // When the firmware page is alive: announces upgradeViewHasShown, raises and shows it.
    virtual void RevealUpgradeView();

    std::shared_ptr<IHXDevice> GetDevice() const { return m_device; }
    int GetViewKind() const { return m_viewKind; }

    // Each stores the page; control and content pages that are alive become children of their
    // area and are shown; the arrows are raised over them in every case.
    void SetControlView(QPointer<QWidget> view);
    void SetContentView(QPointer<IContentView> view);
    // Stored only: the container shows the firmware page.
    void SetUpgradeView(QPointer<IUpgradeView> view);
    QPointer<IContentView> GetContentView() const { return m_contentView; }
    QPointer<IUpgradeView> GetUpgradeView() const { return m_upgradeView; }

    // Group links. The getters skip pages that are gone.
    void SetParentView(const std::shared_ptr<IHXDeviceView>& view);
    std::shared_ptr<IHXDeviceView> GetParentView() const;
    void AddChildView(const std::shared_ptr<IHXDeviceView>& view);
    void AddPeerView(const std::shared_ptr<IHXDeviceView>& view);
    QList<std::shared_ptr<IHXDeviceView>> GetChildViews() const;
    QList<std::shared_ptr<IHXDeviceView>> GetPeerViews() const;
    void ClearChildViews();
    void ClearPeerViews();

    // With arrows disabled they never show.
    void SetArrowsEnabled(bool enabled);
    bool ArrowsEnabled() const { return m_arrowsEnabled; }
    void SetLeftArrowVisible(bool visible);
    void SetRightArrowVisible(bool visible);

    // The close veto: asks the user while the firmware page's update runs.
    void onEvent(EventModels::CloseMainWindowsEvent& event) override;

signals:
    void leftArrowButtonClick();
    void rightArrowButtonClick();
    // Emitted by the view manager's refresh; reaches OnUpdateCustomFirmVer queued.
    void updateCustomFirmVer();
    void upgradeViewHasShown();
    // Model pages ask the container to prompt for a device's firmware update.
    void showDeviceUpdateView(std::shared_ptr<IHXDevice> device);

protected:
    void resizeEvent(QResizeEvent* event) override;

    QWidget* ControlArea() const { return m_controlArea; }
    QWidget* ContentArea() const { return m_contentArea; }

private:
    void BuildWidgets();
    // deleteLater on each sub-page that is alive; the pointers are cleared.
    void ReleaseSubViews();

    std::weak_ptr<IHXDeviceView> m_parentView;
    QList<std::weak_ptr<IHXDeviceView>> m_childViews;
    QList<std::weak_ptr<IHXDeviceView>> m_peerViews;
    std::shared_ptr<IHXDevice> m_device;
    const int m_viewKind;
    QPointer<QWidget> m_controlView;
    QPointer<IContentView> m_contentView;
    QPointer<IUpgradeView> m_upgradeView;
    QWidget* m_controlArea = nullptr;
    QWidget* m_contentArea = nullptr;
    HXButton* m_leftArrow = nullptr;
    HXButton* m_rightArrow = nullptr;
    QLabel* m_bottomLabel = nullptr;
    bool m_arrowsEnabled = true;
};

Q_DECLARE_METATYPE(std::shared_ptr<IHXDeviceView>)
