/*
 * Stacks a title row over a content widget that can be exchanged, and raises the close button of
 * the base class again after each change, as newly added siblings would otherwise lie over it.
 */
#include "Controls/HXTitleDialogBase.h"

#include "Controls/ContentWidgetSlot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HXTitleDialogBase::HXTitleDialogBase(QWidget* parent) : HXDialogBase(parent, true)
{
    m_title = new QLabel(this);
    m_title->setObjectName("Title1");
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_content = new QWidget(this);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(16, 0, 16, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_title);
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(0, 16, 0, 0);
    m_mainLayout->setSpacing(24);
    m_mainLayout->addLayout(titleRow);
    m_mainLayout->addWidget(m_content);
    setLayout(m_mainLayout);
    RaiseCloseButton();
}

// The base function is not virtual, so a call through a QWidget or QDialog pointer changes the
// window title but not the label.
void HXTitleDialogBase::setWindowTitle(QString title)
{
    m_title->setText(title);
    QDialog::setWindowTitle(title);
}

void HXTitleDialogBase::SetContentWidget(QWidget* widget)
{
    ReplaceContentWidget(m_mainLayout, m_content, widget, this);
    RaiseCloseButton();
}
