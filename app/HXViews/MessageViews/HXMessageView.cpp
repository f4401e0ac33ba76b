#include "HXViews/MessageViews/HXMessageView.h"

#include "HXViews/MessageViews/HXMessageContentView.h"
#include "HXViews/MessageViews/UserMessageConfigPath.h"

#include "BackService/MessageService.h"
#include "Controls/HXTextTabControl.h"
#include "Controls/StyleSheetFiles.h"

#include <HXLogger/HXLogger.h>

#include <QResizeEvent>
#include <QShowEvent>

namespace {
constexpr int kTopTab = 0;
constexpr int kSystemTab = 1;
} // namespace

HXMessageView::HXMessageView(QWidget* parent) : HXTitleDialogBase(parent)
{
    m_store = std::make_shared<UserMessageStore>(UserMessageConfigPath());
    m_store->LoadConfig();
    Build();

    m_service = new MessageService(this);
    connect(m_service, &MessageService::MessageRedDot, this, &HXMessageView::MessageTimeout,
            Qt::QueuedConnection);
    m_service->Start();

    RetranslateUi();
}

HXMessageView::HXMessageView(std::shared_ptr<UserMessageStore> store, MessageService* service, QWidget* parent)
    : HXTitleDialogBase(parent), m_store(std::move(store)), m_service(service)
{
    Build();
    RetranslateUi();
}

void HXMessageView::Build()
{
    setObjectName("HXMessageView");
    setStyleSheet(ReadStyleSheet(":/QSS/QSS/1_Normal.css") + ReadStyleSheet(":/QSS/QSS/MessageView.css"));
    setFixedSize(600, 620);
    m_logger = HXLog::CreateLogger("HXMessageView");

    m_topPage = new HXMessageContentView(MessageCategory::Top, m_store, m_logger, this);
    m_systemPage = new HXMessageContentView(MessageCategory::System, m_store, m_logger, this);

    m_tabs = new HXTextTabControl(this);
    m_tabs->SetTabAlignment(Qt::AlignHCenter);
    m_tabs->SetTabSpacing(90);
    m_tabs->SetTabContentsMargins(24, 0, 24, 0);
    SetContentWidget(m_tabs);
    m_tabs->AddTab(tr("Top"), m_topPage);
    m_tabs->AddTab(tr("System"), m_systemPage);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName("BottomForground");
    m_bottom->setAttribute(Qt::WA_StyledBackground);
    m_bottom->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bottom->setFixedHeight(kBottomStripHeight);

    connect(m_tabs, &HXTextTabControl::IndexChanged, this,
            [this](int index) { m_tabs->SetTabNotifyDot(index, false); });
}

HXMessageView::~HXMessageView() = default;

void HXMessageView::RetranslateUi()
{
    m_tabs->SetTabText(kTopTab, tr("Top"));
    m_tabs->SetTabText(kSystemTab, tr("System"));
    setWindowTitle(tr("Messages"));
}

void HXMessageView::MessageTimeout(bool redDot, bool sysRedDot, bool topRedDot)
{
    const bool shown = isVisible();
    if (redDot && !shown)
        emit ShowMessageRedDot();
    if (topRedDot && (m_tabs->CurrentIndex() != kTopTab || !shown))
        m_tabs->SetTabNotifyDot(kTopTab, true);
    if (sysRedDot && (m_tabs->CurrentIndex() != kSystemTab || !shown))
        m_tabs->SetTabNotifyDot(kSystemTab, true);
}

void HXMessageView::showEvent(QShowEvent* event)
{
    HXTitleDialogBase::showEvent(event);
    m_tabs->SetTabNotifyDot(m_tabs->CurrentIndex(), false);
    m_topPage->StartLoad();
    m_systemPage->StartLoad();
}

void HXMessageView::resizeEvent(QResizeEvent* event)
{
    m_bottom->setGeometry(0, height() - kBottomStripHeight, width(), kBottomStripHeight);
    m_bottom->raise();
    HXTitleDialogBase::resizeEvent(event);
}
