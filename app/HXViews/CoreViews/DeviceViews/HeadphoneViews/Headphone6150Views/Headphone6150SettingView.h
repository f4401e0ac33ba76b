#pragma once
// The control side of the dongle headset's page: a row of four icon buttons (device settings,
// noise cancelling, equaliser, device information) over the settings container.

#include "Controls/HXWidgetBase.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150Timing.h"

#include <QList>

#include <memory>

class BtDevice6150;
class DeviceCommandQueue;
class HXButton;
class IEventTrack;
class QButtonGroup;
class SettingContainerView;

class Headphone6150SettingView : public HXWidgetBase {
    Q_OBJECT
public:
    Headphone6150SettingView(std::shared_ptr<BtDevice6150> device, std::shared_ptr<IEventTrack> tracker,
                             QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = nullptr,
                             Headphone6150Timing timing = {});

    void RetranslateUi() override;

    SettingContainerView* Container() const { return m_container; }
    // The tab buttons, by id (0 device settings ... 3 device information).
    HXButton* TabButton(int id) const { return m_buttons.value(id); }

private:
    void OnTabClicked(int id);

    std::shared_ptr<IEventTrack> m_tracker;
    SettingContainerView* m_container = nullptr;
    QButtonGroup* m_group = nullptr;
    QList<HXButton*> m_buttons;
};
