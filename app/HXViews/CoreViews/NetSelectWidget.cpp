/*
 * Builds a title above two radio buttons of equal, fixed size and reports which one is chosen.
 * Both buttons share one exclusive group, so asking the first button alone settles the choice.
 */
#include "HXViews/CoreViews/NetSelectWidget.h"

#include "Controls/FlatRadioButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

NetSelectWidget::NetSelectWidget(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("NetSelectWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    m_titleLabel = new QLabel(QStringLiteral("第一步，请选择Helmix设备管理平台部署方式"), this);
    m_titleLabel->setObjectName(QStringLiteral("NetSetupDetailLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_titleLabel);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_public = new FlatRadioButton(this);
    m_public->setObjectName(QStringLiteral("PublicButton"));
    m_public->SetText(QStringLiteral("Public"));
    m_private = new FlatRadioButton(this);
    m_private->setObjectName(QStringLiteral("PrivateButton"));
    m_private->SetText(QStringLiteral("Private"));
    for (FlatRadioButton* button : {m_public, m_private}) {
        button->setFixedSize(221, 80);
        row->addWidget(button);
    }
    // A button group is exclusive by default, so checking one button unchecks the other. It
    // handles the checked state only; the row layout places the buttons.
    auto* group = new QButtonGroup(this);
    group->addButton(m_public);
    group->addButton(m_private);
    // One button is checked from the start, and in an exclusive group a click on the checked
    // button does not uncheck it, so a choice is present whenever the page is asked.
    m_public->setChecked(true);
    layout->addLayout(row);
}

bool NetSelectWidget::IsPrivateSelected() const
{
    return !m_public->isChecked();
}
