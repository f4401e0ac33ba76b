// country.json: any text reads without a crash; every country is filed under its English name.
#include "Common/CUtility.h"

#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    const QMap<QString, QVariant> countries = CUtility::parseCountryList(hxfuzz::Bytes(data, size));
    for (auto it = countries.cbegin(); it != countries.cend(); ++it) {
        if (it.value().toMap().value(QStringLiteral("english")).toString() != it.key())
            std::abort();
    }
    return 0;
}
