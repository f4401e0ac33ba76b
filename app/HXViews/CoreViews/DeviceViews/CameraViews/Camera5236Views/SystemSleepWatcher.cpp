/*
 * Subscribes to a logind signal for as long as the object lives. The constructor records in
 * m_connected whether the subscription was made, and the destructor undoes it on that condition.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/SystemSleepWatcher.h"

#include <QDBusConnection>
#include <QDebug>

namespace {

const char* const kService = "org.freedesktop.login1";
const char* const kPath = "/org/freedesktop/login1";
const char* const kInterface = "org.freedesktop.login1.Manager";
const char* const kSignal = "PrepareForSleep";

} // namespace

SystemSleepWatcher::SystemSleepWatcher(QObject* parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // The slot is looked up by its text, so its name and bool argument must match here and in the
    // destructor.
    if (bus.isConnected())
        m_connected = bus.connect(kService, kPath, kInterface, kSignal, this, SLOT(OnPrepareForSleep(bool)));
}

SystemSleepWatcher::~SystemSleepWatcher()
{
    if (m_connected)
        QDBusConnection::systemBus().disconnect(kService, kPath, kInterface, kSignal, this,
                                                SLOT(OnPrepareForSleep(bool)));
}

void SystemSleepWatcher::OnPrepareForSleep(bool sleeping)
{
    qDebug() << (sleeping ? "System sleep" : "System wake up");
}
