/*
 * Copies a read command's payload out of an input report, once the lengths prove it is there.
 */
#include "UI/FirmwareUpgrade/Xmos/XmosAnswer.h"

#include <cstring>

namespace LegacyOta {
namespace XmosAnswer {

bool Payload(const uint8_t* report, int received, int length, uint8_t* answer)
{
    // A length of 3 needs received to be at least 4; a failed read's negative count fails the same
    // test.
    if (!report || !answer || length <= 0 || length > kMaxPayload || received < 1 + length)
        return false;
    std::memcpy(answer, report + 1, size_t(length));
    return true;
}

} // namespace XmosAnswer
} // namespace LegacyOta
