#pragma once
// Base of a device page's content area (picture, live view, status), which can dim itself under
// its own overlay and may carry the device's user manual.

#include "Controls/HXMaskWidget.h"

class IContentView : public HXMaskWidget {
    Q_OBJECT
public:
    explicit IContentView(QWidget* parent = nullptr);

    // Whether the content page has a user-manual overlay.
    virtual bool HasUserManualView() = 0;
    // Shows the user-manual overlay; nothing by default.
    virtual void ShowUserManualView();
};
