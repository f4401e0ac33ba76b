#pragma once
// The serial update of the speakerphones 5110, 5114 and 5116: byte 9 of the control frame
// says whether the update goes on (00) or is abandoned (01), every further window moves the
// transfer progress, and the device reports its install progress and result.

#include "UI/FirmwareUpgrade/SerialOta/OTACtrlBase.h"

namespace LegacyOta {

class OtaParleoop : public OTACtrlBase {
    Q_OBJECT
public:
    explicit OtaParleoop(QObject* parent = nullptr);

    void sendOTAControl(int fileSize, int frameCount, bool flag) override;
    bool findPort(int pass) override;
    // A two-part device version ("a.b"): b goes into bytes 21-22 of the control frame.
    void setDeviceVersion(const QString& version);

protected:
    void handleReply(const OtaReply& reply) override;

private:
    quint16 m_version = 0;
};

} // namespace LegacyOta
