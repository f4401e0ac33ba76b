#pragma once
// The side panel's brightening row: the title, a help button that opens a picture tip over the
// dimmed main window, and an on/off switch whose clicks are brighteningModeChanged.

#include <QWidget>

class HXTipPictureWidget;
class ImageSwitch;
class QLabel;

class BrighteningMode : public QWidget {
    Q_OBJECT
public:
    explicit BrighteningMode(QWidget* parent = nullptr);
    ~BrighteningMode() override;

    // Sets the switch and announces it, also unchanged; nothing while the row is hidden.
    void setBrighteningMode(bool on);
    void retranslate();
    HXTipPictureWidget* helpTip() const { return m_helpTip; }
    bool isOn() const;

signals:
    void brighteningModeChanged(bool on);

public slots:
    void onSwitchBtnClicked();
    void onHelpBtnClicked();

private:
    QLabel* m_title = nullptr;
    ImageSwitch* m_modeSwitch = nullptr;
    HXTipPictureWidget* m_helpTip = nullptr;
};
