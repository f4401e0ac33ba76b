#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TimelineWaveformPage.h"

#include "Controls/TimelineControl.h"

#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
const QColor kBandColour(34, 34, 34);
const QColor kBarColour(186, 186, 186);
const QColor kMarkerColour(235, 79, 0);
// Bar pictures for x starting at a 1/64 of a pixel: the rasteriser places edges no finer.
constexpr int kPhases = 64;
// Rows of a rounded end (the radius, 2.5, and the row it ends in).
constexpr int kEndRows = 3;
constexpr int kPictureWidth = TimelineWaveformPage::kBarWidth + 2;

// A bar of that height filled on the band's colour, as the band would draw it in place.
QImage BarPicture(int phase, int height)
{
    QImage picture(kPictureWidth, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kBandColour);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(double(phase) / kPhases, 0, TimelineWaveformPage::kBarWidth, height), 2.5, 2.5);
    painter.fillPath(path, kBarColour);
    return picture;
}

// The rows of a bar: its rounded ends, and the one row every row between them repeats.
struct BarParts {
    QImage ends;
};

// GUI thread, as painting.
const BarParts& PartsAt(int phase)
{
    static std::vector<BarParts> parts(kPhases);
    BarParts& found = parts[size_t(phase)];
    if (found.ends.isNull())
        found.ends = BarPicture(phase, 4 * kEndRows);
    return found;
}

// Bars too short for a straight row between their ends, whole.
const QImage& ShortBar(int phase, int height)
{
    static QHash<int, QImage> bars;
    const int key = height * kPhases + phase;
    auto found = bars.find(key);
    if (found == bars.end())
        found = bars.insert(key, BarPicture(phase, height));
    return found.value();
}

} // namespace

void TimelineWaveformPage::DrawBar(QImage& band, double x, int bandHeight, int value)
{
    DrawBars(band, {{x, value}}, bandHeight);
}

void TimelineWaveformPage::DrawBars(QImage& band, const std::vector<std::pair<double, int>>& bars, int bandHeight)
{
    if (band.depth() != 32)
        return;
    struct Span {
        int left = 0;
        int from = 0;
        int top = 0;
        int height = 0;
        int count = 0;
        const uchar* picture = nullptr;
        qsizetype stride = 0;
    };
    std::vector<Span> spans;
    spans.reserve(bars.size());
    for (const auto& entry : bars) {
        const QRectF bar = BarRect(entry.first, bandHeight, entry.second);
        Span span;
        span.left = int(std::floor(bar.x()));
        int phase = int(std::lround((bar.x() - span.left) * kPhases));
        if (phase == kPhases) {
            ++span.left;
            phase = 0;
        }
        span.top = int(bar.y());
        span.height = int(bar.height());
        // The picture's columns inside the band.
        span.from = std::max(0, -span.left);
        const int to = std::min(kPictureWidth, band.width() - span.left);
        if (span.from >= to)
            continue;
        span.count = to - span.from;
        const QImage& picture = span.height <= 2 * kEndRows ? ShortBar(phase, span.height) : PartsAt(phase).ends;
        span.picture = picture.constBits();
        span.stride = picture.bytesPerLine();
        spans.push_back(span);
    }
    // Row by row through the band, every bar's part of the row: the band is written in order.
    uchar* bandBits = band.bits();
    const qsizetype bandStride = band.bytesPerLine();
    for (int y = 0; y < band.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bandBits + bandStride * y);
        for (const Span& span : spans) {
            const int row = y - span.top;
            if (row < 0 || row >= span.height)
                continue;
            int source = row;
            if (span.height > 2 * kEndRows) {
                // The ends' rows, and the one row between them for every row in the middle.
                if (row >= span.height - kEndRows)
                    source = 3 * kEndRows + row - (span.height - kEndRows);
                else if (row >= kEndRows)
                    source = 2 * kEndRows;
            }
            const QRgb* from = reinterpret_cast<const QRgb*>(span.picture + span.stride * source) + span.from;
            QRgb* to = line + span.left + span.from;
            // A whole bar's row is a copy of known size, done in place rather than by a call.
            if (span.count == kPictureWidth)
                std::memcpy(to, from, kPictureWidth * sizeof(QRgb));
            else
                std::memcpy(to, from, size_t(span.count) * sizeof(QRgb));
        }
    }
}

TimelineWaveformPage::TimelineWaveformPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimelineWaveformPage"));
    static const int registered = qRegisterMetaType<QMap<qint64, float>>("QMap<qint64,float>");
    Q_UNUSED(registered);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_topRuler = new TimelineControl(1, this);
    m_topRuler->setFixedHeight(kRulerHeight);
    m_bottomRuler = new TimelineControl(0, this);
    m_bottomRuler->setFixedHeight(kRulerHeight);
    layout->addWidget(m_topRuler);
    layout->addStretch(1);
    layout->addWidget(m_bottomRuler);
    m_playheadLine = new QWidget(this);
    m_playheadLine->setObjectName(QStringLiteral("PlayheadLine"));
    m_playheadLine->setAttribute(Qt::WA_StyledBackground);
    m_playheadLine->setStyleSheet(QStringLiteral("background: #128FFF;"));
    m_playheadTopCap = new QWidget(this);
    m_playheadBottomCap = new QWidget(this);
    for (QWidget* cap : {m_playheadTopCap, m_playheadBottomCap}) {
        cap->setAttribute(Qt::WA_StyledBackground);
        cap->setStyleSheet(QStringLiteral("background: #128FFF; border-radius: 3px;"));
    }
    connect(m_bottomRuler, &TimelineControl::scalePointChanged, this, &TimelineWaveformPage::onScalePointChanged,
            Qt::QueuedConnection);
}

