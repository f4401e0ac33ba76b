/*
 * Animates a ring of bars by moving a counter rather than the bars. The timer calls rotate, which
 * advances m_currentCounter and requests a repaint; paintEvent then draws each bar at a fixed
 * angle and lets LineColor fade it by its distance behind the counter. Setters that affect
 * geometry or speed recompute the widget's size or the timer's interval. start and stop switch the
 * timer, the visibility and, if asked, the parent's enabled state.
 */
#include "Controls/WaitingSpinner.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

WaitingSpinner::WaitingSpinner(QWidget* parent, bool centerOnParent, bool disableParentWhenSpinning)
    : QWidget(parent),
      m_centerOnParent(centerOnParent),
      m_disableParentWhenSpinning(disableParentWhenSpinning)
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &WaitingSpinner::rotate);
    UpdateSize();
    UpdateTimer();
    // An explicitly hidden child stays hidden when its parent is shown, so the spinner does not
    // appear along with it.
    hide();
}

void WaitingSpinner::setColor(const QColor& color)
{
    m_color = color;
}

void WaitingSpinner::setRoundness(double roundness)
{
    m_roundness = std::clamp(roundness, 0.0, 100.0);
}

void WaitingSpinner::setMinimumTrailOpacity(double percent)
{
    m_minimumTrailOpacity = percent;
}

void WaitingSpinner::setTrailFadePercentage(double percent)
{
    m_trailFadePercentage = percent;
}

void WaitingSpinner::setRevolutionsPerSecond(double revolutionsPerSecond)
{
    m_revolutionsPerSecond = revolutionsPerSecond;
    UpdateTimer();
}

void WaitingSpinner::setNumberOfLines(int lines)
{
    m_numberOfLines = lines;
    m_currentCounter = 0;
    UpdateTimer();
}

void WaitingSpinner::setLineLength(int lengthPx)
{
    m_lineLength = lengthPx;
    UpdateSize();
}

void WaitingSpinner::setLineWidth(int widthPx)
{
    m_lineWidth = widthPx;
    UpdateSize();
}

void WaitingSpinner::setInnerRadius(int radiusPx)
{
    m_innerRadius = radiusPx;
    UpdateSize();
}

int WaitingSpinner::intervalMs() const
{
    return m_timer->interval();
}

void WaitingSpinner::UpdateSize()
{
    // The ring's diameter: an inner radius and a line length of 10 each give a 40 px square.
    const int size = (m_innerRadius + m_lineLength) * 2;
    setFixedSize(size, size);
}

void WaitingSpinner::UpdateTimer()
{
    const double perSecond = m_numberOfLines * m_revolutionsPerSecond;
    // One turn passes through every bar: 20 lines at 1.5 turns a second make 30 steps, so 1000 /
    // 30 is cut to 33 ms.
    m_timer->setInterval(perSecond > 0 ? int(1000 / perSecond) : 0);
}

void WaitingSpinner::UpdatePosition()
{
    if (parentWidget() && m_centerOnParent)
        move(parentWidget()->width() / 2 - width() / 2, parentWidget()->height() / 2 - height() / 2);
}

void WaitingSpinner::start()
{
    UpdatePosition();
    m_spinning = true;
    show();
    if (parentWidget() && m_disableParentWhenSpinning)
        parentWidget()->setEnabled(false);
    // Calling start() while spinning keeps the current phase instead of jumping back to bar 0.
    if (!m_timer->isActive()) {
        m_timer->start();
        m_currentCounter = 0;
    }
}

void WaitingSpinner::stop()
{
    m_spinning = false;
    hide();
    if (parentWidget() && m_disableParentWhenSpinning)
        parentWidget()->setEnabled(true);
    if (m_timer->isActive()) {
        m_timer->stop();
        m_currentCounter = 0;
    }
}

void WaitingSpinner::rotate()
{
    ++m_currentCounter;
    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    update();
}

QColor WaitingSpinner::LineColor(int distance, int lines, double trailFadePercent,
                                 double minimumOpacityPercent, const QColor& color)
{
    QColor result = color;
    if (distance == 0)
        return result;
    const double minimumAlpha = minimumOpacityPercent / 100.0;
    // With 20 lines and 80 percent, 15.2 is rounded up to 16: distances 1 to 16 fade evenly, 17 to
    // 19 get the minimum.
    const int threshold = int(std::ceil((lines - 1) * trailFadePercent / 100.0));
    if (distance > threshold) {
        result.setAlphaF(minimumAlpha);
        return result;
    }
    // Dividing by threshold + 1 keeps the last fading bar one step above the minimum.
    const double step = (result.alphaF() - minimumAlpha) / (threshold + 1);
    result.setAlphaF(std::clamp(result.alphaF() - step * distance, 0.0, 1.0));
    return result;
}

void WaitingSpinner::paintEvent(QPaintEvent*)
{
    // Centres again on each paint, so the spinner follows a parent resized while it turns.
    UpdatePosition();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    for (int i = 0; i < m_numberOfLines; ++i) {
        painter.save();
        painter.translate(m_innerRadius + m_lineLength, m_innerRadius + m_lineLength);
        painter.rotate(360.0 * i / m_numberOfLines);
        painter.translate(m_innerRadius, 0);
        // Wraps bars ahead of the counter: at counter 2, bar 5 of 20 is -3 + 20 = 17 steps behind.
        int distance = m_currentCounter - i;
        if (distance < 0)
            distance += m_numberOfLines;
        painter.setBrush(LineColor(distance, m_numberOfLines, m_trailFadePercentage,
                                   m_minimumTrailOpacity, m_color));
        painter.drawRoundedRect(QRect(0, -m_lineWidth / 2, m_lineLength, m_lineWidth), m_roundness,
                                m_roundness, Qt::RelativeSize);
        painter.restore();
    }
}
