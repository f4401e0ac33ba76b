// Device creation from accepted hot-plug events and from the dongles' Bluetooth children.
#include <HXDevice/HXDeviceManager.h>

#include <HXDevice/DeviceObjectFactory.h>
#include <HXDevice/Dongle6160.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/IHXMutilTransferDevice.h>
#include <HXLogger/HXLogger.h>

#include <cstdio>

namespace {

// Product IDs as they arrive in UsbInfo::PID. Creation, removal and logger names all branch on
// these values, so a new model needs an entry here as well as a row in the device tables.
constexpr uint16_t kDongle6160 = 0x6160;
constexpr uint16_t kHeadset6154 = 0x6154;
constexpr uint16_t kCamera5236 = 0x5236;
constexpr uint16_t kCamera5248 = 0x5248;
constexpr uint16_t kSpeaker5120 = 0x5120;
constexpr uint16_t kWirelessMic5126 = 0x5126;
// Counts total attempts, starting at 1, with a one-second pause between them, so a camera that
// never opens costs about 20 seconds of waiting.
constexpr int kCameraAttempts = 21;
// The two retry limits below count repeats after a first try at 0: 3 gives four speaker attempts,
// 8 gives nine microphone attempts.
constexpr int kSpeakerRetries = 3;
constexpr int kMicRetries = 8;
constexpr int kMicReportId = 3;

// Formats without a prefix or leading zeros: 0x6160 becomes "6160" and 0x00AB becomes "AB". A
// 16-bit value needs at most four digits and the terminator, so eight bytes suffice.
std::string upperHex(uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// An empty part matches nothing here, whereas std::string::find would report it at position 0.
// Without that check a removal event with an empty path would match each device of the type in
// question.
bool contains(const std::string& text, const std::string& part)
{
    return !part.empty() && text.find(part) != std::string::npos;
}

// Searches again from the start after each erase, so text that joins up into a new match is
// removed too. The part must not be empty, since find would then succeed forever; the caller
// passes " RX" or " TX".
std::string withoutAll(std::string text, const std::string& part)
{
    for (size_t at; (at = text.find(part)) != std::string::npos;)
        text.erase(at, part.size());
    return text;
}

} // namespace

// Routes one event by info.Type: 3 is a camera, 4 a speaker, 2 a HID device. For type 2 the
// wireless microphone handler goes first, and its false result means "not mine", which lets the
// general HID path try. A microphone that was recognised but failed to open returns true and so
// never reaches AddHidDevice.
void HXDeviceManager::_OnDeviceChanged(HotplugEventType type, UsbInfo info, bool initialScan)
{
    if (type == Arrived) {
        if (ExistDevice(info.Path)) {
            HXLOG_INFO(m_logger, "存在相同Path的设备");
            return;
        }
        if (info.Type == 3)
            AddCameraDevice(info, 0);
        else if (info.Type == 4)
            AddSpeakerDevice(info, 0);
        else if (info.Type == 2 && !AddWirelessMicDevice(info, 0, initialScan))
            AddHidDevice(info);
        return;
    }
    if (info.Type == 3) {
        RemoveCameraDevice(info);
    } else if (info.Type == 4) {
        RemoveSpeakerDevice(info);
    } else if (info.Type == 2 && !RemoveWirelessMicDevice(info)) {
        // The headset may also be connected over Bluetooth, so just its USB part is taken out of
        // the composite; the dongle has no such second transport and is removed whole. The path is
        // put in upper case here because RemoveSubDevice compares as given, while RemoveByType
        // converts it itself.
        if (info.VID == 0x4B5D && info.PID == kHeadset6154)
            RemoveSubDevice(HXDeviceType::UsbHid, HXDeviceType::Headset6154, ToUpperString(info.Path), true);
        else if (info.VID == 0x4B5D && info.PID == kDongle6160)
            RemoveByType(HXDeviceType::Dongle6160, info.Path);
    }
}

// Creates and opens a dongle or a USB headset. Table rows for other products are skipped, so an
// unsupported PID ends in the open-failed event with an empty product code.
void HXDeviceManager::AddHidDevice(const UsbInfo& info)
{
    auto logger = HXLog::CreateLogger("HID" + upperHex(info.PID));
    std::string productCode;
    std::shared_ptr<IHXDevice> device;
    for (const auto& entry : DeviceTables::HidModelTable()) {
        const DeviceTables::HidModelInfo& model = entry.second;
        if (model.Vid != info.VID || model.Pid != info.PID || (model.Pid != kDongle6160 && model.Pid != kHeadset6154))
            continue;
        productCode = model.ProductCode;
        device = m_factory->CreateHidDevice(model, info, m_btFactory, logger);
        break;
    }
    if (!device) {
        HXLOG_INFO(logger, "VID:{0},PID:{1}设备初始化失败", info.VID, info.PID);
        m_openFailedSubject.on_next(OpenFailedEvent{0, productCode});
        return;
    }
    // Subscribing comes before Open so that a Bluetooth child reported while the dongle opens
    // already reaches the manager. The failure path below has to drop these subscriptions again.
    if (info.PID == kDongle6160)
        SubscribeDongle(device);
    device->Open();
    // Success is judged by the serial number rather than by Open's result. AddCompositePart later
    // matches parts by that number, so a headset without one could not be paired with its other
    // transport.
    if (device->SN().empty()) {
        HXLOG_INFO(logger, "VID:{0},PID:{1}初始化设备失败,原因：读取SN号失败", info.VID, info.PID);
        m_openFailedSubject.on_next(OpenFailedEvent{0, productCode});
        reportDeviceState(0, device->ProductCode(), device->SN(), device);
        device->Close();
        DropSubscriptions(device.get());
        return;
    }
    HXLOG_INFO(logger, "VID:{0},PID:{1}设备初始化成功", info.VID, info.PID);
    // AddCompositePart does both the listing and the publishing here: Connected for a new headset,
    // TransferChanged when the same serial number is already listed through Bluetooth.
    if (info.PID == kHeadset6154) {
        AddCompositePart(device, true);
        return;
    }
    AddDevice(device);
    PublishChanged(HXType::Connected, device);
    reportDeviceState(0, device->ProductCode(), device->SN(), device);
}

// Closes each listed device of the type whose ID contains the upper-case path. It walks a copy of
// the list, so RemoveListed can change the real one during the loop.
void HXDeviceManager::RemoveByType(HXDeviceType::DeviceType type, const std::string& path)
{
    std::string upperPath = ToUpperString(path);
    for (const auto& device : ListCopy()) {
        if (device->DeviceType() != type || !contains(device->DeviceId(), upperPath))
            continue;
        device->Close();
        RemoveListed(device);
        PublishChanged(HXType::Disconnected, device);
    }
}

// Builds a display name that tells cameras of one model apart. With none listed the plain name is
// used; with "Cam" listed the next is "Cam(1)"; with "Cam" and "Cam(1)" listed, in that order, the
// counter moves from '1' to '2' and gives "Cam(2)". The counter is a single character compared
// with the one right after the first parenthesis.
std::string HXDeviceManager::NumberedCameraName(const std::string& modelName, const std::string& productCode)
{
    char counter = '1';
    bool found = false;
    for (const auto& device : ListCopy()) {
        if (device->ProductCode() != productCode)
            continue;
        found = true;
        std::string name = device->Name();
        size_t open = name.find('(');
        if (open != std::string::npos && open + 1 < name.size() && name[open + 1] == counter)
            ++counter;
    }
    return found ? modelName + "(" + counter + ")" : modelName;
}

// Opens a camera with patience, then lists it unless its serial number is already there. Other
// PIDs are ignored even if the table has a row for them.
void HXDeviceManager::AddCameraDevice(const UsbInfo& info, int)
{
    auto record = DeviceTables::CameraModelTable().find(info.PID);
    if (record == DeviceTables::CameraModelTable().end() || (info.PID != kCamera5248 && info.PID != kCamera5236))
        return;
    const DeviceTables::CameraModelInfo& model = record->second;
    auto logger = HXLog::CreateLogger(upperHex(info.PID));
    std::string name = info.PID == kCamera5236 ? NumberedCameraName(model.Name, model.ProductCode) : model.Name;
    std::shared_ptr<IHXDevice> camera = m_factory->CreateCamera(model, info, name, logger);
    if (!camera)
        return;
    bool opened = false;
    for (int attempt = 1; attempt <= kCameraAttempts && !opened; ++attempt) {
        HXLOG_INFO(m_logger, "第{0}次尝试打开设备", attempt);
        // Checked before each attempt, so that a shutdown or an unplugged camera ends the wait
        // within about one pause instead of using up all the attempts.
        if (!m_running->load() || !IsPresent(info.Path))
            break;
        opened = camera->Open();
        if (!opened && attempt < kCameraAttempts)
            m_factory->Sleep(std::chrono::seconds(1));
    }
    if (!opened) {
        camera->Close();
        return;
    }
    // The path check in _OnDeviceChanged cannot catch a device that is already listed under
    // another path, so the serial number is compared too, against the whole list and not just
    // cameras. The newcomer is closed and the listed one stays.
    std::string sn = camera->SN();
    for (const auto& device : ListCopy()) {
        if (device->SN() == sn) {
            HXLOG_DEBUG(m_logger, "AddCameraDevice has same sn:{}", sn);
            camera->Close();
            return;
        }
    }
    AddDevice(camera);
    PublishChanged(HXType::Connected, camera);
    reportDeviceState(0, camera->ProductCode(), camera->SN(), camera);
}

void HXDeviceManager::RemoveCameraDevice(const UsbInfo& info)
{
    // CameraBase stands for "no supported camera" here: the loop skips each device when it is
    // chosen, so an unknown PID removes nothing.
    int type = info.PID == kCamera5236 ? HXDeviceType::Camera5236
                                       : (info.PID == kCamera5248 ? HXDeviceType::Camera5248 : HXDeviceType::CameraBase);
    std::string upperPath = ToUpperString(info.Path);
    for (const auto& device : ListCopy()) {
        // Both sides are converted to upper case because AddCameraDevice, unlike the speaker and
        // microphone paths, does not set an upper-case device ID itself.
        if (type == HXDeviceType::CameraBase || device->DeviceType() != type ||
            !contains(ToUpperString(device->DeviceId()), upperPath))
            continue;
        device->Close();
        RemoveListed(device);
        PublishChanged(HXType::Disconnected, device);
        return;
    }
}

// Returns false just when the PID or table row does not fit. True means the event was dealt with,
// which includes the factory returning no object.
bool HXDeviceManager::AddSpeakerDevice(const UsbInfo& info, int retry)
{
    auto record = DeviceTables::SpeakerModelTable().find(info.PID);
    if (info.PID != kSpeaker5120 || record == DeviceTables::SpeakerModelTable().end())
        return false;
    auto logger = HXLog::CreateLogger(upperHex(info.PID));
    std::shared_ptr<IHXDevice> speaker;
    // Each pass creates a fresh object and there is no pause between passes. Starting from 0, the
    // passes run with retry at 0, 1, 2 and 3.
    for (;; ++retry) {
        speaker = m_factory->CreateSpeaker(record->second, info, logger);
        if (!speaker)
            return true;
        speaker->SetUsbParentInfo(info.PortName);
        // After the last failed attempt it is listed all the same.
        if (speaker->Open() || retry >= kSpeakerRetries)
            break;
    }
    // RemoveSpeakerDevice looks for an exact match with the upper-case path, so the ID must be set
    // in this form before the speaker is listed.
    speaker->SetDeviceId(ToUpperString(info.Path));
    speaker->synchTime(m_factory->Now());
    AddDevice(speaker);
    PublishChanged(HXType::Connected, speaker);
    reportDeviceState(0, speaker->ProductCode(), speaker->SN(), speaker);
    return true;
}

bool HXDeviceManager::RemoveSpeakerDevice(const UsbInfo& info)
{
    if (info.PID != kSpeaker5120)
        return false;
    HXLOG_DEBUG(m_logger, "[remove curr] {}", info.Path);
    std::string upperPath = ToUpperString(info.Path);
    std::vector<std::shared_ptr<IHXDevice>> devices = ListCopy();
    for (size_t i = 0; i < devices.size(); ++i)
        HXLOG_DEBUG(m_logger, "[remove list] {} {}", devices[i]->DeviceId(), i);
    for (const auto& device : devices) {
        if (device->DeviceId() != upperPath)
            continue;
        // The removal is reported with state 1 and no device object, before Close, so the product
        // code and serial number are read from a device that is still open.
        reportDeviceState(1, device->ProductCode(), device->SN(), nullptr);
        device->Close();
        RemoveListed(device);
        PublishChanged(HXType::Disconnected, device);
        return true;
    }
    return false;
}

// Creates the receiver or transmitter half of a wireless microphone and links it with devices on
// the same hub. False sends the caller on to AddHidDevice; true means the event is finished, even
// if the device never became ready and was not listed.
bool HXDeviceManager::AddWirelessMicDevice(const UsbInfo& info, int retry, bool initialScan)
{
    if (info.PID != kWirelessMic5126) {
        HXLOG_INFO(m_logger, "create device failed");
        return false;
    }
    auto logger = HXLog::CreateLogger("5126");
    std::string hubPath = info.HubLocationPath;
    if (hubPath.empty())
        HXLOG_INFO(logger, "usbParentInfo is empty!");
    const auto& table = DeviceTables::HidModelTable();
    // Both rows must exist in the table: at throws std::out_of_range for a missing key.
    const DeviceTables::HidModelInfo& receiver = table.at(kWirelessMic5126);
    const DeviceTables::HidModelInfo& transmitter = table.at(DeviceTables::TransmitterKey);
    std::string upperPath = ToUpperString(info.Path);
    const DeviceTables::HidModelInfo* model = nullptr;
    int deviceType = 0;
    std::string suffix;
    // Both halves share one PID, so the path text decides which one arrived. The receiver is
    // tested first and wins if a path would match both.
    if (contains(upperPath, receiver.Match) || contains(upperPath, ToUpperString(receiver.Name))) {
        model = &receiver;
        deviceType = HXDeviceType::WirelessMicReceiver5126;
        suffix = " RX";
    } else if (contains(upperPath, transmitter.Match) || contains(upperPath, ToUpperString(transmitter.Name))) {
        model = &transmitter;
        deviceType = HXDeviceType::WirelessMicTransmitter5126;
        suffix = " TX";
    } else {
        HXLOG_INFO(m_logger, "create device failed");
        return false;
    }
    // The name given to the device loses its role suffix, so "Mic RX" becomes "Mic". The connected
    // event further down still carries the full model name.
    std::string name = withoutAll(model->Name, suffix);
    std::shared_ptr<IHXDevice> mic;
    // A device counts as ready when it opens and reports a firmware version other than "0.0.0".
    // Otherwise it is closed and a new object is tried after half a second: nine attempts and
    // eight pauses, about 4 seconds of sleep at most. Unlike a speaker, one that never gets ready
    // is not listed.
    for (;; ++retry) {
        mic = m_factory->CreateWirelessMic(upperPath, kMicReportId, deviceType, name, logger, info.LocationPath);
        if (!mic)
            return true;
        bool ready = mic->Open();
        if (ready) {
            std::string version = mic->FirmwareVersion();
            HXLOG_INFO(logger, "firmware version read: {0}", version);
            ready = version != "0.0.0";
        }
        if (ready)
            break;
        mic->Close();
        if (retry >= kMicRetries || !m_running->load())
            return true;
        m_factory->Sleep(std::chrono::milliseconds(500));
    }
    mic->SetDeviceId(upperPath);
    mic->SetUsbParentInfo(hubPath);
    // Taken after the retry loop, which can last seconds, so the duplicate check sees devices
    // listed in the meantime. It is also taken before AddDevice, so the microphone cannot become
    // its own peer.
    std::vector<std::shared_ptr<IHXDevice>> devices = ListCopy();
    for (const auto& device : devices) {
        if (device->DeviceId() == upperPath) {
            HXLOG_INFO(logger, "exist device: {0}", upperPath);
            mic->Close();
            return true;
        }
    }
    // Without a hub path no peers are sought, since an empty value would equal that of unrelated
    // devices that have no parent information either. Each link is made on both sides, keyed by
    // the other's device ID.
    if (!hubPath.empty()) {
        for (const auto& device : devices) {
            if (device->GetUsbParentInfo() != hubPath)
                continue;
            HXLOG_INFO(logger, "add peer device: {0}", device->DeviceId());
            device->AddPeerDevice(upperPath, mic);
            mic->AddPeerDevice(device->DeviceId(), device);
        }
    }
    HXLOG_INFO(logger, "add cur device: {0}", upperPath);
    AddDevice(mic);
    PublishChanged(HXType::Connected, mic);
    // Devices found by the initial scan were there already, so they raise no connected event; the
    // change notice and state report are sent in both cases.
    if (!initialScan)
        m_connectedSubject.on_next(DeviceConnectedEvent{info.VID, info.PID, "", model->Name, info.Path});
    reportDeviceState(0, mic->ProductCode(), mic->SN(), mic);
    return true;
}

bool HXDeviceManager::RemoveWirelessMicDevice(const UsbInfo& info)
{
    if (info.PID != kWirelessMic5126)
        return false;
    std::string upperPath = ToUpperString(info.Path);
    for (const auto& device : ListCopy()) {
        if (device->DeviceId() != upperPath)
            continue;
        reportDeviceState(1, device->ProductCode(), device->SN(), nullptr);
        // Each peer drops its entry for this path before the device closes, undoing the two-way
        // link made in AddWirelessMicDevice.
        for (const auto& peer : device->PeerDevice()) {
            peer.second->RemovePeerDevice(upperPath);
            for (const auto& remaining : peer.second->PeerDevice())
                HXLOG_INFO(m_logger, "\tpeer device : {0}", remaining.first);
        }
        device->Close();
        HXLOG_INFO(m_logger, "cur device remove: {0}", upperPath);
        RemoveListed(device);
        PublishChanged(HXType::Disconnected, device);
        return true;
    }
    return false;
}

// Files a transport part in the composite of its product (same device type and serial number).
// A type without a composite class is listed as the part itself.
std::shared_ptr<IHXDevice> HXDeviceManager::AddCompositePart(std::shared_ptr<IHXDevice> part, bool notify)
{
    if (!part)
        return nullptr;
    int type = part->DeviceType();
    std::string sn = part->SN();
    std::shared_ptr<IHXDevice> joined;
    {
        // Finding the composite and attaching the part happen under one lock, so RemoveSubDevice
        // cannot take the composite off the list between the two steps.
        std::lock_guard<std::mutex> lock(m_listMutex);
        for (const auto& device : m_devices) {
            if (device->DeviceType() != type || device->SN() != sn)
                continue;
            auto composite = std::dynamic_pointer_cast<IHXMutilTransferDevice>(device);
            if (composite) {
                composite->SetDevice(part);
                joined = device;
            }
            break;
        }
    }
    // Published without the list lock: a subscriber may read the list.
    if (joined) {
        // Sent whatever notify says; that flag governs just the Connected event for a newly listed
        // object.
        PublishChanged(HXType::TransferChanged, joined);
        return joined;
    }
    std::shared_ptr<IHXDevice> created = m_factory->CreateComposite(type);
    auto composite = std::dynamic_pointer_cast<IHXMutilTransferDevice>(created);
    // The caller gets back the object that is really in the list, either composite or bare part,
    // and must use that one from here on.
    std::shared_ptr<IHXDevice> listed = composite ? created : part;
    if (composite)
        composite->SetDevice(part);
    else
        HXLOG_INFO(m_logger, "{}: no composite device yet; the part is listed alone", part->ProductCode());
    AddDevice(listed);
    if (notify)
        PublishChanged(HXType::Connected, listed);
    return listed;
}

// Takes one transport away from a product. A composite with two IDs, say USB and Bluetooth, loses
// the matching part, stays listed and gives TransferChanged; when its last ID matches, the whole
// device is closed, removed and, if notify is set, announced as Disconnected.
void HXDeviceManager::RemoveSubDevice(HXDeviceType::TransferType transfer, HXDeviceType::DeviceType type,
                                      std::string id, bool notify)
{
    std::shared_ptr<IHXDevice> dropped;
    std::vector<std::shared_ptr<IHXDevice>> changed;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        // Iterates over a copy because RemoveDevice is called inside the loop, with the list lock
        // already held.
        std::vector<std::shared_ptr<IHXDevice>> devices = m_devices;
        for (const auto& device : devices) {
            if (device->DeviceType() != type)
                continue;
            auto composite = std::dynamic_pointer_cast<IHXMutilTransferDevice>(device);
            std::vector<std::string> ids;
            if (composite)
                ids = composite->DeviceIds();
            else
                ids.push_back(device->DeviceId());
            bool matched = false;
            for (const std::string& each : ids)
                matched = matched || contains(each, id);
            if (!matched)
                continue;
            if (composite && ids.size() > 1) {
                composite->RemoveDevice(transfer);
                changed.push_back(device);
                continue;
            }
            device->Close();
            RemoveDevice(device);
            dropped = device;
            break;
        }
    }
    // Published without the list lock: a subscriber may read the list.
    for (const auto& device : changed)
        PublishChanged(HXType::TransferChanged, device);
    if (dropped && notify)
        PublishChanged(HXType::Disconnected, dropped);
    // Runs after the lock is released. The local shared pointer keeps the object alive, so its
    // address is still a valid key for DropSubscriptions.
    if (dropped) {
        ReleaseSuspension(dropped);
        DropSubscriptions(dropped.get());
    }
}

