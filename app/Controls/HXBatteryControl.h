#pragma once
// A battery icon: the level (clamped to 0 ... maximum) from a folder of "battery_<n>.svg"
// pictures, or the headset folder's charging picture while charging. The label takes half the
// picture's size (pictures are loaded at twice their size).

#include <QLabel>

class HXBatteryControl : public QLabel {
    Q_OBJECT
public:
    static const QString kDefaultFolder;

    HXBatteryControl(QWidget* parent, int maximumLevel);

    int Level() const { return m_level; }
    bool IsCharging() const { return m_charging; }
    // The picture shown last.
    QString PicturePath() const { return m_picturePath; }

public slots:
    void SetBattery(int level, QString folder);
    void SetBattery(int level);
    // Charging exactly for status 1; shows the stored level from the default folder.
    void SetChargeStatus(int status);

private:
    bool m_charging = false;
    int m_level = 0;
    int m_maximumLevel = 5;
    QString m_picturePath;
};
