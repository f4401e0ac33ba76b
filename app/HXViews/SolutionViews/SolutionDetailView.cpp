/*
 * Builds the page of one workspace and routes choices between its parts. The desk picture, the
 * device list and the cart bar report by signal, and the slots here update the controller's
 * bundle, the cart bar and the list together. The device list exists only once a category has been
 * shown and is replaced when the category changes, so code that uses it either calls
 * ShowDeviceCategory first or tests the pointer. UpdatePrices brings the page in line with freshly
 * applied prices.
 */
#include "HXViews/SolutionViews/SolutionDetailView.h"

#include "HXViews/SolutionViews/SolutionAddToCartView.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionDeviceInfoView.h"
#include "HXViews/SolutionViews/SolutionWorkSpaceTitleView.h"
#include "HXViews/SolutionViews/SolutionWorkspaceView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <spdlog/spdlog.h>

// The controller must already be set to the workspace to show: the picture and the first contents
// of the cart bar are taken from its current solution and bundle here.
SolutionDetailView::SolutionDetailView(std::shared_ptr<SolutionController> controller,
                                       std::shared_ptr<HXLog::HXLogger> logger, QWidget* parent)
    : HXWidgetBase(parent), m_controller(std::move(controller)), m_logger(std::move(logger))
{
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(170, 0, 16, 0);
    root->setSpacing(0);

    auto* mainColumn = new QWidget(this);
    auto* column = new QVBoxLayout(mainColumn);
    column->setContentsMargins(0, 32, 0, 24);
    column->setSpacing(0);
    m_titleView = new SolutionWorkSpaceTitleView(m_controller, mainColumn);
    m_titleView->setFixedHeight(45);
    column->addWidget(m_titleView);
    column->addSpacerItem(new QSpacerItem(1, 12, QSizePolicy::Fixed, QSizePolicy::Fixed));
    auto* pictureRow = new QWidget(mainColumn);
    auto* pictureLayout = new QHBoxLayout(pictureRow);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->setSpacing(0);
    pictureLayout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_workspaceView = new SolutionWorkspaceView(m_controller->GetCurrentSolution(), pictureRow);
    pictureLayout->addWidget(m_workspaceView);
    pictureLayout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    column->addWidget(pictureRow);
    auto* area = new QWidget(mainColumn);
    // The fixed height keeps the space reserved while no device list exists.
    area->setFixedHeight(241);
    m_deviceArea = new QVBoxLayout(area);
    m_deviceArea->setContentsMargins(0, 0, 0, 0);
    m_deviceArea->setSpacing(0);
    column->addWidget(area);
    root->addWidget(mainColumn);

    root->addSpacerItem(new QSpacerItem(112, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    auto* cartColumn = new QWidget(this);
    cartColumn->setFixedWidth(112);
    auto* cartLayout = new QVBoxLayout(cartColumn);
    cartLayout->setContentsMargins(0, 0, 0, 0);
    cartLayout->setSpacing(0);
    cartLayout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_cartBar = new SolutionAddToCartView(m_controller, cartColumn);
    cartLayout->addWidget(m_cartBar);
    cartLayout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    root->addWidget(cartColumn);

    for (const auto& entry : m_controller->GetSelectedDevices())
        m_cartBar->AddDevice(Record(entry.second));

    connect(m_titleView, &SolutionWorkSpaceTitleView::clickback, this, &SolutionDetailView::backBtnClicked);
    connect(m_titleView, &SolutionWorkSpaceTitleView::solutionSelected, this,
            &SolutionDetailView::solutionQuickSwitched);
    connect(m_workspaceView, &SolutionWorkspaceView::deviceSelected, this,
            &SolutionDetailView::onWorkspaceDeviceSelected);
    connect(m_cartBar, &SolutionAddToCartView::deviceRemoved, this, &SolutionDetailView::onDeviceRemoved);
    connect(m_cartBar, &SolutionAddToCartView::deviceSelected, this, &SolutionDetailView::onDeviceSelected);
}

SolutionDetailView::~SolutionDetailView()
{
    spdlog::info("~SolutionDetailView");
}

// Returns a copy, so callers can go on using the record while the bundle changes. An unknown code
// gives a record with an empty code, which the slots test for.
SolutionDeviceModle SolutionDetailView::Record(const std::string& code) const
{
    const auto devices = m_controller->GetCurrentDevices();
    const auto found = devices.find(code);
    return found != devices.end() ? found->second : SolutionDeviceModle();
}

// Asking for the category already shown keeps the existing list and its state. Otherwise the old
// list is deleted, which also takes it out of the layout and ends its connections, so
// deviceConnected reaches only the current list.
void SolutionDetailView::ShowDeviceCategory(int category)
{
    if (m_deviceList && m_deviceList->GetCategory() == category)
        return;
    delete m_deviceList;
    // Cleared at once so that the member does not dangle until the new list is stored.
    m_deviceList = nullptr;
    const auto deviceCategory = static_cast<SolutionDeviceModle::DeviceCategory>(category);
    m_workspaceView->SelectDeviceCategory(deviceCategory);
    m_deviceList = new SolutionDeviceInfoView(m_controller, m_logger, deviceCategory, this);
    m_deviceList->setObjectName(QStringLiteral("DeviceDetailView"));
    m_deviceArea->addWidget(m_deviceList);
    connect(m_deviceList, &SolutionDeviceInfoView::deviceRemoved, this, &SolutionDetailView::onDeviceRemoved);
    connect(m_deviceList, &SolutionDeviceInfoView::deviceSelected, this, &SolutionDetailView::onDeviceSelected);
    connect(this, &SolutionDetailView::deviceConnected, m_deviceList, &SolutionDeviceInfoView::onDeviceConnected);
}

void SolutionDetailView::onWorkspaceDeviceSelected(SolutionDeviceModle::DeviceCategory category)
{
    ShowDeviceCategory(category);
    const auto& bundle = m_controller->GetSelectedDevices();
    const auto entry = bundle.find(category);
    // With nothing chosen in this category the list is shown without a marked device.
    if (entry == bundle.end())
        return;
    const SolutionDeviceModle device = Record(entry->second);
    m_deviceList->ShowLevel(device.level);
    m_deviceList->SetDeviceState(device, true);
}

void SolutionDetailView::onDeviceSelected(std::string code)
{
    const SolutionDeviceModle device = Record(code);
    // An empty code means the current workspace has no such device; going on would act on the
    // default record's category.
    if (device.code.empty())
        return;
    ShowDeviceCategory(device.category);
    m_deviceList->ShowLevel(device.level);
    // The bundle holds one device per category, so this also drops the category's former choice.
    m_controller->SelectDevice(device.category, code);
    m_cartBar->AddDevice(device);
    m_deviceList->SetDeviceState(device, true);
}

void SolutionDetailView::onDeviceRemoved(std::string code)
{
    const SolutionDeviceModle device = Record(code);
    if (device.code.empty())
        return;
    // The list is touched only if it shows this category; the bundle and the cart bar change in
    // any case.
    if (m_deviceList && m_deviceList->GetCategory() == device.category)
        m_deviceList->SetDeviceState(device, false);
    // Removal goes by category, not by code, so it clears whichever device is chosen there.
    // UpdatePrices therefore compares the codes before it calls this slot.
    m_controller->UnselectDevice(device.category);
    m_cartBar->RemoveDevice(device.category);
}

void SolutionDetailView::UpdatePrices()
{
    // Both maps are copied because onDeviceRemoved erases from the controller's bundle while the
    // loop runs. The copy of the bundle may go stale, but a category has one chosen code, so at
    // most one device matches it.
    const auto bundle = m_controller->GetSelectedDevices();
    const auto devices = m_controller->GetCurrentDevices();
    for (const auto& entry : devices) {
        const SolutionDeviceModle& device = entry.second;
        // Only an unpriced device loses its level in the list. A sold-out device with a price
        // keeps its level and merely leaves the bundle below. A price of "--.--" is not empty and
        // removes nothing.
        if (device.price.empty() && m_deviceList && m_deviceList->GetCategory() == device.category)
            m_deviceList->RemoveLevel(device.level);
        const auto chosen = bundle.find(device.category);
        if ((device.soldOut || device.price.empty()) && chosen != bundle.end() && chosen->second == device.code)
            onDeviceRemoved(device.code);
    }
    // The cart bar and the list are told last, when the bundle no longer holds the dropped
    // devices.
    m_cartBar->onPriceChanged();
    if (m_deviceList)
        m_deviceList->onPriceChanged();
}
