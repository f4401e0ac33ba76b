#pragma once
// A time ruler that scrolls under a fixed centre: the current position sits at the horizontal
// middle, ticks every 10 seconds to either side, each with its time. The x of every tick is
// announced so that other drawings (waveform markers) can line up with it. The ruler paints the
// whole of its rectangle (on #1C1C1C, the device page's ground); each tick's labels are drawn
// once into a picture shared by every ruler and then copied.

#include <QMap>
#include <QString>
#include <QVector>
#include <QWidget>

class TimelineControl : public QWidget {
    Q_OBJECT
public:
    // Mode 1 draws the ruler line along the bottom edge, any other mode along the top edge.
    explicit TimelineControl(int mode, QWidget* parent = nullptr);

    void SetTotalDuration(qint64 durationMs);
    void SetCurrentPosition(qint64 positionMs);

    // "mm:ss", or "h:mm:ss" from one hour (hours unbounded), each field at least two digits.
    static QString FormatTime(qint64 milliseconds);

    // The ticks as drawn: x position -> label, in ascending x.
    const QMap<float, QString>& Scale() const { return m_scale; }
    int TickCount() const { return m_tickCount; }
    int FirstTickOffset() const { return m_firstTickOffset; }

signals:
    // Time of each tick in milliseconds -> its x position.
    void scalePointChanged(QMap<qint64, float> positions);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Rebuild();

    qint64 m_positionMs = 0;
    qint64 m_durationMs = 0;
    int m_tickIntervalMs = 10000;
    int m_pixelsPerTick = 80;
    int m_firstTickOffset = 0;
    int m_tickCount = 10;
    int m_mode = 0;
    QMap<float, QString> m_scale;
    // The same ticks, in ascending x: their times and x positions.
    QVector<qint64> m_tickTimes;
    QVector<int> m_tickX;
};
