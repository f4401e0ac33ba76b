#pragma once
// The control centre: the main window's page of the device library's devices, with a sidebar
// (Device, Solution) beside a stack of the device container and the solutions page. The device
// container shows its device-selection page or one hosted device page.
//
// This form hosts the pages it is given (AddDeviceView, RemoveDeviceView) and answers what the
// main window asks of it; the view manager, the Transcribe page and the solutions catalogue
// come with the control centre's own pages. GUI thread only.

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>
#include <mutex>

class IHXDeviceView;
class QPushButton;
class QStackedWidget;

class HXControlCenterView : public QWidget {
    Q_OBJECT
public:
    explicit HXControlCenterView(QWidget* parent = nullptr);
    ~HXControlCenterView() override;

    // A page appeared or went; both announce ConnectDeviceCountChanged.
    void AddDeviceView(const std::shared_ptr<IHXDeviceView>& view);
    void RemoveDeviceView(const std::shared_ptr<IHXDeviceView>& view);

    // Copies of the page list in its order; the connected ones leave out the kept-only pages.
    QList<std::shared_ptr<IHXDeviceView>> GetDeviceViews() const;
    QList<std::shared_ptr<IHXDeviceView>> GetConnectedDeviceViews() const;

    std::shared_ptr<IHXDeviceView> GetCurrentDeviceView() const;
    void SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> view);

    // The Device sidebar button's toggled(true): the device container comes to the front.
    void ClickDeviceButton();
    void ShowSolutionPage();
    void SetDeviceButtonChecked(bool checked);
    // Leaves the hosted page for the container's device-selection page; false when the page
    // may not be left.
    bool SwitchToDeviceSelection();

    // The hosted page's firmware page runs an update.
    bool IsUpgrading() const;
    // The container shows a device page.
    bool HasDeviceView() const;
    bool IsSolutionPageShown() const;

    QPoint GetSolutionButtonPos() const;
    QPoint GetFirmwareInfoButtonPos();
    void SetFirmwareInfoButtonStyle(const QString& styleSheet);

    // Takes the solutions page out of the stack (the camera frame shows it); null when gone.
    QWidget* TakeSolutionView();

    QPushButton* deviceButton() const { return m_deviceButton; }
    QPushButton* solutionButton() const { return m_solutionButton; }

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
    void hideEvent(QHideEvent* event) override;

private:
    void showContainer();

    mutable std::mutex m_viewsLock;
    QList<std::shared_ptr<IHXDeviceView>> m_views;
    std::shared_ptr<IHXDeviceView> m_current;
    QPushButton* m_deviceButton = nullptr;
    QPushButton* m_solutionButton = nullptr;
    QPushButton* m_firmwareInfoButton = nullptr;
    QStackedWidget* m_stack = nullptr;
    QStackedWidget* m_container = nullptr;
    QWidget* m_deviceSelection = nullptr;
    QWidget* m_solutionView = nullptr;
};
