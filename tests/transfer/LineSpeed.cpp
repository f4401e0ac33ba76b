#include "LineSpeed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace hxtest {

int LineBaudRate(int fd)
{
    struct termios2 tio;
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return -1;
    return static_cast<int>(tio.c_ospeed);
}

} // namespace hxtest
