// The consent window's policy replies. Input: one byte (bit 0 an HTTP error status), then the
// body. A failed transfer or a body that is no object with res_code 1 changes nothing; after any
// reply the addresses kept are https or empty.
#include "Startup/HelmixConnect.h"
#include "Common/HttpsAddress.h"

#include "FuzzFiles.h"
#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QApplication>

#include <cstdlib>

namespace {

HelmixConnect& window()
{
    static HelmixConnect* const instance = [] {
        // "user.ini" goes to the scratch folder, not the home folder.
        const std::string home = hxfuzz::scratchDir();
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz_policyreplies";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        return new HelmixConnect();
    }();
    return *instance;
}

bool keptHttpsOrEmpty(const QString& address)
{
    return address.isEmpty() || HttpsAddress::IsHttps(address);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    HelmixConnect& connect = window();
    HttpResult result;
    result.code = (data[0] & 1) ? 500 : 200;
    result.body = hxfuzz::Bytes(data + 1, size - 1);
    const QString privacy = connect.getPrivacyUrl();
    const QString terms = connect.getUserTermUrl();
    const bool read = connect.parseReply(result);
    if (read && result.code != 200)
        std::abort();
    if (!read && (connect.getPrivacyUrl() != privacy || connect.getUserTermUrl() != terms))
        std::abort();
    if (!keptHttpsOrEmpty(connect.getPrivacyUrl()) || !keptHttpsOrEmpty(connect.getUserTermUrl()))
        std::abort();
    return 0;
}
