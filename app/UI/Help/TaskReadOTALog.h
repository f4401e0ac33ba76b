#pragma once
// One read of a camera's firmware log over the serial port the camera offers in recovery mode:
// finds the maker's port of the current camera's recovery or normal product id, opens it at
// 1,500,000 baud, sends the log request and collects the numbered log packets into one block.
// Every read ends with exactly one readOTALogFinish: the whole log, or a failure when no port
// is found, the port can't be opened or goes away, the reply is refused, or the read limit runs
// out. The block goes with the signal; its receiver owns it (delete[]).
//
// The task lives on a thread of its own (the caller moves it there and starts readOTALog).

#include "UI/Help/OtaLogParser.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <memory>
#include <mutex>

class QTimer;

class TaskReadOTALog : public QObject {
    Q_OBJECT
public:
    explicit TaskReadOTALog(QObject* parent = nullptr);
    ~TaskReadOTALog() override;

    // The pause before each port search (15 s; not for the 5236 camera) and the limit of a
    // whole read (60 s). Tests shorten them; values <= 0 restore the defaults.
    static void SetSearchPauseMs(int ms);
    static void SetReadLimitMs(int ms);
    static int SearchPauseMs();
    static int ReadLimitMs();

    void closeSerialPort();

public slots:
    void readOTALog();

signals:
    void rateChanged(int value, int max);
    void readOTALogFinish(bool ok, QString portName, char* log = nullptr, int logLength = 0);

private:
    QString findPort() const;
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void onTimeout();
    void finish(bool ok);

    std::unique_ptr<QSerialPort> m_port;
    std::unique_ptr<OtaLogParser> m_parser;
    QString m_portName;
    QByteArray m_received;
    std::mutex m_receivedMutex;
    QTimer* m_timer = nullptr;
    bool m_finished = false;
};

Q_DECLARE_METATYPE(char*)
Q_DECLARE_METATYPE(const char*)
