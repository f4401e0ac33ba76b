#pragma once
// The settings page of the 5110 speakerphone: empty, the device has no settings here.

#include <QWidget>

class Speakerphone5110ControlView : public QWidget {
    Q_OBJECT
public:
    explicit Speakerphone5110ControlView(QWidget* parent = nullptr);
};
