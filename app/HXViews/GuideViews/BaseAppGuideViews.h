#pragma once
// The bubble of a guided tour: which page of the tour is current. This form counts the pages;
// the texts, buttons and background come with the guided tours.

#include "Controls/HXWidgetBase.h"

class BaseAppGuideViews : public HXWidgetBase {
    Q_OBJECT
public:
    BaseAppGuideViews(QWidget* parent, int pageCount);

    // 1-based.
    int GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int page);

public slots:
    void nextBtnClick();
    void previousBtnClick();

signals:
    void pageUpdate(int currentPage, bool isDone);

private:
    int m_pageCount;
    int m_currentPage = 1;
};
