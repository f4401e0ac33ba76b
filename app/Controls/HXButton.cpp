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
        PendingTip pending = std::move(m_pendingTip);
        m_pendingTip = PendingTip();
        if (pending.text)
            m_toolTip->SetText(m_toolTipText, pending.maximumWidth, pending.wordWrap);
        else if (pending.picture)
            m_toolTip->SetPixmap(pending.pixmap, pending.pixmapSize.width(), pending.pixmapSize.height());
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
    if (m_toolTip) {
        m_toolTip->SetText(text, maximumWidth, wordWrap);
        return;
    }
    m_pendingTip = PendingTip();
    m_pendingTip.text = true;
    m_pendingTip.maximumWidth = maximumWidth;
    m_pendingTip.wordWrap = wordWrap;
}

void HXButton::SetToolTipPixmap(const QPixmap& pixmap, int width, int height)
{
    if (m_toolTip) {
        m_toolTip->SetPixmap(pixmap, width, height);
        return;
    }
    m_pendingTip = PendingTip();
    m_pendingTip.picture = true;
    m_pendingTip.pixmap = pixmap;
    m_pendingTip.pixmapSize = QSize(width, height);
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
    if (!menu()) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    RunMenu();
}
