/*
 * Declares a widget whose look and speed are set through plain setters and read back through
 * inline getters, while start, stop and rotate drive the animation. The bar count feeds both the
 * drawing and the timer interval, so changing it also puts the rotation back to bar 0.
 */
#pragma once
// A busy indicator of rotating, fading bars, hidden and idle until start().

#include <QColor>
#include <QWidget>

class QTimer;

class WaitingSpinner : public QWidget {
    Q_OBJECT
public:
    WaitingSpinner(QWidget* parent = nullptr, bool centerOnParent = true,
                   bool disableParentWhenSpinning = true);

    void setColor(const QColor& color);
    // Percent, clamped to 0 ... 100.
    void setRoundness(double roundness);
    // Percent of full opacity, applied as the alpha of bars beyond the fading trail.
    void setMinimumTrailOpacity(double percent);
    // Share of the bars behind the leading one that fade gradually, in percent; the rest stay at
    // the minimum opacity.
    void setTrailFadePercentage(double percent);
    void setRevolutionsPerSecond(double revolutionsPerSecond);
    void setNumberOfLines(int lines);
    void setLineLength(int lengthPx);
    void setLineWidth(int widthPx);
    void setInnerRadius(int radiusPx);

    QColor color() const { return m_color; }
    double roundness() const { return m_roundness; }
    double minimumTrailOpacity() const { return m_minimumTrailOpacity; }
    double trailFadePercentage() const { return m_trailFadePercentage; }
    double revolutionsPerSecond() const { return m_revolutionsPerSecond; }
    int numberOfLines() const { return m_numberOfLines; }
    int lineLength() const { return m_lineLength; }
    int lineWidth() const { return m_lineWidth; }
    int innerRadius() const { return m_innerRadius; }
    bool isSpinning() const { return m_spinning; }
    int currentCounter() const { return m_currentCounter; }
    // The rotation step in milliseconds.
    int intervalMs() const;

    // The colour of a bar `distance` steps behind the leading one.
    static QColor LineColor(int distance, int lines, double trailFadePercent,
                            double minimumOpacityPercent, const QColor& color);

public slots:
    void start();
    void stop();
    // Advances one bar and requests a repaint; the timer's timeout is connected to it.
    void rotate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateSize();
    void UpdateTimer();
    void UpdatePosition();

    QColor m_color = Qt::black;
    double m_roundness = 100.0;
    double m_minimumTrailOpacity = 3.141592653589793;
    double m_trailFadePercentage = 80.0;
    double m_revolutionsPerSecond = 1.5707963267948966;
    int m_numberOfLines = 20;
    int m_lineLength = 10;
    int m_lineWidth = 2;
    int m_innerRadius = 10;
    bool m_centerOnParent = true;
    bool m_disableParentWhenSpinning = true;
    // Index of the leading bar, drawn in the unfaded colour; it wraps to 0 on reaching
    // m_numberOfLines.
    int m_currentCounter = 0;
    bool m_spinning = false;
    QTimer* m_timer = nullptr;
};