void TimelineWaveformPage::SetTotalDuration(qint64 durationMs)
{
    m_topRuler->SetTotalDuration(durationMs);
    m_bottomRuler->SetTotalDuration(durationMs);
}

void TimelineWaveformPage::SetCurrentPosition(qint64 positionMs)
{
    m_topRuler->SetCurrentPosition(positionMs);
    m_bottomRuler->SetCurrentPosition(positionMs);
}

void TimelineWaveformPage::SetPeaks(const std::vector<std::atomic<int>>* peaks, const std::atomic<int>* readIndex)
{
    m_peaks = peaks;
    m_readIndex = readIndex;
    update();
}

void TimelineWaveformPage::SetMarks(const std::vector<int>& marks, int divisor)
{
    m_markSeconds.clear();
    if (divisor <= 0)
        return;
    for (int mark : marks)
        m_markSeconds[mark / divisor] = mark;
    update();
}

void TimelineWaveformPage::onScalePointChanged(QMap<qint64, float> points)
{
    if (points != m_scalePoints)
        m_scalePoints = points;
    repaint();
}

QRectF TimelineWaveformPage::BarRect(double x, int bandHeight, int value)
{
    // A peak above the recording's stated maximum stays inside the band.
    const int h = qMax(kMinimumBarHeight, int(bandHeight * (qMin(value, 10000) / 10000.0) * 0.9));
    return QRectF(x, (bandHeight - h) / 2, kBarWidth, h);
}

void TimelineWaveformPage::paintEvent(QPaintEvent*)
{
    if (!m_peaks || m_scalePoints.isEmpty())
        return;
    const int count = int(m_peaks->size());
    // While dragging over a recording still being computed, every second is a minimum bar.
    const bool placeholder = m_dragging && m_readIndex && m_readIndex->load() + 1 < count;
    const int bandHeight = height() - 2 * kRulerHeight;
    if (bandHeight <= 0 || width() <= 0)
        return;
    QImage band(width(), bandHeight, QImage::Format_RGB32);
    band.fill(kBandColour);
    std::vector<int> markerX;
    std::vector<std::pair<double, int>> bars;
    for (auto it = m_scalePoints.constBegin(); it != m_scalePoints.constEnd(); ++it) {
        const qint64 t = it.key();
        const double x = it.value();
        for (int i = 0; i < kBarsPerTick; ++i) {
            const qint64 index = t / 1000 * m_barsPerSecond + i;
            if (index < 0 || index >= count)
                continue;
            const int value = placeholder ? 1 : (*m_peaks)[size_t(index)].load(std::memory_order_relaxed);
            if (value < 0)
                continue;
            const double barX = x + kBarPitch * i;
            bars.emplace_back(barX, value);
            if (m_markSeconds.contains(int(index)))
                markerX.push_back(MarkerX(barX));
        }
    }
    DrawBars(band, bars, bandHeight);
    // Over the bars, which never reach the next one's marker.
    if (!markerX.empty()) {
        QPainter painter(&band);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kMarkerColour, 1));
        // Through the middle of its pixel column, so the line stays one sharp pixel wide.
        for (const int lineX : markerX)
            painter.drawLine(QLineF(lineX + 0.5, 0, lineX + 0.5, bandHeight));
    }
    QPainter widgetPainter(this);
    widgetPainter.drawImage(0, kRulerHeight, band);
}

void TimelineWaveformPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_playheadLine->setGeometry(w / 2, 25, 1, qMax(0, h - 40 - 25 + 1));
    m_playheadTopCap->setGeometry(w / 2 - 3, 25, 7, 7);
    m_playheadBottomCap->setGeometry(w / 2 - 3, h - 39, 7, 7);
    m_playheadLine->raise();
    m_playheadTopCap->raise();
    m_playheadBottomCap->raise();
}

void TimelineWaveformPage::enterEvent(QEvent*)
{
    setCursor(Qt::OpenHandCursor);
}

void TimelineWaveformPage::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void TimelineWaveformPage::mousePressEvent(QMouseEvent* event)
{
    setCursor(Qt::ClosedHandCursor);
    m_lastX = event->pos().x();
    m_dragging = true;
    emit dragStart();
}

void TimelineWaveformPage::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const int x = event->pos().x();
    emit dragPositionChanged((m_lastX - x) * kDragStepMs);
    m_lastX = x;
}

void TimelineWaveformPage::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::OpenHandCursor);
    m_dragging = false;
    emit dragStop();
}
