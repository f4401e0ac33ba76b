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

// A bar of that height filled on the band's colour, as the band would draw it in place, and a
// row of the band's colour below it (what follows the bar's end).
QImage BarPicture(int phase, int height)
{
    QImage picture(kPictureWidth, height + 1, QImage::Format_ARGB32_Premultiplied);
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
    if (band.depth() != 32 || band.width() <= 0 || band.height() <= 0)
        return;
    // Rows where a bar's pixels differ from the row above, one after another: rows of its picture
    // copied into its columns from the run's first row on.
    struct Run {
        int row;
        int rows;
        int left;
        int count;
        const uchar* picture;
        qsizetype stride;
    };
    const int bandRows = band.height();
    std::vector<Run> runs;
    runs.reserve(bars.size() * 2 + 1);
    for (const auto& entry : bars) {
        const QRectF bar = BarRect(entry.first, bandHeight, entry.second);
        int left = int(std::floor(bar.x()));
        int phase = int(std::lround((bar.x() - left) * kPhases));
        if (phase == kPhases) {
            ++left;
            phase = 0;
        }
        const int top = int(bar.y());
        const int height = int(bar.height());
        // The picture's columns inside the band.
        const int from = std::max(0, -left);
        const int to = std::min(kPictureWidth, band.width() - left);
        if (from >= to || height <= 0)
            continue;
        const bool whole = height <= 2 * kEndRows;
        const QImage& picture = whole ? ShortBar(phase, height) : PartsAt(phase).ends;
        const qsizetype stride = picture.bytesPerLine();
        const uchar* bits = picture.constBits() + from * qsizetype(sizeof(QRgb));
        // Picture rows [source, source + rows) for the bar's rows from `row` on, the part below
        // the band's top.
        auto add = [&](int row, int source, int rows) {
            const int skip = std::max(0, -(top + row));
            if (rows > skip)
                runs.push_back({top + row + skip, rows - skip, left + from, to - from, bits + stride * (source + skip),
                                stride});
        };
        if (whole) {
            add(0, 0, height + 1);
            continue;
        }
        // The top end and the first straight row; the bottom end and the ground below it. (A bar
        // with straight rows is shorter than its band, so it never starts above it.)
        const int middleEnd = height - kEndRows;
        add(0, 0, kEndRows + 1);
        add(middleEnd, 3 * kEndRows, kEndRows + 1);
    }
    // The runs in the order of their first rows (a counting sort).
    std::vector<int> start(size_t(bandRows) + 2, 0);
    for (const Run& run : runs)
        if (run.row < bandRows)
            ++start[size_t(run.row) + 2];
    for (int row = 0; row < bandRows; ++row)
        start[size_t(row) + 2] += start[size_t(row) + 1];
    std::vector<const Run*> ordered(static_cast<size_t>(start[size_t(bandRows) + 1]));
    for (const Run& run : runs)
        if (run.row < bandRows)
            ordered[size_t(start[size_t(run.row) + 1]++)] = &run;
    // Each row starts as a copy of the row above, the first as the band's colour; only the runs
    // that reach the row are written.
    struct Active {
        const Run* run;
        int done;
    };
    std::vector<Active> active;
    active.reserve(64);
    const QRgb ground = kBandColour.rgb();
    uchar* bandBits = band.bits();
    const qsizetype bandStride = band.bytesPerLine();
    const size_t rowBytes = size_t(band.width()) * sizeof(QRgb);
    size_t next = 0;
    for (int y = 0; y < bandRows; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bandBits + bandStride * y);
        if (y == 0)
            std::fill_n(line, band.width(), ground);
        else
            std::memcpy(line, bandBits + bandStride * (y - 1), rowBytes);
        for (const size_t end = size_t(start[size_t(y) + 1]); next < end; ++next)
            active.push_back({ordered[next], 0});
        for (size_t i = 0; i < active.size();) {
            Active& item = active[i];
            const Run& run = *item.run;
            QRgb* to = line + run.left;
            const uchar* from = run.picture + run.stride * item.done;
            // A whole bar's row is a copy of known size, done in place rather than by a call.
            if (run.count == kPictureWidth)
                std::memcpy(to, from, kPictureWidth * sizeof(QRgb));
            else
                std::memcpy(to, from, size_t(run.count) * sizeof(QRgb));
            if (++item.done == run.rows) {
                item = active.back();
                active.pop_back();
            } else {
                ++i;
            }
        }
    }
}

void TimelineWaveformPage::DrawMarkers(QImage& band, const std::vector<int>& markerX)
{
    if (band.depth() != 32)
        return;
    const QRgb colour = kMarkerColour.rgb();
    uchar* bits = band.bits();
    const qsizetype stride = band.bytesPerLine();
    for (const int x : markerX) {
        if (x < 0 || x >= band.width())
            continue;
        for (int y = 0; y < band.height(); ++y)
            reinterpret_cast<QRgb*>(bits + stride * y)[x] = colour;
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
    std::vector<int> markerX;
    std::vector<std::pair<double, int>> bars;
    bars.reserve(size_t(m_scalePoints.size()) * kBarsPerTick);
    for (auto it = m_scalePoints.constBegin(); it != m_scalePoints.constEnd(); ++it) {
        const qint64 first = it.key() / 1000 * m_barsPerSecond;
        const double x = it.value();
        // Only the bars that reach into the band.
        if (x + kBarPitch * kBarsPerTick < 0 || x > width())
            continue;
        for (int i = 0; i < kBarsPerTick; ++i) {
            const qint64 index = first + i;
            if (index < 0 || index >= count)
                continue;
            const int value = placeholder ? 1 : (*m_peaks)[size_t(index)].load(std::memory_order_relaxed);
            if (value >= 0)
                bars.emplace_back(x + kBarPitch * i, value);
        }
        // The marked seconds among this tick's seconds that have a bar.
        for (auto mark = m_markSeconds.lowerBound(int(std::max<qint64>(first, 0)));
             mark != m_markSeconds.constEnd() && mark.key() < first + kBarsPerTick; ++mark) {
            if (mark.key() < count && (placeholder || (*m_peaks)[size_t(mark.key())].load(std::memory_order_relaxed) >= 0))
                markerX.push_back(MarkerX(x + kBarPitch * (mark.key() - first)));
        }
    }
    DrawBars(band, bars, bandHeight);
    // Over the bars, which never reach the next one's marker.
    DrawMarkers(band, markerX);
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
