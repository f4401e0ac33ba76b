#include "HXViews/CoreViews/HXConfigDevNetworkView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

HXConfigDevNetworkView::HXConfigDevNetworkView(QWidget* parent) : QWidget(parent)
{
    setObjectName("HXConfigDevNetworkView");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    m_back = new QPushButton(this);
    m_back->setObjectName("BackButton");
    m_back->setFixedSize(36, 36);
    m_back->setStyleSheet("QPushButton{background:transparent;border:none;image:url(:/Images/Images/Dongle6150/Buttons/Left/left.svg);}");
    top->addWidget(m_back);
    top->addStretch();
    layout->addLayout(top);
    layout->addStretch();
    connect(m_back, &QPushButton::clicked, this, [this] { emit backPage(m_backPageIndex); });
}

void HXConfigDevNetworkView::SetBackPageIndex(int index)
{
    m_backPageIndex = index;
}
