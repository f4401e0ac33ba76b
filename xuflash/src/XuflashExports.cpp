// The library's C entry points. Every call of `upgrade` starts from a clean state: the option
// parser, the print callback, the result text and the cancel request are reset, and the device
// object, options and filters live only for the run.
#include "PaceFactory.h"
#include "Printer.h"
#include "XuflashApp.h"

#include <xuflash/xuflash.h>

#include <Vexlen/VideoSystem.h>

#include <atomic>

namespace {
XuflashPrintFunction g_print = nullptr;
char g_result[40960];
std::atomic<bool> g_cancel{false};
char g_programName[] = "xuflash";
} // namespace

// A direct call of main starts without a cancel request left from an earlier run.
extern "C" void xuflash_clear_cancel(void) { g_cancel = false; }

extern "C" int xuflash_run_main(int argc, char** argv)
{
    const xuflash::Printer print(g_print);
    if (argc < 1 || !argv) {
        print("parameter error\n");
        return -1;
    }
    std::vector<char*> arguments(argv, argv + argc);
    if (!arguments[0])
        arguments[0] = g_programName;
    for (int i = 1; i < argc; ++i) {
        if (!arguments[i]) {
            print("parameter error\n");
            return -1;
        }
    }
    arguments.push_back(nullptr);
    auto pace = xuflash::makePace(&g_cancel);
    xuflash::XuflashApp app(vexlen::VideoSystem::current(), print, *pace);
    app.setLimits(xuflash::defaultLimits());
    return app.run(argc, arguments.data());
}

extern "C" {

XUFLASH_EXPORT const char* upgrade(int type, const char* first, const char* second,
                                   XuflashPrintFunction print)
{
    g_print = print;
    g_result[0] = '\0';
    g_cancel = false;
    std::string one = first ? first : "";
    std::string two = second ? second : "";
    char* argv[] = {g_programName, one.data(), two.data(), nullptr};
    if (type == 1) {
        argv[2] = nullptr;
        xuflash_run_main(2, argv);
    } else if (type == 2) {
        xuflash_run_main(3, argv);
    }
    return g_result;
}

XUFLASH_EXPORT int sum(int a, int b) { return a + b; }
XUFLASH_EXPORT int multi(int a, int b) { return a * b; }
XUFLASH_EXPORT const char* test1(void) { return "hello"; }
XUFLASH_EXPORT void upgrade_cancel(void) { g_cancel = true; }

} // extern "C"
