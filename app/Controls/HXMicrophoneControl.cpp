/*
 * Switches the label between two icons, starting muted; both setters meet in SetMute, which also
 * refits the label.
 */
#include "Controls/HXMicrophoneControl.h"

#include "Controls/IconPixmap.h"

HXMicrophoneControl::HXMicrophoneControl(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    SetMute(true);
}

void HXMicrophoneControl::SetState(bool open)
{
    SetMute(!open);
}

void HXMicrophoneControl::SetMute(bool muted)
{
    m_muted = muted;
    const QPixmap pixmap = LoadIconPixmapScaled(muted ? ":/Images/Images/Dongle6150/icons/micclose.svg"
                                                      : ":/Images/Images/Dongle6150/icons/micopen.svg",
                                                2.0f);
    // A pixmap 48 wide gives a label 24 wide, and setScaledContents shrinks the picture into it.
    setFixedSize(pixmap.width() / 2, pixmap.height() / 2);
    setPixmap(pixmap);
}
