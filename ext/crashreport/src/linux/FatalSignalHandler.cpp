/*
 * Catches the fatal signals and writes a crash report, plus the session record marked as crashed,
 * before handing the signal to whatever handled it earlier. InstallFatalSignalHandlers sets the
 * paths, handlers and alternate stack; PublishPreparedCrash then supplies the texts and can be
 * repeated as they change. On a crash OnFatalSignal claims g_handlingThread, reads the active
 * Prepared, writes both files through SignalSafeWriter and ends in HandOn. State lives in globals
 * of fixed size, because the handler must not allocate.
 */
#include "FatalSignalHandler.h"

#include "SignalSafeWriter.h"

#include <atomic>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

namespace HXCrashReport::detail {
namespace {

constexpr size_t kPathBytes = 4096;
constexpr size_t kHeadBytes = 40 * 1024;
constexpr size_t kSessionBytes = 1024;
constexpr int kMaxFrames = 128;
constexpr size_t kAltStackBytes = 128 * 1024;
constexpr int kOtherThreadWaits = 100;            // of 100 ms each
constexpr long kOtherThreadWaitNs = 100L * 1000 * 1000;

struct FatalSignal {
    int number;
    const char* name;
};
constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"}, {SIGABRT, "SIGABRT"},
};
constexpr int kSignalCount = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);

// Head and session are raw bytes with a length and no terminator, while the paths end in a zero
// byte for open() and rename(). Both slots start zeroed, so a crash before the first publish
// writes a report without head lines and no session record.
struct Prepared {
    char head[kHeadBytes];
    size_t headLength;
    char session[kSessionBytes];
    size_t sessionLength;   // 0: no session
    char sessionPath[kPathBytes];
    char sessionPart[kPathBytes];
};

// The handler reads g_prepared[g_active]; publishing fills the other one and switches. Once a
// handler runs (g_handlingThread set), nothing is published any more.
Prepared g_prepared[2];
std::atomic<int> g_active{0};
std::atomic<pid_t> g_handlingThread{0};
// An atomic built on a lock could hang the handler if the signal interrupted the thread that holds
// that lock.
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the handler needs lock-free atomics");

char g_reportPath[kPathBytes];
char g_reportPart[kPathBytes];
bool g_debug = false;
bool g_installed = false;
// Shares its index with kFatalSignals: g_previous[i] is the action found for kFatalSignals[i].
struct sigaction g_previous[kSignalCount];

void* g_altStack = nullptr;
size_t g_altStackMapped = 0;
stack_t g_previousAltStack;
pid_t g_installingThread = 0;

// Static so that they take no room on the signal stack. They need no lock, since only the thread
// that claimed g_handlingThread gets as far as the functions that write. The read and write
// buffers are separate because WriteModules uses both at once.
void* g_frames[kMaxFrames];
char g_writeBuffer[4096];
char g_readBuffer[4096];
char g_line[1024];

pid_t CurrentThread() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

bool CopyText(char* target, size_t capacity, const std::string& text)
{
    // The terminator counts too: a target of 4096 bytes takes at most 4095 characters. A text that
    // is too long is refused, not cut.
    if (text.size() + 1 > capacity)
        return false;
    std::memcpy(target, text.c_str(), text.size() + 1);
    return true;
}

const char* SignalName(int number)
{
    for (const FatalSignal& signal : kFatalSignals) {
        if (signal.number == number)
            return signal.name;
    }
    return "SIGNAL";
}

