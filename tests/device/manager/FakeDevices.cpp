/*
 * Plays back what a test has scripted. A device's Open takes its results from a queue, the
 * composite keeps its parts in a list under a mutex and lets the first one answer for its
 * identity, and the factory passes creation on to the function the test has set for that kind, or
 * returns null if there is none. Camera names, report ids and requested pauses are recorded on the
 * way.
 */
#include "FakeDevices.h"

namespace hxtest {

bool FakeDevice::Open()
{
    ++opens;
    // Runs before the result is taken, so a test can act while the manager is still inside Open,
    // for example by posting a removal.
    if (onOpen)
        onOpen();
    // With {false, false, true} two calls fail and the third succeeds, as do all later ones,
    // because the queue is then empty.
    if (openResults.empty())
        return true;
    bool result = openResults.front();
    openResults.pop_front();
    return result;
}

std::string FakeComposite::ProductCode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The part is called with the lock held, so it must not call back into this composite:
    // std::mutex is not recursive.
    return m_parts.empty() ? "" : m_parts.front()->ProductCode();
}

std::string FakeComposite::SN()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_parts.empty() ? "" : m_parts.front()->SN();
}

HXDeviceType::TransferType FakeComposite::TransferType()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_parts.empty() ? HXDeviceType::NoTransfer : m_parts.front()->TransferType();
}

std::vector<std::shared_ptr<IHXDevice>> FakeComposite::ChildrenDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Hands out a copy, so the caller can walk it while parts are added or removed.
    return m_parts;
}

std::vector<HXDeviceType::TransferType> FakeComposite::TransferTypes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HXDeviceType::TransferType> types;
    for (const auto& part : m_parts)
        types.push_back(part->TransferType());
    return types;
}

std::vector<std::string> FakeComposite::DeviceIds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    for (const auto& part : m_parts)
        ids.push_back(part->DeviceId());
    return ids;
}

void FakeComposite::SetDevice(std::shared_ptr<IHXDevice> part)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_parts.push_back(std::move(part));
}

void FakeComposite::RemoveDevice(HXDeviceType::TransferType type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_parts.begin(); it != m_parts.end(); ++it)
        if ((*it)->TransferType() == type) {
            // Erasing invalidates the iterator, so the loop has to end here. Of two parts with the
            // same type, the one added first goes.
            m_parts.erase(it);
            return;
        }
}

std::shared_ptr<IHXDevice> FakeFactory::CreateHidDevice(const DeviceTables::HidModelInfo&, const UsbInfo& info,
                                                        std::shared_ptr<IBtDeviceFactory>,
                                                        std::shared_ptr<HXLog::HXLogger>)
{
    return makeHid ? makeHid(info) : nullptr;
}

std::shared_ptr<IHXDevice> FakeFactory::CreateCamera(const DeviceTables::CameraModelInfo&, const UsbInfo& info,
                                                     const std::string& name, std::shared_ptr<HXLog::HXLogger>)
{
    {
        // The block releases the lock before the test's function runs. The name is recorded even
        // if no device results.
        std::lock_guard<std::mutex> lock(mutex);
        cameraNames.push_back(name);
    }
    return makeCamera ? makeCamera(info, name) : nullptr;
}

std::shared_ptr<IHXDevice> FakeFactory::CreateSpeaker(const DeviceTables::SpeakerModelInfo&, const UsbInfo& info,
                                                      std::shared_ptr<HXLog::HXLogger>)
{
    return makeSpeaker ? makeSpeaker(info) : nullptr;
}

std::shared_ptr<IHXDevice> FakeFactory::CreateWirelessMic(const std::string& path, int reportId, int deviceType,
                                                          const std::string& name, std::shared_ptr<HXLog::HXLogger>,
                                                          const std::string&)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        micReportIds.push_back(reportId);
    }
    return makeMic ? makeMic(path, deviceType, name) : nullptr;
}

std::shared_ptr<IHXDevice> FakeFactory::CreateComposite(int deviceType)
{
    if (!composites || (deviceType != HXDeviceType::Headset6154 && deviceType != HXDeviceType::Speakerphone5110))
        return nullptr;
    return std::make_shared<FakeComposite>(static_cast<HXDeviceType::DeviceType>(deviceType));
}

void FakeFactory::Sleep(std::chrono::milliseconds duration)
{
    // Adds up the time without waiting, so retries run at once: two pauses of 1000 ms give sleeps
    // 2 and sleptMs 2000.
    ++sleeps;
    sleptMs += duration.count();
}

} // namespace hxtest
