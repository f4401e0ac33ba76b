#pragma once
// Hands work from other threads to a page's GUI thread while the page lets it: the page closes
// the gate first thing in its destructor, and nothing is posted to its dispatcher after that.

#include "Common/Dispatcher.h"

#include <memory>
#include <mutex>
#include <utility>

class PagePostGate {
public:
    // Made on the GUI thread with the page's dispatcher.
    explicit PagePostGate(Dispatcher* dispatcher) : m_dispatcher(dispatcher) {}

    static std::shared_ptr<PagePostGate> Make(Dispatcher* dispatcher)
    {
        return std::make_shared<PagePostGate>(dispatcher);
    }

    // Queues the call to the page's thread; false once the gate is closed.
    template <typename Callable>
    bool Post(Callable&& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_dispatcher)
            return false;
        Dispatcher::post(m_dispatcher, std::forward<Callable>(call));
        return true;
    }

    bool IsOpen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_dispatcher != nullptr;
    }

    void Close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dispatcher = nullptr;
    }

private:
    mutable std::mutex m_mutex;
    Dispatcher* m_dispatcher;
};
