/*
 * Places the hot spots on a scaled desk picture and keeps them in a vector indexed by device
 * category, with null where a category has no picture. A click does not mark its hot spot here: it
 * emits deviceSelected, and the owner answers through SelectDeviceCategory, which marks one spot
 * and clears the others. Shortly after construction the view raises such a request itself for
 * category 0, if that spot exists.
 */
#include "HXViews/SolutionViews/SolutionWorkspaceView.h"

#include "Common/CUtility.h"
#include "HXViews/SolutionViews/SolutionImageView.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXLogger/HXLogger.h>

#include <QLabel>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

#include <spdlog/spdlog.h>

namespace {

// Width divided by height of the picture as it is laid out.
constexpr float kAspect = 1.912568f;
constexpr float kMinimumHeight = 358;
constexpr float kReferenceWidth = 700;

// The centre is a fraction of the picture's width and height; the side is in pixels for a picture
// kReferenceWidth wide.
struct Spot {
    int category;
    float centreX;
    float centreY;
    float side;
};

// In the order they are placed.
const Spot kSpots[] = {
    {SolutionDeviceModle::CategorySpeakerphone, 0.29f, 0.68f, 90},
    {SolutionDeviceModle::CategoryCamera, 0.5f, 0.118f, 90},
    {SolutionDeviceModle::CategoryHeadset, 0.7024f, 0.5492f, 100},
};

const char* const kGuideKey = "SolutionClickGuide";

// Only a stored value that reads as the number 1 counts as done; empty or non-numeric text means
// the guide is still due.
bool GuideDone()
{
    QString value;
    CUtility::readUserValue(QStringLiteral("user.ini"), QString::fromLatin1(kGuideKey), value);
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    return ok && number == 1;
}

} // namespace

SolutionWorkspaceView::SolutionWorkspaceView(SolutionModle solution, QWidget* parent) : HXWidgetBase(parent)
{
    m_picture = new QLabel(this);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/Images/Images/Solution/SL_Workspace.png")));
    m_picture->setScaledContents(true);
    if (solution.typicalImages.isEmpty())
        return;
    // The map is sorted, so its last key is the highest category: keys 0 and 2 give three entries,
    // with entry 1 left null. Every loop over the vector must therefore test for null.
    m_hotSpots.resize(solution.typicalImages.lastKey() + 1);
    for (auto it = solution.typicalImages.constBegin(); it != solution.typicalImages.constEnd(); ++it) {
        if (it.key() < 0)
            continue;
        // A child of the picture, so its geometry is relative to the picture and not to the view.
        auto* spot = new SolutionImageView(m_picture, true);
        spot->category = it.key();
        spot->SetImage(QImage(it.value()), true);
        spot->setScaledContents(true);
        spot->growth = 1.1f;
        m_hotSpots[it.key()] = spot;
    }
    const bool guideDone = GuideDone();
    for (SolutionImageView* spot : m_hotSpots) {
        if (!spot)
            continue;
        spot->SetReselectable(false);
        if (!guideDone && spot->category != SolutionDeviceModle::CategoryCamera)
            spot->addClickGuide();
        connect(spot, &SolutionImageView::selectEvent, this, &SolutionWorkspaceView::slotSelectEvent);
    }
    if (m_hotSpots.isEmpty() || !m_hotSpots[0])
        return;
    auto* timer = new QTimer;
    // Delayed so that the creator can connect deviceSelected first; a signal emitted during
    // construction would reach no one.
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        slotSelectEvent(true, m_hotSpots[0]);
    });
    // Without the view the timer has no receiver left; it goes with the next event loop turn.
    connect(this, &QObject::destroyed, timer, &QObject::deleteLater);
    timer->start(100);
}

void SolutionWorkspaceView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    const float W = event->size().width();
    const float H = event->size().height();
    float pw = W;
    float ph = W / kAspect;
    // An area wider than the picture's ratio is limited by its height: 1000 by 400 gives a picture
    // 765 wide at x 117. Otherwise the full width is used.
    if (H > 0 && W / H > kAspect) {
        pw = kAspect * H;
        ph = H;
    }
    const int x = static_cast<int>((W - pw) * 0.5f);
    const int y = static_cast<int>((H - ph) * 0.5f);
    // The minimum wins over the ratio: at a width of 600 the height would be 313, but 358 is set.
    m_picture->setGeometry(x, y, static_cast<int>(pw), static_cast<int>(std::max(kMinimumHeight, ph)));
    const float w = m_picture->width();
    const float h = m_picture->height();
    for (const Spot& entry : kSpots) {
        if (entry.category >= m_hotSpots.size() || !m_hotSpots[entry.category])
            continue;
        // A side of 90 becomes 135 when the picture is 1050 wide.
        const int side = static_cast<int>(w / kReferenceWidth * entry.side);
        const int cx = static_cast<int>(w * entry.centreX);
        const int cy = static_cast<int>(h * entry.centreY);
        m_hotSpots[entry.category]->SetRestGeometry(QRect(cx - side / 2, cy - side / 2, side, side));
        // A selected spot is shown grown, so only its rest geometry is updated; setting its
        // geometry too would shrink it.
        if (!m_hotSpots[entry.category]->IsSelected())
            m_hotSpots[entry.category]->setGeometry(cx - side / 2, cy - side / 2, side, side);
    }
}

void SolutionWorkspaceView::slotSelectEvent(bool, SolutionImageView* spot)
{
    if (!spot)
        return;
    TrackEvent(HXEventTrackType::APP_SOLUTION_WORKSPACE_3D_CLICK, 0, QString::number(spot->category));
    // Ignores a spot that does not belong to this view.
    if (m_hotSpots.contains(spot))
        emit deviceSelected(static_cast<SolutionDeviceModle::DeviceCategory>(spot->category));
}

void SolutionWorkspaceView::SelectDeviceCategory(SolutionDeviceModle::DeviceCategory category)
{
    for (SolutionImageView* spot : m_hotSpots) {
        if (!spot)
            continue;
        if (spot->category == category) {
            spot->SetSelected(true);
            spdlog::info("SolutionWorkspaceView selected: {}", static_cast<int>(category));
        } else {
            spot->SetSelected(false);
        }
        // Showing the camera category leaves the guides in place, as its spot never carries one.
        // For another category the guides go from all spots, and the flag limits the file write to
        // once per view.
        if (category != SolutionDeviceModle::CategoryCamera) {
            spot->removeClickGuide();
            if (!m_guideWritten) {
                CUtility::writeUserValue(QStringLiteral("user.ini"), QString::fromLatin1(kGuideKey),
                                         QStringLiteral("1"));
                m_guideWritten = true;
            }
        }
    }
}
