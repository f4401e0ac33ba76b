#include "HXViews/CoreViews/HXUserManualView.h"

HXUserManualView::HXUserManualView(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("HXUserManualView"));
}

void HXUserManualView::SetProductCode(const QString& productCode)
{
    m_productCode = productCode;
}
