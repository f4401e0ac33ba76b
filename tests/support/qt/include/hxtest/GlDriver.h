#pragma once
// Whether this process has a GL driver loaded: Mesa's drivers are the shared objects named
// "*_dri.so".

#include <QByteArray>

#include <link.h>

namespace hxtest {

inline bool GlDriverLoaded()
{
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && QByteArray(info->dlpi_name).endsWith("_dri.so"))
                *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

} // namespace hxtest
