#pragma once
// The coach-mark overlay of the guided tours over the main window. This form holds the tour
// state and the bubble; the tours' pages, pictures and placement come with the guided tours.

#include "Controls/HXWidgetBase.h"

class BaseAppGuideViews;

class AppGuideViews : public HXWidgetBase {
    Q_OBJECT
public:
    enum PageState : int { HomeTour = 0, DeviceTour = 1, NoTour = 2 };

    explicit AppGuideViews(QWidget* parent);

    // 0 home tour, 1 device tour, 2 none.
    int GetGuideType() const { return m_state; }
    void StartGuide(int type);
    void HideGuide();
    void ShowGuide();
    bool IsGuideClosed() const { return m_closed; }
    void ResizeToWindow(int width, int height);
    BaseAppGuideViews* bubble() const { return m_bubble; }

public slots:
    void onMoveGuideWidge(int x, int y);

signals:
    void sigSendGuidePage(int page, AppGuideViews::PageState state, bool close);

private:
    int m_state = NoTour;
    bool m_closed = false;
    BaseAppGuideViews* m_bubble = nullptr;
};
