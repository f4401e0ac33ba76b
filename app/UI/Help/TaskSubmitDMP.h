#pragma once
// One upload of a crash dump or a device log file to the device-log service, with the device's
// and the system's versions, as a multipart POST to "/device/log/file/<product>/<serial>". Only
// a regular file inside the program's Logs or CrashDump folder is sent, under its base name; it
// is deleted once the service accepted it.

#include <QObject>
#include <QString>

class TaskSubmitDMP : public QObject {
    Q_OBJECT
public:
    explicit TaskSubmitDMP(QObject* parent = nullptr);

    // The file to send (CUtility's dump path with isDMP, else its device-log path), resolved;
    // empty when it is not a regular file inside Logs or CrashDump.
    static QString FileToSend(bool isDMP);

signals:
    void s_submit(QString deviceSN, QString version, bool isDMP = true);
    void finished(bool ok, QString msg);

public slots:
    void submit(QString deviceSN, QString version, bool isDMP);
};
