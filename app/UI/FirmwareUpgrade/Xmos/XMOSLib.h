#pragma once
// The firmware update of the XMOS audio processor in the speakerphones 5114 and 5116, over the
// device's vendor HID interface (usage page 0xFF82): 64-byte control reports with report id
// 0x41, answers read as input reports. The image is written in 32-byte chunks after the flash
// has been attached, sized (rounded up to 256 bytes) and prepared.
//
// The object, its progress timer and its signals live on the creating thread; the upgrade runs
// as a task on the global thread pool and reports through process-wide state that the timer
// polls. The HID handle is process-wide too: a connection check replaces it and closes the one
// it replaces. While a task writes the image, checks send nothing and answer connected.

#include <QFuture>
#include <QObject>
#include <QString>
#include <QTimer>

namespace LegacyOta {

class XMOSLib : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned short kUsagePage = 0xFF82;

    // The task's waits (tests shorten them): the erase wait of eraseSteps x eraseStepMs, and
    // the progress poll.
    struct Timing {
        int eraseSteps = 100;
        int eraseStepMs = 200;
        int pollMs = 10;
    };

    XMOSLib(int vendorId, int productId, int unused, QObject* parent = nullptr);
    ~XMOSLib() override;

    // Opens the device and checks its control protocol version (0x10); true without a query
    // while an upgrade task runs.
    bool isConnected();
    // The firmware version ("1.2.10"); empty when not connected, while a task sends, or on failure.
    QString getVersion();
    void setFilePath(QString path);
    // Starts the upgrade task; false while one runs (of any object), when not connected or
    // without an image.
    bool startUpgrade();
    // The task ends at its next check; it reports nothing more.
    void stopUpgrade();
    // Sends the reboot command over the current handle.
    void reboot();
    // Releases the connection.
    void disconnect();

    // Closes the shared connection, unless the running task writes through it (it closes it
    // when it ends). For the end of the application.
    static void closeSharedConnection();

    static void setTiming(const Timing& timing);
    static Timing timing();

signals:
    void installProgress(int percent);
    void installRls(bool ok);

public slots:
    void readProgress();

private:
    bool checkConnection();
    void release();

    int m_vendorId = 0;
    int m_productId = 0;
    int m_unused = 0;
    bool m_sending = false;
    QString m_version;
    QString m_path;
    QTimer m_progressTimer;
    QFuture<void> m_task;
};

} // namespace LegacyOta