// The address of the interrupted instruction, or 0 when there is no context or the processor is
// not covered; WriteFrames then writes the backtrace from its first entry.
uintptr_t ContextPc(const void* context)
{
    if (context == nullptr)
        return 0;
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return static_cast<uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

// Innermost first, starting at the interrupted instruction: the frames of this handler and
// of the kernel's signal trampoline are left out when the interrupted one is found.
void WriteFrames(SignalSafeWriter& out, const void* context)
{
    const int count = ::backtrace(g_frames, kMaxFrames);
    const uintptr_t pc = ContextPc(context);
    int first = 0;
    if (pc != 0) {
        first = count;
        for (int i = 0; i < count; ++i) {
            if (reinterpret_cast<uintptr_t>(g_frames[i]) == pc) {
                first = i;
                break;
            }
        }
        // The unwinder did not report the interrupted instruction. It is written as the innermost
        // frame by itself, followed by the whole backtrace, handler frames included, so that no
        // caller is lost.
        if (first == count) {
            out.Text("frame ");
            out.Hex(pc);
            out.Text("\n");
            first = 0;
        }
    }
    for (int i = first; i < count; ++i) {
        out.Text("frame ");
        out.Hex(reinterpret_cast<uintptr_t>(g_frames[i]));
        out.Text("\n");
    }
}

// Mapping lines with execute permission and a file: "start-end perms offset dev inode path".
void WriteModuleLine(SignalSafeWriter& out, const char* line, size_t length)
{
    // Stops at the space before the permissions. In "5000-6000 r-xp ..." that is index 9, so r, w
    // and x sit at 10, 11 and 12, and perms + 3 is the execute flag.
    size_t perms = 0;
    while (perms < length && line[perms] != ' ')
        ++perms;
    if (perms + 4 >= length || line[perms + 3] != 'x')
        return;
    bool hasPath = false;
    // The fields before the path hold no slash, so the first one found means that a path is
    // present; entries such as [vdso] have none and are dropped.
    for (size_t i = perms; i < length && !hasPath; ++i)
        hasPath = line[i] == '/';
    if (!hasPath)
        return;
    out.Text("map ");
    out.Bytes(line, length);
    out.Text("\n");
}

void WriteModules(SignalSafeWriter& out)
{
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    size_t length = 0;
    bool overlong = false;
    // A read can end in the middle of a line, so g_line, length and overlong carry over to the
    // next block. A line of more than 1024 characters is skipped whole, since a cut one would name
    // a wrong path.
    for (;;) {
        const ssize_t got = ::read(fd, g_readBuffer, sizeof(g_readBuffer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            const char c = g_readBuffer[i];
            if (c == '\n') {
                if (!overlong)
                    WriteModuleLine(out, g_line, length);
                length = 0;
                overlong = false;
            } else if (length < sizeof(g_line)) {
                g_line[length++] = c;
            } else {
                overlong = true;
            }
        }
    }
    ::close(fd);
}

// si_addr is meaningful only for faults raised by the kernel, which have a positive si_code. For a
// signal sent by kill() the same bytes hold other data, so the report gets address 0x0 instead.
bool HasFaultAddress(int number, const siginfo_t* info)
{
    return info != nullptr && info->si_code > 0
        && (number == SIGSEGV || number == SIGBUS || number == SIGILL || number == SIGFPE);
}

void WriteReport(const Prepared& prepared, int number, const siginfo_t* info, const void* context)
{
    const int fd = ::open(g_reportPart, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    bool written = false;
    {
        SignalSafeWriter out(fd, g_writeBuffer, sizeof(g_writeBuffer));
        out.Bytes(prepared.head, prepared.headLength);
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        out.Text("time ");
        out.Decimal(now.tv_sec);
        out.Text("\nsignal ");
        out.Decimal(number);
        out.Text(" ");
        out.Text(SignalName(number));
        out.Text("\ncode ");
        out.Decimal(info != nullptr ? info->si_code : 0);
        out.Text("\naddress ");
        out.Hex(HasFaultAddress(number, info) ? reinterpret_cast<uintptr_t>(info->si_addr) : 0);
        out.Text("\n");
        WriteFrames(out, context);
        WriteModules(out);
        // Written after everything else, so its presence shows that the text before it is
        // complete.
        out.Text("end\n");
        // Flush() also reports a failure of any earlier write, so one check covers the whole
        // report. The writer must be gone before the descriptor is closed, because its destructor
        // flushes again.
        written = out.Flush();
    }
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    // The final path gets only a report that was fully written and synced; after a failure it
    // keeps whatever it had before.
    if (written && ::rename(g_reportPart, g_reportPath) == 0 && g_debug) {
        static const char kLine[] = "[crashreport] fatal signal: report written\n";
        (void)!::write(STDERR_FILENO, kLine, sizeof(kLine) - 1);
    }
}

void WriteSessionCrashed(const Prepared& prepared)
{
    // Length 0 means that no session runs, and an existing session file must not be replaced by an
    // empty one.
    if (prepared.sessionLength == 0)
        return;
    const int fd = ::open(prepared.sessionPart, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    bool written = false;
    {
        SignalSafeWriter out(fd, g_writeBuffer, sizeof(g_writeBuffer));
        out.Bytes(prepared.session, prepared.sessionLength);
        written = out.Flush();
    }
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    if (written)
        ::rename(prepared.sessionPart, prepared.sessionPath);
}

// Puts back all the signals, not just the current one, so that a different fault on the way out
// also reaches the earlier handlers.
void RestorePreviousHandlers()
{
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kFatalSignals[i].number, &g_previous[i], nullptr);
}

// Hands the signal on: a fault returns to the faulting instruction, which faults again into
// the previous handler; a sent signal (kill, raise, abort) is sent again.
void HandOn(int number, const siginfo_t* info)
{
    RestorePreviousHandlers();
    // The signal is blocked while its handler runs, so the raised one stays pending and arrives at
    // the previous action once this handler returns. SIGABRT is raised whatever its code, as there
    // is no faulting instruction that would repeat it.
    if (info == nullptr || info->si_code <= 0 || number == SIGABRT)
        ::raise(number);
}

void OnFatalSignal(int number, siginfo_t* info, void* context)
{
    // A previous action may let the program go on, and the interrupted code must then find errno
    // unchanged.
    const int savedErrno = errno;
    const pid_t self = CurrentThread();
    pid_t expected = 0;
    // Succeeds only while the value is 0, so exactly one thread gets to write; on failure,
    // expected receives the id of the thread that holds the claim.
    if (!g_handlingThread.compare_exchange_strong(expected, self)) {
        // A fault inside this handler, or a second thread crashing while the first writes: the
        // first one ends the process; this one waits a while, then takes the previous action.
        if (expected != self) {
            // 100 waits of 100 ms give the first thread about 10 seconds to finish its files. The
            // same thread must not wait here, as it would be waiting for itself.
            for (int i = 0; i < kOtherThreadWaits; ++i) {
                struct timespec wait {0, kOtherThreadWaitNs};
                ::nanosleep(&wait, nullptr);
            }
        }
        HandOn(number, info);
        errno = savedErrno;
        return;
    }
    // Read after the claim, since PublishPreparedCrash refuses new texts from then on.
    const Prepared& prepared = g_prepared[g_active.load()];
    WriteReport(prepared, number, info, context);
    WriteSessionCrashed(prepared);
    // Comes after both files, because the previous action will often end the process.
    HandOn(number, info);
    errno = savedErrno;
}

void InstallAltStack()
{
    const long page = ::sysconf(_SC_PAGESIZE) > 0 ? ::sysconf(_SC_PAGESIZE) : 4096;
    size_t size = kAltStackBytes;
#ifdef _SC_MINSIGSTKSZ
    const long minimum = ::sysconf(_SC_MINSIGSTKSZ);
    if (minimum > 0 && static_cast<size_t>(minimum) * 4 > size)
        size = static_cast<size_t>(minimum) * 4;
#endif
    // Rounds up to whole pages: with 4096-byte pages, 160000 bytes become 40 pages or 163840
    // bytes.
    size = (size + static_cast<size_t>(page) - 1) / static_cast<size_t>(page) * static_cast<size_t>(page);
    // One inaccessible page below the stack: an overflow of the handler faults at once.
    const size_t mapped = size + static_cast<size_t>(page);
    void* memory = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    // Without the extra stack the handlers still work, but run on the stack that the thread has at
    // that moment.
    if (memory == MAP_FAILED)
        return;
    ::mprotect(memory, static_cast<size_t>(page), PROT_NONE);
    stack_t stack {};
    // Skips the inaccessible page; the stack grows down towards it from the far end.
    stack.ss_sp = static_cast<char*>(memory) + page;
    stack.ss_size = size;
    if (::sigaltstack(&stack, &g_previousAltStack) != 0) {
        ::munmap(memory, mapped);
        return;
    }
    g_altStack = memory;
    g_altStackMapped = mapped;
    g_installingThread = CurrentThread();
}

void RemoveAltStack()
{
    if (g_altStack == nullptr || CurrentThread() != g_installingThread)
        return;  // another thread's stack stays mapped: it may still be in use there
    stack_t current {};
    // Switches stacks only if ours is still the current one; a stack that other code set later is
    // left alone. This must precede the munmap, or the kernel would keep a pointer to unmapped
    // memory.
    if (::sigaltstack(nullptr, &current) == 0 && current.ss_sp != nullptr
        && static_cast<char*>(current.ss_sp) > static_cast<char*>(g_altStack)
        && static_cast<char*>(current.ss_sp) < static_cast<char*>(g_altStack) + g_altStackMapped) {
        if ((g_previousAltStack.ss_flags & SS_DISABLE) != 0) {
            stack_t disable {};
            disable.ss_flags = SS_DISABLE;
            ::sigaltstack(&disable, nullptr);
        } else {
            ::sigaltstack(&g_previousAltStack, nullptr);
        }
    }
    ::munmap(g_altStack, g_altStackMapped);
    g_altStack = nullptr;
    g_altStackMapped = 0;
}

} // namespace

bool InstallFatalSignalHandlers(const std::string& reportPath, bool debug)
{
    // Installing over our own handlers would save OnFatalSignal as its own predecessor, and HandOn
    // would then pass the signal back to it.
    if (g_installed)
        UninstallFatalSignalHandlers();
    // The paths are set before the first sigaction(), since a signal can arrive as soon as a
    // handler is in place.
    if (!CopyText(g_reportPath, sizeof(g_reportPath), reportPath)
        || !CopyText(g_reportPart, sizeof(g_reportPart), reportPath + ".part"))
        return false;
    g_debug = debug;
    // Ends the claim of an earlier crash that the process survived; until then publishing stays
    // refused.
    g_handlingThread.store(0);

    // The first backtrace() loads the unwinder library; done here, not in the handler.
    void* warmUp[4];
    (void)::backtrace(warmUp, 4);

    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    // With SA_ONSTACK a stack overflow can still be handled, as the ordinary stack has no room
    // left then. It only has effect in threads that have an alternate stack.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        if (::sigaction(kFatalSignals[i].number, &action, &g_previous[i]) != 0) {
            // Undoes the handlers set so far, 0 to i - 1, so that a failure leaves none behind.
            for (int k = 0; k < i; ++k)
                ::sigaction(kFatalSignals[k].number, &g_previous[k], nullptr);
            return false;
        }
    }
    InstallAltStack();
    g_installed = true;
    return true;
}

