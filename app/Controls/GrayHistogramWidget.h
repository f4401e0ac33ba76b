#pragma once
// A small translucent overlay that draws a grey-level histogram as vertical white lines, two
// bins to a line, scaled so that the highest line reaches 1/1.1 of the height.

#include "Controls/HXWidgetBase.h"

#include <mutex>
#include <vector>

class GrayHistogramWidget : public HXWidgetBase {
    Q_OBJECT
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 80;

    explicit GrayHistogramWidget(QWidget* parent = nullptr);

    // Takes a copy of the bin counts and repaints on the widget's own thread. Any thread.
    void SetData(const std::vector<unsigned>& bins);
    // The renderer's histogram; negative counts read as 0.
    void SetData(const std::vector<int>& bins);

    std::vector<unsigned> Data() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable std::mutex m_mutex;
    std::vector<unsigned> m_bins;
};
