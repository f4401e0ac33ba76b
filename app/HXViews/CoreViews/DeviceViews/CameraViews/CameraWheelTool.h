#pragma once
// The camera pages' pan and tilt wheel: a 76 x 76 disc with four arrows. Pressing an arrow emits
// s_wheelClick with its direction at once and again every 300 ms while the button is held on
// it; leaving the arrow or releasing the button stops the repetition. The second press of a
// double click is not a click. The wheel knows nothing of cameras: its host turns each click into
// a pan or tilt step. It paints itself (WheelDrawing, shared with wheelTool).

#include <QMetaType>
#include <QWidget>

class QTimer;

// The wheel's directions; btn_all stands for no direction and is never emitted.
enum btnType : int { btn_up = 0, btn_left = 1, btn_down = 2, btn_rignt = 3, btn_all = 4 };
Q_DECLARE_METATYPE(btnType)

class CameraWheelTool : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWheelSize = 76;
    static constexpr int kRepeatMs = 300;

    explicit CameraWheelTool(QWidget* parent = nullptr);

    // The direction of the arrow under a point of the wheel; btn_all outside the arrows.
    static btnType DirectionAt(const QPoint& point);
    btnType HoveredDirection() const { return m_hovered; }

signals:
    void s_wheelClick(btnType type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void StopRepeat();

    QTimer* m_repeatTimer = nullptr;
    btnType m_pressed = btn_all;
    btnType m_hovered = btn_all;
};
