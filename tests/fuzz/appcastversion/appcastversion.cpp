// The highest "sparkle:version" of an update feed: any text reads without a crash or a runaway
// recursion, and the same text gives the same version.
#include "AppUpdate/AppcastVersion.h"

#include "FuzzQt.h"


#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    const QByteArray xml = hxfuzz::Bytes(data, size);
    const QString highest = AppcastVersion::Highest(xml);
    if (highest != AppcastVersion::Highest(xml))
        std::abort();
    return 0;
}
