#pragma once
// A byte transport that hands each written report straight to the dongle emulator and delivers
// the emulator's reports on the writing thread, so a reply is stored before the write returns.

#include <hxemu/Dongle6160Emulator.h>

#include <HXTransfer/IHXTransfer.h>

#include <atomic>

class EmulatedTransfer : public IHXTransfer {
public:
    explicit EmulatedTransfer(hxemu::Dongle6160Emulator& emulator) : m_emulator(emulator)
    {
        m_emulator.SetInputSink([this](const std::vector<uint8_t>& report) { OnDataReceived(report); });
    }
    ~EmulatedTransfer() { m_emulator.SetInputSink(nullptr); }

    bool OpenTransfer() override
    {
        m_open = true;
        return true;
    }
    bool CloseTransfer() override
    {
        m_open = false;
        return true;
    }
    bool IsOpen() override { return m_open; }
    int Write(const std::vector<uint8_t>& data) override
    {
        if (!m_open)
            return -2;
        return m_emulator.HandleOutputReport(data);
    }
    // Delivers a report as if the dongle had sent it.
    void Deliver(const std::vector<uint8_t>& report) { OnDataReceived(report); }

private:
    hxemu::Dongle6160Emulator& m_emulator;
    std::atomic<bool> m_open{false};
};
