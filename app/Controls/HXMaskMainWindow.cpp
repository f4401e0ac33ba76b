/*
 * Creates the overlay as a child of the main window and stretches it over the full window area on
 * every resize event.
 */
#include "Controls/HXMaskMainWindow.h"

#include "Controls/HXMaskControl.h"

#include <QResizeEvent>

HXMaskMainWindow::HXMaskMainWindow(QWidget* parent) : QMainWindow(parent)
{
    m_maskControl = new HXMaskControl(this);
}

HXMaskControl* HXMaskMainWindow::GetMaskControl()
{
    return m_maskControl;
}

void HXMaskMainWindow::resizeEvent(QResizeEvent* event)
{
    m_maskControl->setGeometry(0, 0, width(), height());
    QMainWindow::resizeEvent(event);
}
