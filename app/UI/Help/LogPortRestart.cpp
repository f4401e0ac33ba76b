/*
 * Sends the restart frame to a serial port opened at 1500000 baud, 8N1, and hands back the byte
 * count without waiting for the port to close.
 */
#include "UI/Help/LogPortRestart.h"

#include "UI/Help/OtaLogParser.h"

#include <QDebug>
#include <QSerialPort>
#include <QTimer>

qint64 LogPortRestart::Send(const QString& portName, QObject* owner)
{
    qDebug().noquote() << "Restart Device -------1";
    const QByteArray command = OtaLogFrames::RestartCommand();
    auto* port = new QSerialPort(portName, owner);
    port->setBaudRate(1500000, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    qint64 written = 0;
    if (port->open(QIODevice::ReadWrite)) {
        qDebug().noquote() << "Restart Device OK";
        written = port->write(command);
        port->flush();
    } else {
        qDebug().noquote() << "Restart Device Error" << port->errorString();
    }
    // Closing right after the write could lose bytes still on their way out. The owner is both the
    // port's parent and the timer's context, so if it dies first the timer does not fire and the
    // port goes with it.
    QTimer::singleShot(1000, owner, [port] {
        if (port->isOpen())
            port->close();
        port->deleteLater();
    });
    qDebug().noquote() << "Restart Device -------+" << written;
    return written;
}
