// The legacy dialogs' firmware check, read from a finished reply. Input: one byte (bit 0 a
// transfer error, bit 1 an HTTP error status), then the body. A failed check offers nothing; a
// reply whose "lastPackage" is a non-empty object is no "latest", any other reply is.
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"

#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstdlib>
#include <cstring>

namespace {

// A finished reply with a canned status and body.
class CannedReply final : public QNetworkReply {
public:
    CannedReply(const QByteArray& body, int status, bool failed) : m_body(body)
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (failed)
            setError(QNetworkReply::RemoteHostClosedError, QStringLiteral("closed"));
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setFinished(true);
    }
    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_at + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_at);
        if (count <= 0)
            return -1;
        std::memcpy(data, m_body.constData() + m_at, size_t(count));
        m_at += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    static int argc = 1;
    static char name[] = "fuzz_legacycheck";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* const application = new QCoreApplication(argc, argv);
    (void)application;
    const QByteArray body = hxfuzz::Bytes(data + 1, size - 1);
    const bool failed = data[0] & 1;
    const int status = (data[0] & 2) ? 503 : 200;
    CannedReply reply(body, status, failed);
    const LegacyFirmwareOffer offer = LegacyFirmwareCheck::Read(&reply);
    using Outcome = LegacyFirmwareOffer::Outcome;
    if (failed || status >= 400) {
        if (offer.outcome != Outcome::Failed || offer.error.isEmpty())
            std::abort();
        return 0;
    }
    const bool offered = !QJsonDocument::fromJson(body).object().value(QStringLiteral("lastPackage")).toObject().isEmpty();
    // An offer may still be refused for what it holds; it is never read as the latest firmware.
    if (offered ? (offer.outcome == Outcome::Latest || offer.outcome == Outcome::Failed) : offer.outcome != Outcome::Latest)
        std::abort();
    return 0;
}
