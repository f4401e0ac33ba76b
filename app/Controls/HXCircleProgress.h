#pragma once
// A small white circle outline with a white pie for a percentage, starting at 12 o'clock and
// turning counter-clockwise.

#include <QWidget>

class HXCircleProgress : public QWidget {
    Q_OBJECT
public:
    explicit HXCircleProgress(QWidget* parent = nullptr);

    int Percentage() const { return m_percentage; }
    // 0 ... 100; repaints.
    void SetPercentage(int percentage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_percentage = 0;
};
