/*
 * Runs a serial update as a conversation in which the device sets the pace. startOTA finds and
 * opens the port, and checkOtaFile announces the package; from then on readyRead leads through
 * getData and readReplies to the subclass's handleReply. A request for frames goes through
 * storeNextFrame and sendAskedFrames, which loads the package if needed and has sendOtaData write
 * a window. The path, timing and stop flag are guarded by a mutex, while the port and transfer
 * fields are used without a lock and belong to the controller's thread.
 */
#include "UI/FirmwareUpgrade/SerialOta/OTACtrlBase.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <chrono>

namespace LegacyOta {

namespace {
constexpr int kReadChunk = 1024;
}

OtaVerdict ReadResultCodes(const OtaResultCodes& codes)
{
    // A missing first code counts as no verdict, not as a failure, so a caller can go on waiting.
    if (!codes.contains(QStringLiteral("NN[0]")))
        return OtaVerdict::None;
    const unsigned char code = codes.value(QStringLiteral("NN[0]"));
    if (code == 0xFF)
        return OtaVerdict::None;
    if (code != 0x01)
        return OtaVerdict::Failure;
    // Code 0x01 with "complete" 1 is a success; the same code with "complete" 0 is a failure.
    return codes.value(QStringLiteral("complete")) == 1 ? OtaVerdict::Success : OtaVerdict::Failure;
}

OTACtrlBase::OTACtrlBase(QObject* parent) : QObject(parent), m_port(new QSerialPort(this))
{
    // Queued connections copy signal arguments by registered type name, so both types have to be
    // known before a signal crosses threads.
    qRegisterMetaType<OtaResultCodes>("QMap<QString,unsigned char>");
    qRegisterMetaType<QSerialPort::SerialPortError>("QSerialPort::SerialPortError");
    connect(m_port, &QSerialPort::readyRead, this, &OTACtrlBase::slot_seriesReady);
    connect(m_port, &QSerialPort::errorOccurred, this, &OTACtrlBase::error);
}

OTACtrlBase::~OTACtrlBase() = default;

void OTACtrlBase::setOtaFile(QString path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
}

QString OTACtrlBase::otaFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

void OTACtrlBase::setTiming(const OtaTiming& timing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timing = timing;
}

OtaTiming OTACtrlBase::timing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timing;
}

void OTACtrlBase::requestStop()
{
    {
        // The flag changes under the mutex so that pauseForRetry cannot miss the notification
        // between testing the flag and going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopRequested = true;
    }
    m_stopChanged.notify_all();
}

bool OTACtrlBase::pauseForRetry(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The wait gives up the mutex while it sleeps, so requestStop can get in. The predicate also
    // absorbs spurious wake-ups, and a stop that is already set ends the pause at once.
    m_stopChanged.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopRequested.load(); });
    return !m_stopRequested;
}

std::vector<OtaReply> OTACtrlBase::reader_recv(const uchar* data, int length)
{
    return m_parser.feed(data, length);
}

int OTACtrlBase::ReadOtaFile(QString path, int position, int size, uchar* buffer)
{
    QFile file(path);
    // A failed open and a failed seek both give -1, which loadPackage sees as a mismatch with the
    // file size.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(position))
        return -1;
    return int(file.read(reinterpret_cast<char*>(buffer), size));
}

void OTACtrlBase::slot_seriesReady()
{
    getData();
}

void OTACtrlBase::error(QSerialPort::SerialPortError) {}

void OTACtrlBase::getData()
{
    readReplies();
}

void OTACtrlBase::sendFrame(int index, const uchar* data, int length)
{
    writeToPort(OtaFrame::data(quint32(index), data, length));
}

void OTACtrlBase::sendOtaData()
{
    sendWindow();
}

