/*
 * Gives dialogs a frameless, draggable window with a background, a close button and a mask. The
 * constructor makes these parts, and resizeEvent fits them to the window each time its size
 * changes. The dialog is centred by MoveToParentCenter before its first showing and again at the
 * first resize; after that it stays where the user drags it.
 */
#include "Controls/HXDialogBase.h"

#include "Controls/FirstShowGeometry.h"
#include "Controls/HXButton.h"
#include "Controls/HXMaskControl.h"
#include "Controls/ScreenArea.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>

HXDialogBase::HXDialogBase(QWidget* parent, bool closeButtonVisible) : QDialog(parent)
{
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
    // Without a parent no window keeps the dialog in front, so it asks to stay on top itself.
    if (!parent)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_StyledBackground);
    m_dispatcher = new Dispatcher(this);
    m_background = new QLabel(this);
    m_background->setObjectName("BackgroundLabel");
    m_closeButton = new HXButton(this);
    m_closeButton->setObjectName("CloseButton");
    m_closeButton->setFixedSize(40, 40);
    m_closeButton->setVisible(closeButtonVisible);
    // Widgets that a subclass adds later are stacked above the button, which is what
    // RaiseCloseButton is for.
    m_closeButton->raise();
    connect(m_closeButton, &QAbstractButton::released, this, &QWidget::close);
    m_maskControl = new HXMaskControl(this);
}

void HXDialogBase::SetCloseButtonVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void HXDialogBase::RetranslateUi() {}

bool HXDialogBase::IsCloseButtonVisible() const
{
    // Tells whether the button would show with the dialog, so it is also right before the dialog
    // itself is visible.
    return m_closeButton->isVisibleTo(this);
}

void HXDialogBase::RaiseCloseButton()
{
    m_closeButton->raise();
}

HXMaskControl* HXDialogBase::GetMaskControl()
{
    return m_maskControl;
}

void HXDialogBase::MoveToParentCenter()
{
    QWidget* window = nullptr;
    // Looks for the nearest ancestor that is a window; without one, the first main window found
    // serves, and failing that the screen area.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->isWindow()) {
            window = w;
            break;
        }
    }
    if (!window) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isWindow() && qobject_cast<QMainWindow*>(w)) {
                window = w;
                break;
            }
        }
    }
    int x = 0;
    int y = 0;
    if (window) {
        // A 400 pixel wide dialog over a 1000 pixel wide window at x = 100 goes to 300 + 100 =
        // 400.
        x = (window->width() - width()) / 2 + window->pos().x();
        y = (window->height() - height()) / 2 + window->pos().y();
    } else {
        const QRect area = AvailableScreenArea(this);
        x = area.x() + (area.width() - width()) / 2;
        y = area.y() + (area.height() - height()) / 2;
    }
    move(x, y);
}

void HXDialogBase::setVisible(bool visible)
{
    // True only for a top-level dialog with no native window and no resize yet, so its size and
    // place are settled before it first appears.
    if (visible && m_firstResize && isWindow() && !testAttribute(Qt::WA_WState_Created)) {
        SizeBeforeNativeWindow(this);
        // The first resize centres it again, at the same size: the same place.
        MoveToParentCenter();
    }
    QDialog::setVisible(visible);
}

void HXDialogBase::mousePressEvent(QMouseEvent* event)
{
    // A click on the dialog's empty area takes the focus away from an input field.
    setFocus(Qt::OtherFocusReason);
    m_drag.Press(this, event);
    QWidget::mousePressEvent(event);
}

void HXDialogBase::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.Move(this, event);
    QWidget::mouseMoveEvent(event);
}

void HXDialogBase::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.Release();
}

void HXDialogBase::resizeEvent(QResizeEvent* event)
{
    m_background->resize(size());
    if (m_firstResize) {
        m_firstResize = false;
        MoveToParentCenter();
    }
    // 52 is the button's 40 pixels plus a 12 pixel margin: at a width of 400 it spans 348 to 388.
    m_closeButton->move(width() - 52, 12);
    m_maskControl->setGeometry(0, 0, width(), height());
    QDialog::resizeEvent(event);
}

void HXDialogBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
