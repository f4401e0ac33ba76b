#pragma once
// The serial update of the video bar 5244: the first matching port on every other search, the
// package file kept, and no abandon frame (a control frame with the flag false sends nothing).

#include "UI/FirmwareUpgrade/SerialOta/OTACtrlBase.h"

namespace LegacyOta {

class OTACtrl5244 : public OTACtrlBase {
    Q_OBJECT
public:
    explicit OTACtrl5244(QObject* parent = nullptr);

    void sendOTAControl(int fileSize, int frameCount, bool flag) override;
    bool findPort(int pass) override;
    // The port search: stops at the first match when pass is 1, else the last match wins.
    bool prepareOTA(int pass);

protected:
    void handleReply(const OtaReply& reply) override;
};

} // namespace LegacyOta
