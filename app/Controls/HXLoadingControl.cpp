/*
 * Builds a panel around a looping picture in one of two forms: translucent with an optional text,
 * or opaque black with the spinner alone. The constructors do all the work, and afterwards owners
 * reach the parts through the accessors.
 */
#include "Controls/HXLoadingControl.h"

#include "Controls/HXAnimationControl.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const kLoadingMax = ":/Images/Images/Dongle6150/animations/loading_max.webp";
}

HXLoadingControl::HXLoadingControl(QWidget* parent, const QString& statusText,
                                   const QSize& controlSize, const QSize& animationSize)
    : QWidget(parent)
{
    // A QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    m_animation = new HXAnimationControl(this);
    m_animation->SetAnimation(kLoadingMax);
    m_animation->setFixedSize(animationSize);
    m_animation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout;
    // This spacer and its twin at the end share the spare height, which keeps the spinner and text
    // centred vertically.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(m_animation, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Without a text m_status stays null, so users of StatusLabel() must check it.
    if (!statusText.isEmpty()) {
        m_status = new QLabel(this);
        m_status->setObjectName("HXLoadingControlStatus");
        m_status->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        m_status->setAlignment(Qt::AlignCenter);
        m_status->setStyleSheet(" color: white;");
        m_status->setText(statusText);
        layout->addWidget(m_status, 0, Qt::AlignHCenter);
    }
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setLayout(layout);
    setFixedHeight(controlSize.height());
    // The first two colour digits are the alpha: E0 is 224 of 255, about 88 percent opaque. The
    // type selector keeps the background off the spinner and the label.
    setStyleSheet("HXLoadingControl {                         border-radius: 15px;            "
                  "background-color: #E0000000;            };");
}

HXLoadingControl::HXLoadingControl(int width, int height, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_animation = new HXAnimationControl(this);
    m_animation->SetAnimation(kLoadingMax);
    m_animation->setFixedSize(80, 80);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_animation, 0, Qt::AlignCenter);
    setFixedSize(width, height);
    setStyleSheet("HXLoadingControl {                         border-radius: 15px;            "
                  "background-color: #000000;            };");
}
