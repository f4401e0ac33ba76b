/*
 * Reports a mouse release with the row's text through choose and does not mark itself; the check
 * mark changes only when setChooseState brings the chosen text.
 */
#include "Controls/ComboBoxItem.h"

#include "Controls/FontHelper.h"

#include <QHBoxLayout>
#include <QLabel>

ComboBoxItem::ComboBoxItem(const QString& text, QWidget* parent) : QWidget(parent)
{
    m_checkLabel = new QLabel(this);
    const QPixmap check(":/icon/checkLabel.png");
    m_checkLabel->setPixmap(check);
    m_checkLabel->setFixedSize(check.size());
    m_checkLabel->hide();
    m_textLabel = new QLabel(text, this);
    m_textLabel->setStyleSheet("color: white");
    QFont font(FontHelper::Instance().Family(), 15);
    // Replaces the size of 15 points given above, so the text height no longer depends on the
    // screen's DPI.
    font.setPixelSize(14);
    m_textLabel->setFont(font);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(16, 5, 16, 5);
    layout->addWidget(m_textLabel);
    layout->addStretch();
    layout->addWidget(m_checkLabel);
}

QString ComboBoxItem::Text() const
{
    return m_textLabel->text();
}

bool ComboBoxItem::IsChosen() const
{
    // isVisible would be false even for the chosen row while the list is closed.
    return !m_checkLabel->isHidden();
}

void ComboBoxItem::setChooseState(const QString& text)
{
    m_checkLabel->setVisible(text == m_textLabel->text());
}

void ComboBoxItem::mouseReleaseEvent(QMouseEvent*)
{
    emit choose(m_textLabel->text());
}
