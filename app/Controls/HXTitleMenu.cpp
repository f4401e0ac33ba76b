/*
 * Keeps a strip free above the menu items by a top margin and lays the header label into it by
 * hand. SetTitle fixes the strip's height, while sizeHint and resizeEvent keep the menu wide
 * enough for the title.
 */
#include "Controls/HXTitleMenu.h"

#include <QLabel>

#include <algorithm>

HXTitleMenu::HXTitleMenu(QWidget* parent) : QMenu(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("TitleLabel");
    m_titleLabel->setContentsMargins(8, 8, 8, 0);
}

void HXTitleMenu::SetTitle(const QString& text)
{
    m_titleLabel->setText(text);
    setTitle(text);
    // The style sheet may change the font, so it has to apply before measuring.
    m_titleLabel->ensurePolished();
    const QSize hint = m_titleLabel->sizeHint();
    setContentsMargins(0, hint.height(), 0, 0);
    m_titleLabel->resize(hint);
    setMinimumWidth(hint.width());
}

QSize HXTitleMenu::sizeHint() const
{
    const QSize own = QMenu::sizeHint();
    return QSize(std::max(m_titleLabel->sizeHint().width(), own.width()), own.height());
}

void HXTitleMenu::resizeEvent(QResizeEvent* event)
{
    setMinimumWidth(std::max(m_titleLabel->sizeHint().width(), QMenu::sizeHint().width()));
    m_titleLabel->resize(width(), m_titleLabel->sizeHint().height());
    QMenu::resizeEvent(event);
}
