#pragma once
// The baud rate of a terminal line in bits per second, also for rates set through termios2
// (BOTHER); -1 when it cannot be read.

namespace hxtest {
int LineBaudRate(int fd);
}
