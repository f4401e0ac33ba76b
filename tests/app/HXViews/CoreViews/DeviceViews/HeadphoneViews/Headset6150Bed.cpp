/*
 * Drives a real dongle object over the emulated rig and hands tests the headset objects it builds.
 * The constructor sets up two headset emulators with a peer adapter each and subscribes to the
 * dongle's device events; the subscriber adds each connected BtDevice6150 to a shared list.
 * Connect and ConnectAnother change the emulated link and then wait on that list. Connect has to
 * come first, since it is what opens the dongle.
 */
#include "Headset6150Bed.h"

#include <HXDevice/BtDevice6150.h>
#include <HXDevice/BtDeviceFactory.h>
#include <HXDevice/Dongle6160.h>
#include <HXDevice/DongleNameTables.h>

#include <hxtest/Collector.h>

namespace headsettest {

// Held by shared pointer because the event subscriber keeps a reference of its own beside the
// bed's.
struct Headset6150Bed::Devices {
    Collector<std::shared_ptr<BtDevice6150>> built;
};

Headset6150Bed::Headset6150Bed()
    : m_rig(std::make_unique<hxemu::Dongle6160Rig>()), m_headset(std::make_shared<hxemu::Headset6150Emulator>()),
      m_other(std::make_shared<hxemu::Headset6150Emulator>()), m_devices(std::make_shared<Devices>())
{
    m_headset->SetIdentity("2.05", "E33-SERIAL-0042", {1, 2, 3, 4, 5, 6});
    m_other->SetIdentity("2.05", "E77-SERIAL-0077", {6, 5, 4, 3, 2, 1});
    m_peer = std::make_unique<hxemu::DonglePeerAdapter>(m_headset, m_rig->Emulator());
    m_otherPeer = std::make_unique<hxemu::DonglePeerAdapter>(m_other, m_rig->Emulator());
    m_dongle = Dongle6160::Create(m_rig->OpenCommandCollection(), std::make_shared<BtDeviceFactory>(), nullptr);
    // Without a dongle there is nothing to subscribe to; Connect tests the same pointer and
    // returns null.
    if (!m_dongle)
        return;
    m_dongle->SetSleeper([](unsigned int) {});
    std::shared_ptr<Devices> devices = m_devices;
    m_changes = m_dongle->ConnectDeviceChangedObservable().subscribe([devices](const BtDeviceChangedEvent& event) {
        if (auto headset = std::dynamic_pointer_cast<BtDevice6150>(event.device); headset && event.type == HXType::Connected)
            devices->built.Add(headset);
    });
}

Headset6150Bed::~Headset6150Bed()
{
    // The device objects hold the dongle as their transport: they go first.
    m_changes.unsubscribe();
    m_devices.reset();
    if (m_dongle)
        m_dongle->Close();
    m_dongle.reset();
    m_rig.reset();
}

std::shared_ptr<BtDevice6150> Headset6150Bed::WaitForDevice(size_t count)
{
    if (!m_devices->built.WaitForCount(count, 10000))
        return nullptr;
    // The count is a total since construction, starting at 1: a count of 2 reads index 1, the
    // second device built.
    return m_devices->built.Values()[count - 1];
}

std::shared_ptr<BtDevice6150> Headset6150Bed::Connect(const std::string& name)
{
    if (!m_dongle)
        return nullptr;
    hxemu::Dongle6160BtDevice bt;
    bt.name = name;
    bt.mac = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    bt.sppUuid = GetSppUuidByName(bt.name);
    m_rig->Emulator().ConnectDevice(bt, m_peer.get(), false);
    if (!m_dongle->Open())
        return nullptr;
    return WaitForDevice(1);
}

bool Headset6150Bed::ConnectAnother()
{
    // Read before the link changes: with one device built so far the wait is for a total of 2,
    // which the first cannot satisfy.
    const size_t before = m_devices->built.Count();
    hxemu::Dongle6160BtDevice bt;
    bt.name = "Parleo E77";
    bt.mac = {0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
    bt.sppUuid = GetSppUuidByName(bt.name);
    // The first headset's link goes, then the other's comes up.
    m_rig->Emulator().DisconnectDevice(true);
    m_rig->Emulator().ConnectDevice(bt, m_otherPeer.get(), true);
    return WaitForDevice(before + 1) != nullptr;
}

int Headset6150Bed::CommandsOf(uint32_t id) const
{
    int count = 0;
    for (const hxemu::BtCommand& command : m_headset->Commands())
        count += command.id == id ? 1 : 0;
    return count;
}

std::vector<uint8_t> Headset6150Bed::LastParameters(uint32_t id) const
{
    std::vector<uint8_t> parameters;
    // Later matches overwrite earlier ones. Empty means the id never arrived or its last command
    // had no parameters.
    for (const hxemu::BtCommand& command : m_headset->Commands())
        if (command.id == id)
            parameters = command.parameters;
    return parameters;
}

} // namespace headsettest
