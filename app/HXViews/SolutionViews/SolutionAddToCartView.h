#pragma once
// The cart bar at the right of a workspace's detail page: one picture per device category of the
// bundle (with a delete button, and a plus sign between pictures), the total, and the button that
// opens the bundle in the web store's cart. Changes reach the bundle through its owner. GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionDeviceModle.h"

#include <QList>
#include <QMap>

#include <memory>
#include <string>

class HXButton;
class QLabel;
class QVBoxLayout;
class SolutionController;

class SolutionAddToCartView : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionAddToCartView(std::shared_ptr<SolutionController> controller, QWidget* parent = nullptr);

    void RetranslateUi() override;

    // Adds the device's category row, or points it at this device.
    void AddDevice(const SolutionDeviceModle& device);
    void RemoveDevice(int category);
    void UpdateTotal();
    void UpdatePlusSigns();

    // The rows in their order; each row's object name is its device's model code.
    QList<QWidget*> Rows() const { return m_rowsInOrder; }
    QLabel* TotalLabel() const { return m_totalLabel; }
    HXButton* CartButton() const { return m_cartButton; }

signals:
    void deviceSelected(std::string code);
    void deviceRemoved(std::string code);

public slots:
    void onPriceChanged();
    void onAddToCartBtnClicked();

private:
    QWidget* BuildRow(const SolutionDeviceModle& device);
    void ApplyRegion();

    std::shared_ptr<SolutionController> m_controller;
    QLabel* m_totalLabel = nullptr;
    HXButton* m_cartButton = nullptr;
    QVBoxLayout* m_deviceList = nullptr;
    QMap<int, QWidget*> m_rowsByCategory;
    QList<QWidget*> m_rowsInOrder;
    QString m_title;
    float m_total = 0;
};
