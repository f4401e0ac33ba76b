/*
 * Couples a dialog with a mask that the constructor creates without a parent. setMaskParent
 * attaches it and stores the flag that showEvent consults, so it belongs before the tip is shown.
 */
#include "Controls/TipDialog.h"

#include "Controls/FirstShowGeometry.h"
#include "Controls/MaskWin.h"
#include "Controls/TipMask.h"

namespace {
constexpr Qt::WindowFlags kFrameless = Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
}

TipDialog::TipDialog(QWidget* parent) : QDialog(parent)
{
    m_mask = new MaskWin;
}

TipDialog::~TipDialog()
{
    // The QPointer reads null if the mask has already been destroyed with its window, and Release
    // accepts null.
    TipMask::Release(m_mask);
}

void TipDialog::setMaskParent(QWidget* window, bool showMask)
{
    m_mask->attachTo(window);
    setWindowFlags(Qt::Dialog | kFrameless);
    m_maskEnabled = showMask;
}

void TipDialog::setDialogMode(bool dialog)
{
    setWindowFlags((dialog ? Qt::Dialog : Qt::Popup) | kFrameless);
}

void TipDialog::setVisible(bool visible)
{
    if (visible)
        SizeBeforeNativeWindow(this);
    QDialog::setVisible(visible);
}

void TipDialog::showEvent(QShowEvent* event)
{
    if (m_maskEnabled)
        TipMask::Show(m_mask);
    QDialog::showEvent(event);
}
