/*
 * Lays out a device page and hosts the sub-pages that a model page plugs in. The control page
 * fills an area in the left column and the content page one on the right, both sized by hand at
 * each resize, while the firmware page is only remembered until it is revealed. Sub-pages are held
 * through QPointer and group pages through weak pointers, so either may vanish first and is
 * checked before use. The page listens for the close event until it is given up, and lets its
 * sub-pages go at application quit or in its destructor, whichever comes first.
 */
#include "HXViews/CoreViews/IHXDeviceView.h"

#include "Common/HandOff.h"
#include "Controls/HXButton.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/IContentView.h"
#include "HXViews/CoreViews/IUpgradeView.h"

#include <HXDevice/IHXDevice.h>
#include <HXEventBus/EventBus.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidth = 468;
constexpr int kSwitcherHeight = 80;
constexpr int kButtonBoxHeight = 55;
constexpr int kArrowMargin = 10;
constexpr int kBottomLabelHeight = 34;
const char* const kWarningIcon = ":/Images/Images/Common/Icons/MessageBoxIcon/Warning.svg";

QString FromStd(const std::string& text)
{
    // The bytes are read as UTF-8.
    return QString::fromStdString(text);
}

// Locks each link in list order and leaves out those whose page is gone: of three links with a
// dead middle one, the first and third come back. The stored list keeps its dead links, and the
// returned shared pointers keep the pages alive while the caller walks them.
template <typename View>
QList<std::shared_ptr<View>> Alive(const QList<std::weak_ptr<View>>& links)
{
    QList<std::shared_ptr<View>> alive;
    for (const auto& link : links)
        if (auto view = link.lock())
            alive.append(view);
    return alive;
}

} // namespace

IHXDeviceView::IHXDeviceView(std::shared_ptr<IHXDevice> device, int viewKind, QWidget* parent)
    : HXWidgetBase(parent), m_device(std::move(device)), m_viewKind(viewKind)
{
    // Comes first because the connections below need the arrows.
    BuildWidgets();
    connect(m_leftArrow, &QPushButton::clicked, this, &IHXDeviceView::leftArrowButtonClick);
    connect(m_rightArrow, &QPushButton::clicked, this, &IHXDeviceView::rightArrowButtonClick);
    EventBus::Global().AddHandler<EventModels::CloseMainWindowsEvent>(*this);
    // At quit the sub-pages go even while a shared pointer still keeps this page; the destructor's
    // later call then finds cleared pointers and does nothing.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &IHXDeviceView::ReleaseSubViews);
    HandOff::ConnectOwn(this, &IHXDeviceView::updateCustomFirmVer, &IHXDeviceView::OnUpdateCustomFirmVer,
                        Qt::QueuedConnection);
    hide();
}

IHXDeviceView::~IHXDeviceView()
{
    // Done before anything else, so that no close event is delivered to a page whose members are
    // being taken down.
    RemoveRegistrations();
    m_childViews.clear();
    m_peerViews.clear();
    m_parentView.reset();
    ReleaseSubViews();
}

// Serves as the deleter of the shared pointers, so it may run on a thread other than the page's.
// There the removal of the registrations is posted ahead of the deletion, so the two run in that
// order on the page's thread; deleteLater itself may be called from any thread.
void IHXDeviceView::DeleteLater(IHXDeviceView* view)
{
    if (!view)
        return;
    // A page no one holds any longer vetoes nothing, also before the event loop deletes it.
    if (QThread::currentThread() == view->thread())
        view->RemoveRegistrations();
    else
        QMetaObject::invokeMethod(view, [view] { view->RemoveRegistrations(); }, Qt::QueuedConnection);
    view->deleteLater();
}

