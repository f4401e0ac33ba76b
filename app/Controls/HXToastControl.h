#pragma once
// A short-lived notice: one line (or a wrapped paragraph) of text that closes itself after a
// given time, centred on its window or placed beside an anchor widget.

#include "Controls/HXDialogBase.h"

class QLabel;

class HXToastControl : public HXDialogBase {
    Q_OBJECT
public:
    explicit HXToastControl(QWidget* parent = nullptr);

    // A text wider than 260 px wraps at 260 px, centred.
    void SetText(const QString& text);
    QLabel* TextLabel() const { return m_text; }

    // Shows a toast centred on the parent's window (no parent: the first top-level main window)
    // for the given time.
    static void ShowToast(QWidget* parent, const QString& text, int milliseconds);
    // Shows a toast beside the anchor (sides as for HXToolTip, 8 px away) for the given time.
    static void ShowToastAt(QWidget* anchor, const QString& text, int side, int milliseconds);

private:
    QLabel* m_text = nullptr;
};
