/*
 * Asks the desktop's file manager over the D-Bus session bus to show a file, and reports through a
 * callback whether that worked. The call does not block: the answer arrives later through a
 * watcher, which calls done and then removes itself. The callback must hold a function, since it
 * is called without a check.
 */
#include "Controls/linux/FileManagerItems.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace FileManagerItems {

void ShowItem(const QUrl& file, std::function<void(bool)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Without a bus the callback runs before ShowItem() returns; otherwise it runs later, from
        // the event loop.
        done(false);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs, not paths, so the file goes out percent-encoded: a space
    // becomes %20.
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    // A file manager started on demand may take a while to answer; the folder is opened
    // instead only when the call fails.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [done = std::move(done)](QDBusPendingCallWatcher* w) {
                         const QDBusPendingReply<> reply = *w;
                         if (reply.isError())
                             qInfo().noquote() << "file manager did not show the file:" << reply.error().name();
                         done(!reply.isError());
                         // Deleted later because the watcher is still emitting the signal that
                         // runs this code.
                         w->deleteLater();
                     });
}

} // namespace FileManagerItems