void IHXDeviceView::BuildWidgets()
{
    // Only the content side grows in width: a page 1200 wide leaves it 1200 - 16 - 468 - 16 - 16 =
    // 684. In height the two areas take what their fixed rooms leave: of 800, the control area
    // gets 800 - 32 - 80 = 688 and the content area 800 - 32 - 55 - 16 = 697.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    // An empty widget that only keeps the top of the column free; the page puts nothing into it.
    auto* switcherRoom = new QWidget(this);
    switcherRoom->setFixedSize(kColumnWidth, kSwitcherHeight);
    m_controlArea = new QWidget(this);
    m_controlArea->setObjectName(QStringLiteral("DeviceControlPlaceholder"));
    m_controlArea->setAttribute(Qt::WA_StyledBackground);
    m_controlArea->setFixedWidth(kColumnWidth);
    left->addWidget(switcherRoom);
    left->addWidget(m_controlArea);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(16);
    auto* buttonBoxRoom = new QWidget(this);
    buttonBoxRoom->setFixedHeight(kButtonBoxHeight);
    m_contentArea = new QWidget(this);
    m_contentArea->setObjectName(QStringLiteral("DeviceContentPlaceholder"));
    m_contentArea->setAttribute(Qt::WA_StyledBackground);
    right->addWidget(buttonBoxRoom);
    right->addWidget(m_contentArea);

    layout->addLayout(left);
    layout->addLayout(right);

    // The arrows and the bottom label are in no layout: resizeEvent places them, and the setters
    // raise them again because a newly plugged-in page would otherwise cover them.
    m_leftArrow = new HXButton(m_contentArea);
    m_leftArrow->setObjectName(QStringLiteral("LeftButton"));
    m_leftArrow->setFixedSize(40, 40);
    m_rightArrow = new HXButton(m_contentArea);
    m_rightArrow->setObjectName(QStringLiteral("RightButton"));
    m_rightArrow->setFixedSize(40, 40);
    m_bottomLabel = new QLabel(m_controlArea);
    m_bottomLabel->setObjectName(QStringLiteral("BottomForground"));
    m_bottomLabel->setFixedHeight(kBottomLabelHeight);
}

QString IHXDeviceView::GetDeviceName() const
{
    return m_device ? FromStd(m_device->Name()) : QString();
}

QString IHXDeviceView::GetDeviceId() const
{
    return m_device ? FromStd(m_device->DeviceId()) : QString();
}

QString IHXDeviceView::GetProductCode() const
{
    return m_device ? FromStd(m_device->ProductCode()) : QString();
}

QString IHXDeviceView::GetSN() const
{
    return m_device ? FromStd(m_device->SN()) : QString();
}

QString IHXDeviceView::GetFirmwareVersion() const
{
    return m_device ? FromStd(m_device->FirmwareVersion()) : QString();
}

QString IHXDeviceView::GetUsbParentInfo() const
{
    return m_device ? FromStd(m_device->GetUsbParentInfo()) : QString();
}

int IHXDeviceView::GetDeviceType() const
{
    return m_device ? static_cast<int>(m_device->DeviceType()) : 0;
}

bool IHXDeviceView::HasUserManualView()
{
    return false;
}

void IHXDeviceView::ShowUserManualView() {}

void IHXDeviceView::OnShowView() {}

void IHXDeviceView::OnHideView() {}

bool IHXDeviceView::CanLeave()
{
    return true;
}

void IHXDeviceView::OnDeviceRemoved()
{
    // Style sheets and tests can tell a page whose device is gone.
    setProperty("deviceRemoved", true);
}

void IHXDeviceView::SetRefreshEnabled(bool) {}

void IHXDeviceView::OnUpdateCustomFirmVer() {}

void IHXDeviceView::UpdateMiniDeviceList(QList<std::shared_ptr<IHXDevice>>, bool) {}

void IHXDeviceView::RevealUpgradeView()
{
    if (!m_upgradeView)
        return;
    emit upgradeViewHasShown();
    // Slots of the signal run at once and may delete or replace the firmware page, so the pointer
    // is tested a second time.
    if (!m_upgradeView)
        return;
    m_upgradeView->raise();
    m_upgradeView->show();
}

void IHXDeviceView::SetControlView(QPointer<QWidget> view)
{
    m_controlView = view;
    if (m_controlView) {
        // setParent hides a widget, so show has to follow it. The area has no layout, so the size
        // is set here and again at each resize.
        m_controlView->setParent(m_controlArea);
        m_controlView->setGeometry(m_controlArea->rect());
        m_controlView->show();
    }
    m_bottomLabel->raise();
    m_leftArrow->raise();
    m_rightArrow->raise();
}

void IHXDeviceView::SetContentView(QPointer<IContentView> view)
{
    m_contentView = view;
    if (m_contentView) {
        m_contentView->setParent(m_contentArea);
        m_contentView->setGeometry(m_contentArea->rect());
        m_contentView->show();
    }
    m_leftArrow->raise();
    m_rightArrow->raise();
}

