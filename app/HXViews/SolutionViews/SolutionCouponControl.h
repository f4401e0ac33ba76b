#pragma once
// The coupon badge over a device card's picture: a stretched coupon background with the
// discount and the word "OFF". GUI thread.

#include <QImage>
#include <QWidget>

class QGridLayout;
class QLabel;

class SolutionCouponControl : public QWidget {
public:
    explicit SolutionCouponControl(QWidget* parent = nullptr);

    // Replaces the shown discount (shown as plain text).
    void SetText(const QString& number);

    QLabel* Background() const { return m_background; }
    QWidget* Content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_backgroundImage;
    QLabel* m_background = nullptr;
    QGridLayout* m_layout = nullptr;
    QWidget* m_content = nullptr;
};
