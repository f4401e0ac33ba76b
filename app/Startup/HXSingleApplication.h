#pragma once
// The application object of a program that runs once per user: the first start holds a lock
// and listens on a local socket, both named from a fixed id; a later start finds the lock held,
// sends its message to the first one and ends. Debian's SingleApplication is built on
// QCoreApplication only, so a widgets program can't use it: this is the same idea over QApplication.
//
// The lock and the socket lie in $XDG_RUNTIME_DIR (else the temporary folder, with the user id in
// the name); nothing of the program's data is touched. A lock left by a process that died is taken
// over.

#include <QApplication>
#include <QLockFile>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QWidget;

class HXSingleApplication : public QApplication {
    Q_OBJECT
public:
    HXSingleApplication(const QString& id, int& argc, char** argv);
    ~HXSingleApplication() override;

    // True when another process of the same id and user runs.
    bool isRunning() const { return !m_primary; }
    // Sends the message to the running process; false when there is none or it did not take the
    // message within timeoutMs (it may still be starting: connecting is tried again until then).
    bool sendMessage(const QString& message, int timeoutMs);
    // Raised and activated on every message when it is visible (minimised: shown normal again);
    // a hidden window stays hidden.
    void setActivationWindow(QWidget* window);
    QWidget* activationWindow() const { return m_window; }

    // The socket's and the lock's name for an id and the current user.
    static QString ServerName(const QString& id);

signals:
    void messageReceived(const QString& message);

private:
    void startServer();
    void onConnection();
    void activateWindow();

    QString m_serverPath;
    std::unique_ptr<QLockFile> m_lock;
    bool m_primary = false;
    QLocalServer* m_server = nullptr;
    QPointer<QWidget> m_window;
};
