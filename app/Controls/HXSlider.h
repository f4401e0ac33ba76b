#pragma once
// A horizontal slider that jumps to the clicked position; the handle offsets stretch the ends so
// that a click on the groove's edge reaches the minimum or the maximum. Wheel and keys change
// nothing.

#include <QSlider>

class HXSlider : public QSlider {
    Q_OBJECT
public:
    explicit HXSlider(QWidget* parent = nullptr);

    void SetHandleOffsets(int rightOffset, int leftOffset);
    int RightOffset() const { return m_rightOffset; }
    int LeftOffset() const { return m_leftOffset; }
    // The value a click at x (in the slider's coordinates) gives, before clamping.
    int ValueAt(double x) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_rightOffset = 18;
    int m_leftOffset = 18;
};
