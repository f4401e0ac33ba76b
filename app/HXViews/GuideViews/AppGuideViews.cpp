/*
 * Runs the home tour and the device tour by loading page lists into one bubble and placing it
 * beside the control each page describes. StartGuide loads a list and emits sigSendGuidePage; the
 * window answers through onMoveGuideWidge, which picks the offsets from m_pageState and the page's
 * type. The bubble's pageUpdate and closeClick signals lead on from the home tour to the device
 * tour, and from there to deleteLater. A page's type, the number paired with its text, is what
 * positions depend on, not its place in the list.
 */
#include "HXViews/GuideViews/AppGuideViews.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/IconPixmap.h"

#include <QDebug>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <cmath>

namespace {

const char* const kTopLeftImage = ":/Images/Images/Common/ToolTip/ys.9.png";
const char* const kTopRightImage = ":/Images/Images/Common/ToolTip/zs.9.png";
const char* const kTopMiddleImage = ":/Images/Images/Common/ToolTip/zss.9.png";
const char* const kLeftMiddleImage = ":/Images/Images/Common/ToolTip/zz.9.png";
const char* const kRingImage = ":/Images/Images/Common/ToolTip/selectedCircle@3x.png";

// The camera home's settings tabs, from the window's top-left corner.
const QPoint kSettingsTabPoint(102, 171);
const QSize kSettingsTabSize(187, 50);
// The device pages' layout was drawn for a window 1280 px wide; a quarter of the width gained
// moves the firmware button.
constexpr int kDesignWidth = 1280;
constexpr int kRetranslateAnchorDelayMs = 200;

// Languages and regions whose home tour leaves out the solutions page.
bool HomeTourWithoutSolutions()
{
    // Either setting is enough: an English interface with region CN also leaves the page out.
    const QString language = AppConfig::GetLanguage();
    const QString region = AppConfig::GetCountry();
    return language == "ja-JP" || region == "JP" || region == "CN" || language == "zh-CN" || language == "zh-TW";
}

} // namespace

AppGuideViews::AppGuideViews(QWidget* parent) : HXWidgetBase(parent)
{
    // m_homePages is still empty here. RetranslateUi at the end of the constructor fills the
    // lists, but with the state at NoTour it gives the bubble none, so the bubble has no pages
    // until a tour is started or a camera guide is set.
    m_bubble = new BaseAppGuideViews(this, m_homePages);

    m_ring = new QLabel(this);
    const QPixmap ring = LoadIconPixmap(kRingImage, -1, -1);
    // The picture is made for three times the size, so one 120 px wide gives a 40 px ring.
    const int side = ring.width() / 3;
    m_ring->setFixedSize(side, side);
    m_ring->setScaledContents(true);
    m_ring->setAttribute(Qt::WA_TranslucentBackground);
    m_ring->setPixmap(ring);
    m_ring->hide();

    m_settingsTabFrame = new HXWidgetBase(this);
    m_settingsTabFrame->setObjectName("btnLayoutHolder");
    m_settingsTabFrame->setStyleSheet("border-radius: 8px;border: 1px solid #128FFF;");
    m_settingsTabFrame->setGeometry(QRect(kSettingsTabPoint, kSettingsTabSize));
    m_settingsTabFrame->hide();

    // The style sheet below selects by this object name; renaming one without the other loses the
    // shade.
    setObjectName("AppGuideViews");
    setAttribute(Qt::WA_TranslucentBackground);
    // A light shade over the window, so that the marked control and the bubble stand out.
    setStyleSheet("#AppGuideViews { background-color: rgba(0, 0, 0, 90); }");
    // Hints only: the overlay stays a child widget of its window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());

    // Shown by the window once a tour is to be seen.
    hide();

    connect(m_bubble, &BaseAppGuideViews::pageUpdate, this, &AppGuideViews::onPageUpdate);
    connect(m_bubble, &BaseAppGuideViews::closeClick, this, &AppGuideViews::onCloseClick);
    RetranslateUi();
}

