/*
 * Tunes glibc's allocator for the whole process: mallopt() caps its arenas, malloc_trim() gives
 * back free memory.
 */
#include "Common/HeapTuning.h"

#include <QtGlobal>

#include <malloc.h>

namespace HeapTuning {

namespace {
constexpr int kArenas = 4;
}

void LimitArenas()
{
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        return;
    mallopt(M_ARENA_MAX, kArenas);
}

void ReturnFreePages()
{
    malloc_trim(0);
}

} // namespace HeapTuning
