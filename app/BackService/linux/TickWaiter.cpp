#include "BackService/linux/TickWaiter.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <ctime>

static_assert(sizeof(std::atomic<int>) == sizeof(int), "the futex word is the atomic's int");

namespace {

int* Word(std::atomic<int>& word)
{
    return reinterpret_cast<int*>(&word);
}

} // namespace

bool TickWaiter::Wait(int timeoutMs)
{
    if (m_word.load() != 0)
        return true;
    const timespec timeout{timeoutMs / 1000, long(timeoutMs % 1000) * 1000000L};
    // Sleeps only while the word still holds 0, so a Wake() just before cannot be missed.
    syscall(SYS_futex, Word(m_word), FUTEX_WAIT_PRIVATE, 0, &timeout, nullptr, 0);
    return m_word.load() != 0;
}

void TickWaiter::Wake()
{
    m_word.store(1);
    syscall(SYS_futex, Word(m_word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}
