/*
 * Puts the caption into a child label, because a radio button's own text does not wrap; SetText
 * and Text work on that label and leave the button's own text untouched.
 */
#include "Controls/FlatRadioButton.h"

#include <QHBoxLayout>
#include <QLabel>

FlatRadioButton::FlatRadioButton(QWidget* parent) : QRadioButton(parent)
{
    m_textLabel = new QLabel(this);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    // The right margin leaves room for the indicator.
    layout->setContentsMargins(16, 10, 48, 10);
    layout->addWidget(m_textLabel);
    setCursor(Qt::PointingHandCursor);
}

void FlatRadioButton::SetText(const QString& text)
{
    m_textLabel->setText(text);
}

QString FlatRadioButton::Text() const
{
    return m_textLabel->text();
}
