/*
 * Keeps one button per device page, with m_pages and m_buttons in the same order, so an index
 * captured at creation finds the page again at the click. SetDevices rebuilds the whole row, and
 * SetCurrentDevice then marks one button without causing a click. OnClicked sorts a click by
 * device type, checked state and view kind. Its handlers may replace the devices while it is still
 * running, which is why deletion has a second, delayed path.
 */
#include "Controls/DeviceSwitch/HXDeviceSelectMiniControl.h"

#include "Common/CoreLinks.h"
#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <HXDevice/HXDeviceType.h>
#include <HXDevice/Speakerphone5110.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

namespace {

// Pages of devices without software settings.
constexpr int kNoSettingsKind = 2;
// Tool tip and notice below the button.
constexpr int kBelow = 3;

} // namespace

HXDeviceSelectMiniControl::HXDeviceSelectMiniControl(QWidget* parent) : QWidget(parent)
{
    // A plain QWidget subclass paints no style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    m_title = new QLabel(this);
    m_title->setObjectName("Title2");
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    m_buttonRow->setSpacing(0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(19, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addLayout(m_buttonRow);
}

HXDeviceSelectMiniControl::~HXDeviceSelectMiniControl() = default;

void HXDeviceSelectMiniControl::ClearDevices()
{
    for (HXButton* button : m_buttons) {
        m_group->removeButton(button);
        m_buttonRow->removeWidget(button);
        // During a click the button that sent it may be in this list, and Qt still returns into it
        // after the handlers. It is hidden at once and deleted later by the event loop.
        if (m_inClick) {
            button->hide();
            button->deleteLater();
        } else {
            delete button;
        }
    }
    m_buttons.clear();
}

void HXDeviceSelectMiniControl::SetDevices(const QList<std::shared_ptr<IHXDeviceView>>& pages)
{
    ClearDevices();
    m_pages = pages;
    for (int i = 0; i < m_pages.size(); ++i) {
        const std::shared_ptr<IHXDeviceView>& page = m_pages[i];
        auto* button = new HXButton(this);
        button->setObjectName("DeviceSelectMiniButton");
        button->setFixedSize(56, 56);
        button->SetToolTipDirection(kBelow);
        if (page) {
            button->SetToolTip(page->GetDeviceName(), -1, false);
            button->setIcon(QIcon(page->GetDeviceMiniImage()));
        }
        button->setIconSize(QSize(48, 48));
        // Being checkable decides the later path. In the exclusive group a clicked button ends up
        // checked, so clicked carries true; a button for a page without settings stays uncheckable
        // and carries false.
        if (!page || page->GetViewKind() != kNoSettingsKind) {
            button->setCheckable(true);
            m_group->addButton(button);
        }
        m_buttonRow->addWidget(button);
        m_buttons.append(button);
        button->show();
        connect(button, &HXButton::clicked, this, [this, i, button](bool checked) { OnClicked(i, button, checked); });
    }
}

void HXDeviceSelectMiniControl::SetCurrentDevice(const std::shared_ptr<IHXDeviceView>& page)
{
    if (!page)
        return;
    // Both bounds are needed: after ClearDevices the pages are still held but the buttons are
    // gone.
    for (int i = 0; i < m_pages.size() && i < m_buttons.size(); ++i) {
        if (m_pages[i] == page)
            m_buttons[i]->setChecked(true);
    }
}

void HXDeviceSelectMiniControl::OnClicked(int index, HXButton* button, bool checked)
{
    // The page is held here: a DeviceClick handler may set other devices.
    const std::shared_ptr<IHXDeviceView> page = m_pages.value(index);
    // A null page still gets a blank button, and its click ends here.
    if (!page)
        return;
    m_inClick = true;
    // Tested before the checked state, so this device never emits DeviceClick, whatever its view
    // kind.
    if (page->GetDeviceType() == HXDeviceType::Speakerphone5110) {
        if (std::dynamic_pointer_cast<Speakerphone5110>(page->GetDevice())) {
            if (IMainWindowServices* window = CoreLinks::MainWindow())
                window->selectSpeakerphone5110();
        }
    } else if (checked) {
        if (page->GetViewKind() != kNoSettingsKind)
            emit DeviceClick(page);
    } else if (page->GetViewKind() == kNoSettingsKind) {
        HXToastControl::ShowToastAt(button, tr("The device does not have a software setting function"), kBelow,
                                    kNoticeMs);
    }
    m_inClick = false;
}
