#pragma once
// What a hand-off through Qt's event queue orders, told to ThreadSanitizer. Qt Core is not built
// with it and locks its event queue with futexes of its own, so ThreadSanitizer sees no order
// between the thread that posts a callable or a result and the thread that runs or reads it, and
// reports their accesses as races. A hand-off that goes through the queue releases its address
// on the posting side and acquires it on the receiving side. In any other build these are
// nothing.

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <tuple>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define HX_HAND_OFF_ANNOTATED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HX_HAND_OFF_ANNOTATED 1
#endif
#endif

#ifdef HX_HAND_OFF_ANNOTATED
#include <sanitizer/tsan_interface.h>
#endif

namespace HandOff {

// What this thread did so far happens before what follows an Acquire() of the same address.
inline void Release(const void* address)
{
#ifdef HX_HAND_OFF_ANNOTATED
    __tsan_release(const_cast<void*>(address));
#else
    (void)address;
#endif
}

inline void Acquire(const void* address)
{
#ifdef HX_HAND_OFF_ANNOTATED
    __tsan_acquire(const_cast<void*>(address));
#else
    (void)address;
#endif
}

#ifdef HX_HAND_OFF_ANNOTATED
// A callable made on one thread and run or destroyed on another: each copy or move releases the
// new object's address once it is built, and running or destroying it acquires that address. Qt
// builds its event's copy of a posted callable last, on the posting thread.
template <typename Callable>
class Posted {
public:
    explicit Posted(Callable callable) : m_callable(std::move(callable)) { Release(this); }
    Posted(const Posted& other) : m_callable(other.m_callable) { Release(this); }
    Posted(Posted&& other) noexcept(std::is_nothrow_move_constructible_v<Callable>)
        : m_callable(std::move(other.m_callable))
    {
        Release(this);
    }
    Posted& operator=(const Posted&) = delete;
    Posted& operator=(Posted&&) = delete;
    ~Posted() { Acquire(this); }

    template <typename... Arguments>
    decltype(auto) operator()(Arguments&&... arguments)
    {
        Acquire(this);
        return m_callable(std::forward<Arguments>(arguments)...);
    }

private:
    Callable m_callable;
};

// Wraps a callable posted through the queue (QMetaObject::invokeMethod, QTimer::singleShot).
template <typename Callable>
Posted<std::decay_t<Callable>> Post(Callable&& callable)
{
    return Posted<std::decay_t<Callable>>(std::forward<Callable>(callable));
}
#else
template <typename Callable>
std::decay_t<Callable> Post(Callable&& callable)
{
    return std::forward<Callable>(callable);
}
#endif

// A value that one thread makes and another reads through a store Qt locks on its own (a
// QFuture's result): each copy or move acquires its source and releases the new object, reading
// or destroying it acquires it.
template <typename Value>
class Carried {
public:
    Carried() { Release(this); }
    Carried(Value value) : m_value(std::move(value)) { Release(this); }
    Carried(const Carried& other) : m_value((Acquire(&other), other.m_value)) { Release(this); }
    Carried(Carried&& other) noexcept(std::is_nothrow_move_constructible_v<Value>)
        : m_value((Acquire(&other), std::move(other.m_value)))
    {
        Release(this);
    }
    Carried& operator=(const Carried& other)
    {
        Acquire(this);
        Acquire(&other);
        m_value = other.m_value;
        Release(this);
        return *this;
    }
    Carried& operator=(Carried&& other) noexcept(std::is_nothrow_move_assignable_v<Value>)
    {
        Acquire(this);
        Acquire(&other);
        m_value = std::move(other.m_value);
        Release(this);
        return *this;
    }
    ~Carried() { Acquire(this); }

    const Value& operator*() const
    {
        Acquire(this);
        return m_value;
    }
    const Value* operator->() const { return &**this; }

private:
    Value m_value;
};

// Connects an object's signal to its own slot as an automatic or a queued connection does (with
// Qt::AutoConnection an emit on the object's thread calls the slot at once), with the queued
// call's copies of the arguments carried in a posted callable. Qt makes and reads its own copies
// of queued arguments inside Qt Core, unseen by ThreadSanitizer. For an object's calls to itself
// from other threads: the object outlives every emit of its signals.
template <typename Object, typename... SignalArguments, typename... SlotArguments>
QMetaObject::Connection ConnectOwn(Object* object, void (Object::*signal)(SignalArguments...),
                                   void (Object::*slot)(SlotArguments...),
                                   Qt::ConnectionType type = Qt::AutoConnection)
{
    static_assert(sizeof...(SignalArguments) == sizeof...(SlotArguments),
                  "the slot takes each argument of the signal");
    Q_ASSERT(type == Qt::AutoConnection || type == Qt::QueuedConnection);
    const bool alwaysQueued = type == Qt::QueuedConnection;
    return QObject::connect(
        object, signal, object,
        [object, slot, alwaysQueued](SignalArguments... arguments) {
            if (!alwaysQueued && QThread::currentThread() == object->thread()) {
                (object->*slot)(arguments...);
                return;
            }
            QMetaObject::invokeMethod(
                object,
                Post([object, slot, values = std::make_tuple(std::decay_t<SignalArguments>(arguments)...)]() mutable {
                    std::apply([object, slot](auto&... value) { (object->*slot)(value...); }, values);
                }),
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace HandOff
