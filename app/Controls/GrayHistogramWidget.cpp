/*
 * Stores histogram counts under a mutex and paints them as one-pixel-spaced lines. SetData
 * replaces the counts and posts a repaint; paintEvent merges the bins under the lock and draws
 * from its own copy after releasing it.
 */
#include "Controls/GrayHistogramWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cstdint>

GrayHistogramWidget::GrayHistogramWidget(QWidget* parent) : HXWidgetBase(parent)
{
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GrayHistogramWidget::SetData(const std::vector<unsigned>& bins)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bins = bins;
    // update() must run on the widget's thread, while SetData may be called from another.
    Dispatcher::post(GetDispatcher().data(), [this] { update(); });
}

void GrayHistogramWidget::SetData(const std::vector<int>& bins)
{
    std::vector<unsigned> counts(bins.size());
    // Clamped before the cast: -1 would turn into 4294967295 and flatten the other lines. No lock
    // is taken here, since the overload called below locks the non-recursive mutex itself.
    std::transform(bins.begin(), bins.end(), counts.begin(),
                   [](int count) { return static_cast<unsigned>(std::max(count, 0)); });
    SetData(counts);
}

std::vector<unsigned> GrayHistogramWidget::Data() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bins;
}

void GrayHistogramWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    std::vector<uint64_t> merged;
    uint64_t largest = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        merged.reserve(m_bins.size() / 2);
        // 256 bins give 128 lines, one for each pixel of width; an odd last bin is left out.
        for (size_t k = 0; 2 * k + 1 < m_bins.size(); ++k) {
            // Widened to 64 bits so that the sum of two large counts cannot wrap.
            merged.push_back((uint64_t(m_bins[2 * k]) + m_bins[2 * k + 1]) / 2);
            largest = std::max(largest, merged.back());
        }
    }
    // With a largest value of 100, top is 110 and the highest line covers 100/110 of 80 pixels,
    // about 73.
    const auto top = static_cast<uint64_t>(static_cast<double>(largest) * 1.1);

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setOpacity(0.5);
    painter.fillRect(rect(), Qt::black);
    painter.setOpacity(1.0);
    if (top == 0 || merged.empty())
        return;

    const double bottom = height();
    QPainterPath path;
    for (size_t i = 0; i < merged.size(); ++i) {
        const double x = static_cast<double>(i);
        path.moveTo(x, bottom);
        path.lineTo(x, bottom - static_cast<double>(merged[i]) / static_cast<double>(top) * bottom);
    }
    // Flat caps: an empty bin's zero-length line leaves no dot.
    QPen pen(Qt::white);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}
