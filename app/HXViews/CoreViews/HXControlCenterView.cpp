#include "HXViews/CoreViews/HXControlCenterView.h"

#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/CoreViews/IUpgradeView.h"

#include <QButtonGroup>
#include <QIcon>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

HXControlCenterView::HXControlCenterView(QWidget* parent) : QWidget(parent)
{
    setObjectName("HXControlCenterView");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* sidebar = new QWidget(this);
    sidebar->setObjectName("SideBar");
    sidebar->setFixedWidth(70);
    sidebar->setAttribute(Qt::WA_StyledBackground);
    sidebar->setStyleSheet(
        "#SideBar { background-color: #282828; }\n"
        "QPushButton { background: transparent; border: none; padding: 11px; qproperty-iconSize: 48px 48px; }\n"
        "QPushButton:hover { border-image: url(:/Images/Images/Dongle6150/Buttons/toolbutton/uneckedbackground.svg); }\n"
        "QPushButton:checked { border-image: url(:/Images/Images/Dongle6150/Buttons/toolbutton/checkedbackground.svg); }");
    auto* sideLayout = new QVBoxLayout(sidebar);
    sideLayout->setContentsMargins(0, 64, 0, 0);
    m_deviceButton = new QPushButton(sidebar);
    m_deviceButton->setObjectName("DeviceButton");
    m_solutionButton = new QPushButton(sidebar);
    m_solutionButton->setObjectName("SolutionButton");
    m_deviceButton->setIcon(QIcon(":/icon/ic_device2.svg"));
    m_solutionButton->setIcon(QIcon(":/Images/Images/Common/Icons/Solution.svg"));
    auto* group = new QButtonGroup(this);
    for (QPushButton* button : {m_deviceButton, m_solutionButton}) {
        button->setCheckable(true);
        button->setFixedSize(70, 70);
        group->addButton(button);
        sideLayout->addWidget(button);
    }
    sideLayout->addStretch();
    layout->addWidget(sidebar);

    m_stack = new QStackedWidget(this);
    m_container = new QStackedWidget(m_stack);
    m_container->setObjectName("HXDeviceContainerView");
    m_deviceSelection = new QWidget(m_container);
    m_deviceSelection->setObjectName("DeviceSelectionPage");
    m_firmwareInfoButton = new QPushButton(m_deviceSelection);
    m_firmwareInfoButton->setObjectName("FirmwareInfoButton");
    m_firmwareInfoButton->hide();
    m_container->addWidget(m_deviceSelection);
    m_solutionView = new QWidget(m_stack);
    m_solutionView->setObjectName("SolutionMainView");
    m_stack->addWidget(m_container);
    m_stack->addWidget(m_solutionView);
    layout->addWidget(m_stack);

    connect(m_deviceButton, &QPushButton::toggled, this, [this](bool checked) {
        if (checked)
            showContainer();
    });
    connect(m_solutionButton, &QPushButton::toggled, this, [this](bool checked) {
        if (checked && m_solutionView)
            m_stack->setCurrentWidget(m_solutionView);
    });
    m_deviceButton->setChecked(true);
}

HXControlCenterView::~HXControlCenterView()
{
    // Pages belong to their shared owners, not to the container.
    std::lock_guard<std::mutex> lock(m_viewsLock);
    for (const auto& view : m_views) {
        if (view && view->parentWidget() == m_container) {
            m_container->removeWidget(view.get());
            view->setParent(nullptr);
        }
    }
}

void HXControlCenterView::AddDeviceView(const std::shared_ptr<IHXDeviceView>& view)
{
    if (!view)
        return;
    {
        std::lock_guard<std::mutex> lock(m_viewsLock);
        if (m_views.contains(view))
            return;
        m_views.append(view);
    }
    if (IUpgradeView* upgrade = view->GetUpgradeView())
        connect(upgrade, &IUpgradeView::UpdateStstusChanged, this, [this] { emit UpdateStstusChanged(); });
    emit ConnectDeviceCountChanged();
}

