// The account worker's reply reading. Input: one byte (the reply kind in the low 4 bits, bit 4
// a transfer that failed), then the body. A failed transfer or a body that is no JSON object
// reads as no reply; a sign-in read as a success names its user and token.
#include "UI/Account/QLoginSyn.h"

#include "FuzzFiles.h"
#include "FuzzQt.h"

#include <QCoreApplication>

#include <cstdlib>
#include <memory>

namespace {

QLoginSyn& worker()
{
    static QLoginSyn* const instance = [] {
        // Where the sign-in keeps the last user: the scratch folder, not the home folder.
        const std::string home = hxfuzz::scratchDir();
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        static int argc = 1;
        static char name[] = "fuzz_accountreplies";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        return new QLoginSyn();
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    AccountReply reply;
    reply.received = (data[0] & 0x10) == 0;
    reply.httpStatus = 200;
    reply.body = hxfuzz::Bytes(data + 1, size - 1);
    const auto kind = static_cast<QLoginSyn::RtnType>(1 + (data[0] & 0x0F) % 12);
    const stRtnMsg msg = worker().parseRtnMsg(reply, kind);
    if (!reply.received && (msg.bRtn || msg.res_code != -1))
        std::abort();
    if (!msg.bRtn && (msg.res_code != -1 || !msg.uid.empty() || !msg.token.empty()))
        std::abort();
    if ((kind == QLoginSyn::type_login || kind == QLoginSyn::type_updata) && msg.res_code == 1 &&
        (msg.uid.empty() || msg.token.empty()))
        std::abort();
    return 0;
}
