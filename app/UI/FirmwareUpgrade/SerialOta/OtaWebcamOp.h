#pragma once
// The serial update of the webcams 5230 and 5232: the control frame's kind 1F and window 1000,
// one request for the whole package (later requests are ignored), and the device's verdict as
// sub-command 5.

#include "UI/FirmwareUpgrade/SerialOta/OTACtrlBase.h"

namespace LegacyOta {

class OtaWebcamOp : public OTACtrlBase {
    Q_OBJECT
public:
    static constexpr int kWindow = 1000;

    explicit OtaWebcamOp(QObject* parent = nullptr);

    void sendOTAControl(int fileSize, int frameCount, bool flag) override;
    bool findPort(int pass) override;
    // Every frame of the package.
    void sendOtaData() override;

protected:
    void handleReply(const OtaReply& reply) override;
};

} // namespace LegacyOta
