#pragma once
// The message centre, run modally from the main window's title bar. This form is the dialog
// with its red-dot signal; the message tabs, store and picture cache come with the messages.

#include "Controls/HXTitleDialogBase.h"

class HXMessageView : public HXTitleDialogBase {
    Q_OBJECT
public:
    explicit HXMessageView(QWidget* parent = nullptr);

    void RetranslateUi();

signals:
    // The service flags unread messages: the title bar shows its dot.
    void ShowMessageRedDot();
};
