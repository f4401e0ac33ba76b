#pragma once
// Placeholder of the user-manual overlay of the camera and microphone content pages: the class,
// its constructor, the product-code setter and the reload the content page calls when it shows
// the overlay. The manuals' issue replaces the body.

#include "Controls/HXWidgetBase.h"

#include <QString>

class HXUserManualViewNew : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXUserManualViewNew(QWidget* parent = nullptr);

    // The product whose manual is shown; starts nothing.
    void SetProductCode(const QString& productCode);
    QString ProductCode() const { return m_productCode; }
    // Back to the loading state, fetching the manual again.
    void Reload();

private:
    QString m_productCode;
};
