// ThreadSanitizer does not see the synchronisation inside glib, umockdev and libudev (not
// instrumented): the test bed's worker, and libudev's lazily seeded hash key used from the
// monitor thread and the test thread, show up as races. Races with a frame of those libraries
// are theirs, not the code under test.

extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    return "race:libglib-2.0.so\n"
           "race:libumockdev.so\n"
           "race:libumockdev-preload.so\n"
           "race:libudev.so\n";
}
