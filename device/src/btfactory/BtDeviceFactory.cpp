/*
 * Picks the device class for the headset connected to a dongle by comparing its Bluetooth name
 * with an ordered rule table. The matching rule supplies the product code, the logger name and a
 * maker that builds the object. An expired dongle, no connected device, an unknown name or an
 * exception on the way gives a null pointer.
 */
#include <HXDevice/BtDeviceFactory.h>

#include <HXDevice/BtDevice5102.h>
#include <HXDevice/BtDevice5110.h>
#include <HXDevice/BtDevice6150.h>
#include <HXDevice/BtDevice6154.h>
#include <HXDevice/IDongle.h>
#include <HXLogger/HXLogger.h>

#include <functional>

namespace {

using Maker = std::function<std::shared_ptr<IBtDevice>(std::weak_ptr<IDongle>, std::string, std::shared_ptr<HXLog::HXLogger>)>;

// Hides the concrete type behind one signature, so T must be constructible from dongle, code and
// logger.
template <typename T>
Maker MakerOf()
{
    return [](std::weak_ptr<IDongle> dongle, std::string code, std::shared_ptr<HXLog::HXLogger> logger) {
        return std::static_pointer_cast<IBtDevice>(std::make_shared<T>(std::move(dongle), std::move(code), std::move(logger)));
    };
}

struct Rule {
    bool whole;              // the whole name must equal the text; else a substring
    const char* text;
    const char* productCode;
    const char* loggerName;
    Maker make;
};

// First match wins.
const std::vector<Rule>& Rules()
{
    // Code and logger name can differ from the class: "Parleo E22" builds a BtDevice6150 with code
    // A6152. "Tolvar Parleo" needs the whole-name match, or it would also catch "Tolvar Parleo
    // R10", which belongs to A5104.
    static const std::vector<Rule> rules = {
        {false, "Parleo E22", "A6152", "BtDevice6152", MakerOf<BtDevice6150>()},
        {false, "Parleo E55", "A6152", "BtDevice6152", MakerOf<BtDevice6150>()},
        {false, "Parleo E33", "A6150", "BtDevice6150", MakerOf<BtDevice6150>()},
        {false, "Parleo E77", "A6150", "BtDevice6150", MakerOf<BtDevice6150>()},
        {false, "Parleo R14", "A5110", "BtDevice5110", MakerOf<BtDevice5110>()},
        {true, "Tolvar Parleo", "A5102", "BtDevice5102", MakerOf<BtDevice5102>()},
        {true, "Tolvar Parleo R10", "A5104", "BtDevice5104", MakerOf<BtDevice5102>()},
        {false, "Helmix E33 Mono", "A6154", "BtDevice6154", MakerOf<BtDevice6154>()},
    };
    return rules;
}

} // namespace

std::shared_ptr<IBtDevice> BtDeviceFactory::Create(std::weak_ptr<IDongle> dongle)
{
    try {
        std::shared_ptr<IDongle> alive = dongle.lock();
        if (!alive || alive->ConnectBtDeviceCount() <= 0)
            return nullptr;
        const std::string name = alive->ConnectBtName();
        // Gives up the strong reference before construction; the device is handed only the weak
        // one.
        alive.reset();
        for (const Rule& rule : Rules()) {
            const bool matches = rule.whole ? name == rule.text : name.find(rule.text) != std::string::npos;
            if (matches)
                return rule.make(dongle, rule.productCode, HXLog::CreateLogger(rule.loggerName));
        }
    } catch (...) {
    }
    return nullptr;
}
