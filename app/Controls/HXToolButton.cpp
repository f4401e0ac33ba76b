/*
 * Puts a checkable button over a caption and lets both act as one control. The inner button's
 * signals are passed on as the widget's own, and a press that lands outside it is turned into a
 * check and the same pressed signal.
 */
#include "Controls/HXToolButton.h"

#include "Controls/HXButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

HXToolButton::HXToolButton(QWidget* parent) : HXToolButton(Qt::AlignCenter, parent) {}

HXToolButton::HXToolButton(Qt::Alignment alignment, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new HXButton(this);
    m_button->setAutoExclusive(true);
    m_button->setCheckable(true);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_button, 0, alignment);
    layout->addSpacing(2);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_caption);
    connect(m_button, &HXButton::pressed, this, &HXToolButton::pressed);
    connect(m_button, &HXButton::toggled, this, &HXToolButton::toggled);
}

void HXToolButton::SetChecked(bool checked)
{
    m_button->setChecked(checked);
}

bool HXToolButton::IsChecked() const
{
    return m_button->isChecked();
}

void HXToolButton::SetText(const QString& text)
{
    m_caption->setText(text);
}

QString HXToolButton::Text() const
{
    return m_caption->text();
}

void HXToolButton::mousePressEvent(QMouseEvent* event)
{
    // A press beside the inner button (the caption) chooses it too.
    m_button->setChecked(true);
    // By now the button is checked, so toggled, if the state changed, came before pressed. A press
    // on the inner button itself sends pressed first and toggles on release.
    emit pressed();
    QWidget::mousePressEvent(event);
}
