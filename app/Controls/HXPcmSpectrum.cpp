/*
 * Keeps a list of levels, oldest first, and draws them as rounded bars aligned to the right edge.
 * AddLevel and Clear change the list and request a repaint; paintEvent gets the place of a bar
 * from BarRect.
 */
#include "Controls/HXPcmSpectrum.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int kInitialLevels = 100;
constexpr int kFadeBars = 10;
constexpr int kMinDrawnLevels = 20;
const QColor kBarColour(0x12, 0x8f, 0xff);
} // namespace

HXPcmSpectrum::HXPcmSpectrum(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(kMaxBarHeightPx);
    Clear();
}

void HXPcmSpectrum::AddLevel(float level)
{
    // NaN would pass the clamp below, as comparing it with 1 is false.
    level = std::isnan(level) ? 0.0f : std::fabs(level);
    if (level > 1.0f)
        level = 1.0f;
    const int capacity = width() / (kBarGapPx + kBarWidthPx);
    // Trimming before the append leaves one level more than fits: at width 300 the capacity is 50
    // and 51 stay, the oldest just off the left edge.
    while (m_levels.size() > capacity)
        m_levels.removeFirst();
    m_levels.append(level);
    update();
}

void HXPcmSpectrum::Clear()
{
    m_levels = QList<float>();
    for (int i = 0; i < kInitialLevels; ++i)
        m_levels.append(0.0f);
    update();
}

QRectF HXPcmSpectrum::BarRect(int index, int count, float level) const
{
    const int pitch = kBarGapPx + kBarWidthPx;
    const int x = width() - count * pitch + index * pitch;
    // Level 0 gives 4 px, 0.5 gives 16 and 1 gives 28.
    const int h = int((kMaxBarHeightPx - kMinBarHeightPx) * level + kMinBarHeightPx);
    const int y = (height() - h) / 2;
    return QRectF(x, y, kBarWidthPx, h);
}

void HXPcmSpectrum::paintEvent(QPaintEvent*)
{
    const int n = m_levels.size();
    // The two fading ends take 10 bars each; with fewer than 20 they would overlap or index
    // outside the list.
    if (n < kMinDrawnLevels)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = kBarWidthPx / 2;

    QPainterPath middle;
    for (int i = kFadeBars; i <= n - kFadeBars - 1; ++i)
        middle.addRoundedRect(BarRect(i, n, m_levels[i]), radius, radius);
    painter.fillPath(middle, kBarColour);

    QColor colour = kBarColour;
    for (int i = 0; i < kFadeBars; ++i) {
        colour.setAlpha(int(i * 25.5));
        painter.setBrush(colour);
        painter.drawRoundedRect(BarRect(i, n, m_levels[i]), radius, radius);
    }
    for (int i = n - kFadeBars; i < n; ++i) {
        // Falls from 255 at the tenth bar from the right to 25 at the newest.
        colour.setAlpha(int((n - i) * 25.5));
        painter.setBrush(colour);
        painter.drawRoundedRect(BarRect(i, n, m_levels[i]), radius, radius);
    }
}
