/*
 * Adds a hover bubble and a blocking menu to a push button. Hovering goes through enterEvent to
 * ToolTip, which makes the bubble if needed and runs the fill that was waiting for it; leaving or
 * pressing hides it. Pressing a button that has a menu goes to RunMenu, which returns only after
 * the menu has closed.
 */
#include "Controls/HXButton.h"

#include "Controls/HXToolTip.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

HXButton::HXButton(QWidget* parent) : QPushButton(parent)
{
    Init();
}

HXButton::HXButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    Init();
}

void HXButton::Init()
{
    setCursor(Qt::PointingHandCursor);
}

HXToolTip* HXButton::ToolTip() const
{
    // Made on first use: a tip is a window of its own, and lists hold many buttons.
    if (!m_toolTip) {
        m_toolTip = new HXToolTip(const_cast<HXButton*>(this));
        // The exchange empties the stored fill, so it runs once and its captured text or picture
        // is released.
        if (const Fill fill = std::exchange(m_pendingFill, Fill()))
            fill(m_toolTip);
    }
    return m_toolTip;
}

void HXButton::SetMenuPos(const QPoint& offset)
{
    m_menuPos = offset;
}

void HXButton::SetText(const QString& text)
{
    QAbstractButton::setText(text);
}

void HXButton::RetranslateUi() {}

void HXButton::SetToolTip(const QString& text, int maximumWidth, bool wordWrap)
{
    m_toolTipText = text;
    FillToolTip([text, maximumWidth, wordWrap](HXToolTip* tip) { tip->SetText(text, maximumWidth, wordWrap); });
}

void HXButton::SetToolTipPixmap(const QPixmap& pixmap, int width, int height)
{
    // ToolTipText keeps the last text, since a picture does not touch it.
    FillToolTip([pixmap, width, height](HXToolTip* tip) { tip->SetPixmap(pixmap, width, height); });
}

void HXButton::FillToolTip(Fill fill)
{
    // Before the bubble exists a new fill replaces the waiting one, so the last call wins.
    if (m_toolTip)
        fill(m_toolTip);
    else
        m_pendingFill = std::move(fill);
}

void HXButton::SetToolTipDirection(int side)
{
    m_toolTipSide = side;
}

void HXButton::SetToolTipEnabled(bool enabled)
{
    m_toolTipEnabled = enabled;
    if (!enabled && m_toolTip)
        m_toolTip->hide();
}

void HXButton::showMenu()
{
    RunMenu();
}

void HXButton::RunMenu()
{
    QMenu* buttonMenu = menu();
    if (!buttonMenu)
        return;
    setDown(true);
    QPointer<HXButton> self(this);
    buttonMenu->exec(mapToGlobal(m_menuPos));
    // An action may have deleted the button.
    if (self)
        setDown(false);
}

void HXButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QAbstractButton::changeEvent(event);
}

void HXButton::enterEvent(QEvent* event)
{
    if (m_toolTipEnabled) {
        ToolTip()->ShowAt(this, m_toolTipSide);
        emit toolTipShow();
    }
    QWidget::enterEvent(event);
}

void HXButton::leaveEvent(QEvent* event)
{
    if (m_toolTip)
        m_toolTip->hide();
    QWidget::leaveEvent(event);
}

void HXButton::mousePressEvent(QMouseEvent* event)
{
    if (m_toolTip)
        m_toolTip->hide();
    // With a menu the base handler is skipped, and RunMenu alone sets the down state and opens the
    // menu.
    if (!menu()) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    RunMenu();
}
