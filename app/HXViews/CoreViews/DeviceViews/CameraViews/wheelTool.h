#pragma once
// The camera home's direction wheel of the angle fine-tuning mode: a 140 x 140 disc with four
// 25 x 25 arrow labels. Hovering an arrow lights it and shows its stroke along the wheel's edge;
// each press on an arrow emits s_wheelClick once, however long the button is held. The arrows
// are placed when the wheel is shown and again, 5 px further up and left, when it is moved.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"

#include <QMap>
#include <QWidget>

class QLabel;

class wheelTool : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWheelSize = 140;
    static constexpr int kArrowSize = 25;
    static constexpr int kStrokeLength = 72;
    static constexpr int kStrokeWidth = 12;

    explicit wheelTool(QWidget* parent = nullptr);

    QLabel* arrowLabel(btnType type) const { return m_arrows.value(type); }
    QLabel* strokeLabel(btnType type) const { return m_strokes.value(type); }
    // The direction whose arrow label is that object; btn_all for any other.
    btnType directionOf(const QObject* watched) const;
    bool isHovered() const { return m_hovered != btn_all; }

signals:
    void s_wheelClick(btnType type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void placeArrows(int upX, int upY, int farX, int farY);
    void placeStrokes();
    void setHovered(btnType type, bool on);

    QMap<btnType, QLabel*> m_arrows;
    QMap<btnType, QLabel*> m_strokes;
    btnType m_hovered = btn_all;
};
