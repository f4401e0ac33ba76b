// umockdev and GLib are not built with ThreadSanitizer: their own locking is invisible to it,
// so the test bed's worker thread shows up as racing with the test. Races inside those two
// libraries are not ours to report.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    return "race:libumockdev.so\n"
           "race:libglib-2.0.so\n"
           "race:libumockdev-preload.so\n";
}
