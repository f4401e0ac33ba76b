/*
 * Shows a list widget as the combo box's pop-up, and passes a chosen text on to rows and bar
 * before closing it.
 */
#include "Controls/ComboBoxView.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>

ComboBoxView::ComboBoxView(QWidget* parent) : QComboBox(parent)
{
    m_list = new QListWidget(this);
    // The model has to be set before the view, since a QListWidget accepts no model but its own.
    setModel(m_list->model());
    setView(m_list);
}

void ComboBoxView::showPopup()
{
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QComboBox::showPopup();
    // Moves the pop-up up by the box's height: from y 140 to 100 for a box 40 high.
    if (auto* frame = findChild<QFrame*>())
        frame->move(frame->x(), frame->y() - height());
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animated);
}

void ComboBoxView::onChooseChanged(const QString& text)
{
    emit setChooseState(text);
    emit setCurrentItemText(text);
    hidePopup();
}