void OTACtrlBase::readReplies()
{
    uchar chunk[kReadChunk];
    while (m_port->isOpen() && m_port->bytesAvailable() > 0) {
        const qint64 n = m_port->read(reinterpret_cast<char*>(chunk), kReadChunk);
        // A read that yields nothing or fails ends the loop, which would otherwise spin while
        // bytesAvailable stays above zero.
        if (n <= 0)
            break;
        // The replies are returned by value, so a handler that closes the port and thereby resets
        // the parser does not disturb this list.
        for (const OtaReply& reply : reader_recv(chunk, int(n))) {
            if (reply.isOtaCommand())
                handleReply(reply);
            // A reply may close the port (a refusal): the rest of the read is moot.
            if (!m_port->isOpen())
                return;
        }
    }
}

bool OTACtrlBase::searchPort(bool stopAtFirst, bool logPorts)
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty())
        return false;
    multiDevInf* catalogue = multiDevInf::GetInstance();
    const int productId = catalogue->getPid();
    const int recoveryProductId = catalogue->getRecoveryPid();
    int match = -1;
    for (int i = 0; i < ports.size(); ++i) {
        const QSerialPortInfo& port = ports[i];
        if (logPorts)
            qDebug().noquote() << "[ota] port" << port.portName() << port.description() << port.manufacturer()
                               << port.serialNumber() << QString::number(port.vendorIdentifier(), 16)
                               << QString::number(port.productIdentifier(), 16);
        if (CUtility::isMakerSerialPort(port, recoveryProductId, productId)) {
            // Without stopAtFirst, later matches overwrite earlier ones, so the last in the
            // system's list is taken.
            match = i;
            if (stopAtFirst)
                break;
        }
    }
    if (match < 0)
        return false;
    m_port->setPort(ports[match]);
    m_port->setBaudRate(kBaudRate, QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void OTACtrlBase::startOTA()
{
    // A new start forgets the previous transfer: the package must be loaded again, success codes
    // need a new last window, and leftover bytes of a partial reply are dropped.
    m_loadedThisStart = false;
    m_lastWindowSent = false;
    m_parser.reset();
    const int attempts = timing().portAttempts;
    for (int attempt = 0; attempt < attempts && !stopRequested(); ++attempt) {
        // The pass alternates and is 0 on the final attempt: five attempts give 0, 1, 0, 1, 0,
        // while sixty begin with 1.
        const int pass = (attempts - attempt - 1) % 2;
        if (m_port->isOpen())
            closePort();
        if (findPort(pass)) {
            if (m_port->open(QIODevice::ReadWrite)) {
                qDebug().noquote() << "[ota] port opened:" << m_port->portName();
                checkOtaFile();
                return;
            }
            qDebug().noquote() << "[ota] port" << m_port->portName() << "not opened:" << m_port->errorString();
            m_port->close();
            // A port that was found but would not open uses up an attempt and moves on to the next
            // search without the pause below.
            continue;
        }
        const int pauseMs = timing().portRetryMs;
        // No pause follows the last attempt, since no search would come after it.
        if (pauseMs > 0 && attempt + 1 < attempts && !pauseForRetry(pauseMs))
            return;
    }
    // A requested stop ends the start quietly; s_serialNoFond is kept for searches that really ran
    // out.
    if (stopRequested())
        return;
    qDebug().noquote() << "[ota] no serial port found";
    emit s_serialNoFond();
}

void OTACtrlBase::checkOtaFile()
{
    const QString path = otaFile();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A path that is not a regular file counts as size 0, and the control frame then announces 0
    // bytes and 0 frames.
    m_fileSize = info.isFile() ? info.size() : 0;
    sendOTAControl(int(m_fileSize), OtaFrame::frameCount(m_fileSize), true);
}

bool OTACtrlBase::loadPackage(bool deleteFile)
{
    // A repeated request for frame 0 in the same start ends here, which matters once the file has
    // been deleted.
    if (m_loadedThisStart)
        return m_frameCount > 0;
    const QString path = otaFile();
    m_frameCount = 0;
    // One extra frame of zeros pads the end, because sendWindow takes 498 bytes for each frame. A
    // package of 1000 bytes needs 3 frames, or 1494 bytes, which fits in the 1498 allocated.
    m_image = QByteArray(int(m_fileSize) + OtaFrame::kDataBytes, '\0');
    const int read = m_fileSize > 0 ? ReadOtaFile(path, 0, int(m_fileSize), reinterpret_cast<uchar*>(m_image.data()))
                                    : 0;
    // Deletion has to follow the read, as m_image is the copy that the windows are sent from.
    if (deleteFile && !path.isEmpty())
        QFile::remove(path);
    // A partial image is not sent: m_frameCount stays 0 and the caller stops before sendOtaData.
    if (read != m_fileSize || m_fileSize == 0) {
        qDebug().noquote() << QString::asprintf("[ota] package %s: read %d of %lld bytes", qPrintable(path), read,
                                                m_fileSize);
        m_image.clear();
        return false;
    }
    m_frameCount = OtaFrame::frameCount(m_fileSize);
    m_loadedThisStart = true;
    return true;
}

void OTACtrlBase::storeNextFrame(const OtaReply& reply)
{
    m_nextFrame = reply.payloadU32();
}

void OTACtrlBase::sendAskedFrames(bool deleteFile)
{
    // The frame number is unsigned, so this means frame 0, the start of a transfer. Requests for
    // later frames rely on the image already loaded.
    if (m_nextFrame < 1 && !loadPackage(deleteFile))
        return;
    sendOtaData();
}

void OTACtrlBase::checkResultClosingOnRefusal(const OtaReply& reply)
{
    const bool accepted = reply.payload(0) == 1;
    // The result is emitted before the port closes; readReplies then notices the closed port and
    // drops the remaining replies.
    emit s_checkOTAFileResult(accepted);
    if (!accepted)
        closePort();
}

void OTACtrlBase::emitResultCodes(const OtaReply& reply)
{
    if (!m_lastWindowSent)
        qDebug().noquote() << QString::asprintf("[ota] result codes %02x %02x before the last of %d frames went out",
                                                reply.payload(0), reply.payload(1), m_frameCount);
    // "complete" travels with the codes so that ReadResultCodes can judge them without access to
    // the controller.
    emit s_installResultCode({{QStringLiteral("NN[0]"), reply.payload(0)},
                              {QStringLiteral("NN[1]"), reply.payload(1)},
                              {QStringLiteral("complete"), m_lastWindowSent ? 1 : 0}});
}

void OTACtrlBase::sendWindow()
{
    const uchar* image = reinterpret_cast<const uchar*>(m_image.constData());
    // The sum is taken in 64 bits so that a very large requested frame number cannot wrap round.
    // With 5000 frames and a request for 4000, the end is 5000 rather than 6000: frames 4000 to
    // 4999 go out and the last window is marked as sent.
    const qint64 end = qMin<qint64>(m_frameCount, qint64(m_nextFrame) + OtaFrame::kDefaultWindow);
    for (qint64 i = m_nextFrame; i < end; ++i)
        sendFrame(int(i), image + i * OtaFrame::kDataBytes, OtaFrame::kDataBytes);
    if (m_frameCount > 0 && end == m_frameCount)
        m_lastWindowSent = true;
    // The window goes to the port's buffer frame by frame and out in one flush: a flush per
    // frame costs a system call and a notifier switch for every 512 bytes.
    m_port->flush();
}

qint64 OTACtrlBase::writeToPort(const QByteArray& frame)
{
    return m_port->write(frame);
}

void OTACtrlBase::closePort()
{
    if (!m_port->isOpen())
        return;
    m_port->clear(QSerialPort::AllDirections);
    m_port->close();
    // Dropping a half-received reply keeps its bytes from being joined to the first bytes of the
    // next session.
    m_parser.reset();
}

void OTACtrlBase::otaSucc()
{
    // The file is removed here too, which matters for controllers that kept it when loading; if it
    // is already gone, the failed removal is ignored.
    const QString path = otaFile();
    if (!path.isEmpty())
        QFile::remove(path);
    closePort();
}

} // namespace LegacyOta
