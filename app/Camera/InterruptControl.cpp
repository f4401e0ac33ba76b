/*
 * Tells FFmpeg whether to break off blocking input: abort wins, otherwise elapsed time must exceed
 * the timeout.
 */
#include "Camera/InterruptControl.h"

int InterruptControl::check(void* opaque)
{
    if (!opaque)
        return 0;
    auto* control = static_cast<InterruptControl*>(opaque);
    if (control->abort.load())
        return 1;
    const auto elapsed = control->now() - control->start;
    return elapsed > std::chrono::milliseconds(control->timeoutMs.load()) ? 1 : 0;
}
