/*
 * Builds one checkable button and one card per level from the controller's current devices and
 * keeps the two in step. The level is the common key: it indexes m_cards, keys m_levelButtons and
 * is the button's id in the group, so a click leads straight to its card. Slots of m_cards may be
 * null, which is why the loops over it test each entry. Card requests go out as device codes, and
 * the answers come back through SetDeviceState, onPriceChanged and onDeviceConnected, which find
 * cards by code.
 */
#include "HXViews/SolutionViews/SolutionDeviceInfoView.h"

#include "Controls/HXButton.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionDeviceContentControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

SolutionDeviceInfoView::SolutionDeviceInfoView(std::shared_ptr<SolutionController> controller,
                                               std::shared_ptr<HXLog::HXLogger> logger,
                                               SolutionDeviceModle::DeviceCategory category, QWidget* parent)
    : HXWidgetBase(parent), m_controller(std::move(controller)), m_logger(std::move(logger)), m_category(category)
{
    setAttribute(Qt::WA_StyledBackground);
    m_rootLayout = new QVBoxLayout(this);
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    m_rootLayout->setSpacing(0);
    // The order matters: BuildCards checks a button made by BuildLevelButtons, the connection
    // needs the group created there, and RetranslateUi needs both buttons and cards.
    BuildLevelButtons();
    BuildCards();
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &SolutionDeviceInfoView::onStackedBtnClicked);
    RetranslateUi();
}

bool SolutionDeviceInfoView::IsPricedDevice(const SolutionDeviceModle& device) const
{
    // Only an empty price excludes a device. A record that still holds the struct's default
    // "--.--" counts as priced and gets a button and a card.
    return device.category == m_category && !device.price.empty();
}

void SolutionDeviceInfoView::BuildLevelButtons()
{
    const auto devices = m_controller->GetCurrentDevices();
    // Indexed by level, so the row below comes out in level order whatever order the devices have.
    // A level must be below the total number of devices: with nine devices, levels 0 to 8 fit and
    // others are skipped.
    QVector<HXButton*> levelSlots(static_cast<int>(devices.size()), nullptr);
    for (const auto& entry : devices) {
        const SolutionDeviceModle& device = entry.second;
        if (!IsPricedDevice(device) || device.level < 0 || device.level >= levelSlots.size())
            continue;
        auto* button = new HXButton(this);
        button->setObjectName(QStringLiteral("StackedBtn"));
        button->setCheckable(true);
        // A later device of the same level replaces the earlier one.
        delete levelSlots[device.level];
        m_levelButtons[device.level] = button;
        levelSlots[device.level] = button;
    }
    auto* holder = new QWidget(this);
    holder->setFixedHeight(40);
    holder->setObjectName(QStringLiteral("StackedBtnHolder"));
    holder->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(100);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (int level = 0; level < levelSlots.size(); ++level) {
        HXButton* button = levelSlots[level];
        if (!button)
            continue;
        button->setParent(holder);
        // With the level as id, idClicked hands onStackedBtnClicked the index of the card.
        m_buttonGroup->addButton(button, level);
        button->setFixedHeight(holder->height());
        row->addWidget(button);
    }
    if (m_levelButtons.contains(0))
        m_levelButtons[0]->setChecked(true);
    row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_rootLayout->addWidget(holder);
}

void SolutionDeviceInfoView::BuildCards()
{
    m_cardStack = new QStackedLayout;
    const auto devices = m_controller->GetCurrentDevices();
    m_cards = QVector<SolutionDeviceContentControl*>(static_cast<int>(devices.size()), nullptr);
    const auto& bundle = m_controller->GetSelectedDevices();
    const bool categoryInBundle = bundle.count(m_category) > 0;
    const std::string currency = m_controller->GetCurrencySymbol();
    for (const auto& entry : devices) {
        const SolutionDeviceModle& device = entry.second;
        if (!IsPricedDevice(device) || device.level < 0 || device.level >= m_cards.size())
            continue;
        int state = AddToBundle;
        // Sold out wins over the bundle. Otherwise, when the category is in the bundle, the level
        // 0 card starts as the chosen device (1002) and the others offer to replace it (1001);
        // with no bundle device each starts at 1000.
        if (device.soldOut)
            state = SoldOut;
        else if (categoryInBundle)
            state = device.level == 0 ? RemoveFromBundle : ReplaceInBundle;
        auto* card = new SolutionDeviceContentControl(m_controller->GetCurrentSolutionCategory(), device, this);
        connect(card, &SolutionDeviceContentControl::deviceSelected, this, &SolutionDeviceInfoView::onDeviceSelected);
        // A weak pointer, so the connection does not prolong the controller's life; a click after
        // it is gone does nothing.
        const std::weak_ptr<SolutionController> controller = m_controller;
        connect(card, &SolutionDeviceContentControl::deviceLinkBtnClicked, card, [controller](std::string code) {
            if (auto shared = controller.lock())
                shared->OpenDevicePage(code);
        });
        card->SetPrice(device.price, currency);
        card->SetCoupon(device.coupon, currency);
        card->SetAddBtnState(state);
        // The same filter and the same "later one wins" rule as for the buttons, so a level's
        // button and card belong to the same device.
        delete m_cards[device.level];
        m_cards[device.level] = card;
    }
    RefreshConnected();
    int first = -1;
    for (int level = 0; level < m_cards.size(); ++level) {
        if (!m_cards[level])
            continue;
        m_cardStack->addWidget(m_cards[level]);
        if (first < 0)
            first = level;
    }
    m_rootLayout->addLayout(m_cardStack);
    // Without cards the stack stays empty but is already in the layout, so ShownCard can still ask
    // it and gets null.
    if (first < 0)
        return;
    m_cardStack->setCurrentWidget(m_cards[first]);
    // Matters when level 0 is missing: with levels 1 and 2 only, button 1 is checked to match the
    // card shown.
    if (m_levelButtons.contains(first))
        m_levelButtons[first]->setChecked(true);
}

