/*
 * Lays out a title, its close button and an exchangeable content widget in a plain widget. The
 * close button announces itself by a signal and then hides the widget without destroying it.
 */
#include "Controls/HXTitleWidget.h"

#include "Controls/ContentWidgetSlot.h"
#include "Controls/HXButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

HXTitleWidget::HXTitleWidget(QWidget* parent) : HXWidgetBase(parent)
{
    m_title = new QLabel(this);
    m_title->setObjectName("Title1");
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_closeButton = new HXButton(this);
    m_closeButton->setObjectName("CloseButton");
    m_closeButton->setFixedSize(40, 40);
    m_content = new QWidget(this);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* titleRow = new QHBoxLayout;
    // The left margin of 56 equals the 40 px button plus the right margin of 16, so the title is
    // centred on the whole widget and not just on the room left of the button.
    titleRow->setContentsMargins(56, 0, 16, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_title);
    titleRow->addWidget(m_closeButton);
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(0, 16, 0, 0);
    m_mainLayout->setSpacing(16);
    m_mainLayout->addLayout(titleRow);
    m_mainLayout->addWidget(m_content);
    setLayout(m_mainLayout);
    connect(m_closeButton, &QAbstractButton::released, this, [this] {
        // Receivers run while the widget is still visible. They must not delete it on the spot,
        // because hide() follows; deleteLater is fine.
        emit onCloseButtonPressed();
        hide();
    });
}

void HXTitleWidget::setWindowTitle(QString title)
{
    m_title->setText(title);
    QWidget::setWindowTitle(title);
}

void HXTitleWidget::SetTitleLabelObjectName(QString name)
{
    m_title->setObjectName(name);
    // The style sheet selects on the name: apply the new rules.
    m_title->style()->unpolish(m_title);
    m_title->style()->polish(m_title);
}

void HXTitleWidget::SetContentWidget(QWidget* widget)
{
    ReplaceContentWidget(m_mainLayout, m_content, widget, this);
}
