#pragma once
// The HID transport: an IHXTransfer over one HID collection. Normal mode runs a receive task
// that hands every input report to the handlers; event mode runs none and the owner pulls
// reports with ReadEvent.

#include <HXTransfer/HXHidApi.h>
#include <HXTransfer/HXTransferExport.h>
#include <HXTransfer/IHXTransfer.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HXTRANSFER_EXPORT HXHidApiEx final : public IHXTransfer {
public:
    static std::shared_ptr<HXHidApiEx> Create(uint16_t vid, uint16_t pid, uint16_t usagePage);
    static std::shared_ptr<HXHidApiEx> Create(const char* path);
    static std::vector<std::shared_ptr<HXHidApiEx>> Enum(uint16_t vid, uint16_t pid, uint16_t usagePage);
    // Wraps an existing collection (several transports may share one).
    static std::shared_ptr<HXHidApiEx> Create(std::shared_ptr<HXHidApi> hid);

    // Waits for the receive task; the owner closes the transport first.
    ~HXHidApiEx();

    bool OpenTransfer() override;
    bool CloseTransfer() override;
    bool IsOpen() override;
    int Write(const std::vector<uint8_t>& data) override;
    // One input report requested with a 64-byte buffer whose report id byte is 0.
    int Read(std::vector<uint8_t>& data) override;
    bool open() override;
    void close() override;
    int write(uint8_t* data, int length) override;
    int read(uint8_t* buffer, int length, int timeoutMs) override;

    // Mode 0: OpenTransfer. Other modes: event mode, opened without a receive task.
    bool OpenTransferEx(int mode);
    // -3 outside event mode; else one report into data (empty when none) and the read's result.
    int ReadEvent(std::vector<uint8_t>& data, int timeoutMs);
    // Event mode only: discards reports until a 1 ms read returns none.
    void ClearEvent();

    std::string Manufacturer() const;
    std::string Product() const;
    std::string SerialNumber() const;
    std::string Name() const { return Product(); }
    std::string Path() const;
    std::string UsbParentInfo() const;
    uint16_t Vid() const;
    uint16_t Pid() const;
    std::shared_ptr<HXHidApi> HidApi() const { return m_hid; }

private:
    explicit HXHidApiEx(std::shared_ptr<HXHidApi> hid);
    void StartReceiveTask();
    void ReceiveLoop();
    void WaitReceiveTask();

    std::shared_ptr<HXHidApi> m_hid;
    std::mutex m_taskMutex;
    std::future<void> m_receiveTask;
    std::atomic<bool> m_eventMode{false};
    std::atomic<bool> m_stopTask{false};
    std::atomic<std::thread::id> m_taskThread{};
};
