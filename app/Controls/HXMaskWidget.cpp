/*
 * Gives the widget an overlay as its child and matches it to the widget's whole area whenever a
 * resize event arrives.
 */
#include "Controls/HXMaskWidget.h"

#include "Controls/HXMaskControl.h"

#include <QResizeEvent>

HXMaskWidget::HXMaskWidget(QWidget* parent) : HXWidgetBase(parent)
{
    m_maskControl = new HXMaskControl(this);
}

HXMaskControl* HXMaskWidget::GetMaskControl()
{
    return m_maskControl;
}

void HXMaskWidget::resizeEvent(QResizeEvent* event)
{
    m_maskControl->setGeometry(0, 0, width(), height());
    HXWidgetBase::resizeEvent(event);
}
