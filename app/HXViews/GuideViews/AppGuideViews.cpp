#include "HXViews/GuideViews/AppGuideViews.h"

#include "HXViews/GuideViews/BaseAppGuideViews.h"

AppGuideViews::AppGuideViews(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName("AppGuideViews");
    setAttribute(Qt::WA_TranslucentBackground);
    m_bubble = new BaseAppGuideViews(this, 2);
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
}

void AppGuideViews::StartGuide(int type)
{
    m_state = (type == HomeTour || type == DeviceTour) ? type : NoTour;
    m_closed = false;
    m_bubble->SetCurrentPage(1);
    emit sigSendGuidePage(1, static_cast<PageState>(m_state), false);
}

void AppGuideViews::HideGuide()
{
    m_closed = true;
    m_bubble->hide();
}

void AppGuideViews::ShowGuide()
{
    m_closed = false;
    m_bubble->show();
}

void AppGuideViews::ResizeToWindow(int width, int height)
{
    setGeometry(0, 0, width, height);
}

void AppGuideViews::onMoveGuideWidge(int x, int y)
{
    m_bubble->move(mapFromGlobal(QPoint(x, y)));
}
