// The upload tasks' reply check: any body gives an outcome without a crash; a success is an
// object whose res_code is the number 1, and its message is the reply's.
#include "UI/Help/HelpUpload.h"

#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    const QByteArray body = hxfuzz::Bytes(data, size);
    const HelpUpload::Outcome outcome = HelpUpload::Check(body, "fuzz");
    if (outcome.ok) {
        const QJsonObject reply = QJsonDocument::fromJson(body).object();
        if (reply.value(QStringLiteral("res_code")).toDouble() != 1.0 ||
            outcome.message != reply.value(QStringLiteral("message")).toString())
            std::abort();
    } else if (outcome.message.isNull() && QJsonDocument::fromJson(body).isNull()) {
        std::abort(); // a body that is no JSON says why
    }
    return 0;
}
