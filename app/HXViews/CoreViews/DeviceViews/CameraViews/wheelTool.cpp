/*
 * Builds a wheel from child labels, one arrow and one hidden stroke per direction, on a disc it
 * paints itself. The labels receive the mouse events, so an event filter on the arrows does the
 * work: it maps the label back to its direction, then switches the highlight or emits the click.
 * The constructor must fill both maps before anything is placed, since the placing code uses the
 * looked-up labels unchecked.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/wheelTool.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/WheelDrawing.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Both name tables are indexed by the btnType value, so their order must stay up, left, down,
// right, matching 0 to 3.
const char* const kArrowNames[] = {"wheelArrowUp", "wheelArrowLeft", "wheelArrowDown", "wheelArrowRight"};
const char* const kStrokeNames[] = {"wheelStrokeUp", "wheelStrokeLeft", "wheelStrokeDown", "wheelStrokeRight"};
constexpr btnType kDirections[] = {btn_up, btn_left, btn_down, btn_rignt};

} // namespace

wheelTool::wheelTool(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<btnType>("btnType");
    setObjectName("wheelTool");
    setFixedSize(kWheelSize, kWheelSize);
    for (btnType type : kDirections) {
        auto* arrow = new QLabel(this);
        arrow->setObjectName(kArrowNames[type]);
        arrow->setFixedSize(kArrowSize, kArrowSize);
        arrow->setScaledContents(true);
        arrow->setPixmap(WheelDrawing::ArrowPixmap(type, arrow->size(), false));
        arrow->setCursor(Qt::PointingHandCursor);
        arrow->installEventFilter(this);
        m_arrows.insert(type, arrow);

        auto* stroke = new QLabel(this);
        stroke->setObjectName(kStrokeNames[type]);
        // The side strokes stand upright, 12 x 72 instead of 72 x 12; StrokePixmap picks the bar's
        // direction from that size.
        const bool vertical = type == btn_left || type == btn_rignt;
        stroke->setFixedSize(vertical ? kStrokeWidth : kStrokeLength, vertical ? kStrokeLength : kStrokeWidth);
        stroke->setScaledContents(true);
        stroke->setPixmap(WheelDrawing::StrokePixmap(stroke->size()));
        stroke->hide();
        m_strokes.insert(type, stroke);
    }
    placeStrokes();
}

btnType wheelTool::directionOf(const QObject* watched) const
{
    for (btnType type : kDirections)
        if (m_arrows.value(type) == watched)
            return type;
    return btn_all;
}

bool wheelTool::eventFilter(QObject* watched, QEvent* event)
{
    const btnType type = directionOf(watched);
    if (type == btn_all)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        setHovered(type, true);
        return true;
    case QEvent::Leave:
        setHovered(type, false);
        return true;
    // The second press of a double click arrives as MouseButtonDblClick and takes the default
    // branch, so a double click emits once.
    case QEvent::MouseButtonPress:
        emit s_wheelClick(type);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void wheelTool::setHovered(btnType type, bool on)
{
    // Qt sends the Leave of the old arrow before the Enter of the next, so moving between arrows
    // ends with the new one set.
    m_hovered = on ? type : btn_all;
    m_arrows.value(type)->setPixmap(WheelDrawing::ArrowPixmap(type, QSize(kArrowSize, kArrowSize), on));
    m_strokes.value(type)->setVisible(on);
    // The labels repaint themselves; this repaints the disc, whose rim depends on the hover state.
    update();
}

void wheelTool::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    WheelDrawing::DrawDisc(painter, QRectF(0, 0, kWheelSize, kWheelSize), isHovered());
}

// In whole pixels the arguments are 70 - 12 = 58, 35 - 12 = 23 and twice 105 - 12 = 93. Show and
// move each set all four arrows, so whichever came last decides where they are.
void wheelTool::showEvent(QShowEvent* event)
{
    // Centred on the quarter points of the square.
    placeArrows(kWheelSize / 2 - kArrowSize / 2, kWheelSize / 4 - kArrowSize / 2,
                kWheelSize * 3 / 4 - kArrowSize / 2, kWheelSize * 3 / 4 - kArrowSize / 2);
    placeStrokes();
    QWidget::showEvent(event);
}

void wheelTool::moveEvent(QMoveEvent* event)
{
    placeArrows(53, 18, 88, 88);
    placeStrokes();
    QWidget::moveEvent(event);
}

void wheelTool::placeArrows(int upX, int upY, int farX, int farY)
{
    // The left arrow mirrors the up one: its x is the up arrow's y and its y the up arrow's x.
    m_arrows.value(btn_up)->move(upX, upY);
    m_arrows.value(btn_left)->move(upY, upX);
    // Right shares the left arrow's y, and down the up arrow's x, so four numbers place all four.
    // After a show, up is at (58, 23), left at (23, 58), right at (93, 58) and down at (58, 93).
    m_arrows.value(btn_rignt)->move(farX, upX);
    m_arrows.value(btn_down)->move(upX, farY);
}

void wheelTool::placeStrokes()
{
    // With a side of 140 the strokes land at (34, 0), (0, 34), (128, 34) and (34, 128), each
    // centred on its edge and flush with it.
    const int w = width();
    const int h = height();
    m_strokes.value(btn_up)->move((w - kStrokeLength) / 2, 0);
    m_strokes.value(btn_left)->move(0, (h - kStrokeLength) / 2);
    m_strokes.value(btn_rignt)->move(w - kStrokeWidth, (h - kStrokeLength) / 2);
    m_strokes.value(btn_down)->move((w - kStrokeLength) / 2, h - kStrokeWidth);
}
