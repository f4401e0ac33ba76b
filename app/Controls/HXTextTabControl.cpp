/*
 * Puts a row of text buttons together with a page stack and reports index changes through
 * IndexChanged. TabRowSupport builds the row holder, layout, background and stack and is handed
 * each new button with its page. The buttons are also kept in the order they were added, so a
 * tab's index is its position in that list.
 */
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
    m_parts = TabRowSupport::Build(this);
    m_parts.rowHolder->setFixedHeight(kRowHeightPx);
}

void HXTextTabControl::AddTab(const QString& text, QWidget* page)
{
    auto* button = new HXTextNotifyButton(this);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    button->setContentsMargins(0, 0, 0, 0);
    button->SetText(text);
    button->setObjectName("TabButton");
    // Must be read before the append, after which the list is no longer empty.
    const bool first = m_buttons.isEmpty();
    m_buttons.append(button);
    // The callback turns an index reported by TabRowSupport into this control's own signal.
    TabRowSupport::AddTab(this, m_parts.row, m_parts.stack, button, page, first,
                          [this](int index) { emit IndexChanged(index); });
}

int HXTextTabControl::CurrentIndex() const
{
    return m_parts.stack->currentIndex();
}

void HXTextTabControl::SetTabAlignment(Qt::Alignment alignment)
{
    m_parts.row->setAlignment(alignment);
}

void HXTextTabControl::SetTabContentsMargins(int left, int top, int right, int bottom)
{
    m_parts.row->setContentsMargins(left, top, right, bottom);
}

void HXTextTabControl::SetTabSpacing(int spacing)
{
    m_parts.row->setSpacing(spacing);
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
    // The background is placed by hand, so it has to be fitted to the row again after a resize.
    TabRowSupport::PlaceRowBackground(m_parts.rowBackground, m_parts.rowHolder, m_parts.row);
}
