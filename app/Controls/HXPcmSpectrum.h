#pragma once
// A scrolling bar meter of audio levels (0.0 to 1.0): the newest bar at the right end, both
// ends fading.

#include <QList>
#include <QWidget>

class HXPcmSpectrum : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarGapPx = 3;
    static constexpr int kBarWidthPx = 3;
    static constexpr int kMinBarHeightPx = 4;
    static constexpr int kMaxBarHeightPx = 28;

    explicit HXPcmSpectrum(QWidget* parent = nullptr);

    // Appends |level| (at most 1.0), keeping as many levels as bars fit in the width, plus one.
    void AddLevel(float level);
    // Back to 100 silent levels.
    void Clear();
    QList<float> Levels() const { return m_levels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF BarRect(int index, int count, float level) const;

    QList<float> m_levels;
};
