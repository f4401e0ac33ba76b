// The upgrade tool's conversation with the 5248 camera module: the module emulator answers, and
// the input changes its answers. Input: per extension-unit request one control byte, then: 0 the
// answer as it is; 1 to 0x7F, that many bytes of (position, value) pairs written into the
// answer; 0x80 to 0xEF, the whole answer from the input; 0xF0 and above an error. An exhausted
// input leaves the answers as they are. The module is opened (its attribute records read), then
// asked for its version, a file and its log, within small wait limits.
#include "CBtlUvcUpgrade.h"
#include "FakePace.h"

#include <hxemu/EmulatedCameraSystem.h>

#include "FuzzFiles.h"
#include "FuzzInput.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class AlteredModule final : public vexlen::IVideoNode {
public:
    AlteredModule(std::shared_ptr<vexlen::IVideoNode> module, hxfuzz::Input& input)
        : m_module(std::move(module)), m_input(input)
    {
    }
    int queryControl(uint32_t id, vexlen::ControlInfo& info) override { return m_module->queryControl(id, info); }
    int getControl(uint32_t id, int32_t& value) override { return m_module->getControl(id, value); }
    int setControl(uint32_t id, int32_t value) override { return m_module->setControl(id, value); }
    int queryExtensionUnit(uint8_t unit, uint8_t selector, vexlen::UvcQuery query, uint8_t* data,
                           uint16_t size) override
    {
        const uint8_t control = m_input.byte();
        if (control >= 0xF0)
            return control == 0xFF ? ENODEV : EIO;
        const int result = m_module->queryExtensionUnit(unit, selector, query, data, size);
        if (control == 0 || size == 0 || query == vexlen::UvcQuery::SetCur)
            return result;
        if (control >= 0x80) {
            size_t count = size;
            const uint8_t* answer = m_input.take(count);
            std::memcpy(data, answer, count);
            std::memset(data + count, 0, size - count);
            return 0;
        }
        size_t count = control;
        const uint8_t* pairs = m_input.take(count);
        for (size_t i = 0; i + 1 < count; i += 2)
            data[pairs[i] % size] = pairs[i + 1];
        return result;
    }

private:
    std::shared_ptr<vexlen::IVideoNode> m_module;
    hxfuzz::Input& m_input;
};

int quiet(const char*, ...) { return 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxemu::EmulatedCameraSystem system;
    system.addCamera("1-4");
    const vexlen::VideoNodeFacts facts = system.listNodes().front();
    int error = 0;
    std::shared_ptr<vexlen::IVideoNode> node = system.open(facts.devNode, error);
    if (!node)
        std::abort();
    hxfuzz::Input input(data, size);
    xftest::FakePace pace;
    xuflash::CBtlUvcUpgrade module{xuflash::Printer(&quiet), pace};
    xuflash::CBtlUvcUpgrade::Limits limits;
    limits.notReadyReads = 16;
    limits.flashReads = 16;
    limits.flashWaitMs = 1000;
    limits.maxPollMs = 10;
    module.setLimits(limits);
    if (module.Open(system, facts, std::make_shared<AlteredModule>(node, input)) != xuflash::kOk)
        return 0;
    module.GetUpgradeVersion();
    const std::string& dir = hxfuzz::scratchDir();
    module.ReceiveFile(dir, "received");
    module.GetDeviceLog(dir);
    module.ReleaseControl();
    return 0;
}
