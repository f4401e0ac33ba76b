/*
 * Lays out four exclusive icon buttons above a settings container and lets a click choose the
 * container's page. A button's id is its position in the row, and the same number selects the
 * page, the tooltip and the tracking event. The device and the command queue are passed straight
 * on to the container; only the tracker is also kept here, for counting tab clicks.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150SettingView.h"

#include "Controls/HXButton.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/SettingContainerView.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/BtDevice6150.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVBoxLayout>

Headphone6150SettingView::Headphone6150SettingView(std::shared_ptr<BtDevice6150> device,
                                                   std::shared_ptr<IEventTrack> tracker, QWidget* parent,
                                                   std::shared_ptr<DeviceCommandQueue> commands,
                                                   Headphone6150Timing timing)
    : HXWidgetBase(parent), m_tracker(tracker)
{
    setObjectName(QStringLiteral("Headphone6150SettingView"));
    // The tracker can be moved here because m_tracker already took its own copy in the initialiser
    // list.
    m_container = new SettingContainerView(std::move(device), std::move(tracker), this, std::move(commands), timing);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(4);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // The position in this array becomes the button id, so a change of order must be matched in
    // RetranslateUi, in OnTabClicked's events and in the container's pages.
    const char* const icons[] = {"DeviceSetting.svg", "NoiseCancelling.svg", "Equalizer.svg", "DeviceInfo.svg"};
    for (int id = 0; id < 4; ++id) {
        auto* button = new HXButton(this);
        button->setObjectName(QStringLiteral("ControlToolButton"));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(QIcon(QStringLiteral(":/Images/Images/Headphone/ButtonIcons/DeviceControl/") +
                              QLatin1String(icons[id])));
        m_group->addButton(button, id);
        m_buttons.append(button);
        row->addWidget(button);
    }
    // The expanding spacer takes the spare width and keeps the buttons together at the start of
    // the row.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    layout->addWidget(m_container);

    connect(m_group, &QButtonGroup::idClicked, this, &Headphone6150SettingView::OnTabClicked);
    // Checking a button in code does not emit idClicked, so this neither calls SwitchPage nor
    // sends an event; it only marks the first tab.
    m_buttons.first()->setChecked(true);
    RetranslateUi();
}

void Headphone6150SettingView::RetranslateUi()
{
    m_buttons[0]->SetToolTip(tr("Device Setting"), -1, false);
    m_buttons[1]->SetToolTip(tr("Noise Cancelling Modes"), -1, false);
    m_buttons[2]->SetToolTip(tr("Equalizer"), -1, false);
    m_buttons[3]->SetToolTip(tr("Device Information"), -1, false);
}

void Headphone6150SettingView::OnTabClicked(int id)
{
    // A click on the tab that is already checked arrives here too, since idClicked reports clicks
    // and not changes; it asks for the page and counts the event again.
    m_container->SwitchPage(id);
    static const int events[] = {HXEventTrackType::HOMEPAGE_EARPHONE_SETTING_CLICK,
                                 HXEventTrackType::HOMEPAGE_EARPHONE_ANC_CLICK,
                                 HXEventTrackType::HOMEPAGE_EARPHONE_EQ_CLICK};
    // Only ids 0 to 2 have an event: id 1 sends the ANC click, while id 3, device information,
    // just switches the page. Without a tracker the tabs still work.
    if (id >= 0 && id < 3 && m_tracker)
        m_tracker->Track(events[id], 0, QString());
}
