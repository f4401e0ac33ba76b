/*
 * Gives the content page a fixed title and a picture passed on with scale 3 at construction; a
 * version announced later is only stored, with its change log, and changes no widget.
 */
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160ContentView.h"

Dongle6160ContentView::Dongle6160ContentView(QWidget* parent) : BaseDeviceContentView(parent)
{
    setObjectName(QStringLiteral("Dongle6160ContentView"));
    // The same title in every language.
    SetTitle(QStringLiteral("Bluetooth Dongle"));
    SetDeviceImage(QStringLiteral(":/Images/Images/Common/DeviceImage/Dongle6160/ProductImage@3x.png"), 3);
}

void Dongle6160ContentView::OnNewVersion(QString version, QString changeLog)
{
    m_newVersion = std::move(version);
    m_changeLog = std::move(changeLog);
}
