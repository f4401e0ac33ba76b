/*
 * Moves a window to the global pointer position minus an offset stored by Press, which has to come
 * before Move; Release ends the drag.
 */
#include "Controls/DialogDragState.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void DialogDragState::Press(const QWidget* window, const QMouseEvent* event)
{
    m_dragging = true;
    m_grabOffset = event->globalPos() - window->pos();
}

void DialogDragState::Move(QWidget* window, const QMouseEvent* event)
{
    if (!m_dragging || event->buttons() == Qt::NoButton)
        return;
    const QPoint candidate = event->globalPos() - m_grabOffset;
    if (candidate.manhattanLength() > QApplication::startDragDistance()) {
        window->move(candidate);
        // Measured again from where the window now is, so the next move continues from there.
        m_grabOffset = event->globalPos() - window->pos();
    }
}

void DialogDragState::Release()
{
    m_dragging = false;
}
