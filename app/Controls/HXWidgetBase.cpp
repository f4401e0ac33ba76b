/*
 * Calls the virtual RetranslateUi on a language change, before the base class handles the event.
 */
#include "Controls/HXWidgetBase.h"

#include <QEvent>

HXWidgetBase::HXWidgetBase(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_dispatcher = new Dispatcher(this);
}

QPointer<Dispatcher> HXWidgetBase::GetDispatcher() const
{
    return m_dispatcher;
}

// Empty, so a widget without translated texts need not override it.
void HXWidgetBase::RetranslateUi() {}

void HXWidgetBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