// The home tour counts as seen however the overlay ends. The device flags need a visible overlay
// as well, because m_pageState starts at NoTour, which also passes the >= DeviceTour test though
// no tour has run.
AppGuideViews::~AppGuideViews()
{
    AppConfig::SetDontShowNoDevConGuidview(true);
    if (!isHidden() && m_pageState >= DeviceTour)
        StoreSeenFlags();
}

void AppGuideViews::StoreSeenFlags()
{
    AppConfig::SetDontShowDevConGuidview(true);
    if (m_cameraGuide || m_cameraMiniGuide)
        AppConfig::SetDontShowMiniModeGuidview(true);
}

// The texts are translated at the moment of the call, so the lists have to be built again after a
// language change.
GuidePageList AppGuideViews::HomePages()
{
    GuidePageList pages{
        {1, tr("View system notification messages to get first access to recommended content and special events.")},
        {2, tr("Enter the help module, you can view the product FAQ, message feedback, or online consulting customer "
               "service.")}};
    if (!HomeTourWithoutSolutions())
        pages.append({3, tr("Recommend the most suitable product mix for different work scenarios.")});
    return pages;
}

GuidePageList AppGuideViews::DevicePages()
{
    return {{1, tr("Click here to view and switch between currently connected devices.")},
            {2, tr("Click here to view the firmware information and check if there is a new firmware version.")}};
}

GuidePageList AppGuideViews::CameraPages()
{
    const GuidePageList device = DevicePages();
    const GuidePageList mini = CameraMiniPages();
    // Picks by index from the two other lists, giving the types 4, 2, 3, 1 in that order.
    // Reordering DevicePages or CameraMiniPages therefore changes this tour too.
    return {mini.at(0), device.at(1), mini.at(1), device.at(0)};
}

GuidePageList AppGuideViews::CameraMiniPages()
{
    return {{4, tr("Click here to switch between image, video, and audio settings.")},
            {3, tr("When using third-party conference or live broadcast software, the Helmix App window can be "
                   "switched to mini mode for quick adjustment of device settings. (This feature currently only "
                   "supports Helmix V35)")}};
}

void AppGuideViews::RetranslateUi()
{
    // SetPages keeps the bubble's current page number, so a running tour stays on its page and
    // only its text changes.
    m_homePages = HomePages();
    m_devicePages = DevicePages();
    m_cameraPages = CameraPages();
    m_cameraMiniPages = CameraMiniPages();
    if (m_pageState == HomeTour)
        m_bubble->SetPages(m_homePages);
    else if (m_cameraGuide)
        m_bubble->SetPages(m_cameraPages);
    else if (m_cameraMiniGuide)
        m_bubble->SetPages(m_cameraMiniPages);
    else if (m_pageState == DeviceTour)
        m_bubble->SetPages(m_devicePages);
    if (m_pageState == DeviceTour) {
        // Texts of another length move the bubble: let the window anchor it again.
        QTimer::singleShot(kRetranslateAnchorDelayMs, this, [this] { emit sigSendGuidePage(1, DeviceTour, false); });
    }
}

void AppGuideViews::StartGuide(int type)
{
    // The page is reset before the list is loaded, so that SetPages fills the bubble from page 1
    // of the new list and not from the page where the last tour ended.
    m_bubble->SetCurrentPage(1);
    if (type == HomeTour) {
        m_bubble->SetPages(m_homePages);
        m_pageState = HomeTour;
        emit sigSendGuidePage(m_bubble->GetCurrentPageType(), HomeTour, false);
        return;
    }
    if (m_cameraMiniGuide)
        m_bubble->SetPages(m_cameraMiniPages);
    else if (m_cameraGuide)
        m_bubble->SetPages(m_cameraPages);
    else if (type == DeviceTour)
        m_bubble->SetPages(m_devicePages);
    // Set before the signal, because a window that answers within it reaches onMoveGuideWidge,
    // which reads the state.
    m_pageState = type;
    // The mini guide reports DeviceTour whatever type was passed, with isDone false; a device tour
    // without it reports isDone true.
    if (m_cameraMiniGuide)
        emit sigSendGuidePage(m_bubble->GetCurrentPageType(), DeviceTour, false);
    else if (type == DeviceTour)
        emit sigSendGuidePage(m_bubble->GetCurrentPageType(), DeviceTour, true);
}

