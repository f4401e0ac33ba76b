#include "Startup/HXSingleApplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A message is its UTF-8 bytes closed by a line feed; the receiver answers one byte once it has it.
constexpr char kEnd = '\n';
constexpr char kAck = '1';
constexpr int kMaxMessageBytes = 4096;
constexpr int kConnectRetryMs = 50;

QString RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

// A folder only its owner, this user, may enter: the runtime folder as the session makes it.
bool IsPrivateFolder(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString HXSingleApplication::ServerName(const QString& id)
{
    const QByteArray key = id.toUtf8() + '/' + QByteArray::number(static_cast<qulonglong>(getuid()));
    return QStringLiteral("helmix-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

HXSingleApplication::HXSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv)
{
    m_serverPath = RuntimeFolder() + QLatin1Char('/') + ServerName(id);
    m_lock = std::make_unique<QLockFile>(m_serverPath + QStringLiteral(".lock"));
    // Only a lock whose process is gone is stale, however old it is.
    m_lock->setStaleLockTime(0);
    // tryLock removes a lock whose process is gone.
    m_primary = m_lock->tryLock(0);
    if (m_primary)
        startServer();
}

HXSingleApplication::~HXSingleApplication()
{
    if (m_server)
        m_server->close();
    if (m_primary)
        m_lock->unlock();
}

void HXSingleApplication::startServer()
{
    // A socket file left by a process that died would keep listen from working.
    QLocalServer::removeServer(m_serverPath);
    m_server = new QLocalServer(this);
    // Elsewhere the socket is made the user's alone; Qt binds it in a temporary folder of its own
    // for that and moves it, work a private folder makes needless.
    if (!IsPrivateFolder(QFileInfo(m_serverPath).absolutePath()))
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &HXSingleApplication::onConnection);
    m_server->listen(m_serverPath);
}

void HXSingleApplication::onConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
            QByteArray buffer = socket->property("hx_buffer").toByteArray() + socket->readAll();
            const int end = buffer.indexOf(kEnd);
            if (end < 0) {
                if (buffer.size() > kMaxMessageBytes)
                    socket->abort();
                else
                    socket->setProperty("hx_buffer", buffer);
                return;
            }
            socket->write(&kAck, 1);
            socket->flush();
            const QString message = QString::fromUtf8(buffer.left(end));
            socket->disconnectFromServer();
            activateWindow();
            emit messageReceived(message);
        });
    }
}

bool HXSingleApplication::sendMessage(const QString& message, int timeoutMs)
{
    if (m_primary)
        return false;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverPath);
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(0, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(kConnectRetryMs, deadline.remainingTime())));
    }
    socket.write(message.toUtf8() + kEnd);
    if (!socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(0, deadline.remainingTime()))))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(static_cast<int>(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
    }
    return socket.read(1) == QByteArray(1, kAck);
}

void HXSingleApplication::setActivationWindow(QWidget* window)
{
    m_window = window;
}

void HXSingleApplication::activateWindow()
{
    if (!m_window || !m_window->isVisible())
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
}
