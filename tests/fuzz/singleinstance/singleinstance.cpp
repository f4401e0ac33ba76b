// A second instance's message to the running one, over the local socket, as any local process
// could send it. Input: one byte (the size of the pieces the bytes are written in, 1 to 256),
// then the bytes. The running instance takes at most one message per connection: the text up to
// the first line feed, when that comes within its size limit.
#include "Startup/HXSingleApplication.h"

#include "FuzzFiles.h"
#include "FuzzQt.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QLocalSocket>

#include <cstdlib>
#include <sys/stat.h>

namespace {

constexpr int kMaxMessageBytes = 4096; // the receiver's limit

HXSingleApplication& primary()
{
    static HXSingleApplication* const application = [] {
        const std::string runtime = hxfuzz::scratchDir() + "/runtime";
        ::mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz_singleinstance";
        static char* argv[] = {name, nullptr};
        auto* made = new HXSingleApplication(QStringLiteral("fuzz-singleinstance"), argc, argv);
        if (made->isRunning())
            std::abort();
        return made;
    }();
    return *application;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    HXSingleApplication& application = primary();
    const int piece = 1 + data[0];
    const QByteArray bytes = hxfuzz::Bytes(data + 1, size - 1);
    QStringList received;
    const auto connection = QObject::connect(&application, &HXSingleApplication::messageReceived,
                                             [&received](const QString& message) { received.append(message); });
    QLocalSocket socket;
    socket.connectToServer(QStringLiteral("%1/%2").arg(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                                      HXSingleApplication::ServerName(QStringLiteral("fuzz-singleinstance"))));
    if (!socket.waitForConnected(2000))
        std::abort();
    for (int at = 0; at < bytes.size() && socket.state() == QLocalSocket::ConnectedState; at += piece) {
        socket.write(bytes.mid(at, piece));
        socket.flush();
        QCoreApplication::processEvents();
    }
    socket.disconnectFromServer();
    QElapsedTimer waited;
    waited.start();
    while (socket.state() != QLocalSocket::UnconnectedState && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        socket.waitForDisconnected(1);
    }
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QObject::disconnect(connection);
    const int end = bytes.indexOf('\n');
    if (received.size() > 1)
        std::abort();
    if (!received.isEmpty() && (end < 0 || received.front() != QString::fromUtf8(bytes.left(end))))
        std::abort();
    if (received.isEmpty() && end >= 0 && end <= kMaxMessageBytes && socket.error() != QLocalSocket::PeerClosedError)
        std::abort();
    return 0;
}