void AppGuideViews::SetCameraGuide(bool on)
{
    m_cameraGuide = on;
    m_bubble->SetPages(m_cameraPages);
    m_bubble->SetCurrentPage(1);
    qInfo().noquote() << "AppGuideViews:: pageUpdate" << m_bubble->GetCurrentPageType();
    // The state sent is the one already stored; setting a camera guide does not start a tour by
    // itself. The list is loaded first, so the type is read from the camera pages, where page 1
    // has type 4.
    emit sigSendGuidePage(m_bubble->GetCurrentPageType(), static_cast<PageState>(m_pageState), false);
}

void AppGuideViews::SetCameraMiniGuide(bool on)
{
    m_cameraMiniGuide = on;
    m_bubble->SetPages(m_cameraMiniPages);
    m_bubble->SetCurrentPage(1);
    qInfo().noquote() << "AppGuideViews:: pageUpdate" << m_bubble->GetCurrentPageType();
    emit sigSendGuidePage(m_bubble->GetCurrentPageType(), static_cast<PageState>(m_pageState), false);
}

// Hides the bubble and ring but not the overlay. ShowGuide brings back the bubble; the ring
// returns with the next onMoveGuideWidge for a page that uses it.
void AppGuideViews::HideGuide()
{
    m_closed = true;
    m_bubble->hide();
    m_ring->hide();
}

void AppGuideViews::ShowGuide()
{
    m_closed = false;
    if (m_bubble->isHidden())
        m_bubble->show();
}

void AppGuideViews::onPageUpdate(int pageType, bool isDone)
{
    qInfo().noquote() << "AppGuideViews:: pageUpdate" << pageType;
    if (!isDone) {
        emit sigSendGuidePage(pageType, static_cast<PageState>(m_pageState), false);
        return;
    }
    // Done on the last page moves to the next state: 0 becomes 1 and starts the device tour, 1
    // becomes 2 and ends the overlay. In the second case the destructor stores the seen flags.
    ++m_pageState;
    if (m_pageState == DeviceTour) {
        AppConfig::SetDontShowNoDevConGuidview(true);
        StartGuide(DeviceTour);
    } else if (m_pageState == NoTour) {
        deleteLater();
    }
}

void AppGuideViews::onCloseClick()
{
    // Closing the home tour does not end the overlay; it goes on to the device tour, as Done does.
    if (m_pageState == HomeTour) {
        AppConfig::SetDontShowNoDevConGuidview(true);
        StartGuide(DeviceTour);
    } else if (m_pageState >= DeviceTour && !isHidden()) {
        StoreSeenFlags();
        deleteLater();
    }
}

// The bubble's picture for a side, decoded when that side is first asked for.
const QImage& AppGuideViews::Loaded(QImage& image, const char* path)
{
    // The picture stays in the caller's member, so its address remains valid for the bubble, which
    // keeps only the pointer. A failed load leaves it null, and a later call tries again.
    if (image.isNull())
        image.load(QString::fromLatin1(path));
    return image;
}

