#include "HXViews/SolutionViews/SolutionMainView.h"

#include <QLabel>
#include <QVBoxLayout>

SolutionMainView::SolutionMainView(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName("SolutionMainView");
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    layout->addWidget(m_title);
    layout->addStretch();
    RetranslateUi();
}

void SolutionMainView::RetranslateUi()
{
    m_title->setText(tr("Solutions"));
}
