/*
 * Runs the serial update for devices that report installation progress and a plain result. The
 * control frame carries a version number taken from setDeviceVersion, which therefore has to be
 * called before startOTA. Replies either request frames, with a progress step emitted first, or
 * become signals; the final result closes the port.
 */
#include "UI/FirmwareUpgrade/SerialOta/OtaParleoop.h"

#include <QStringList>

#include <cmath>

namespace LegacyOta {

OtaParleoop::OtaParleoop(QObject* parent) : OTACtrlBase(parent) {}

void OtaParleoop::setDeviceVersion(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    bool ok = false;
    const uint minor = parts.size() == 2 ? parts[1].toUInt(&ok) : 0;
    // The frame has 16 bits for the version. "1.12" gives 12, while "1.2.3", a non-numeric second
    // part or one above 65535 gives 0.
    m_version = ok && minor <= 0xFFFF ? quint16(minor) : 0;
}

bool OtaParleoop::findPort(int)
{
    return searchPort(false, true);
}

void OtaParleoop::sendOTAControl(int fileSize, int frameCount, bool flag)
{
    OtaFrame::Control control;
    control.fileSize = quint32(fileSize);
    control.frameCount = quint32(frameCount);
    // A false flag still sends a frame, but with mode 1 in place of 0.
    control.mode = flag ? 0x00 : 0x01;
    control.version = m_version;
    m_port->write(OtaFrame::control(control));
}

void OtaParleoop::handleReply(const OtaReply& reply)
{
    switch (reply.subCommand()) {
    case 2:
        storeNextFrame(reply);
        // A request for frame 0 follows no window, so it earns no step. With 3500 frames each step
        // is 20; above 70000 frames the quotient truncates to 0 and is raised to 1.
        if (m_nextFrame >= 1 && m_frameCount > 0)
            emit s_transfProgress(qMax(1, int(std::trunc(70000.0 / m_frameCount))));
        sendAskedFrames(true);
        break;
    case 4:
        checkResultClosingOnRefusal(reply);
        break;
    case 5:
        emit s_intsallProgress(reply.payload(0));
        break;
    case 6:
        emit s_installResult(reply.payload(0) == 1);
        closePort();
        break;
    default:
        break;
    }
}

} // namespace LegacyOta
