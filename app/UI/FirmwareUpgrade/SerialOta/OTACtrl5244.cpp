/*
 * Adapts the serial update to a device that varies its port choice between searches and keeps the
 * package file. Replies arrive from the base class in handleReply, which either sends the next
 * window or passes the device's answer on as a signal.
 */
#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5244.h"

namespace LegacyOta {

OTACtrl5244::OTACtrl5244(QObject* parent) : OTACtrlBase(parent) {}

bool OTACtrl5244::prepareOTA(int pass)
{
    // startOTA alternates the pass, so the default five attempts run as 0, 1, 0, 1, 0.
    return searchPort(pass == 1, false);
}

bool OTACtrl5244::findPort(int pass)
{
    return prepareOTA(pass);
}

void OTACtrl5244::sendOTAControl(int fileSize, int frameCount, bool flag)
{
    if (!flag)
        return;
    OtaFrame::Control control;
    control.fileSize = quint32(fileSize);
    control.frameCount = quint32(frameCount);
    m_port->write(OtaFrame::control(control));
    m_port->flush();
}

void OTACtrl5244::handleReply(const OtaReply& reply)
{
    switch (reply.subCommand()) {
    case 2:
        storeNextFrame(reply);
        // Passing false leaves the file on disk, so another startOTA can measure and load it
        // again.
        sendAskedFrames(false);
        break;
    case 4:
        emit s_checkOTAFileResult(reply.payload(0) == 1);
        break;
    case 5:
        emit s_receiveDeivceResponse();
        break;
    case 6:
        emitResultCodes(reply);
        break;
    default:
        break;
    }
}

} // namespace LegacyOta
