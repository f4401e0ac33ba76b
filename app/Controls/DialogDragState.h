#pragma once
// Dragging a frameless dialog by any free spot: the grab offset taken at the press, the window
// moved while a button is held.

#include <QPoint>

class QMouseEvent;
class QWidget;

class DialogDragState {
public:
    // Starts a drag (any button): grab offset = global pointer position - window position.
    void Press(const QWidget* window, const QMouseEvent* event);
    // While dragging with a button held: the candidate position is the pointer minus the grab
    // offset; it is taken only when its own Manhattan length exceeds the start-drag distance.
    void Move(QWidget* window, const QMouseEvent* event);
    void Release();

    bool IsDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_grabOffset;
};
