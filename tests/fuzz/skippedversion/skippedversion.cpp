// The skipped-version store: any file loads without a crash, and the version loaded saves and
// loads back as it was (line breaks, which the store cannot hold, removed).
#include "SkippedVersionStore.h"

#include "FuzzFiles.h"
#include "FuzzQt.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    const std::string path = hxfuzz::writeFile("skipped.ini", data, size);
    const QString loaded = AppUpdate::SkippedVersionStore(QString::fromStdString(path)).Load();
    const AppUpdate::SkippedVersionStore copy(QString::fromStdString(hxfuzz::scratchDir() + "/copy.ini"));
    if (!copy.Save(loaded))
        std::abort();
    QString expected = loaded;
    expected.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (copy.Load() != expected.trimmed())
        std::abort();
    return 0;
}
