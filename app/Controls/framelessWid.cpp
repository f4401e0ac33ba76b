/*
 * Lets the user drag a dialog that has no title bar, and ties a mask to the dialog's visibility. A
 * left press stores the grab point that later moves are measured from. The show, close and hide
 * events pass the mask to TipMask only while the mask is enabled.
 */
#include "Controls/framelessWid.h"

#include "Controls/MaskWin.h"
#include "Controls/TipMask.h"

#include <QMouseEvent>

framelessWid::framelessWid(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Created without a parent, so the destructor hands it to TipMask::Release. The QPointer turns
    // null if something else deletes the mask first.
    m_mask = new MaskWin;
}

framelessWid::~framelessWid()
{
    TipMask::Release(m_mask);
}

void framelessWid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragPos = event->pos();
}

void framelessWid::mouseMoveEvent(QMouseEvent* event)
{
    // Keeps the grabbed point under the pointer. With the dialog at (100, 100), a press at (10,
    // 10) and the pointer now at (15, 12), it moves to (105, 102).
    if (event->buttons() & Qt::LeftButton)
        move(pos() + event->pos() - m_dragPos);
}

void framelessWid::closeEvent(QCloseEvent* event)
{
    if (m_maskEnabled)
        TipMask::Hide(m_mask);
    QDialog::closeEvent(event);
}

void framelessWid::showEvent(QShowEvent* event)
{
    if (m_maskEnabled)
        TipMask::Show(m_mask);
    QDialog::showEvent(event);
}

void framelessWid::hideEvent(QHideEvent* event)
{
    if (m_maskEnabled)
        TipMask::Hide(m_mask);
    QDialog::hideEvent(event);
}

bool framelessWid::nativeEvent(const QByteArray&, void*, long*)
{
    return false;
}