bool PublishPreparedCrash(const PreparedCrash& prepared)
{
    if (g_handlingThread.load() != 0)
        return false;
    // Fills the slot the handler is not reading, so a text that does not fit can leave it half
    // changed without harm. Calls must not overlap, as both would fill the same slot.
    Prepared& target = g_prepared[1 - g_active.load()];
    bool fits = prepared.reportHead.size() <= sizeof(target.head)
        && prepared.sessionCrashed.size() <= sizeof(target.session)
        && CopyText(target.sessionPath, sizeof(target.sessionPath), prepared.sessionPath)
        && CopyText(target.sessionPart, sizeof(target.sessionPart), prepared.sessionPath + ".part");
    if (!fits)
        return false;
    std::memcpy(target.head, prepared.reportHead.data(), prepared.reportHead.size());
    target.headLength = prepared.reportHead.size();
    std::memcpy(target.session, prepared.sessionCrashed.data(), prepared.sessionCrashed.size());
    target.sessionLength = prepared.sessionCrashed.size();
    // The switch comes last: until this store a crash uses the old texts, afterwards the complete
    // new ones.
    g_active.store(1 - g_active.load());
    return true;
}

void UninstallFatalSignalHandlers()
{
    if (!g_installed)
        return;
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        // A handler that other code installed after ours stays in place. The flag is tested first
        // because sa_sigaction may share its storage with sa_handler and is valid only with
        // SA_SIGINFO.
        if (::sigaction(kFatalSignals[i].number, nullptr, &current) == 0
            && (current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == OnFatalSignal)
            ::sigaction(kFatalSignals[i].number, &g_previous[i], nullptr);
    }
    RemoveAltStack();
    g_installed = false;
}

} // namespace HXCrashReport::detail
