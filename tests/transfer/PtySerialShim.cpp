// ioctl for the serial tests. Under umockdev-wrapper, tty ioctls on emulated nodes go to the
// kernel directly (the node is a real pseudo-terminal); the modem-line requests that a
// pseudo-terminal refuses succeed as on a USB serial port with DTR, RTS, CTS and DSR up.
// Every other descriptor takes the normal path.

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool isModemLineRequest(unsigned long request)
{
    return request == TIOCMGET || request == TIOCMSET || request == TIOCMBIS || request == TIOCMBIC;
}

bool isTerminal(int fd)
{
    struct termios tio;
    return syscall(SYS_ioctl, fd, TCGETS, &tio) == 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (isTerminal(fd)) {
        long result = syscall(SYS_ioctl, fd, request, argument);
        if (result < 0 && errno == ENOTTY && isModemLineRequest(request)) {
            if (request == TIOCMGET)
                *static_cast<int*>(argument) = TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR;
            return 0;
        }
        return static_cast<int>(result);
    }
    using IoctlFunction = int (*)(int, unsigned long, ...);
    static IoctlFunction next = reinterpret_cast<IoctlFunction>(dlsym(RTLD_NEXT, "ioctl"));
    return next(fd, request, argument);
}
