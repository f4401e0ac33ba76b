#include "Controls/MaskOwnerRef.h"

#include "Controls/BaseMaskWidget.h"

MaskOwnerRef::MaskOwnerRef(BaseMaskWidget* owner) : m_window(dynamic_cast<QWidget*>(owner)) {}

BaseMaskWidget* MaskOwnerRef::Get() const
{
    // A window in its QWidget destructor has that as its dynamic type: the cast then finds no
    // mask owner in it.
    return m_window ? dynamic_cast<BaseMaskWidget*>(m_window.data()) : nullptr;
}
