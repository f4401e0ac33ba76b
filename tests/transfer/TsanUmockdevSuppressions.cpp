// ThreadSanitizer does not see the synchronisation inside glib and umockdev (not instrumented),
// so the test bed's own worker thread shows up as racing with the thread that built the bed.
// Races with a frame of those libraries are theirs, not the code under test.

extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    return "race:libglib-2.0.so\n"
           "race:libumockdev.so\n"
           "race:libumockdev-preload.so\n";
}
