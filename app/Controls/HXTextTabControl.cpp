#include "Controls/HXTextTabControl.h"

#include "Controls/HXTextNotifyButton.h"
#include "Controls/RollStackWidget.h"
#include "Controls/TabRowSupport.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeightPx = 33;
}

HXTextTabControl::HXTextTabControl(QWidget* parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_rowHolder = new QWidget(this);
    m_rowHolder->setObjectName("TabButtonPlacerHolder");
    m_rowHolder->setAttribute(Qt::WA_StyledBackground);
    m_rowHolder->setFixedHeight(kRowHeightPx);
    m_row = new QHBoxLayout(m_rowHolder);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setAlignment(Qt::AlignLeft);
    m_stack = new RollStackWidget(this);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_rowBackground = new QWidget(m_rowHolder);
    m_rowBackground->setObjectName("TabButtonBackground");
    m_rowBackground->setAttribute(Qt::WA_StyledBackground);
    m_rowBackground->lower();
    m_layout->addWidget(m_rowHolder);
    m_layout->addWidget(m_stack);
}

void HXTextTabControl::AddTab(const QString& text, QWidget* page)
{
    auto* button = new HXTextNotifyButton(this);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    button->setContentsMargins(0, 0, 0, 0);
    button->SetText(text);
    button->setObjectName("TabButton");
    const bool first = m_buttons.isEmpty();
    m_buttons.append(button);
    TabRowSupport::AddTab(this, m_row, m_stack, button, page, first,
                          [this](int index) { emit IndexChanged(index); });
}

int HXTextTabControl::CurrentIndex() const
{
    return m_stack->currentIndex();
}

void HXTextTabControl::SetTabAlignment(Qt::Alignment alignment)
{
    m_row->setAlignment(alignment);
}

void HXTextTabControl::SetTabContentsMargins(int left, int top, int right, int bottom)
{
    m_row->setContentsMargins(left, top, right, bottom);
}

void HXTextTabControl::SetTabSpacing(int spacing)
{
    m_row->setSpacing(spacing);
}

void HXTextTabControl::SetTabText(int index, const QString& text)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->SetText(text);
}

void HXTextTabControl::SetTabNotifyDot(int index, bool shown)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->SetShowNotifyDot(shown);
}

void HXTextTabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    TabRowSupport::PlaceRowBackground(m_rowBackground, m_rowHolder, m_row);
}