void IHXDeviceView::SetUpgradeView(QPointer<IUpgradeView> view)
{
    m_upgradeView = view;
}

void IHXDeviceView::SetParentView(const std::shared_ptr<IHXDeviceView>& view)
{
    // Group links are weak, so pages that point at each other do not keep each other alive.
    m_parentView = view;
}

std::shared_ptr<IHXDeviceView> IHXDeviceView::GetParentView() const
{
    return m_parentView.lock();
}

void IHXDeviceView::AddChildView(const std::shared_ptr<IHXDeviceView>& view)
{
    m_childViews.append(view);
}

void IHXDeviceView::AddPeerView(const std::shared_ptr<IHXDeviceView>& view)
{
    m_peerViews.append(view);
}

QList<std::shared_ptr<IHXDeviceView>> IHXDeviceView::GetChildViews() const
{
    return Alive(m_childViews);
}

QList<std::shared_ptr<IHXDeviceView>> IHXDeviceView::GetPeerViews() const
{
    return Alive(m_peerViews);
}

void IHXDeviceView::ClearChildViews()
{
    m_childViews.clear();
}

void IHXDeviceView::ClearPeerViews()
{
    m_peerViews.clear();
}

void IHXDeviceView::SetArrowsEnabled(bool enabled)
{
    // Only stores the flag; the arrows follow it at the next SetLeftArrowVisible or
    // SetRightArrowVisible call.
    m_arrowsEnabled = enabled;
}

void IHXDeviceView::SetLeftArrowVisible(bool visible)
{
    m_leftArrow->setVisible(m_arrowsEnabled && visible);
}

void IHXDeviceView::SetRightArrowVisible(bool visible)
{
    m_rightArrow->setVisible(m_arrowsEnabled && visible);
}

void IHXDeviceView::onEvent(EventModels::CloseMainWindowsEvent& event)
{
    // Without a firmware page or a running update the event passes untouched and the user is not
    // asked.
    if (!m_upgradeView || !m_upgradeView->IsUpgrading())
        return;
    const QPixmap icon = LoadIconPixmapScaled(QString::fromLatin1(kWarningIcon), 1.0f);
    const int answer = HXMessageBoxEx::ExecWithIcon(
        this, icon, icon.width(), icon.height(), QString(),
        tr("Do not disconnect the device or close the app during installation, otherwise the device will be "
           "damaged."),
        4 | 8, {{4, tr("leave")}});
    // The close goes on only with OK; every other result of the box cancels the event.
    if (answer != HXMessageBoxEx::OK)
        event.SetCanceled(true);
}

void IHXDeviceView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    // Qt lets the layout handle the resize before this handler runs, so the areas already have
    // their new sizes here.
    if (m_controlView)
        m_controlView->setGeometry(m_controlArea->rect());
    if (m_contentView)
        m_contentView->setGeometry(m_contentArea->rect());
    // Centres the arrows vertically: in an area 1000 wide and 600 high, y is (600 - 40) / 2 = 280,
    // the left arrow sits at x 10 and the right one at 1000 - 40 - 10 = 950.
    const int arrowY = (m_contentArea->height() - m_leftArrow->height()) / 2;
    m_leftArrow->move(kArrowMargin, arrowY);
    m_rightArrow->move(m_contentArea->width() - m_rightArrow->width() - kArrowMargin, arrowY);
    // Keeps the label on the bottom edge at full width: in an area 700 high it starts at y 666.
    m_bottomLabel->setGeometry(0, m_controlArea->height() - m_bottomLabel->height(), m_controlArea->width(),
                               m_bottomLabel->height());
}

void IHXDeviceView::ReleaseSubViews()
{
    // The loop walks copies, which lets one loop serve three pointer types. Deletion is deferred
    // because a sub-page may still be inside one of its own handlers. If this page is destroyed
    // first, sub-pages parented to its areas go with it and Qt drops their pending deletion.
    for (QPointer<QWidget> view : {QPointer<QWidget>(m_controlView), QPointer<QWidget>(m_contentView.data()),
                                   QPointer<QWidget>(m_upgradeView.data())})
        if (view)
            view->deleteLater();
    m_controlView.clear();
    m_contentView.clear();
    m_upgradeView.clear();
}
