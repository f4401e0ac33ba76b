#pragma once
// The speech bubble of a guided tour: page counter, close button, the page's text, Previous and
// Next (Done on the last page) over a nine-patch background. It knows nothing of the targets and
// only reports which page is current.

#include "Controls/HXWidgetBase.h"

#include <QList>
#include <QPair>

class QHBoxLayout;
class QImage;
class QLabel;
class HXButton;
class QVBoxLayout;

// A tour page: the type naming its target control and its (translated) text.
using GuidePage = QPair<int, QString>;
using GuidePageList = QList<GuidePage>;

class BaseAppGuideViews : public HXWidgetBase {
    Q_OBJECT
public:
    BaseAppGuideViews(QWidget* parent, const GuidePageList& pages);
    ~BaseAppGuideViews() override;

    // Keeps the current page number.
    void SetPages(const GuidePageList& pages);
    const GuidePageList& Pages() const { return m_pages; }
    // 1-based; applied when it differs from the current page or no page was set yet.
    void SetCurrentPage(int page);
    int GetCurrentPage() const { return m_currentPage; }
    // 0 when the page number lies outside the list.
    int GetCurrentPageType() const;

    // The image belongs to the caller and must outlive the bubble (or be replaced first).
    void SetBackgroundImage(const QImage* image, int left, int top, int right, int bottom);
    const QImage* BackgroundImage() const { return m_background; }
    QLabel* BackgroundLabel() const { return m_backgroundLabel; }

    void updateContent();
    void RetranslateUi() override;

public slots:
    void nextBtnClick();
    void previousBtnClick();
    void closeBtnClick();

signals:
    void pageUpdate(int curPageType, bool isDone);
    void closeClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RenderBackground();
    void ShowCounterAndText();
    bool IsLastPage() const { return m_currentPage >= m_pages.size(); }

    GuidePageList m_pages;
    int m_currentPage = 1;
    bool m_refresh = true;
    const QImage* m_background = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    QVBoxLayout* m_vBoxLayout = nullptr;
    QLabel* m_labelPage = nullptr;
    HXButton* m_btnClose = nullptr;
    QLabel* m_labelGuide = nullptr;
    HXButton* m_btnPrevious = nullptr;
    HXButton* m_btnNext = nullptr;
};