void SolutionDeviceInfoView::RefreshConnected()
{
    const auto& connected = m_controller->GetConnectedDevices();
    for (SolutionDeviceContentControl* card : m_cards)
        if (card)
            card->SetConnected(connected.count(card->GetDeviceCode()) > 0);
}

SolutionDeviceContentControl* SolutionDeviceInfoView::ShownCard() const
{
    return qobject_cast<SolutionDeviceContentControl*>(m_cardStack->currentWidget());
}

void SolutionDeviceInfoView::onStackedBtnClicked(int level)
{
    if (level >= 0 && level < m_cards.size() && m_cards[level])
        m_cardStack->setCurrentWidget(m_cards[level]);
}

void SolutionDeviceInfoView::ShowLevel(int level)
{
    // click() both checks the button and makes the group send idClicked, which switches the card;
    // setChecked would only do the first.
    if (m_levelButtons.contains(level))
        m_levelButtons[level]->click();
}

void SolutionDeviceInfoView::onDeviceSelected(SolutionDeviceModle device, bool select)
{
    // Only passes the request on; no card changes its state until the owner calls SetDeviceState.
    if (select)
        emit deviceSelected(device.code);
    else
        emit deviceRemoved(device.code);
}

void SolutionDeviceInfoView::SetDeviceState(const SolutionDeviceModle& device, bool selected)
{
    const auto& devices = m_controller->GetCurrentDevices();
    for (SolutionDeviceContentControl* card : m_cards) {
        if (!card)
            continue;
        const auto record = devices.find(card->GetDeviceCode());
        // The sold-out flag is read from the controller's current record, not from the card's
        // copy. With cards A, B and a sold-out C, selecting B gives A 1001, B 1002 and C 1003;
        // removing B gives A and B 1000 and C 1003.
        if (record != devices.end() && record->second.soldOut)
            card->SetAddBtnState(SoldOut);
        else if (card->GetDeviceCode() == device.code)
            card->SetAddBtnState(selected ? RemoveFromBundle : AddToBundle);
        else
            card->SetAddBtnState(selected ? ReplaceInBundle : AddToBundle);
    }
}

void SolutionDeviceInfoView::RemoveLevel(int level)
{
    if (!m_levelButtons.contains(level))
        return;
    // Taken out of the map before deletion, so no dangling pointer stays behind. Both widgets die
    // at once, so this must not run inside one of their own click handlers. The card's slot is set
    // to null, not removed, because the index of the other cards is their level.
    delete m_levelButtons.take(level);
    if (level >= 0 && level < m_cards.size() && m_cards[level]) {
        delete m_cards[level];
        m_cards[level] = nullptr;
    }
}

void SolutionDeviceInfoView::onDeviceConnected(bool connected, QString code)
{
    for (SolutionDeviceContentControl* card : m_cards) {
        if (card && QString::fromStdString(card->GetDeviceCode()) == code) {
            card->SetConnected(connected);
            return;
        }
    }
}

void SolutionDeviceInfoView::onPriceChanged()
{
    const std::string currency = m_controller->GetCurrencySymbol();
    const auto devices = m_controller->GetCurrentDevices();
    for (SolutionDeviceContentControl* card : m_cards) {
        if (!card)
            continue;
        const auto record = devices.find(card->GetDeviceCode());
        // A device the controller no longer lists falls back to a default record: its card shows
        // "--.--" and the coupon badge hides. Button states are not touched here.
        const SolutionDeviceModle device = record != devices.end() ? record->second : SolutionDeviceModle();
        card->SetPrice(device.price, currency);
        card->SetCoupon(device.coupon, currency);
    }
}

void SolutionDeviceInfoView::RetranslateUi()
{
    const SolutionModle solution = m_controller->GetCurrentSolution();
    for (auto it = m_levelButtons.begin(); it != m_levelButtons.end(); ++it) {
        if (it.key() == 0)
            it.value()->setText(solution.perfectLevelText);
        else if (it.key() == 1)
            it.value()->setText(solution.greatLevelText);
        else if (it.key() == 2)
            it.value()->setText(solution.maybeLevelText);
    }
    const auto& devices = m_controller->GetCurrentDevices();
    for (SolutionDeviceContentControl* card : m_cards) {
        if (!card)
            continue;
        const auto record = devices.find(card->GetDeviceCode());
        // A card whose code is no longer listed keeps its old record.
        if (record != devices.end())
            card->SetDevice(record->second);
    }
}
