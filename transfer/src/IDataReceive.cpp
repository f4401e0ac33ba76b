#include <HXTransfer/IDataReceive.h>

#include <chrono>
#include <thread>

IDataReceive::IDataReceive() = default;

IDataReceive::~IDataReceive()
{
    stopReceive();
}

void IDataReceive::addDataReceivedEventHandler(IDataReceivedEventHandler1* handler)
{
    if (!handler)
        return;
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    m_handlers.insert(handler);
}

void IDataReceive::removeDataReceivedEventHandler(IDataReceivedEventHandler1* handler)
{
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    m_handlers.erase(handler);
}

void IDataReceive::onDataReceived(const std::vector<uint8_t>& data)
{
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    for (IDataReceivedEventHandler1* handler : m_handlers)
        handler->handleDataReceived(data);
}

int IDataReceive::readData(std::vector<uint8_t>&, int)
{
    return -1;
}

void IDataReceive::cancelRead() {}

void IDataReceive::startReceive()
{
    std::lock_guard<std::mutex> lock(m_taskMutex);
    if (m_running)
        return;
    // A task that ended by itself (read error) leaves a ready future; one still running (stopped
    // but not yet out of its read) is waited for so that two tasks never overlap.
    if (m_task.valid())
        m_task.wait();
    m_running = true;
    m_task = std::async(std::launch::async, [this] { receiveLoop(); });
}

void IDataReceive::stopReceive()
{
    if (std::this_thread::get_id() == m_taskThread) {
        // Called from a handler: the task ends after this delivery; waiting here would hang.
        m_running = false;
        return;
    }
    std::lock_guard<std::mutex> lock(m_taskMutex);
    if (!m_running && !m_task.valid())
        return;
    m_running = false;
    cancelRead();
    if (m_task.valid()) {
        try {
            m_task.get();
        } catch (...) {
        }
    }
}

void IDataReceive::receiveLoop()
{
    m_taskThread = std::this_thread::get_id();
    while (m_running) {
        std::vector<uint8_t> data;
        int result = readData(data, -1);
        if (result < 0)
            break;
        if (result > 0) {
            onDataReceived(data);
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_running = false;
    m_taskThread = std::thread::id();
}
