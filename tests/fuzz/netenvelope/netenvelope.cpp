// The network-configuration envelope: any body reads without a crash; a refused one leaves the
// model as it was, an accepted one is an object with "code" 1 and a "data" member, and an answer
// without a fault has a port from 1 to 65535.
#include "NetworkConfigInfo.h"
#include "WebApi/NetworkConfigWebApi.h"

#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QJsonDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    const QByteArray body = hxfuzz::Bytes(data, size);
    NetworkConfigInfo info;
    info.host = QStringLiteral("untouched");
    if (!NetworkConfigWebApi::ReadEnvelope(body, info)) {
        if (info.host != QLatin1String("untouched") || !info.port.isNull() || !info.certificate.isNull())
            std::abort();
        return 0;
    }
    const QJsonObject envelope = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8()).object();
    if (envelope.value(QStringLiteral("code")).toInt() != 1 || !envelope.contains(QStringLiteral("data")))
        std::abort();
    if (info.Fault().isEmpty() && info.PortNumber() == 0)
        std::abort();
    return 0;
}
