#pragma once
// The page of one workspace: title bar with quick switch, the desk picture with its hot spots,
// the device list of one category and the cart bar. It keeps the bundle, the cart bar and the
// device list in step, and drops sold-out and unpriced devices from the bundle when new prices
// arrive. GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionDeviceModle.h"
#include "HXViews/SolutionViews/SolutionModle.h"

#include <memory>
#include <string>

namespace HXLog {
class HXLogger;
}
class QVBoxLayout;
class SolutionAddToCartView;
class SolutionController;
class SolutionDeviceInfoView;
class SolutionWorkSpaceTitleView;
class SolutionWorkspaceView;

class SolutionDetailView : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionDetailView(std::shared_ptr<SolutionController> controller, std::shared_ptr<HXLog::HXLogger> logger,
                       QWidget* parent = nullptr);
    ~SolutionDetailView() override;

    void ShowDeviceCategory(int category);
    void UpdatePrices();

    SolutionWorkSpaceTitleView* TitleView() const { return m_titleView; }
    SolutionWorkspaceView* WorkspaceView() const { return m_workspaceView; }
    SolutionDeviceInfoView* DeviceList() const { return m_deviceList; }
    SolutionAddToCartView* CartBar() const { return m_cartBar; }

signals:
    void backBtnClicked();
    void solutionQuickSwitched(SolutionModle::SolutionCategory category);
    void deviceConnected(bool connected, QString code);

public slots:
    void onWorkspaceDeviceSelected(SolutionDeviceModle::DeviceCategory category);
    void onDeviceSelected(std::string code);
    void onDeviceRemoved(std::string code);

private:
    // The current workspace's record of the code; a default record when it has none.
    SolutionDeviceModle Record(const std::string& code) const;

    std::shared_ptr<SolutionController> m_controller;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    SolutionWorkSpaceTitleView* m_titleView = nullptr;
    SolutionWorkspaceView* m_workspaceView = nullptr;
    QVBoxLayout* m_deviceArea = nullptr;
    SolutionDeviceInfoView* m_deviceList = nullptr;
    SolutionAddToCartView* m_cartBar = nullptr;
};
