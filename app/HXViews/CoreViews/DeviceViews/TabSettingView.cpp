/*
 * Pairs icon-only buttons with pages in one tab control that fills the widget. AddTabItem hands
 * both to the control and appends the button to m_buttons, so that SetTabText finds it by the
 * order of adding. The control's change signal is passed on as the view's own.
 */
#include "HXViews/CoreViews/DeviceViews/TabSettingView.h"

#include "Controls/HXButton.h"
#include "Controls/HXButtonTabControl.h"

#include <QIcon>
#include <QResizeEvent>

TabSettingView::TabSettingView(QWidget* parent) : HXWidgetBase(parent)
{
    m_tabs = new HXButtonTabControl(this);
    m_tabs->SetButtonContentsMargins(16, 0, 16, 0);
    m_tabs->SetSpacing(4);
    connect(m_tabs, &HXButtonTabControl::CurrentItemChanged, this, &TabSettingView::CurrentItemChanged);
}

void TabSettingView::AddTabItem(const QString& icon, QWidget* page)
{
    auto* button = new HXButton(this);
    button->setCheckable(true);
    button->setFixedSize(56, 40);
    button->setObjectName(QStringLiteral("ControlToolButton"));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(20, 20));
    m_tabs->AddTab(button, page);
    m_buttons.append(button);
}

void TabSettingView::SetTabText(int index, const QString& text)
{
    // An index with no button is ignored, so an early call does nothing.
    if (index < 0 || index >= m_buttons.size())
        return;
    m_buttons.at(index)->SetToolTip(text, -1, false);
}

int TabSettingView::CurrentIndex() const
{
    return m_tabs->CurrentIndex();
}

void TabSettingView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    m_tabs->setGeometry(rect());
}
