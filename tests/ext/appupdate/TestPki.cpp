/*
 * Runs the openssl command in a temporary folder to make a certificate authority, a server
 * certificate and DSA key pairs, then loads the certificates and the server key into Qt objects.
 * Make has to succeed before the rest is used. The DSA keys stay as files, which signing and
 * SigningPublicPem go back to on each call, so they work for as long as this object and its folder
 * live.
 */
#include "TestPki.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>

namespace hxtest {

bool TestPki::Openssl(const QStringList& arguments)
{
    QProcess process;
    // The commands name their files without a path, so they must run inside the folder.
    process.setWorkingDirectory(m_folder.path());
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished also returns false when openssl cannot be started, so a missing program ends
    // up here as well.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                       QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

QByteArray TestPki::ReadFile(const QString& name) const
{
    QFile file(Path(name));
    // An unreadable file gives empty bytes, which load as a null certificate or key and are caught
    // at the end of Make.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestPki::Make()
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QFile extensions(Path(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                     "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    // Closing writes out the buffered text before openssl reads the file.
    extensions.close();
    // -nodes leaves the private keys unencrypted, so openssl does not stop to ask for a passphrase
    // and QSslKey needs none.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order matters: the authority signs the server's request, and server.pub is taken from
    // server.key. The first failure ends the chain with its message kept in m_error. The slow
    // search for DSA parameters runs once, and the signing pairs below share its result.
    const bool made =
        Openssl(QStringList{"req", "-x509", "-days", "2", "-subj", "/CN=Helmix Test CA", "-keyout", "ca.key",
                            "-out", "ca.crt", "-addext", "basicConstraints=critical,CA:TRUE",
                            "-addext", "keyUsage=critical,keyCertSign,cRLSign"} + ec)
        && Openssl(QStringList{"req", "-subj", "/CN=127.0.0.1", "-keyout", "server.key", "-out", "server.csr"} + ec)
        && Openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                    "-days", "2", "-extfile", "server.ext", "-out", "server.crt"})
        && Openssl({"pkey", "-in", "server.key", "-pubout", "-out", "server.pub"})
        && Openssl({"genpkey", "-genparam", "-algorithm", "DSA", "-pkeyopt", "dsa_paramgen_bits:2048",
                    "-pkeyopt", "dsa_paramgen_q_bits:256", "-out", "dsa.param"});
    if (!made)
        return false;
    for (int key = 0; key < kSigningKeys; ++key) {
        const QString name = QStringLiteral("dsa%1").arg(key);
        if (!Openssl({"genpkey", "-paramfile", "dsa.param", "-out", name + ".key"})
            || !Openssl({"pkey", "-in", name + ".key", "-pubout", "-out", name + ".pub"}))
            return false;
    }
    m_authority = QSslCertificate(ReadFile(QStringLiteral("ca.crt")));
    m_serverCertificate = QSslCertificate(ReadFile(QStringLiteral("server.crt")));
    m_serverKey = QSslKey(ReadFile(QStringLiteral("server.key")), QSsl::Ec);
    m_otherPublicPem = ReadFile(QStringLiteral("server.pub"));
    if (m_authority.isNull() || m_serverCertificate.isNull() || m_serverKey.isNull()) {
        m_error = QStringLiteral("the test certificates do not load");
        return false;
    }
    return true;
}

void TestPki::TrustAuthority() const
{
    // Appending keeps the authorities already configured. Sockets that exist before this call are
    // not affected, so call it after Make and before the first connection.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = configuration.caCertificates();
    authorities.append(m_authority);
    configuration.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QByteArray TestPki::SigningPublicPem(int key) const
{
    return ReadFile(QStringLiteral("dsa%1.pub").arg(key));
}

QByteArray TestPki::Sign(const QByteArray& package, int key)
{
    // The counter gives each call its own files, package0, package1 and so on, so an earlier
    // signature cannot be read back by mistake.
    const QString stem = QStringLiteral("package%1").arg(m_signed++);
    QFile file(Path(stem + ".bin"));
    if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size())
        return {};
    file.close();
    // The data is hashed twice: the first command writes the 20-byte SHA-1 digest, and the second
    // hashes that digest again and signs the result. A verifier has to do the same.
    const bool signedOk =
        Openssl({"dgst", "-sha1", "-binary", "-out", stem + ".sha1", stem + ".bin"})
        && Openssl({"dgst", "-sha1", "-sign", QStringLiteral("dsa%1.key").arg(key), "-out", stem + ".sig",
                    stem + ".sha1"});
    return signedOk ? ReadFile(stem + ".sig").toBase64() : QByteArray();
}

} // namespace hxtest
