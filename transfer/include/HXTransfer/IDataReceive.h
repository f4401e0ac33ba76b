#pragma once
// The serial-side receive base: a handler set with the same rules as IHXTransfer's and a receive
// task that calls readData and hands every chunk read to the handlers.

#include <HXTransfer/HXTransferExport.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

class IDataReceivedEventHandler1 {
public:
    virtual void handleDataReceived(const std::vector<uint8_t>& data) = 0;
};

class HXTRANSFER_EXPORT IDataReceive {
public:
    IDataReceive();
    // Stops the receive task. A derived class whose readData the task calls must stop it in its
    // own destructor (HXSerialPortApiEx does).
    virtual ~IDataReceive();
    IDataReceive(const IDataReceive&) = delete;
    IDataReceive& operator=(const IDataReceive&) = delete;

    void addDataReceivedEventHandler(IDataReceivedEventHandler1* handler);
    void removeDataReceivedEventHandler(IDataReceivedEventHandler1* handler);

    // Starts the receive task unless it runs already. Not to be called from a handler.
    void startReceive();
    // Ends the receive task and waits for it. From a handler it only asks the task to end.
    void stopReceive();
    bool isReceiving() const { return m_running; }

protected:
    // Reads one chunk into data (appending); bytes read, 0 for nothing, negative ends the task.
    // The base returns -1. timeoutMs below 1 waits at most a bounded time chosen by the port.
    virtual int readData(std::vector<uint8_t>& data, int timeoutMs);
    // Makes a pending readData return soon; called by stopReceive. The base does nothing.
    virtual void cancelRead();
    void onDataReceived(const std::vector<uint8_t>& data);

private:
    void receiveLoop();

    std::mutex m_handlerMutex;
    std::unordered_set<IDataReceivedEventHandler1*> m_handlers;
    std::mutex m_taskMutex;
    std::atomic<bool> m_running{false};
    std::future<void> m_task;
    std::atomic<std::thread::id> m_taskThread{};
};
