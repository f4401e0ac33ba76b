#pragma once
// The protocol core as a device object holds it: one request at a time, replies converted to
// the caller's type.

#include <HXDevice/SyncCore.h>

#include <any>
#include <atomic>
#include <memory>
#include <type_traits>
#include <mutex>
#include <utility>

template <typename Cmd, typename Event>
class IDeviceCore {
public:
    explicit IDeviceCore(std::shared_ptr<SyncCore<Cmd, Event>> core) : m_core(std::move(core)) {}
    IDeviceCore(const IDeviceCore&) = delete;
    IDeviceCore& operator=(const IDeviceCore&) = delete;

    // One exchange under the request mutex. The last result is the core's; a reply whose payload
    // is not a T gives 8 and leaves the out-value as it was.
    template <typename T>
    int Request(const HardwareType::DeviceCommand<Cmd>& command, Event expected, T& out, bool directRead,
                unsigned int timeoutMs)
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        if (!m_core) {
            m_lastResult.store(SyncUninitialized);
            return SyncUninitialized;
        }
        std::any payload;
        const int result = m_core->Request(command, expected, payload, directRead, timeoutMs);
        m_lastResult.store(result);
        if (result != SyncSuccess)
            return result;
        if constexpr (std::is_same_v<T, std::any>) {
            out = std::move(payload);
            return SyncSuccess;
        } else {
            const T* value = std::any_cast<T>(&payload);
            if (!value)
                return SyncUnknown;
            out = *value;
            return SyncSuccess;
        }
    }

    // A command without parameters, waiting for the reply.
    template <typename T>
    int Request(Cmd command, Event expected, T& out, unsigned int timeoutMs)
    {
        return Request(HardwareType::DeviceCommand<Cmd>{command, {}}, expected, out, false, timeoutMs);
    }

    bool Open() { return m_core ? m_core->Open() : false; }
    bool Close() { return m_core ? m_core->Close() : true; }
    void SetSubscriber(IDeviceEventSubscriber<Event>* subscriber)
    {
        if (m_core)
            m_core->SetSubscriber(subscriber);
    }
    // Waits until no dispatcher runs, whether or not the core was open (for destructors).
    void Shutdown()
    {
        if (m_core)
            m_core->Shutdown();
    }
    int LastResult() const { return m_lastResult.load(); }
    std::shared_ptr<SyncCore<Cmd, Event>> Core() const { return m_core; }

private:
    std::shared_ptr<SyncCore<Cmd, Event>> m_core;
    std::atomic<int> m_lastResult{SyncSuccess};
    std::mutex m_requestMutex;
};
