/*
 * Reads the camera's log from its recovery-mode serial port. readOTALog finds and opens the port
 * and sends the request; after that the read is driven by signals, so its thread needs a running
 * event loop. onReadyRead cuts the incoming bytes into the units OtaLogParser asks for. A finished
 * or failed parse, a port error and the time limit all end in finish, which reports one result per
 * read.
 */
#include "UI/Help/TaskReadOTALog.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "UI/Help/HelpSettings.h"

#include <QDebug>
#include <QSerialPortInfo>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

constexpr int kDefaultSearchPauseMs = 15000;
constexpr int kDefaultReadLimitMs = 60000;
constexpr int kSearchAttempts = 3;
// Atomic, so the limits can be set on one thread while a read uses them on another.
std::atomic<int> g_searchPauseMs{kDefaultSearchPauseMs};
std::atomic<int> g_readLimitMs{kDefaultReadLimitMs};

} // namespace

void TaskReadOTALog::SetSearchPauseMs(int ms)
{
    // Zero is kept and means no pause; a negative value restores the default.
    g_searchPauseMs = ms < 0 ? kDefaultSearchPauseMs : ms;
}

void TaskReadOTALog::SetReadLimitMs(int ms)
{
    // Zero restores the default here, as a limit of 0 ms would end a read at once.
    g_readLimitMs = ms <= 0 ? kDefaultReadLimitMs : ms;
}

int TaskReadOTALog::SearchPauseMs()
{
    return g_searchPauseMs.load();
}

int TaskReadOTALog::ReadLimitMs()
{
    return g_readLimitMs.load();
}

TaskReadOTALog::TaskReadOTALog(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    // Lets the block pointer of readOTALogFinish travel through a queued connection.
    qRegisterMetaType<char*>("char*");
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TaskReadOTALog::onTimeout);
}

TaskReadOTALog::~TaskReadOTALog()
{
    closeSerialPort();
}

void TaskReadOTALog::closeSerialPort()
{
    qDebug().noquote() << "TaskReadOTALog::closeSerialPort -----";
    if (m_timer->isActive())
        m_timer->stop();
    // Closes the port but keeps the object, because this also runs inside the port's own signals;
    // the next readOTALog replaces it.
    if (m_port && m_port->isOpen())
        m_port->close();
}

QString TaskReadOTALog::findPort() const
{
    multiDevInf* catalogue = multiDevInf::GetInstance();
    const int recoveryPid = catalogue->getRecoveryPid();
    const int pid = catalogue->getPid();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // Only the maker's ports: another vendor's device may share a product id.
        if (CUtility::isMakerSerialPort(info, recoveryPid, pid))
            return info.portName();
    }
    return QString();
}

void TaskReadOTALog::readOTALog()
{
    qDebug().noquote() << "readOTALog";
    // Also stops the timer of an earlier read, which could otherwise end the new one.
    closeSerialPort();
    m_port.reset();
    qDebug().noquote() << "new QSerialPort";
    m_port = std::make_unique<QSerialPort>();
    connect(m_port.get(), &QSerialPort::errorOccurred, this, &TaskReadOTALog::onError);
    connect(m_port.get(), &QSerialPort::readyRead, this, &TaskReadOTALog::onReadyRead);
    m_finished = false;
    m_portName.clear();
    m_received.clear();
    const int type = multiDevInf::GetInstance()->getDeviceType();
    m_parser = std::make_unique<OtaLogParser>(type == 3 || type == 4, HelpSettings::LogLimitBytes());
    m_parser->setProgress([this](int value, int max) { emit rateChanged(value, max); });

    // The pause comes before each search and blocks this thread: at the default 15000 ms, three
    // failed attempts take 45 seconds. A DEVICE_5236 is searched for without pauses.
    for (int attempt = 0; attempt < kSearchAttempts && m_portName.isEmpty(); ++attempt) {
        qDebug().noquote() << "Looking for a serial port ...";
        if (type != DEVICE_5236 && SearchPauseMs() > 0)
            QThread::msleep(static_cast<unsigned long>(SearchPauseMs()));
        m_portName = findPort();
    }
    if (m_portName.isEmpty()) {
        qDebug().noquote() << "No serial port";
        finish(false);
        return;
    }
    m_port->setPortName(m_portName);
    m_port->setBaudRate(1500000, QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        qDebug().noquote() << "Error" << m_port->errorString();
        qDebug().noquote() << "readOTALogFinish false";
        finish(false);
        return;
    }
    qDebug().noquote() << "OK";
    // Every camera type: a read that stops hearing from the camera ends.
    m_timer->start(ReadLimitMs());
    qDebug().noquote() << "CMDID_LOG_REQUEST";
    const QByteArray request = OtaLogFrames::LogRequest();
    // The write only queues the bytes, so this catches a refused request, not one the camera
    // ignores.
    if (m_port->write(request) != request.size()) {
        qDebug().noquote() << "readOTALogFinish false" << m_port->errorString();
        finish(false);
    }
}

void TaskReadOTALog::onReadyRead()
{
    if (m_finished || !m_port)
        return;
    std::unique_lock<std::mutex> lock(m_receivedMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return; // the reader is running further up this thread's stack
    m_received.append(m_port->readAll());
    int offset = 0;
    while (!m_finished && m_parser->state() == OtaLogParser::State::Reading) {
        // Asked again on each pass, because a header changes the unit. With c = 1024, 1100
        // buffered bytes give a unit of 23, then one of 1038, and 39 stay for the next call.
        const int unit = m_parser->readUnit();
        if (m_received.size() - offset < unit)
            break;
        m_parser->feedUnit(m_received.constData() + offset, unit);
        offset += unit;
    }
    m_received.remove(0, offset);
    // Released before finish, whose listeners may run code that brings in more data.
    lock.unlock();
    if (m_parser->state() == OtaLogParser::State::Finished) {
        qDebug().noquote() << "readOTALogFinish true";
        finish(true);
    } else if (m_parser->state() == OtaLogParser::State::Failed) {
        qDebug().noquote() << "readOTALogFinish false:" << m_parser->failure();
        finish(false);
    }
}

void TaskReadOTALog::onError(QSerialPort::SerialPortError error)
{
    // A failed open is handled in readOTALog; of the errors signalled here only the loss of the
    // device, such as an unplugged cable, ends the read.
    if (error != QSerialPort::ResourceError || m_finished)
        return;
    qDebug().noquote() << "Hand Error" << (m_port ? m_port->errorString() : QString());
    finish(false);
}

// The timer starts once per read and arriving data does not restart it, so the limit covers the
// whole transfer.
void TaskReadOTALog::onTimeout()
{
    if (m_finished)
        return;
    qDebug().noquote() << "read device log timeout";
    finish(false);
}

void TaskReadOTALog::finish(bool ok)
{
    if (m_finished)
        return;
    // Set before closing, so that signals raised by the close find the read already over.
    m_finished = true;
    closeSerialPort();
    if (!ok) {
        emit readOTALogFinish(false, m_portName);
        return;
    }
    const int length = m_parser->reportedLength();
    // The listener takes over the raw block, which came from new char[] and has to be freed with
    // delete[].
    emit readOTALogFinish(true, m_portName, m_parser->takeBlock().release(), length);
}
