/*
 * Joins a row of buttons to a page stack. TabRowSupport builds the parts and wires each tab; this
 * class keeps the button list and passes the reported index on as CurrentItemChanged.
 */
#include "Controls/HXButtonTabControl.h"

#include "Controls/RollStackWidget.h"
#include "Controls/TabRowSupport.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

HXButtonTabControl::HXButtonTabControl(QWidget* parent) : HXWidgetBase(parent)
{
    m_parts = TabRowSupport::Build(this);
    m_parts.row->setSpacing(4);
}

void HXButtonTabControl::AddTab(QAbstractButton* button, QWidget* page)
{
    // Without a button the page is not added either, so buttons and pages stay in step.
    if (!button)
        return;
    // Read before the append, because afterwards the list is never empty.
    const bool first = m_buttons.isEmpty();
    m_buttons.append(button);
    TabRowSupport::AddTab(this, m_parts.row, m_parts.stack, button, page, first,
                          [this](int index) { emit CurrentItemChanged(index); });
}

void HXButtonTabControl::SetButtonContentsMargins(int left, int top, int right, int bottom)
{
    m_parts.row->setContentsMargins(left, top, right, bottom);
}

void HXButtonTabControl::SetSpacing(int spacing)
{
    m_parts.layout->setSpacing(spacing);
}

int HXButtonTabControl::CurrentIndex() const
{
    return m_parts.stack->currentIndex();
}

void HXButtonTabControl::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    TabRowSupport::PlaceRowBackground(m_parts.rowBackground, m_parts.rowHolder, m_parts.row);
}
