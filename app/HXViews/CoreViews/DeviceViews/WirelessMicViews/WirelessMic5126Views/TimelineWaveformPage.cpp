#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TimelineWaveformPage.h"

#include "Controls/TimelineControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QColor kBandColour(34, 34, 34);
const QColor kBarColour(186, 186, 186);
const QColor kMarkerColour(235, 79, 0);
} // namespace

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
            QPainterPath path;
            path.addRoundedRect(BarRect(barX, bandHeight, value), 2.5, 2.5);
            painter.fillPath(path, kBarColour);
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
