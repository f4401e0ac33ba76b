#include "WebApi/QtNetworkTeardown.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QThread>

namespace QtNetworkTeardown {

void MakeConfigurationManagerFirst()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    // The first manager on the main thread makes the configuration manager and registers its
    // teardown at once; later managers share it.
    QNetworkAccessManager first;
}

} // namespace QtNetworkTeardown

namespace {

// Runs on the main thread while the application object is constructed, before any thread of
// the program can make a manager.
void MakeConfigurationManagerAtStart()
{
    QtNetworkTeardown::MakeConfigurationManagerFirst();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(MakeConfigurationManagerAtStart)
