/*
 * Checks a file against a DSA signature and a public key. Verify() runs the cheap checks first
 * (key, signature text, file length), then HashFile() reads the file once, and OpenSSL checks the
 * signature against the resulting digest. The key is parsed once in the constructor; a key that
 * cannot be used shows up only later, as NoKey from Verify().
 */
#include "HXAppUpdate/PackageVerifier.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <vector>

namespace AppUpdate {
namespace {

struct MdContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using MdContext = std::unique_ptr<EVP_MD_CTX, MdContextFree>;

// Returns null for empty or unparsable PEM and for a key that is not DSA.
std::shared_ptr<EVP_PKEY> ReadDsaPublicKey(const QByteArray& pem)
{
    if (pem.isEmpty())
        return nullptr;
    BIO* bio = BIO_new_mem_buf(pem.constData(), pem.size());
    if (!bio)
        return nullptr;
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // A failed parse leaves entries in OpenSSL's per-thread error queue, where later code on this
    // thread could take them for its own.
    ERR_clear_error();
    if (!key)
        return nullptr;
    if (!EVP_PKEY_is_a(key, "DSA")) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

// SHA-1 of the whole file, read in blocks of kBlockBytes.
PackageVerifier::Result HashFile(QFile& file, const std::atomic_bool* cancel, unsigned char* digest,
                                 unsigned int* digestBytes)
{
    MdContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1)
        return PackageVerifier::Result::ReadError;
    std::vector<char> block(static_cast<size_t>(PackageVerifier::kBlockBytes));
    for (;;) {
        // Tested before each block, so a cancel takes effect after at most one more read.
        if (cancel && cancel->load())
            return PackageVerifier::Result::Cancelled;
        const qint64 got = file.read(block.data(), PackageVerifier::kBlockBytes);
        if (got < 0)
            return PackageVerifier::Result::ReadError;
        if (got == 0)
            break;
        if (EVP_DigestUpdate(context.get(), block.data(), static_cast<size_t>(got)) != 1)
            return PackageVerifier::Result::ReadError;
    }
    if (EVP_DigestFinal_ex(context.get(), digest, digestBytes) != 1)
        return PackageVerifier::Result::ReadError;
    // Valid here means only that the digest is complete; the signature has yet to be checked.
    return PackageVerifier::Result::Valid;
}

} // namespace

PackageVerifier::PackageVerifier(const QByteArray& pem)
    : m_key(ReadDsaPublicKey(pem))
{
}

// Whitespace is dropped so that text wrapped over several lines decodes; any other character
// outside base64 fails the call. *der is written only on success, and whether it holds real DER is
// left to EVP_DigestVerify.
bool PackageVerifier::DecodeSignature(const QByteArray& signatureBase64, QByteArray* der)
{
    QByteArray compact;
    compact.reserve(signatureBase64.size());
    for (const char c : signatureBase64) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            compact.append(c);
    }
    if (compact.isEmpty())
        return false;
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return false;
    *der = decoded.decoded;
    return true;
}

// A negative expectedLengthBytes turns both length checks off. With a null cancel the hash cannot
// be interrupted.
PackageVerifier::Result PackageVerifier::Verify(const QString& path, const QByteArray& signatureBase64,
                                                qint64 expectedLengthBytes,
                                                const std::atomic_bool* cancel) const
{
    if (!m_key)
        return Result::NoKey;
    if (signatureBase64.trimmed().isEmpty())
        return Result::NoSignature;
    QByteArray signature;
    if (!DecodeSignature(signatureBase64, &signature))
        return Result::MalformedSignature;

    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Result::ReadError;
    if (expectedLengthBytes >= 0 && file.size() != expectedLengthBytes)
        return Result::WrongLength;

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestBytes = 0;
    const Result hashed = HashFile(file, cancel, digest, &digestBytes);
    if (hashed != Result::Valid)
        return hashed;
    // The position now equals the number of bytes hashed, so this catches a file that grew or
    // shrank after the size check above.
    if (expectedLengthBytes >= 0 && file.pos() != expectedLengthBytes)
        return Result::WrongLength;

    // The signed message is the file's 20-byte SHA-1 digest, not the file itself: EVP_DigestVerify
    // hashes those bytes with SHA-1 again. A signer has to do the same two rounds.
    MdContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, m_key.get()) != 1) {
        ERR_clear_error();
        return Result::BadSignature;
    }
    const int verdict = EVP_DigestVerify(context.get(),
                                         reinterpret_cast<const unsigned char*>(signature.constData()),
                                         static_cast<size_t>(signature.size()), digest, digestBytes);
    ERR_clear_error();
    // OpenSSL returns 1 for a match, 0 for a mismatch and can return a negative value for an
    // error, so only 1 may count as Valid.
    return verdict == 1 ? Result::Valid : Result::BadSignature;
}

const char* PackageVerifier::ResultName(Result result)
{
    switch (result) {
    case Result::Valid: return "valid";
    case Result::NoKey: return "no public key";
    case Result::NoSignature: return "no signature";
    case Result::MalformedSignature: return "malformed signature";
    case Result::WrongLength: return "wrong length";
    case Result::ReadError: return "read error";
    case Result::BadSignature: return "signature does not match";
    case Result::Cancelled: return "cancelled";
    }
    return "unknown";
}

} // namespace AppUpdate
