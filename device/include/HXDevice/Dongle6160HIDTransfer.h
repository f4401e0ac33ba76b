#pragma once
// The dongle's two HID collections joined into one byte transport: command reports (first byte
// 0x55) go to the first collection, firmware data reports (first byte 0x41) to the second, and
// reports from both reach this transfer's handlers. When both collections are reached through
// one handle (a hidraw node holds every collection of its interface), the first transport serves
// both routes and is opened, closed and listened to once. A handle shared by both collections
// may hand each transport copies of the other collection's reports: firmware data reports
// (0x41) are taken only from the second transport and all others only from the first, so that
// no report arrives twice.

#include <HXDevice/HXDeviceExport.h>
#include <HXTransfer/IHXTransfer.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class HXHidApiEx;

class HXDEVICE_EXPORT Dongle6160HIDTransfer final : public IHXTransfer, public IDataReceivedEventHandler {
public:
    using Opener = std::function<std::shared_ptr<HXHidApiEx>(const std::string& path)>;
    using Sleeper = std::function<void(unsigned int ms)>;

    static constexpr int kOpenAttempts = 11;
    static constexpr unsigned int kOpenRetryMs = 50;

    // Opens the second collection by the first one's path; empty when the first transport is
    // empty or the second collection cannot be opened after kOpenAttempts tries.
    static std::shared_ptr<Dongle6160HIDTransfer> Create(std::shared_ptr<HXHidApiEx> first);
    // The same with the opener and the pause between attempts given (tests).
    static std::shared_ptr<Dongle6160HIDTransfer> Create(std::shared_ptr<HXHidApiEx> first, const Opener& opener,
                                                         const Sleeper& sleeper);
    // The second collection's path: "&col03" becomes "&col04", then "&0002#{" becomes "&0003#{".
    static std::string SecondCollectionPath(const std::string& firstPath);

    // second may be the first transport itself (one handle for both collections) or empty.
    Dongle6160HIDTransfer(std::shared_ptr<HXHidApiEx> first, std::shared_ptr<HXHidApiEx> second);
    ~Dongle6160HIDTransfer();

    bool OpenTransfer() override;
    bool CloseTransfer() override;
    bool IsOpen() override;
    int Write(const std::vector<uint8_t>& data) override;
    int Read(std::vector<uint8_t>& data) override;

    void HandleDataReceived(const std::vector<uint8_t>& data) override;

    bool SharesOneHandle() const { return m_first == m_second; }
    std::shared_ptr<HXHidApiEx> FirstTransport() const { return m_first; }

private:
    class SecondCollectionHandler : public IDataReceivedEventHandler {
    public:
        explicit SecondCollectionHandler(Dongle6160HIDTransfer& owner) : m_owner(owner) {}
        void HandleDataReceived(const std::vector<uint8_t>& data) override;

    private:
        Dongle6160HIDTransfer& m_owner;
    };

    bool BothSucceed(const std::function<bool(HXHidApiEx&)>& operation);
    HXHidApiEx* Route(const std::vector<uint8_t>& data) const;

    std::shared_ptr<HXHidApiEx> m_first;
    std::shared_ptr<HXHidApiEx> m_second;
    SecondCollectionHandler m_secondHandler{*this};
};
