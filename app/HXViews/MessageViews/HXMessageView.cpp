#include "HXViews/MessageViews/HXMessageView.h"

HXMessageView::HXMessageView(QWidget* parent) : HXTitleDialogBase(parent)
{
    setObjectName("HXMessageView");
    RetranslateUi();
}

void HXMessageView::RetranslateUi()
{
    setWindowTitle(tr("Messages"));
}
