#pragma once
// The window whose mask a widget has shown, held by a widget that takes the mask down again in
// its own teardown. The window may be gone by then, or going: a window deletes its children
// last, after its own destructors ran, when a QPointer to it still reads as set but the window
// is no longer a mask owner. Get() is null in both cases.

#include <QPointer>
#include <QWidget>

class BaseMaskWidget;

class MaskOwnerRef {
public:
    MaskOwnerRef() = default;
    // The owner must be a widget; null clears.
    explicit MaskOwnerRef(BaseMaskWidget* owner);

    // The owner while it still is one.
    BaseMaskWidget* Get() const;
    void Clear() { m_window.clear(); }

private:
    QPointer<QWidget> m_window;
};
