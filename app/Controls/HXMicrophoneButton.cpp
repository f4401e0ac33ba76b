/*
 * Supplies only the inner button's name; behaviour comes from HXMenuBtn.
 */
#include "Controls/HXMicrophoneButton.h"

HXMicrophoneButton::HXMicrophoneButton(QWidget* parent) : HXMenuBtn("MicrophoneMenuButton", parent) {}
