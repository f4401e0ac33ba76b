#pragma once
// The guided-tour overlay over the main window: it covers the window, marks one control with a
// ring or a frame and places the tour's bubble beside it. It owns the tours' page lists and the
// bubble pictures, asks its window (sigSendGuidePage) where each page's control is, and stores
// the flags that keep a seen tour from showing again. The window creates it as a child widget,
// answers with the control's screen point (onMoveGuideWidge) and passes on its resizes.

#include "HXViews/GuideViews/BaseAppGuideViews.h"

#include "Controls/HXWidgetBase.h"

#include <QImage>

class QLabel;

class AppGuideViews : public HXWidgetBase {
    Q_OBJECT
public:
    enum PageState : int { HomeTour = 0, DeviceTour = 1, NoTour = 2 };
    Q_ENUM(PageState)
    // The bubble's side towards its control; any other value means none.
    enum BubbleSide : int { TopLeft = 0, TopRight = 1, TopMiddle = 2, LeftMiddle = 3, NoSide = 4 };
    // Where the device tour runs: over the device pages (0) or, for any other value, the camera home.
    enum AnchorLayout : int { DevicePagesLayout = 0, CameraHomeLayout = 2 };

    explicit AppGuideViews(QWidget* parent);
    ~AppGuideViews() override;

    // Starts the home tour (0) or the device tour (1) at page 1.
    void StartGuide(int type);
    // Turn the camera home's tours on or off; either way the list is loaded and page 1 shown.
    void SetCameraGuide(bool on);
    void SetCameraMiniGuide(bool on);
    bool IsCameraGuide() const { return m_cameraGuide; }
    bool IsCameraMiniGuide() const { return m_cameraMiniGuide; }

    // The tour state: 0 home tour, 1 device tour, 2 none.
    int GetGuideType() const { return m_pageState; }
    void HideGuide();
    void ShowGuide();
    bool IsGuideClosed() const { return m_closed; }
    void ResizeToWindow(int width, int height);
    // 0 TopLeft, 1 TopRight, 2 TopMiddle, 3 LeftMiddle; other numbers change only the stored side.
    void SetBubbleDirection(int side);
    int BubbleDirection() const { return m_bubbleSide; }

    void SetAnchorLayout(int layout) { m_anchorLayout = layout; }
    int GetAnchorLayout() const { return m_anchorLayout; }
    // Kept for the window, which switches pages once on the first device-tour page.
    void SetFirstPageSwitched(bool switched) { m_firstPageSwitched = switched; }
    bool IsFirstPageSwitched() const { return m_firstPageSwitched; }

    BaseAppGuideViews* bubble() const { return m_bubble; }
    QLabel* Ring() const { return m_ring; }
    QWidget* SettingsTabFrame() const { return m_settingsTabFrame; }
    int StoredBubbleX() const { return m_storedBubbleX; }

    // The page lists as the current language and region give them.
    static GuidePageList HomePages();
    static GuidePageList DevicePages();
    static GuidePageList CameraPages();
    static GuidePageList CameraMiniPages();

    void RetranslateUi() override;

public slots:
    void onCloseClick();
    // (x, y): the top-left corner of the page's control in screen coordinates.
    void onMoveGuideWidge(int x, int y);

signals:
    void sigSendGuidePage(int nextPage, AppGuideViews::PageState pageState, bool isDone);

private:
    void onPageUpdate(int pageType, bool isDone);
    void StoreSeenFlags();

    GuidePageList m_homePages;
    GuidePageList m_devicePages;
    GuidePageList m_cameraPages;
    GuidePageList m_cameraMiniPages;
    int m_anchorLayout = CameraHomeLayout;
    bool m_firstPageSwitched = false;
    bool m_cameraMiniGuide = false;
    bool m_cameraGuide = false;
    static const QImage& Loaded(QImage& image, const char* path);

    QImage m_topLeftImage;
    QImage m_topRightImage;
    QImage m_topMiddleImage;
    QImage m_leftMiddleImage;
    int m_storedBubbleX = 0;
    int m_pageState = NoTour;
    int m_bubbleSide = NoSide;
    BaseAppGuideViews* m_bubble = nullptr;
    bool m_closed = false;
    QLabel* m_ring = nullptr;
    HXWidgetBase* m_settingsTabFrame = nullptr;
};
