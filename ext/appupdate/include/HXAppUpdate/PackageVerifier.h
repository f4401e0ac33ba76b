#pragma once
// Checks an update package against the DSA public key that signs the program's updates. The
// feed carries the signature in base64: a DSA signature (DER) made with SHA-1 over the 20-byte
// SHA-1 digest of the package, as `openssl dgst -sha1 -binary pkg | openssl dgst -sha1 -sign key`
// makes it. The package is read in blocks, so memory stays flat whatever its size.

#include <HXAppUpdate/HXAppUpdateExport.h>

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

struct evp_pkey_st;

namespace AppUpdate {

class HXAPPUPDATE_EXPORT PackageVerifier {
public:
    enum class Result {
        Valid,
        NoKey,              // no DSA public key set
        NoSignature,        // the feed gave none
        MalformedSignature, // not base64
        WrongLength,        // the file's size is not the announced one
        ReadError,          // the file is missing or could not be read
        BadSignature,       // the signature does not match the file under this key
        Cancelled,
    };

    PackageVerifier() = default;
    // pem: a DSA public key ("BEGIN PUBLIC KEY"); anything else leaves the verifier without key.
    explicit PackageVerifier(const QByteArray& pem);

    bool HasKey() const { return m_key != nullptr; }

    // expectedLengthBytes < 0 accepts any size. cancel (may be null) is polled between blocks.
    // Safe to call from several threads at once.
    Result Verify(const QString& path, const QByteArray& signatureBase64,
                  qint64 expectedLengthBytes = -1, const std::atomic_bool* cancel = nullptr) const;

    // Strict base64 (ASCII white space ignored); false for an empty or malformed text.
    static bool DecodeSignature(const QByteArray& signatureBase64, QByteArray* der);
    static const char* ResultName(Result result);

    static constexpr qint64 kBlockBytes = 1024 * 1024;

private:
    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace AppUpdate