void AppGuideViews::SetBubbleDirection(int side)
{
    if (side == m_bubbleSide)
        return;
    qInfo().noquote() << "dir:" << side;
    m_bubbleSide = side;
    switch (side) {
    case TopLeft:
        qInfo().noquote() << "TopLeft:";
        m_bubble->SetBackgroundImage(&Loaded(m_topLeftImage, kTopLeftImage), 16, 16, 16, 8);
        break;
    case TopRight:
        qInfo().noquote() << "TopRight:";
        m_bubble->SetBackgroundImage(&Loaded(m_topRightImage, kTopRightImage), 16, 16, 16, 8);
        break;
    case TopMiddle:
        qInfo().noquote() << "TopMiddle:";
        m_bubble->SetBackgroundImage(&Loaded(m_topMiddleImage, kTopMiddleImage), 16, 16, 16, 8);
        break;
    case LeftMiddle:
        qInfo().noquote() << "LeftMiddle:";
        m_bubble->SetBackgroundImage(&Loaded(m_leftMiddleImage, kLeftMiddleImage), 24, 8, 16, 8);
        break;
    default:
        break;
    }
}

// dx and dy start as the way from the bubble's current corner to the target, so the result does
// not depend on where the bubble was. With the target at (500, 300) and the bubble at (420, 260)
// on screen they are 80 and 40; type 1 makes them 73 and 85, and the bubble lands at (493, 345),
// the target plus (-7, 45).
void AppGuideViews::onMoveGuideWidge(int x, int y)
{
    const QPoint target(x, y);
    m_ring->move(mapFromGlobal(target - QPoint(8, 8)));
    const QPoint bubbleScreen = m_bubble->mapToGlobal(QPoint(0, 0));
    int dx = x - bubbleScreen.x();
    int dy = y - bubbleScreen.y();
    m_settingsTabFrame->hide();

    const int pageType = m_bubble->GetCurrentPageType();
    if (m_pageState == DeviceTour) {
        if (pageType == 1 || pageType == 3) {
            m_ring->show();
            dx -= 7;
            dy += 45;
        } else if (pageType == 2 && m_anchorLayout == DevicePagesLayout) {
            m_ring->hide();
            dx += 10;
            dy += 60;
            // The x the bubble will have after the move below; ResizeToWindow works from it.
            m_storedBubbleX = m_bubble->x() + dx;
        } else if (pageType == 2) {
            m_ring->hide();
            dx += 120;
            dy -= 55;
        } else if (pageType == 4) {
            m_ring->hide();
            m_settingsTabFrame->show();
            // 189 is 2 px more than the frame's width, so for a target at the frame's left edge
            // the bubble starts just right of the frame.
            dx += 189;
            dy -= 35;
        } else {
            // A type without a place of its own, such as 0 from an empty list, leaves the bubble
            // where it is.
            dx = 0;
            dy = 0;
        }
    } else if (pageType == 1 || pageType == 2) {
        m_ring->show();
        dx -= 7;
        dy += 45;
    } else if (pageType == 3) {
        m_ring->hide();
        dx += 52;
        dy -= 40;
    } else {
        qInfo().noquote() << "error";
        dx = 0;
        dy = 0;
    }
    const QPoint oldPosition = m_bubble->pos();
    m_bubble->move(oldPosition + QPoint(dx, dy));
    qInfo().noquote() << "BaseAppGuideWidge" << m_bubble->pos() << dx << dy << target << bubbleScreen;
}

void AppGuideViews::ResizeToWindow(int width, int height)
{
    const int pageType = m_bubble->GetCurrentPageType();
    if (m_pageState == DeviceTour && pageType == 2) {
        if (m_anchorLayout == DevicePagesLayout) {
            // Worked out from the stored x and not from the current one, so repeated resizes do
            // not add up. With 300 stored, a width of 1480 gives 200 * 0.25 + 300 = 350.
            const int x = static_cast<int>(std::trunc((width - kDesignWidth) * 0.25 + m_storedBubbleX));
            m_bubble->move(x, m_bubble->y());
        } else {
            // Keeps the distance to the bottom edge: growing from 720 to 800 moves the bubble down
            // 80. this->height() must still be the old height, so setGeometry comes last.
            m_bubble->move(m_bubble->x(), m_bubble->y() + height - this->height());
        }
    } else if (pageType < 1 || pageType > 3) {
        qInfo().noquote() << "error";
    }
    setGeometry(0, 0, width, height);
}
