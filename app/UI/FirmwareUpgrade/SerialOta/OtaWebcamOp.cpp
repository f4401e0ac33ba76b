/*
 * Sends a whole firmware package in one go when the device asks for its first frame, then reports
 * the outcome. The control frame announces size and frame count, handleReply answers the request
 * through sendOtaData, and a failure or a verdict closes the port.
 */
#include "UI/FirmwareUpgrade/SerialOta/OtaWebcamOp.h"

#include <QFile>

namespace LegacyOta {

OtaWebcamOp::OtaWebcamOp(QObject* parent) : OTACtrlBase(parent) {}

bool OtaWebcamOp::findPort(int)
{
    return searchPort(false, true);
}

void OtaWebcamOp::sendOTAControl(int fileSize, int frameCount, bool)
{
    OtaFrame::Control control;
    control.fileSize = quint32(fileSize);
    control.frameCount = quint32(frameCount);
    control.kind = 0x1F;
    control.window = kWindow;
    m_port->write(OtaFrame::control(control));
    m_port->flush();
}

void OtaWebcamOp::sendOtaData()
{
    const uchar* image = reinterpret_cast<const uchar*>(m_image.constData());
    // The index is widened before the multiplication so that the offset can't overflow int. The
    // last frame is read at full length too, so the image must hold m_frameCount whole blocks.
    for (int i = 0; i < m_frameCount; ++i)
        sendFrame(i, image + qint64(i) * OtaFrame::kDataBytes, OtaFrame::kDataBytes);
    m_port->flush();
}

void OtaWebcamOp::handleReply(const OtaReply& reply)
{
    switch (reply.subCommand()) {
    case 2:
        storeNextFrame(reply);
        if (m_nextFrame >= 1 || !loadPackage(false))
            return;
        sendOtaData();
        break;
    case 4:
        emit s_transfError();
        closePort();
        break;
    case 5:
        if (reply.payload(0) == 1) {
            emit s_checkOTAFileResult(true);
            // The package file is deleted only after verdict 1; with another verdict it stays on
            // disk.
            const QString path = otaFile();
            if (!path.isEmpty())
                QFile::remove(path);
        } else {
            emit s_checkOTAFileResult(false);
        }
        closePort();
        break;
    default:
        break;
    }
}

} // namespace LegacyOta
