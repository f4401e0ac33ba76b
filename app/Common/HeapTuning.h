#pragma once
// How the C library's allocator holds the program's memory.

namespace HeapTuning {

// At most four malloc arenas, shared by all threads, in place of up to eight per core: each
// thread that allocates while the others hold their arenas gets one of its own, whose free room
// stays with it. Leaves a limit set in MALLOC_ARENA_MAX as it is. Call before the threads start.
void LimitArenas();

// Hands the free pages of every arena back to the system (after start-up's passing work).
void ReturnFreePages();

} // namespace HeapTuning