void HXDeviceManager::SubscribeDongle(const std::shared_ptr<IHXDevice>& device)
{
    auto dongle = std::dynamic_pointer_cast<Dongle6160>(device);
    if (!dongle)
        return;
    // The callback holds the dongle weakly so that the subscription does not keep it alive. The
    // running flag is copied as a shared pointer and can be read even after the manager is gone;
    // the manager itself is touched just while the flag is true.
    std::weak_ptr<Dongle6160> weak = dongle;
    std::shared_ptr<std::atomic<bool>> running = m_running;
    KeepSubscription(dongle.get(), dongle->ConnectDeviceChangedObservable().subscribe([this, weak, running](const BtDeviceChangedEvent& e) {
        if (running->load())
            _OnBtDeviceConnectedChanged(weak.lock(), e.type, e.device, true);
    }));
    KeepSubscription(dongle.get(), dongle->BtDeviceConnectFailedObservable().subscribe(
        [this, running](const BtDeviceConnectFailedEvent& e) {
            // The first field is 1 for a failed Bluetooth child, where AddHidDevice sends 0.
            if (running->load())
                m_openFailedSubject.on_next(OpenFailedEvent{1, e.productCode});
        }));
}

// Lists or removes a device connected through a dongle. The dongle may be null if it was destroyed
// before the callback ran; the list is updated all the same.
void HXDeviceManager::_OnBtDeviceConnectedChanged(std::shared_ptr<Dongle6160> dongle, HXType::ConnectEventType type,
                                                  std::shared_ptr<IBtDevice> device, bool notify)
{
    if (!device)
        return;
    int deviceType = device->DeviceType();
    bool composite = deviceType == HXDeviceType::Speakerphone5110 || deviceType == HXDeviceType::Headset6154;
    if (type == HXType::Connected) {
        std::shared_ptr<IHXDevice> object;
        if (composite) {
            // A new composite is announced once, below; a known one gets its change event first.
            object = AddCompositePart(device, false);
        } else {
            object = device;
            AddDevice(device);
        }
        // The dongle gets the listed object, which may be the composite rather than the Bluetooth
        // part, and gets it before Connected is published, so a subscriber that looks at the
        // dongle finds its child.
        if (dongle)
            dongle->SetChildrenDevice(object);
        if (notify) {
            PublishChanged(HXType::Connected, object);
            reportDeviceState(0, device->ProductCode(), device->SN(), device);
        }
    } else if (type == HXType::Disconnected) {
        // The link is cleared even when a composite stays listed through its USB part, because it
        // is no longer reached through this dongle.
        if (dongle)
            dongle->SetChildrenDevice(nullptr);
        if (composite) {
            RemoveSubDevice(HXDeviceType::Bluetooth, static_cast<HXDeviceType::DeviceType>(deviceType),
                            device->DeviceId(), notify);
            return;
        }
        device->Close();
        RemoveListed(device);
        if (notify)
            PublishChanged(HXType::Disconnected, device);
    }
}
