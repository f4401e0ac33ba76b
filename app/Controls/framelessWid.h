#pragma once
// The base of the frameless dialogs that the user moves by dragging them with the left button.
// It owns a dimming mask for the window below: the owner attaches the mask to that window
// (MaskWin::attachTo) and enables it, and the dialog then shows the mask with itself and lifts it
// when it closes or hides.

#include "Controls/MaskWin.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

class framelessWid : public QDialog {
    Q_OBJECT
public:
    explicit framelessWid(QWidget* parent = nullptr);
    ~framelessWid() override;

    // The dialog's mask (parentless until attached to a window).
    MaskWin* maskWin() const { return m_mask; }
    // Whether showing and closing the dialog also shows and hides the mask.
    void setMaskEnabled(bool enabled) { m_maskEnabled = enabled; }
    bool isMaskEnabled() const { return m_maskEnabled; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A dialog hidden without closing (QDialog::done, Escape) lifts the mask too.
    void hideEvent(QHideEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

    // Position of the last left-button press, in the dialog's own coordinates.
    QPoint m_dragPos;
    QPointer<MaskWin> m_mask;
    bool m_maskEnabled = false;
};
