/*
 * Switches between two stacked pages, the workspace selection (index 0) and a holder for the
 * detail view (index 1), which share one controller. Choosing a workspace starts a price fetch and
 * builds a new detail view; price and device news then reach that view through this class. Events
 * from the bus and signals from the controller are handled by queued slots where they touch
 * widgets, so those slots run later from the event loop.
 */
#include "HXViews/SolutionViews/SolutionMainView.h"

#include "Common/CoreLinks.h"
#include "Common/HandOff.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/IconPixmap.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionDetailView.h"
#include "HXViews/SolutionViews/SolutionSelectionView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

SolutionMainView::SolutionMainView(QWidget* parent) : HXMaskWidget(parent)
{
    Build(true);
}

SolutionMainView::SolutionMainView(const std::vector<std::string>& connectedDevices, QWidget* parent)
    : HXMaskWidget(parent)
{
    // The caller supplies the connected devices here, so the view does not subscribe to detection
    // events itself.
    Build(false);
    for (const std::string& code : connectedDevices)
        m_controller->AddConnectedDevice(code);
}

void SolutionMainView::Build(bool ownDeviceReports)
{
    setObjectName(QStringLiteral("SolutionMainView"));
    setStyleSheet(LoadStyleSheetsFromDir(QStringLiteral(":/QSS/QSS/")));
    m_controller = std::make_shared<SolutionController>();
    m_logger = HXLog::CreateLogger("Solution");
    setMinimumSize(1210, 718);
    EventBus::Global().AddHandler<EventModels::RegionChangedEvent>(*this);
    if (ownDeviceReports)
        EventBus::Global().AddHandler<EventModels::DeviceDetectedEvent>(*this);
    m_controller->RetranslateTexts();

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
    m_selectionView = new SolutionSelectionView(m_controller, this);
    m_stack->addWidget(m_selectionView);
    auto* holder = new QWidget(this);
    m_detailLayout = new QVBoxLayout(holder);
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailLayout->setSpacing(0);
    m_stack->addWidget(holder);
    m_stack->setCurrentIndex(0);

    connect(m_selectionView, &SolutionSelectionView::solutionSelected, this, &SolutionMainView::onSolutionSelected);
    // Queued, so the slots run after the controller's emitting call has returned; onNetworkError
    // opens a message box and waits for its result, which would otherwise hold that call up.
    connect(m_controller.get(), &SolutionController::networkError, this, &SolutionMainView::onNetworkError,
            Qt::QueuedConnection);
    connect(m_controller.get(), &SolutionController::priceChanged, this, &SolutionMainView::onPriceChanged,
            Qt::QueuedConnection);
    // The view's own signal serves as the bridge from the reporting thread: OnDeviceDetected only
    // emits it, and the queued slot does the work on the view's thread.
    HandOff::ConnectOwn(this, &SolutionMainView::deviceConnected, &SolutionMainView::onDeviceConnected,
                        Qt::QueuedConnection);
}

SolutionMainView::~SolutionMainView()
{
    // Device reports come on the device manager's thread: no call may start once this goes.
    EventHandler<EventModels::RegionChangedEvent>::RemoveRegistrations();
    EventHandler<EventModels::DeviceDetectedEvent>::RemoveRegistrations();
}

void SolutionMainView::onEvent(EventModels::RegionChangedEvent& event)
{
    OnRegionChanged(event.Region);
}

void SolutionMainView::onEvent(EventModels::DeviceDetectedEvent& event)
{
    OnDeviceDetected(event.Detected, event.ProductCode);
}

void SolutionMainView::OnRegionChanged(const QString& region)
{
    // The Japanese store has no solutions.
    if (region.toUpper() == QLatin1String("JP"))
        return;
    // While the page is not shown nothing is fetched; choosing a workspace fetches anyway.
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (window && window->isSolutionPageShown())
        m_controller->FetchPrices();
}

void SolutionMainView::OnDeviceDetected(bool connected, const std::string& productCode)
{
    emit deviceConnected(connected, QString::fromLocal8Bit(productCode.c_str()));
}

void SolutionMainView::onSolutionSelected(SolutionModle::SolutionCategory category)
{
    m_stack->setCurrentIndex(1);
    // Even if prices arrive at once, priceChanged is queued, so onPriceChanged finds the new
    // detail view already in place. The current solution is set before that view is built from the
    // controller.
    m_controller->FetchPrices();
    m_controller->SetCurrentSolution(category);
    delete m_detailView;
    m_detailView = new SolutionDetailView(m_controller, m_logger, this);
    m_detailLayout->addWidget(m_detailView);
    connect(m_detailView, &SolutionDetailView::backBtnClicked, this, &SolutionMainView::onBackBtnClicked);
    connect(m_detailView, &SolutionDetailView::solutionQuickSwitched, this, &SolutionMainView::onSolutionQuickSwitch);
}

void SolutionMainView::onSolutionQuickSwitch(SolutionModle::SolutionCategory category)
{
    // onSolutionSelected deletes the detail view, which is the sender of this signal, so the
    // switch waits until its handler has returned. With this as context the timer does nothing if
    // the main view goes first.
    QTimer::singleShot(100, this, [this, category] { onSolutionSelected(category); });
}

void SolutionMainView::onBackBtnClicked()
{
    // The detail view stays alive behind the selection page and still gets prices and device
    // reports until the next choice replaces it.
    m_stack->setCurrentIndex(0);
}

void SolutionMainView::onNetworkError()
{
    // An error that arrives while the view is hidden is dropped without a retry.
    if (!isVisible())
        return;
    // Rendered at three times its size and shown at a third, which keeps it sharp on dense
    // screens.
    const QPixmap icon =
        LoadIconPixmapScaled(QStringLiteral(":/Images/Images/Common/Icons/MessageBoxIcon/NetError.svg"), 3.0f);
    const HXMessageBoxEx::ButtonTexts texts{{4, tr("Refresh")}};
    const auto result = HXMessageBoxEx::ExecWithIcon(this, icon, icon.width() / 3, icon.height() / 3, QString(),
                                                     tr("Network abnormality, please try again."), 4 | 8, texts);
    if (result == HXMessageBoxEx::OK)
        m_controller->FetchPrices();
}

void SolutionMainView::onPriceChanged()
{
    if (m_detailView)
        m_detailView->UpdatePrices();
}

void SolutionMainView::onDeviceConnected(bool connected, QString code)
{
    const std::string model = code.toStdString();
    // The controller's set is updated first, so whoever reacts to the detail view's signal below
    // already finds the new state there.
    if (connected)
        m_controller->AddConnectedDevice(model);
    else
        m_controller->RemoveConnectedDevice(model);
    if (m_detailView)
        emit m_detailView->deviceConnected(connected, code);
}

void SolutionMainView::RetranslateUi()
{
    m_controller->RetranslateTexts();
}
