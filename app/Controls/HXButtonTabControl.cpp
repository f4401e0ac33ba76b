#include "Controls/HXButtonTabControl.h"

#include "Controls/RollStackWidget.h"
#include "Controls/TabRowSupport.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

HXButtonTabControl::HXButtonTabControl(QWidget* parent) : HXWidgetBase(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_rowHolder = new QWidget(this);
    m_rowHolder->setObjectName("TabButtonPlacerHolder");
    m_rowHolder->setAttribute(Qt::WA_StyledBackground);
    m_row = new QHBoxLayout(m_rowHolder);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setAlignment(Qt::AlignLeft);
    m_row->setSpacing(4);
    m_stack = new RollStackWidget(this);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_rowBackground = new QWidget(m_rowHolder);
    m_rowBackground->setObjectName("TabButtonBackground");
    m_rowBackground->setAttribute(Qt::WA_StyledBackground);
    m_rowBackground->lower();
    m_layout->addWidget(m_rowHolder);
    m_layout->addWidget(m_stack);
}

void HXButtonTabControl::AddTab(QAbstractButton* button, QWidget* page)
{
    if (!button)
        return;
    const bool first = m_buttons.isEmpty();
    m_buttons.append(button);
    TabRowSupport::AddTab(this, m_row, m_stack, button, page, first,
                          [this](int index) { emit CurrentItemChanged(index); });
}

void HXButtonTabControl::SetButtonContentsMargins(int left, int top, int right, int bottom)
{
    m_row->setContentsMargins(left, top, right, bottom);
}

void HXButtonTabControl::SetSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

int HXButtonTabControl::CurrentIndex() const
{
    return m_stack->currentIndex();
}

void HXButtonTabControl::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    TabRowSupport::PlaceRowBackground(m_rowBackground, m_rowHolder, m_row);
}
