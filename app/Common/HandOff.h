#pragma once
// What a hand-off through Qt's event queue orders, told to ThreadSanitizer. Qt Core is not built
// with it and locks its event queue with futexes of its own, so ThreadSanitizer sees no order
// between the thread that posts a callable or a result and the thread that runs or reads it, and
// reports their accesses as races. A hand-off that goes through the queue releases its address
// on the posting side and acquires it on the receiving side. In any other build these are
// nothing.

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

} // namespace HandOff
