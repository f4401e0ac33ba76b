#pragma once
// A device text (version, serial, MAC) read once from the device and kept: the cached value when
// there is one, else the value after `refresh` (which fills the cache under the same mutex).
#include <mutex>

namespace Headphone6154Cache {

template <typename Field, typename Refresh>
Field CachedField(std::mutex& mutex, const Field& field, Refresh refresh)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!field.empty())
            return field;
    }
    refresh();
    std::lock_guard<std::mutex> lock(mutex);
    return field;
}

} // namespace Headphone6154Cache
