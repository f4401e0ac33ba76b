#pragma once
// The solutions page of the control centre. This form is the page itself, which the control
// centre shows, hides and hands to the main window; the catalogue's contents come with the
// solutions page. GUI thread.

#include "Controls/HXWidgetBase.h"

class QLabel;

class SolutionMainView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit SolutionMainView(QWidget* parent = nullptr);

    void RetranslateUi() override;

private:
    QLabel* m_title = nullptr;
};
