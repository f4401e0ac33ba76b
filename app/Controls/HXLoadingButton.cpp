/*
 * Centres a spinner and a label between two expanding spacers and shows or hides each
 * independently. A hidden one takes no room, so the other moves to the middle.
 */
#include "Controls/HXLoadingButton.h"

#include "Controls/HXAnimationControl.h"

#include <QHBoxLayout>
#include <QLabel>

HXLoadingButton::HXLoadingButton(QWidget* parent) : HXButton(parent)
{
    m_animation = new HXAnimationControl(this);
    m_animation->SetAnimation(":/Images/Images/Dongle6150/animations/loading_mini.webp");
    m_animation->setFixedSize(20, 20);
    m_animation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_textLabel = new QLabel(this);
    m_textLabel->setFont(font());
    auto* layout = new QHBoxLayout;
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_animation);
    layout->addWidget(m_textLabel);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->setContentsMargins(14, 0, 14, 0);
    setLayout(layout);
    setMinimumWidth(100);
    // The spinner stays hidden until SetLoadingVisible(true).
    m_animation->hide();
}

void HXLoadingButton::SetText(const QString& text)
{
    m_textLabel->setText(text);
    // An empty but visible label would still cost the layout's spacing and push the spinner off
    // centre.
    m_textLabel->setVisible(!text.isEmpty());
}

void HXLoadingButton::SetLoadingVisible(bool visible)
{
    m_animation->setVisible(visible);
}
