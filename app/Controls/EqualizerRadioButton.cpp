/*
 * A radio button that shows its caption in a child label, which can wrap, and accepts clicks on
 * its full rectangle.
 */
#include "Controls/EqualizerRadioButton.h"

#include <QHBoxLayout>
#include <QLabel>

EqualizerRadioButton::EqualizerRadioButton(QWidget* parent) : QRadioButton(parent)
{
    // A plain-text label ignores mouse presses, so they pass on to the button beneath.
    m_caption = new QLabel(this);
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 35, 10);
    layout->addWidget(m_caption);
    setCursor(Qt::PointingHandCursor);
}

void EqualizerRadioButton::SetText(const QString& text)
{
    m_caption->setText(text);
}

QString EqualizerRadioButton::Text() const
{
    return m_caption->text();
}

bool EqualizerRadioButton::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}
