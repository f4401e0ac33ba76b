#pragma once
// Mix-in of windows and pages that can dim their content under an overlay (HXMaskControl) while
// a dialog or an embedded panel is shown. It only reaches the window's overlay and forwards to
// it; every forwarder does nothing when the window has none.

class HXMaskControl;
class QLayout;
class QWidget;

class BaseMaskWidget {
public:
    virtual ~BaseMaskWidget();

    // The window's overlay, or null.
    virtual HXMaskControl* GetMaskControl() = 0;

    void showMask();
    void showMask(QWidget* widget, bool dim = true);
    void showMask(QLayout* layout);
    void hidMask();
    void hidMask(QWidget* widget);
    void hidMask(QLayout* layout);

    // The nearest window at or above the widget that is a BaseMaskWidget; with topLevelOnly only
    // a window without a parent counts. Null when there is none.
    static BaseMaskWidget* FindParentMaskWidget(QWidget* widget, bool topLevelOnly = false);
};
