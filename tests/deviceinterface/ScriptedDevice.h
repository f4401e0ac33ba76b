#pragma once
// A device for EmuReportTransfer that answers each decoded host frame with what a test's script
// returns: a reply payload (sent with the request's command | 0x800), a whole raw reply, or
// nothing. Report mode wraps replies in 64-byte reports behind the report id.

#include "CommandFrames.h"
#include "EmuReportTransfer.h"

#include <HXDeviceInterface/HXDeviceInterface.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hxtest {

struct ScriptedReply {
    std::vector<uint8_t> payload;
    std::optional<uint16_t> cmd;        // default: request | 0x800
    std::vector<uint8_t> rawAfter;      // bytes sent after the frame (more frames)
};

class ScriptedDevice {
public:
    using Script = std::function<std::optional<ScriptedReply>(const hxemu::HostFrame&)>;

    explicit ScriptedDevice(int reportId = 3) : m_reportId(reportId) {}

    void setScript(Script script) { m_script = std::move(script); }
    const std::vector<hxemu::HostFrame>& frames() const { return m_frames; }
    void clear() { m_frames.clear(); }

    std::shared_ptr<hxemu::EmuReportTransfer> makeTransfer()
    {
        return std::make_shared<hxemu::EmuReportTransfer>(
            [this](const uint8_t* data, size_t length) { return handle(data, length); });
    }

private:
    std::vector<std::vector<uint8_t>> handle(const uint8_t* data, size_t length)
    {
        std::vector<std::vector<uint8_t>> out;
        size_t skip = (m_reportId >= 0 && length > 0 && data[0] == m_reportId) ? 1 : 0;
        m_decoder.feed(data + skip, length - skip, [&](const hxemu::HostFrame& frame) {
            m_frames.push_back(frame);
            if (!m_script)
                return;
            auto reply = m_script(frame);
            if (!reply)
                return;
            uint16_t cmd = reply->cmd ? *reply->cmd : static_cast<uint16_t>(frame.cmd | 0x800);
            auto bytes = hxemu::deviceFrame(cmd, frame.functionType, 0, reply->payload);
            bytes.insert(bytes.end(), reply->rawAfter.begin(), reply->rawAfter.end());
            if (m_reportId < 0) {
                out.push_back(bytes);
                return;
            }
            for (size_t off = 0; off < bytes.size(); off += 63) {
                std::vector<uint8_t> report(64, 0);
                report[0] = static_cast<uint8_t>(m_reportId);
                size_t n = std::min<size_t>(63, bytes.size() - off);
                std::copy(bytes.begin() + static_cast<long>(off), bytes.begin() + static_cast<long>(off + n),
                          report.begin() + 1);
                out.push_back(report);
            }
        });
        return out;
    }

    int m_reportId;
    Script m_script;
    hxemu::HostFrameDecoder m_decoder;
    std::vector<hxemu::HostFrame> m_frames;
};

// Opens the protected exchange of the base for tests.
class TestInterface : public HXDeviceInterface {
public:
    TestInterface(std::shared_ptr<IHXTransfer> transfer, int reportId, LogCallBack log)
        : HXDeviceInterface(std::move(transfer), reportId, std::move(log), 0)
    {
    }
    using HXDeviceInterface::executeCmd;
    using HXDeviceInterface::printMsg;
    using HXDeviceInterface::readData;
    using HXDeviceInterface::writeData;
};

} // namespace hxtest
