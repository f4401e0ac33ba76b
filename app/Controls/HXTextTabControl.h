#pragma once
// Text tabs with an optional notification dot over a sliding page stack (the message centre).

#include "Controls/TabRowSupport.h"

#include <QList>
#include <QWidget>

class HXTextNotifyButton;

class HXTextTabControl : public QWidget {
    Q_OBJECT
public:
    explicit HXTextTabControl(QWidget* parent = nullptr);

    // A "TabButton" with the text, and the page (a blank page without one); the first tab
    // starts checked.
    void AddTab(const QString& text, QWidget* page = nullptr);
    int CurrentIndex() const;
    void SetTabAlignment(Qt::Alignment alignment);
    void SetTabContentsMargins(int left, int top, int right, int bottom);
    // Space between the tab buttons.
    void SetTabSpacing(int spacing);
    // Out-of-range indices are ignored.
    void SetTabText(int index, const QString& text);
    void SetTabNotifyDot(int index, bool shown);

    QList<HXTextNotifyButton*> Buttons() const { return m_buttons; }
    RollStackWidget* Stack() const { return m_parts.stack; }
    QWidget* RowHolder() const { return m_parts.rowHolder; }
    QWidget* RowBackground() const { return m_parts.rowBackground; }
    QHBoxLayout* TabRow() const { return m_parts.row; }

signals:
    void IndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<HXTextNotifyButton*> m_buttons;
    TabRowSupport::Parts m_parts;
};
