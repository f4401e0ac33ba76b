#pragma once
// The waveform of a transmitter recording between two time rulers: one rounded bar per second,
// scaled by the second's peak-to-peak amplitude (0 ... 10000), a line at each second that holds
// a marker, and the playback position kept under a fixed playhead in the middle. Dragging the
// band seeks. It paints what it is given: the peaks belong to the playback bar, which computes
// them on other threads into a vector sized before it is handed over. GUI thread.

#include <QMap>
#include <QWidget>

#include <atomic>
#include <utility>
#include <vector>

class QImage;
class TimelineControl;

class TimelineWaveformPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRulerHeight = 32;
    static constexpr int kBarsPerTick = 10;
    static constexpr int kBarPitch = 8;
    static constexpr int kBarWidth = 5;
    static constexpr int kMinimumBarHeight = 5;
    static constexpr int kDragStepMs = 500;

    explicit TimelineWaveformPage(QWidget* parent = nullptr);

    void SetTotalDuration(qint64 durationMs);
    void SetCurrentPosition(qint64 positionMs);
    // peaks: one entry per second, -1 while not computed; it must not be resized while shown.
    // readIndex: the second the computation has reached. Null peaks clear the waveform.
    void SetPeaks(const std::vector<std::atomic<int>>* peaks, const std::atomic<int>* readIndex);
    // Markers as byte offsets; divisor turns one into its second.
    void SetMarks(const std::vector<int>& marks, int divisor);

    // The bar of one second in a band of the given height: its rectangle relative to the band,
    // for a bar that starts at x.
    static QRectF BarRect(double x, int bandHeight, int value);
    // Fills a band of 32-bit pixels with the band's colour and draws that bar into it: its rows
    // copied from pictures of its rounded ends and of one row between them, made on that colour
    // once for each 1/64 of a pixel that x may start at, so that a bar costs a few row copies
    // and not a path fill.
    static void DrawBar(QImage& band, double x, int bandHeight, int value);
    // The same for bars given as (x, value), at least a bar's picture (kBarWidth + 2) apart.
    // The band is written row by row, each row a copy of the one above with only the bars
    // that change there written: a bar costs its ends' rows, whatever its height.
    static void DrawBars(QImage& band, const std::vector<std::pair<double, int>>& bars, int bandHeight);
    // The marker lines, one pixel column each, through the whole band.
    static void DrawMarkers(QImage& band, const std::vector<int>& markerX);
    // Where the marker line of a bar starting at x is drawn.
    static int MarkerX(double x) { return int(x + 3); }

    const QMap<qint64, float>& ScalePoints() const { return m_scalePoints; }
    const QMap<int, qint64>& MarkSeconds() const { return m_markSeconds; }
    bool IsDragging() const { return m_dragging; }
    TimelineControl* TopRuler() const { return m_topRuler; }
    TimelineControl* BottomRuler() const { return m_bottomRuler; }
    QWidget* PlayheadLine() const { return m_playheadLine; }

signals:
    void dragPositionChanged(int stepMs);
    void dragStart();
    void dragStop();

public slots:
    void onScalePointChanged(QMap<qint64, float> points);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TimelineControl* m_topRuler = nullptr;
    TimelineControl* m_bottomRuler = nullptr;
    QWidget* m_playheadLine = nullptr;
    QWidget* m_playheadTopCap = nullptr;
    QWidget* m_playheadBottomCap = nullptr;
    QMap<qint64, float> m_scalePoints;
    const std::vector<std::atomic<int>>* m_peaks = nullptr;
    const std::atomic<int>* m_readIndex = nullptr;
    QMap<int, qint64> m_markSeconds;
    int m_barsPerSecond = 1;
    bool m_dragging = false;
    int m_lastX = 0;
};
