/*
 * Builds a BaseMessageBoxEx with four buttons, runs it under the parent's mask and translates the
 * pressed button's pointer into a result. The shorter forms end in the full Exec, which creates
 * the buttons, applies caption overrides, wires the callback, fills the box and then waits in
 * ExecDialogWithMask. A QPointer watches the box, because it can be destroyed during that wait.
 * The box is released only after its result has been read.
 */
#include "Controls/HXMessageBoxEx.h"

#include "Controls/BaseMessageBox.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXButton.h"

#include <QPointer>

#include <memory>

namespace {

// Compares addresses only and never touches the buttons; the four are distinct objects, so the
// order of the tests does not matter. A null pointer and a button outside the four both give
// NoButton.
HXMessageBoxEx::MessageBoxResult ResultOf(HXButton* button, const HXButton* yes, const HXButton* no,
                                          const HXButton* cancel, const HXButton* ok)
{
    if (!button)
        return HXMessageBoxEx::NoButton;
    if (button == yes)
        return HXMessageBoxEx::Yes;
    if (button == no)
        return HXMessageBoxEx::No;
    if (button == cancel)
        return HXMessageBoxEx::Cancel;
    if (button == ok)
        return HXMessageBoxEx::OK;
    return HXMessageBoxEx::NoButton;
}

// A null objectName keeps the name HXButton starts with; No and Cancel pass one, which a style
// sheet can select by.
HXButton* MakeButton(const QString& text, const char* objectName)
{
    auto* button = new HXButton;
    button->SetText(text);
    if (objectName)
        button->setObjectName(objectName);
    return button;
}

} // namespace

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::Exec(
    QWidget* parent, const QPixmap& icon, int iconWidth, int iconHeight, const QString& title,
    const QString& text, const QPixmap& picture, int pictureWidth, int pictureHeight,
    QWidget* customWidget, int buttons, const ButtonTexts& buttonTexts, bool closeButtonVisible,
    const Callback& callback)
{
    // The four buttons are made whatever the flags ask for. Unwanted ones are hidden further down,
    // so ResultOf and the custom widget's OK shortcut can count on them.
    HXButton* yes = MakeButton(tr("Yes"), nullptr);
    HXButton* no = MakeButton(tr("No"), "ButtonStyle1");
    HXButton* cancel = MakeButton(tr("Cancel"), "ButtonStyle1");
    HXButton* ok = MakeButton(tr("OK"), nullptr);
    const std::pair<int, HXButton*> byFlag[] = {{BaseMessageBox::Yes, yes},
                                                {BaseMessageBox::No, no},
                                                {BaseMessageBox::Cancel, cancel},
                                                {BaseMessageBox::Ok, ok}};
    // The test is for the key, not for the text, so an empty string given for a flag also replaces
    // the default caption.
    for (const auto& [flag, button] : byFlag)
        if (buttonTexts.contains(flag))
            button->SetText(buttonTexts.value(flag));

    // The box's own callback may outlive this call (until the box is deleted): it holds the box
    // through a shared guard, not through this frame.
    auto guard = std::make_shared<QPointer<BaseMessageBoxEx>>();
    // Stays empty without a callback, so the box then receives an empty handler.
    BaseMessageBoxEx::ClickCallback onClick;
    if (callback) {
        // The buttons are captured as plain pointers, and the guard is filled only once the
        // constructor has returned; a click handled during construction would pass null as the
        // box.
        onClick = [guard, callback, yes, no, cancel, ok](HXButton* button) {
            return callback(guard->data(), ResultOf(button, yes, no, cancel, ok));
        };
    }
    *guard = new BaseMessageBoxEx(parent, {no, cancel, yes, ok}, onClick);
    QPointer<BaseMessageBoxEx> box = *guard;
    // With buttons = 9 (1 Yes + 8 Cancel), 9 & 1 and 9 & 8 are nonzero while 9 & 2 and 9 & 4 are
    // 0, so No and OK are hidden.
    for (const auto& [flag, button] : byFlag)
        button->setVisible(buttons & flag);
    box->AreaWidget(BaseMessageBoxEx::ButtonArea)->show();

    box->SetCloseButtonVisible(closeButtonVisible);
    box->SetIcon(icon, iconWidth, iconHeight, Qt::AlignCenter);
    box->SetTitle(title, Qt::AlignCenter);
    box->SetContent(text, Qt::AlignCenter);
    box->SetWidget(customWidget, QMargins(0, 0, 0, 0));
    if (customWidget) {
        // A custom widget finishes the box as if OK were pressed by titling itself "OK".
        QObject::connect(customWidget, &QWidget::windowTitleChanged, ok, [ok](const QString& newTitle) {
            // click() works on a hidden button too, so the shortcut does not depend on the OK
            // flag. The button is also the connection's context object: if the custom widget lives
            // longer, the connection goes away with the button.
            if (newTitle == QLatin1String("OK"))
                ok->click();
        }, Qt::DirectConnection);
    }
    box->SetImage(picture, pictureWidth, pictureHeight);

    ExecDialogWithMask(box);
    // The box may have been deleted during the wait, for instance along with its parent. The
    // QPointer is then null, and neither ClickedButton nor deleteLater may be called on it.
    if (!box)
        return NoButton;
    const MessageBoxResult result = ResultOf(box->ClickedButton(), yes, no, cancel, ok);
    // Deletion waits for the event loop, so box code still on the call stack is not pulled away
    // beneath itself.
    box->deleteLater();
    return result;
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::Exec(QWidget* parent, const QString& title,
                                                      const QString& text, int buttons)
{
    return Exec(parent, title, text, buttons, ButtonTexts());
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::Exec(QWidget* parent, const QString& title,
                                                      const QString& text, int buttons,
                                                      const ButtonTexts& buttonTexts)
{
    // Null pixmaps with size 0 fill the icon and picture slots; the close button is off and no
    // callback can hold the box open.
    return Exec(parent, QPixmap(), 0, 0, title, text, QPixmap(), 0, 0, nullptr, buttons, buttonTexts,
                false, Callback());
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::Exec(QWidget* parent, const QString& title,
                                                      const QString& text, QWidget* customWidget,
                                                      int buttons)
{
    return Exec(parent, title, text, customWidget, buttons, ButtonTexts(), false, Callback());
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::Exec(QWidget* parent, const QString& title,
                                                      const QString& text, QWidget* customWidget,
                                                      int buttons, const ButtonTexts& buttonTexts,
                                                      bool closeButtonVisible, const Callback& callback)
{
    return Exec(parent, QPixmap(), 0, 0, title, text, QPixmap(), 0, 0, customWidget, buttons,
                buttonTexts, closeButtonVisible, callback);
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::ExecWithPicture(
    QWidget* parent, const QString& title, const QString& text, const QPixmap& picture,
    int pictureWidth, int pictureHeight, QWidget* customWidget, int buttons,
    const ButtonTexts& buttonTexts, bool closeButtonVisible, const Callback& callback)
{
    // The counterpart of ExecWithIcon: the picture slot is filled and the icon slot gets a null
    // pixmap.
    return Exec(parent, QPixmap(), 0, 0, title, text, picture, pictureWidth, pictureHeight,
                customWidget, buttons, buttonTexts, closeButtonVisible, callback);
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::ExecWithIcon(QWidget* parent, const QPixmap& icon,
                                                              int iconWidth, int iconHeight,
                                                              const QString& title,
                                                              const QString& text, int buttons)
{
    return ExecWithIcon(parent, icon, iconWidth, iconHeight, title, text, buttons, ButtonTexts());
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::ExecWithIcon(QWidget* parent, const QPixmap& icon,
                                                              int iconWidth, int iconHeight,
                                                              const QString& title,
                                                              const QString& text, int buttons,
                                                              const ButtonTexts& buttonTexts)
{
    return Exec(parent, icon, iconWidth, iconHeight, title, text, QPixmap(), 0, 0, nullptr, buttons,
                buttonTexts, false, Callback());
}

HXMessageBoxEx::MessageBoxResult HXMessageBoxEx::ExecWithIcon(QWidget* parent, const QPixmap& icon,
                                                              int iconWidth, int iconHeight,
                                                              const QString& title,
                                                              QWidget* customWidget, int buttons,
                                                              const ButtonTexts& buttonTexts)
{
    // The custom widget takes the place of the text, which is passed as a null string.
    return Exec(parent, icon, iconWidth, iconHeight, title, QString(), QPixmap(), 0, 0, customWidget,
                buttons, buttonTexts, false, Callback());
}
