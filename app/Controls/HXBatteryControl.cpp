/*
 * Turns a battery level and a charging flag into one picture. Each setter ends in the two-argument
 * SetBattery, which stores the clamped level, picks the path and fits the label to the picture.
 */
#include "Controls/HXBatteryControl.h"

#include "Controls/IconPixmap.h"

#include <algorithm>

const QString HXBatteryControl::kDefaultFolder = QStringLiteral(":/Images/Images/Dongle6150/icons/Battery/");

HXBatteryControl::HXBatteryControl(QWidget* parent, int maximumLevel)
    : QLabel(parent), m_maximumLevel(maximumLevel)
{
    setScaledContents(true);
}

void HXBatteryControl::SetBattery(int level, QString folder)
{
    // With a maximum of 5, a level of 7 is stored as 5 and -1 as 0.
    m_level = std::max(std::min(level, m_maximumLevel), 0);
    m_picturePath = m_charging ? kDefaultFolder + "charging.svg"
                               : folder + QString("battery_%1.svg").arg(m_level);
    const QPixmap pixmap = LoadIconPixmapScaled(m_picturePath, 2.0f);
    setFixedSize(pixmap.width() / 2, pixmap.height() / 2);
    setPixmap(pixmap);
}

void HXBatteryControl::SetBattery(int level)
{
    SetBattery(level, kDefaultFolder);
}

void HXBatteryControl::SetChargeStatus(int status)
{
    m_charging = status == 1;
    SetBattery(m_level, kDefaultFolder);
}
