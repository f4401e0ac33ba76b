#pragma once
// The orange error line shown under input fields: an icon and the message ("HXErrorLabel").

#include "Controls/IconLabel.h"

class HXErrorLabel : public IconLabel {
    Q_OBJECT
public:
    explicit HXErrorLabel(QWidget* parent = nullptr);
};
