#pragma once
// A plain widget with its own overlay stretched over it: the base of pages that dim themselves.

#include "Controls/BaseMaskWidget.h"
#include "Controls/HXWidgetBase.h"

class HXMaskWidget : public HXWidgetBase, public BaseMaskWidget {
    Q_OBJECT
public:
    explicit HXMaskWidget(QWidget* parent = nullptr);

    HXMaskControl* GetMaskControl() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HXMaskControl* m_maskControl = nullptr;
};
