#pragma once
// Tabs made of buttons that the owner creates, over a sliding page stack: the n-th button shows
// the n-th page.

#include "Controls/HXWidgetBase.h"

#include "Controls/TabRowSupport.h"

#include <QList>

class QAbstractButton;

class HXButtonTabControl : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXButtonTabControl(QWidget* parent = nullptr);

    // Adds the button at the end of the row and the page (a blank page without one) to the
    // stack; the first button starts checked.
    void AddTab(QAbstractButton* button, QWidget* page = nullptr);
    void SetButtonContentsMargins(int left, int top, int right, int bottom);
    // Space between the row and the pages.
    void SetSpacing(int spacing);

    int CurrentIndex() const;
    QList<QAbstractButton*> Buttons() const { return m_buttons; }
    RollStackWidget* Stack() const { return m_parts.stack; }
    QWidget* RowHolder() const { return m_parts.rowHolder; }
    QWidget* RowBackground() const { return m_parts.rowBackground; }

signals:
    // A tab button was checked (also when its page was already shown).
    void CurrentItemChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QAbstractButton*> m_buttons;
    TabRowSupport::Parts m_parts;
};
