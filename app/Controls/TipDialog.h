#pragma once
// What the question tips share: a parentless dimming mask that the owner attaches to a window,
// the flag that makes showing the tip dim that window, and the switch between pop-up and dialog
// window flags.

#include "Controls/MaskWin.h"

#include <QDialog>
#include <QPointer>

class TipDialog : public QDialog {
    Q_OBJECT
public:
    explicit TipDialog(QWidget* parent = nullptr);
    ~TipDialog() override;

    // Attaches the mask to the window (a null window leaves it unattached), switches to dialog
    // flags and stores whether showing the tip shows the mask.
    void setMaskParent(QWidget* window, bool showMask);
    // true: a dialog window; false: a pop-up (closed by a click outside it).
    void setDialogMode(bool dialog);

    // The first show sizes the tip where its owner placed it before its native window is made.
    void setVisible(bool visible) override;

    MaskWin* maskWin() const { return m_mask; }
    bool isMaskEnabled() const { return m_maskEnabled; }

protected:
    void showEvent(QShowEvent* event) override;

    QPointer<MaskWin> m_mask;
    bool m_maskEnabled = false;
};
