#pragma once
// Placeholder of the user-manual overlay of the headset content pages: the class, its
// constructor and the product-code setter as the content pages use them. The manuals' issue
// replaces the body.

#include "Controls/HXWidgetBase.h"

#include <QString>

class HXUserManualView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXUserManualView(QWidget* parent = nullptr);

    // The product whose manual is shown.
    void SetProductCode(const QString& productCode);
    QString ProductCode() const { return m_productCode; }

private:
    QString m_productCode;
};