void HXControlCenterView::RemoveDeviceView(const std::shared_ptr<IHXDeviceView>& view)
{
    bool wasCurrent = false;
    {
        std::lock_guard<std::mutex> lock(m_viewsLock);
        if (!m_views.removeOne(view))
            return;
        wasCurrent = (m_current == view);
        if (wasCurrent)
            m_current.reset();
    }
    if (view->parentWidget() == m_container) {
        m_container->removeWidget(view.get());
        view->setParent(nullptr);
    }
    if (wasCurrent)
        m_container->setCurrentWidget(m_deviceSelection);
    emit ConnectDeviceCountChanged();
    if (wasCurrent)
        emit DevicePageSwitched();
}

QList<std::shared_ptr<IHXDeviceView>> HXControlCenterView::GetDeviceViews() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_views;
}

QList<std::shared_ptr<IHXDeviceView>> HXControlCenterView::GetConnectedDeviceViews() const
{
    QList<std::shared_ptr<IHXDeviceView>> connected;
    for (const auto& view : GetDeviceViews()) {
        if (view->GetViewKind() != IHXDeviceView::HiddenView)
            connected.append(view);
    }
    return connected;
}

std::shared_ptr<IHXDeviceView> HXControlCenterView::GetCurrentDeviceView() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_current;
}

void HXControlCenterView::SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> view)
{
    std::shared_ptr<IHXDeviceView> previous;
    {
        std::lock_guard<std::mutex> lock(m_viewsLock);
        if (!view || !m_views.contains(view))
            return;
        previous = m_current;
        m_current = view;
    }
    if (previous && previous != view)
        previous->OnHideView();
    if (view->parentWidget() != m_container)
        m_container->addWidget(view.get());
    m_container->setCurrentWidget(view.get());
    view->show();
    view->OnShowView();
    emit DevicePageSwitched();
}

void HXControlCenterView::ClickDeviceButton()
{
    m_deviceButton->setChecked(true);
    showContainer();
}

void HXControlCenterView::ShowSolutionPage()
{
    m_solutionButton->setChecked(true);
    if (m_solutionView)
        m_stack->setCurrentWidget(m_solutionView);
}

void HXControlCenterView::SetDeviceButtonChecked(bool checked)
{
    m_deviceButton->setChecked(checked);
}

bool HXControlCenterView::SwitchToDeviceSelection()
{
    std::shared_ptr<IHXDeviceView> previous;
    {
        std::lock_guard<std::mutex> lock(m_viewsLock);
        previous = m_current;
        m_current.reset();
    }
    if (previous)
        previous->OnHideView();
    m_container->setCurrentWidget(m_deviceSelection);
    return true;
}

bool HXControlCenterView::IsUpgrading() const
{
    const std::shared_ptr<IHXDeviceView> current = GetCurrentDeviceView();
    if (!current)
        return false;
    IUpgradeView* upgrade = current->GetUpgradeView();
    return upgrade && upgrade->IsUpgrading();
}

bool HXControlCenterView::HasDeviceView() const
{
    return GetCurrentDeviceView() != nullptr && m_container->currentWidget() != m_deviceSelection;
}

bool HXControlCenterView::IsSolutionPageShown() const
{
    return m_solutionView && m_stack->currentWidget() == m_solutionView;
}

QPoint HXControlCenterView::GetSolutionButtonPos() const
{
    return m_solutionButton->mapToGlobal(QPoint(0, 0));
}

QPoint HXControlCenterView::GetFirmwareInfoButtonPos()
{
    m_firmwareInfoButton->setStyleSheet("border: 1px solid #128fff; border-radius: 5px;");
    return m_firmwareInfoButton->mapToGlobal(QPoint(0, 0));
}

void HXControlCenterView::SetFirmwareInfoButtonStyle(const QString& styleSheet)
{
    m_firmwareInfoButton->setStyleSheet(styleSheet);
}

QWidget* HXControlCenterView::TakeSolutionView()
{
    QWidget* view = m_solutionView;
    if (!view)
        return nullptr;
    m_stack->removeWidget(view);
    m_solutionView = nullptr;
    m_stack->setCurrentWidget(m_container);
    return view;
}

void HXControlCenterView::onInitDeviceManagerViews() {}

void HXControlCenterView::onResetCurDevViewsState() {}

void HXControlCenterView::showContainer()
{
    m_stack->setCurrentWidget(m_container);
}

void HXControlCenterView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit controlCenterViewShow(true);
}

void HXControlCenterView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit controlCenterViewShow(false);
}
