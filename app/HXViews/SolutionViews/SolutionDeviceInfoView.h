#pragma once
// The device list of one device category on a workspace's detail page: a row of level buttons
// ("Perfect for You", "Great for You", "Maybe for You"), one per device the store prices, over
// the card of the chosen level. It passes the cards' bundle requests on and keeps their states,
// prices, coupons and connected marks. A category without a priced device shows an empty list.
// GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionDeviceModle.h"

#include <QMap>
#include <QVector>

#include <memory>
#include <string>

namespace HXLog {
class HXLogger;
}
class HXButton;
class QButtonGroup;
class QStackedLayout;
class QVBoxLayout;
class SolutionController;
class SolutionDeviceContentControl;

class SolutionDeviceInfoView : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionDeviceInfoView(std::shared_ptr<SolutionController> controller, std::shared_ptr<HXLog::HXLogger> logger,
                           SolutionDeviceModle::DeviceCategory category, QWidget* parent = nullptr);

    void RetranslateUi() override;

    SolutionDeviceModle::DeviceCategory GetCategory() const { return m_category; }
    // Checks the level's button and shows its card; nothing without such a button.
    void ShowLevel(int level);
    // The category's bundle device changed: that card 1002 (selected) or 1000, the others 1001
    // or 1000; sold-out cards stay 1003.
    void SetDeviceState(const SolutionDeviceModle& device, bool selected);
    // Drops the level's button and card (its device lost its price).
    void RemoveLevel(int level);

    const QMap<int, HXButton*>& LevelButtons() const { return m_levelButtons; }
    const QVector<SolutionDeviceContentControl*>& Cards() const { return m_cards; }
    // The card shown, or null.
    SolutionDeviceContentControl* ShownCard() const;

signals:
    void deviceRemoved(std::string code);
    void deviceSelected(std::string code);

public slots:
    void onPriceChanged();
    void onDeviceConnected(bool connected, QString code);
    void onStackedBtnClicked(int level);
    void onDeviceSelected(SolutionDeviceModle device, bool select);

private:
    bool IsPricedDevice(const SolutionDeviceModle& device) const;
    void BuildLevelButtons();
    void BuildCards();
    void RefreshConnected();

    QVBoxLayout* m_rootLayout = nullptr;
    QStackedLayout* m_cardStack = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    std::shared_ptr<SolutionController> m_controller;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    SolutionDeviceModle::DeviceCategory m_category;
    QMap<int, HXButton*> m_levelButtons;
    QVector<SolutionDeviceContentControl*> m_cards;
};
