/*
 * Ties a tool tip to the pointer: entering shows it if enabled, leaving or turning the wheel hides
 * it. The text is whatever SetTipText stored last; the slider's value is read here only for the
 * first text and for the offset.
 */
#include "Controls/HXSliderNoWheelEvent.h"

#include "Controls/HXToolTip.h"

#include <QWheelEvent>

HXSliderNoWheelEvent::HXSliderNoWheelEvent() : QSlider(Qt::Vertical)
{
    m_tip = new HXToolTip(this);
    m_tip->SetBackgroundImages(QImage(":/Images/Images/Common/ToolTip/leftBlue.9.png"),
                               QImage(":/Images/Images/Common/ToolTip/topBlue.9.png"),
                               QImage(":/Images/Images/Common/ToolTip/rightBlue.9.png"),
                               QImage(":/Images/Images/Common/ToolTip/bottomBlue.9.png"));
    SetTipText(QString::number(value()));
}

void HXSliderNoWheelEvent::SetTipText(const QString& text)
{
    m_tipText = text;
    m_tip->SetText(text, -1, true);
}

void HXSliderNoWheelEvent::HideValueTip()
{
    m_tip->hide();
}

// Measured from the middle, downwards positive: at height 200 and range 0 to 100, value 75 gives
// -50 and value 0 gives 100. An empty range counts as the minimum.
int HXSliderNoWheelEvent::TipOffsetY() const
{
    const int range = maximum() - minimum();
    const float fraction = range == 0 ? 0.0f : float(value() - minimum()) / float(range);
    return int(-double(height()) * (double(fraction) - 0.5));
}

void HXSliderNoWheelEvent::ShowValueTip()
{
    if (!m_tipEnabled)
        return;
    m_tip->ShowAt(this, m_tipSide, 0, TipOffsetY());
}

void HXSliderNoWheelEvent::enterEvent(QEvent* event)
{
    ShowValueTip();
    QSlider::enterEvent(event);
}

void HXSliderNoWheelEvent::leaveEvent(QEvent* event)
{
    m_tip->hide();
    QSlider::leaveEvent(event);
}

void HXSliderNoWheelEvent::wheelEvent(QWheelEvent* event)
{
    m_tip->hide();
    event->ignore();
}
