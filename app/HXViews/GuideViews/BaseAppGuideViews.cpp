#include "HXViews/GuideViews/BaseAppGuideViews.h"

BaseAppGuideViews::BaseAppGuideViews(QWidget* parent, int pageCount)
    : HXWidgetBase(parent), m_pageCount(pageCount)
{
    setObjectName("BaseAppGuideViewsWidget");
}

void BaseAppGuideViews::SetCurrentPage(int page)
{
    if (page < 1 || page > m_pageCount)
        return;
    m_currentPage = page;
    emit pageUpdate(m_currentPage, false);
}

void BaseAppGuideViews::nextBtnClick()
{
    if (m_currentPage >= m_pageCount) {
        emit pageUpdate(m_currentPage, true);
        return;
    }
    SetCurrentPage(m_currentPage + 1);
}

void BaseAppGuideViews::previousBtnClick()
{
    SetCurrentPage(m_currentPage - 1);
}
