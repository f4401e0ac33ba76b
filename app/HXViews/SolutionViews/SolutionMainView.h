#pragma once
// The solutions page of the control centre: the workspace questionnaire, then the page of the
// chosen workspace, rebuilt for every workspace opened. It owns the catalogue's controller,
// starts price fetches, shows the network-error box with Refresh, fetches again after a region
// change, and passes device connection reports to the controller and the workspace page.
// GUI thread, except the two event handlers (see onEvent).

#include "ConfigManager/EventModels.h"
#include "Controls/HXMaskWidget.h"
#include "HXViews/SolutionViews/SolutionModle.h"

#include <HXEventBus/EventHandler.h>

#include <memory>
#include <string>
#include <vector>

namespace HXLog {
class HXLogger;
}
class QStackedLayout;
class QVBoxLayout;
class SolutionController;
class SolutionDetailView;
class SolutionSelectionView;

class SolutionMainView : public HXMaskWidget,
                         public EventHandler<EventModels::RegionChangedEvent>,
                         public EventHandler<EventModels::DeviceDetectedEvent> {
    Q_OBJECT
public:
    explicit SolutionMainView(QWidget* parent = nullptr);
    // A page made after its holder saw devices connect: it starts with those devices and takes
    // no device reports of its own; the holder passes them on through onDeviceConnected.
    SolutionMainView(const std::vector<std::string>& connectedDevices, QWidget* parent);
    ~SolutionMainView() override;

    void RetranslateUi() override;

    // The region change arrives on the publisher's thread; the device report on the device
    // manager's event thread, and only emits deviceConnected.
    void onEvent(EventModels::RegionChangedEvent& event) override;
    void onEvent(EventModels::DeviceDetectedEvent& event) override;
    void OnRegionChanged(const QString& region);
    void OnDeviceDetected(bool connected, const std::string& productCode);

    std::shared_ptr<SolutionController> Controller() const { return m_controller; }
    SolutionSelectionView* SelectionView() const { return m_selectionView; }
    SolutionDetailView* DetailView() const { return m_detailView; }
    QStackedLayout* Stack() const { return m_stack; }

signals:
    void deviceConnected(bool connected, QString code);

public slots:
    void onSolutionSelected(SolutionModle::SolutionCategory category);
    void onSolutionQuickSwitch(SolutionModle::SolutionCategory category);
    void onBackBtnClicked();
    void onNetworkError();
    void onPriceChanged();
    void onDeviceConnected(bool connected, QString code);

private:
    void Build(bool ownDeviceReports);

    QStackedLayout* m_stack = nullptr;
    SolutionSelectionView* m_selectionView = nullptr;
    QVBoxLayout* m_detailLayout = nullptr;
    SolutionDetailView* m_detailView = nullptr;
    std::shared_ptr<SolutionController> m_controller;
    std::shared_ptr<HXLog::HXLogger> m_logger;
};
