// A program that starts the crash reporter as Helmix does and then ends the way its second
// argument names: a fault, a sent signal, a stack overflow, a clean end or none at all.
//   crashreport_child <database folder> <mode> [user key=value ...]

#include <HXCrashReport/CrashReporter.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "CrashReportChild.h"

namespace {

std::string g_database;
// A plain array filled before the handler is installed, so the handler needs no allocation to
// build its path.
char g_markerPath[4096];

// The fatal modes would otherwise litter the machine with core files. The limit alone does not
// stop dumps that the kernel pipes to a program, so the process is also marked not dumpable.
void NoCoreDumps()
{
    struct rlimit none {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

// The handler another component installed before the reporter: it leaves a marker and lets
// the fault end the process.
void PreviousHandler(int number)
{
    // open, close and signal may be called inside a signal handler. With the default action
    // restored, returning runs the faulting instruction again and the process dies of the signal.
    const int fd = ::open(g_markerPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0)
        ::close(fd);
    ::signal(number, SIG_DFL);
}

int Recurse(int depth)
{
    // The volatile buffer makes each level use stack, and adding frame[0] after the call keeps the
    // recursion from being turned into a loop. Counting starts at 0 and goes up, so the stack runs
    // out long before the -1 exit matters.
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth == -1)
        return frame[0];
    return Recurse(depth + 1) + frame[0];
}

void WriteThroughNull()
{
    // The pointer itself is volatile too, so the compiler cannot see that it is null and drop the
    // write.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

void TouchPastEndOfFile()
{
    const std::string path = g_database + "/short-file";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::ftruncate(fd, 4096) != 0)
        std::exit(90);
    auto* mapped = static_cast<volatile char*>(::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    // Shrinking the file after mapping it leaves the page wholly past the end of the file, where
    // access raises SIGBUS. Exit codes 90 and 91 tell a failed setup from the expected signal.
    if (mapped == MAP_FAILED || ::ftruncate(fd, 0) != 0)
        std::exit(91);
    mapped[0] = 1;
}

void IllegalInstruction()
{
#if defined(__x86_64__) || defined(__i386__)
    // On x86 this is an undefined instruction and raises SIGILL; elsewhere a trap may raise
    // another signal, so that branch sends SIGILL directly.
    __builtin_trap();
#else
    std::raise(SIGILL);
#endif
}

void DivideByZero()
{
#if defined(__x86_64__) || defined(__i386__)
    // Volatile operands keep the division for run time. Some processors do not fault on it, hence
    // the raise in the other branch.
    volatile int numerator = 7;
    volatile int zero = 0;
    volatile int result = numerator / zero;
    (void)result;
#else
    std::raise(SIGFPE);
#endif
}

void WaitForStdinToClose()
{
    // Written straight to the descriptor, without buffering, so the waiting parent gets it at
    // once; the terminating NUL is left out.
    const char ready[] = "ready\n";
    (void)!::write(STDOUT_FILENO, ready, sizeof(ready) - 1);
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
}

int Run(const std::string& mode)
{
    if (mode == "segv")
        WriteThroughNull();
    else if (mode == "segv-sent")
        std::raise(SIGSEGV);
    else if (mode == "bus")
        TouchPastEndOfFile();
    else if (mode == "ill")
        IllegalInstruction();
    else if (mode == "fpe")
        DivideByZero();
    else if (mode == "abrt")
        std::abort();
    else if (mode == "overflow")
        return Recurse(0);
    else if (mode == "thread-segv")
        std::thread(WriteThroughNull).join();
    else if (mode == "chain-segv")
        WriteThroughNull();
    else if (mode == "exit")
        ::_exit(3);
    else if (mode == "hold")
        WaitForStdinToClose();
    else if (mode == "close") {
        // Close without EndSession, to show what Close alone does to the session record.
        HXCrashReport::Close();
        return 0;
    }
    if (mode == "clean" || mode == "hold") {
        HXCrashReport::EndSession();
        HXCrashReport::Close();
        return 0;
    }
    // Reached by an unknown mode or by a fault that did not end the process.
    return 80;  // the process should not have come this far
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    g_database = argv[1];
    const std::string mode = argv[2];
    NoCoreDumps();
    // Must come before Init, so that the reporter finds this handler already in place.
    if (mode == "chain-segv") {
        std::snprintf(g_markerPath, sizeof(g_markerPath), "%s/%s", argv[1], crashtest::kPreviousHandlerMarker);
        ::signal(SIGSEGV, PreviousHandler);
    }

    HXCrashReport::CrashReportOptions options;
    options.SetEnvironment(crashtest::kEnvironment);
    if (!options.SetDsn(crashtest::kDsn))
        return 4;
    options.SetRelease(crashtest::kRelease);
    options.SetAutoSessionTracking(false);
    options.SetDebug(true);
    options.SetDatabasePath(g_database);
    if (HXCrashReport::Init(options) != HXCrashReport::kInitOk)
        return 5;

    HXCrashReport::UserRecord user;
    for (int i = 3; i < argc; ++i) {
        const std::string field = argv[i];
        // Splits at the first "=", so a value may contain more of them; an argument without one is
        // skipped.
        const size_t equals = field.find('=');
        if (equals != std::string::npos)
            user.emplace_back(field.substr(0, equals), field.substr(equals + 1));
    }
    HXCrashReport::SetUser(user);
    HXCrashReport::StartSession();
    return Run(mode);
}
