#pragma once
// Typed subjects, observables and subscriptions for device events.
//
// A subject is a shared handle: copies share the same set of subscribers, a moved-from subject is
// empty and emits nothing. Values are delivered synchronously on the emitting thread, to the
// subscribers present when the emission starts, in subscription order. Subscribers get no
// current value on subscription and no completion.
//
// Calls of one subscriber are serialised. unsubscribe() returns only when no call of that
// subscriber is running on another thread, so the callback's captures may be released right
// after it; called from inside the callback itself it returns at once.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hxrx {

namespace detail {

class SlotBase {
public:
    virtual ~SlotBase() = default;
    // Ends the slot: no call starts afterwards, and a call running on another thread is waited for.
    void Deactivate()
    {
        m_active.store(false);
        std::lock_guard<std::recursive_mutex> wait(m_callMutex);
    }
    bool IsActive() const { return m_active.load(); }

protected:
    std::atomic<bool> m_active{true};
    std::recursive_mutex m_callMutex;
};

class SourceBase {
public:
    virtual ~SourceBase() = default;
    virtual void Remove(const SlotBase* slot) = 0;
};

template <typename T>
class Slot : public SlotBase {
public:
    explicit Slot(std::function<void(const T&)> onNext) : m_onNext(std::move(onNext)) {}
    void Call(const T& value)
    {
        std::lock_guard<std::recursive_mutex> lock(m_callMutex);
        if (m_active.load())
            m_onNext(value);
    }

private:
    std::function<void(const T&)> m_onNext;
};

template <typename T>
class State : public SourceBase {
public:
    std::shared_ptr<Slot<T>> Add(std::function<void(const T&)> onNext)
    {
        auto slot = std::make_shared<Slot<T>>(std::move(onNext));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_slots.push_back(slot);
        return slot;
    }
    void Remove(const SlotBase* slot) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_slots.erase(std::remove_if(m_slots.begin(), m_slots.end(),
                                     [slot](const std::shared_ptr<Slot<T>>& s) { return s.get() == slot; }),
                      m_slots.end());
    }
    void Emit(const T& value)
    {
        std::vector<std::shared_ptr<Slot<T>>> snapshot;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            snapshot = m_slots;
        }
        for (const auto& slot : snapshot)
            slot->Call(value);
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_slots.size();
    }

private:
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Slot<T>>> m_slots;
};

} // namespace detail

// Handle of one subscription. Copies refer to the same subscription.
class subscription {
public:
    subscription() = default;
    subscription(std::shared_ptr<detail::SlotBase> slot, std::weak_ptr<detail::SourceBase> source)
        : m_slot(std::move(slot)), m_source(std::move(source))
    {
    }
    bool is_subscribed() const { return m_slot && m_slot->IsActive(); }
    void unsubscribe() const
    {
        if (!m_slot)
            return;
        m_slot->Deactivate();
        if (auto source = m_source.lock())
            source->Remove(m_slot.get());
    }

private:
    std::shared_ptr<detail::SlotBase> m_slot;
    std::weak_ptr<detail::SourceBase> m_source;
};

template <typename T>
class observable {
public:
    observable() = default;
    explicit observable(std::shared_ptr<detail::State<T>> state) : m_state(std::move(state)) {}
    // Subscribes a callback; an observable of an empty subject gives an inactive subscription.
    subscription subscribe(std::function<void(const T&)> onNext) const
    {
        if (!m_state || !onNext)
            return subscription();
        auto slot = m_state->Add(std::move(onNext));
        return subscription(slot, m_state);
    }

private:
    std::shared_ptr<detail::State<T>> m_state;
};

template <typename T>
class subscriber {
public:
    subscriber() = default;
    explicit subscriber(std::shared_ptr<detail::State<T>> state) : m_state(std::move(state)) {}
    void on_next(const T& value) const
    {
        if (m_state)
            m_state->Emit(value);
    }

private:
    std::shared_ptr<detail::State<T>> m_state;
};

template <typename T>
class subject {
public:
    subject() : m_state(std::make_shared<detail::State<T>>()) {}
    subject(const subject&) = default;
    subject& operator=(const subject&) = default;
    subject(subject&& other) noexcept : m_state(std::move(other.m_state)) {}
    subject& operator=(subject&& other) noexcept
    {
        if (this != &other)
            m_state = std::move(other.m_state);
        return *this;
    }

    observable<T> get_observable() const { return observable<T>(m_state); }
    subscriber<T> get_subscriber() const { return subscriber<T>(m_state); }
    void on_next(const T& value) const
    {
        if (m_state)
            m_state->Emit(value);
    }
    bool has_observers() const { return m_state && m_state->Count() > 0; }
    // False for a moved-from subject.
    bool valid() const { return m_state != nullptr; }

private:
    std::shared_ptr<detail::State<T>> m_state;
};

} // namespace hxrx
