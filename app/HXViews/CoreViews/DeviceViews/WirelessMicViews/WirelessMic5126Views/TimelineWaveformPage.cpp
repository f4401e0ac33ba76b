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
constexpr int kMiddleRows = 256;

QImage BarPicture(int phase, int height)
{
    QImage picture(kPictureWidth, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(double(phase) / kPhases, 0, TimelineWaveformPage::kBarWidth, height), 2.5, 2.5);
    painter.fillPath(path, kBarColour);
    return picture;
}

struct BarParts {
    QImage top;
    QImage middle;
    QImage bottom;
};

// GUI thread, as painting.
const BarParts& PartsAt(int phase)
{
    static std::vector<BarParts> parts(kPhases);
    BarParts& found = parts[size_t(phase)];
    if (found.top.isNull()) {
        const QImage whole = BarPicture(phase, 4 * kEndRows);
        found.top = whole.copy(0, 0, kPictureWidth, kEndRows);
        // Tall enough for any band: the rows between the ends are copied from it unscaled.
        found.middle = whole.copy(0, 2 * kEndRows, kPictureWidth, 1).scaled(kPictureWidth, kMiddleRows);
        found.bottom = whole.copy(0, 3 * kEndRows, kPictureWidth, kEndRows);
    }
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

void TimelineWaveformPage::DrawBar(QPainter& painter, double x, int bandHeight, int value)
{
    const QRectF bar = BarRect(x, bandHeight, value);
    int left = int(std::floor(bar.x()));
    int phase = int(std::lround((bar.x() - left) * kPhases));
    if (phase == kPhases) {
        ++left;
        phase = 0;
    }
    const int top = int(bar.y());
    const int height = int(bar.height());
    if (height <= 2 * kEndRows) {
        painter.drawImage(QPoint(left, top), ShortBar(phase, height));
        return;
    }
    const BarParts& parts = PartsAt(phase);
    painter.drawImage(QPoint(left, top), parts.top);
    const int middle = height - 2 * kEndRows;
    for (int done = 0; done < middle; done += kMiddleRows)
        painter.drawImage(QPoint(left, top + kEndRows + done), parts.middle,
                          QRect(0, 0, kPictureWidth, std::min(kMiddleRows, middle - done)));
    painter.drawImage(QPoint(left, top + height - kEndRows), parts.bottom);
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
    QPixmap band(width(), bandHeight);
    band.fill(kBandColour);
    QPainter painter(&band);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarColour);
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
            DrawBar(painter, barX, bandHeight, value);
            if (m_markSeconds.contains(int(index))) {
                painter.setPen(QPen(kMarkerColour, 1));
                const int lineX = MarkerX(barX);
                // Through the middle of its pixel column, so the line stays one sharp pixel wide.
                painter.drawLine(QLineF(lineX + 0.5, 0, lineX + 0.5, bandHeight));
                painter.setPen(Qt::NoPen);
            }
        }
    }
    painter.end();
    QPainter widgetPainter(this);
    widgetPainter.drawPixmap(0, kRulerHeight, band);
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
