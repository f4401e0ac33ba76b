/*
 * Fills the kit's message box with a fixed-size notes view, an icon and a button mask built from
 * two flags, and returns that box's result.
 */
#include "Controls/HXUpdateMessageBox.h"

#include "Controls/BaseMessageBox.h"
#include "Controls/IconPixmap.h"

#include <QTextEdit>

HXMessageBoxEx::MessageBoxResult HXUpdateMessageBox::Exec(QWidget* parent, const QString& title,
                                                          const QString& releaseNotes,
                                                          bool showUpdateButton, bool showCancelButton)
{
    auto* notes = new QTextEdit;
    notes->setReadOnly(true);
    notes->setFixedSize(536, 110);
    // QTextEdit guesses whether the notes are HTML or plain text.
    notes->setText(releaseNotes);
    // Rendered at three times its natural size but displayed at a third: 40 px is drawn from 120.
    const QPixmap icon =
        LoadIconPixmapScaled(":/Images/Images/Common/Icons/FirmwareUpdateBoxTitleImage.svg", 3.0f);
    HXMessageBoxEx::ButtonTexts texts;
    texts.insert(BaseMessageBox::Ok, tr("Update"));
    int buttons = 0;
    if (showUpdateButton)
        buttons |= BaseMessageBox::Ok;
    if (showCancelButton)
        buttons |= BaseMessageBox::Cancel;
    return HXMessageBoxEx::ExecWithIcon(parent, icon, icon.width() / 3, icon.height() / 3, title, notes,
                                        buttons, texts);
}
