/*
 * Drives the serial update for devices whose window acknowledgements are timed. Each request for
 * frames restarts the transfer timer and sends a window; if neither another request, sub-command 5
 * nor otaSucc comes in time, s_transfError goes out. The rest of the sequence, from port search to
 * package loading, is the base class's.
 */
#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5240.h"

#include <QDebug>
#include <QTimer>

namespace LegacyOta {

OTACtrl5240::OTACtrl5240(QObject* parent) : OTACtrlBase(parent), m_transferTimer(new QTimer(this))
{
    OtaTiming timing;
    timing.portAttempts = 60;
    timing.portRetryMs = 1000;
    setTiming(timing);
    connect(m_transferTimer, &QTimer::timeout, this, [this] {
        // QTimer repeats by default, so stopping it here keeps one silent window from reporting
        // the error again and again.
        m_transferTimer->stop();
        qDebug().noquote() << "[ota] 5240: no acknowledgement of the window from frame" << m_nextFrame;
        emit s_transfError();
    });
}

bool OTACtrl5240::findPort(int)
{
    return searchPort(false, false);
}

void OTACtrl5240::sendOTAControl(int fileSize, int frameCount, bool)
{
    // The flag parameter is ignored here: a control frame goes out whichever value the caller
    // passes.
    OtaFrame::Control control;
    control.fileSize = quint32(fileSize);
    control.frameCount = quint32(frameCount);
    m_port->write(OtaFrame::control(control));
    m_port->flush();
}

void OTACtrl5240::sendFrame(int index, const uchar* data, int length)
{
    const QByteArray frame = OtaFrame::data(quint32(index), data, length);
    const qint64 written = writeToPort(frame);
    if (written != frame.size()) {
        // The port took part of the frame (or none): the rest goes once more, behind it.
        const int sent = int(qBound<qint64>(0, written, frame.size()));
        qDebug().noquote() << QString::asprintf("[ota] 5240: frame %d written %lld of %d bytes", index, written,
                                                int(frame.size()));
        writeToPort(frame.mid(sent));
    }
}

void OTACtrl5240::sendOtaData()
{
    m_transferTimer->stop();
    // The timer starts before the window is written, so the time spent queueing the frames counts
    // towards the limit.
    m_transferTimer->start(timing().windowTimeoutMs);
    sendWindow();
}

void OTACtrl5240::handleReply(const OtaReply& reply)
{
    switch (reply.subCommand()) {
    case 2:
        storeNextFrame(reply);
        // Passing true deletes the package file once it has been read; later windows come from
        // m_image.
        sendAskedFrames(true);
        break;
    case 4:
        checkResultClosingOnRefusal(reply);
        break;
    case 5:
        // Sub-command 5 also ends the wait for an acknowledgement, so the timer must not fire
        // after it.
        if (m_transferTimer->isActive())
            m_transferTimer->stop();
        emit s_receiveDeviceFrame5(reply.payload(0) != 0);
        break;
    case 6:
        emitResultCodes(reply);
        break;
    default:
        break;
    }
}

void OTACtrl5240::otaSucc()
{
    // The update is over: a window still timed would report an error after it.
    m_transferTimer->stop();
    OTACtrlBase::otaSucc();
}

} // namespace LegacyOta
