/*
 * Computes CRC-32 with zlib and MD5 with OpenSSL, the latter over memory or a file, and turns a
 * digest into text. The MD5 functions return false on failure, and the digest is then not to be
 * used. Files and contexts are held by unique_ptr, so the early returns release them.
 */
#include "Checksum.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <memory>

namespace xuflash {

uint32_t Checksum::crc32(const uint8_t* data, size_t size)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (size > 0) {
        // zlib takes the length as uInt, which can be narrower than size_t, so large buffers go in
        // steps of 1 GiB with the running value carried over.
        const uInt chunk = size > 0x40000000u ? 0x40000000u : static_cast<uInt>(size);
        crc = ::crc32(crc, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return static_cast<uint32_t>(crc);
}

namespace {
using MdContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

bool finish(EVP_MD_CTX* context, Md5Digest& digest)
{
    unsigned int length = 0;
    return EVP_DigestFinal_ex(context, digest.data(), &length) == 1 && length == digest.size();
}
} // namespace

bool Checksum::md5(const uint8_t* data, size_t size, Md5Digest& digest)
{
    MdContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        return false;
    if (size && EVP_DigestUpdate(context.get(), data, size) != 1)
        return false;
    return finish(context.get(), digest);
}

bool Checksum::md5File(const std::string& path, Md5Digest& digest)
{
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    MdContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        return false;
    unsigned char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (EVP_DigestUpdate(context.get(), buffer, n) != 1)
            return false;
    }
    // fread returns 0 at the end and on an error alike; without this test a partly read file would
    // yield a digest.
    if (std::ferror(file.get()))
        return false;
    return finish(context.get(), digest);
}

std::string Checksum::hex(const Md5Digest& digest)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : digest) {
        // High half first, so 0x3f becomes "3f".
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

} // namespace xuflash
