#include "WebApi/WebSecurity.h"

#include "Common/DeploymentSettings.h"

#include <QDebug>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>

#include <mutex>

namespace WebSecurity {
namespace {

std::mutex g_mutex;
QStringList g_seenCaFiles;

} // namespace

QString ExpectedAuthorityKeyId()
{
    return DeploymentSettings::Value(QStringLiteral("WebSecurity/CertificateKeyId")).toLower();
}

void TrustConfiguredCa()
{
    const QString path = DeploymentSettings::Value(QStringLiteral("WebSecurity/ExtraCaFile"));
    if (path.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_seenCaFiles.contains(path))
        return;
    g_seenCaFiles.append(path);
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(path, QSsl::Pem);
    if (extra.isEmpty()) {
        qWarning() << "extra CA file holds no certificate:" << path;
        return;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = configuration.caCertificates();
    // Adding certificates ends Qt's on-demand loading of the system CAs: keep them explicitly.
    if (trusted.isEmpty())
        trusted = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate& certificate : extra) {
        if (!trusted.contains(certificate))
            trusted.append(certificate);
    }
    configuration.setCaCertificates(trusted);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace WebSecurity
