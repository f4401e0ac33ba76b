#pragma once
// A settings page of icon-only tab buttons over a page stack: a device page derives from it,
// adds one tab per settings page and gives the tabs their tool tips on every language change.

#include "Controls/HXWidgetBase.h"

#include <QList>
#include <QString>

class HXButton;
class HXButtonTabControl;

class TabSettingView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit TabSettingView(QWidget* parent = nullptr);

    // A checkable 56 x 40 "ControlToolButton" showing the icon, over its page; the first tab
    // added is current.
    void AddTabItem(const QString& icon, QWidget* page);
    // The tool tip of an added tab; the buttons show no text.
    void SetTabText(int index, const QString& text);

    HXButtonTabControl* TabControl() const { return m_tabs; }
    const QList<HXButton*>& TabButtons() const { return m_buttons; }
    int CurrentIndex() const;

signals:
    void CurrentItemChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HXButtonTabControl* m_tabs = nullptr;
    QList<HXButton*> m_buttons;
};
