#pragma once
// The serial update of the cameras 5240 and 5238: up to 60 port searches a second apart, a
// window timer (no acknowledgement within 5000 ms of a window's start is a transfer error),
// the package file deleted once read, and a short write completed with the unsent rest.

#include "UI/FirmwareUpgrade/SerialOta/OTACtrlBase.h"

class QTimer;

namespace LegacyOta {

class OTACtrl5240 : public OTACtrlBase {
    Q_OBJECT
public:
    explicit OTACtrl5240(QObject* parent = nullptr);

    void sendOTAControl(int fileSize, int frameCount, bool flag) override;
    void sendFrame(int index, const uchar* data, int length) override;
    bool findPort(int pass) override;
    void sendOtaData() override;
    void otaSucc() override;

    QTimer& transferTimer() { return *m_transferTimer; }

signals:
    void s_receiveDeviceFrame5(bool ok);

protected:
    void handleReply(const OtaReply& reply) override;

private:
    QTimer* m_transferTimer = nullptr;
};

} // namespace LegacyOta
