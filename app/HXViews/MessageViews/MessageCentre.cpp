#include "HXViews/MessageViews/MessageCentre.h"

#include "HXViews/MessageViews/HXMessageView.h"
#include "HXViews/MessageViews/UserMessageConfigPath.h"

#include "BackService/MessageService.h"

#include <QWidget>

MessageCentre::MessageCentre(QWidget* dialogParent) : QObject(dialogParent), m_dialogParent(dialogParent)
{
    m_store = std::make_shared<UserMessageStore>(UserMessageConfigPath());
    m_store->LoadConfig();

    m_service = new MessageService(this);
    connect(m_service, &MessageService::MessageRedDot, this, &MessageCentre::MessageTimeout, Qt::QueuedConnection);
    m_service->Start();
}

MessageCentre::~MessageCentre() = default;

HXMessageView* MessageCentre::View()
{
    if (!m_view) {
        m_view = new HXMessageView(m_store, m_service, m_dialogParent);
        m_view->hide();
        connect(m_view, &HXMessageView::ShowMessageRedDot, this, &MessageCentre::ShowMessageRedDot);
        // The dialog is closed: the tabs take every dot raised so far.
        m_view->MessageTimeout(false, m_systemDot, m_topDot);
        m_topDot = false;
        m_systemDot = false;
    }
    return m_view;
}

void MessageCentre::MessageTimeout(bool redDot, bool sysRedDot, bool topRedDot)
{
    if (m_view) {
        m_view->MessageTimeout(redDot, sysRedDot, topRedDot);
        return;
    }
    if (redDot)
        emit ShowMessageRedDot();
    m_topDot = m_topDot || topRedDot;
    m_systemDot = m_systemDot || sysRedDot;
}
