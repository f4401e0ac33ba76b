#pragma once
// The microphone button: an HXMenuBtn whose inner button is "MicrophoneMenuButton".

#include "Controls/HXMenuBtn.h"

class HXMicrophoneButton : public HXMenuBtn {
    Q_OBJECT
public:
    explicit HXMicrophoneButton(QWidget* parent = nullptr);
};
