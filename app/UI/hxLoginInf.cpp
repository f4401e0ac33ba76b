#include "UI/hxLoginInf.h"

#include <QLabel>
#include <QVBoxLayout>

hxLoginInf* hxLoginInf::GetInstance()
{
    static hxLoginInf* instance = nullptr;
    if (!instance)
        instance = new hxLoginInf();
    return instance;
}

hxLoginInf::hxLoginInf(QWidget* parent) : framelessWid(parent)
{
    setObjectName("hxLoginInf");
    m_regionValue = new QLabel(this);
    m_regionValue->setObjectName("labelRegionValue");
    m_regionValue->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_regionValue);
}

void hxLoginInf::setRegion(const QString& name)
{
    m_regionValue->setText(name);
}

QString hxLoginInf::regionText() const
{
    return m_regionValue->text();
}
