#include "HXViews/CoreViews/HXUserManualViewNew.h"

HXUserManualViewNew::HXUserManualViewNew(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("HXUserManualViewNew"));
}

void HXUserManualViewNew::SetProductCode(const QString& productCode)
{
    m_productCode = productCode;
}

void HXUserManualViewNew::Reload() {}
