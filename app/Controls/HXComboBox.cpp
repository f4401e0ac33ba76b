#include "Controls/HXComboBox.h"

#include <QAbstractItemView>
#include <QWheelEvent>

HXComboBox::HXComboBox(QWidget* parent) : QComboBox(parent)
{
    StylePopup(this);
}

void HXComboBox::StylePopup(QComboBox* comboBox)
{
    QAbstractItemView* view = comboBox->view();
    if (!view)
        return;
    QWidget* popup = view->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
}

void HXComboBox::wheelEvent(QWheelEvent* event)
{
    // Accepted and dropped: no value changes and the page behind does not scroll either.
    event->accept();
}
