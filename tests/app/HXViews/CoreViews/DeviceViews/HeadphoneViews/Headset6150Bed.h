#pragma once
// The dongle headset as the pages meet it: the real dongle object over the emulated dongle 6160
// (a umockdev tree; run under umockdev-wrapper) with a 6150 headset emulator behind its
// Bluetooth link, and the real BtDevice6150 the dongle builds for it.

#include <hxemu/Dongle6160Rig.h>
#include <hxemu/DonglePeerAdapter.h>
#include <hxemu/Headset6150Emulator.h>

#include <HXRx/Subject.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BtDevice6150;
class Dongle6160;

namespace headsettest {

class Headset6150Bed {
public:
    Headset6150Bed();
    ~Headset6150Bed();
    Headset6150Bed(const Headset6150Bed&) = delete;
    Headset6150Bed& operator=(const Headset6150Bed&) = delete;

    // The headset connects under a name of its model ("Parleo E33": 6150, "Parleo E22": 6152);
    // its device object once the dongle built it, null when it did not in time.
    std::shared_ptr<BtDevice6150> Connect(const std::string& name = "Parleo E33");
    // Another headset takes the dongle's link: the first device object is no longer the
    // dongle's connected device. True once the dongle built the other's object.
    bool ConnectAnother();
    // The dongle leaves the bus: its requests fail and it reports itself crashed.
    void Unplug() { m_rig->Unplug(); }

    hxemu::Dongle6160Rig& Rig() { return *m_rig; }
    hxemu::Headset6150Emulator& Headset() { return *m_headset; }
    hxemu::Headset6150Emulator& Other() { return *m_other; }
    hxemu::DonglePeerAdapter& Peer() { return *m_peer; }
    std::shared_ptr<Dongle6160> Dongle() const { return m_dongle; }
    // Commands of an id the headset received so far.
    int CommandsOf(uint32_t id) const;
    std::vector<uint8_t> LastParameters(uint32_t id) const;

private:
    std::shared_ptr<BtDevice6150> WaitForDevice(size_t count);

    std::unique_ptr<hxemu::Dongle6160Rig> m_rig;
    std::shared_ptr<hxemu::Headset6150Emulator> m_headset;
    std::shared_ptr<hxemu::Headset6150Emulator> m_other;
    std::unique_ptr<hxemu::DonglePeerAdapter> m_peer;
    std::unique_ptr<hxemu::DonglePeerAdapter> m_otherPeer;
    std::shared_ptr<Dongle6160> m_dongle;
    struct Devices;
    std::shared_ptr<Devices> m_devices;
    hxrx::subscription m_changes;
};

} // namespace headsettest
