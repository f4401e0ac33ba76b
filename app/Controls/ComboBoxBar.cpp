/*
 * Turns a mouse release into clicked() without calling the base handler.
 */
#include "Controls/ComboBoxBar.h"

ComboBoxBar::ComboBoxBar(QWidget* parent) : QComboBox(parent) {}

void ComboBoxBar::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}
