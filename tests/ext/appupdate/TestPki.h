#pragma once
// Keys and certificates made with the openssl command for one test run: a certificate authority
// with a server certificate for 127.0.0.1, trusted by this process only, and two DSA
// update-signing key pairs that sign packages as the release tooling does
// (`openssl dgst -sha1 -binary pkg | openssl dgst -sha1 -sign key`).

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

namespace hxtest {

class TestPki {
public:
    static constexpr int kSigningKeys = 2;

    // False with Error() set when openssl failed.
    bool Make();
    // Adds the authority to this process's default TLS configuration (verification stays on).
    void TrustAuthority() const;

    QSslCertificate ServerCertificate() const { return m_serverCertificate; }
    QSslKey ServerKey() const { return m_serverKey; }
    // A public key that is not DSA (the server's EC key).
    QByteArray OtherPublicPem() const { return m_otherPublicPem; }
    QByteArray SigningPublicPem(int key = 0) const;
    // The package's signature in base64, or empty when openssl failed.
    QByteArray Sign(const QByteArray& package, int key = 0);
    QString Error() const { return m_error; }

private:
    bool Openssl(const QStringList& arguments);
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QByteArray ReadFile(const QString& name) const;

    QTemporaryDir m_folder;
    QSslCertificate m_authority;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
    QByteArray m_otherPublicPem;
    int m_signed = 0;
    QString m_error;
};

} // namespace hxtest
