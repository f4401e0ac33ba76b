/*
 * Checks the text of a DSN and builds the posting URL from its pieces. Parse cuts the text at
 * fixed marks (the scheme, the first '@', the first and last '/' after it) and hands the pieces to
 * the small checkers in the unnamed namespace. StoreUrl joins host, prefix and project id as they
 * stand, without escaping, so it relies on those checks having kept out characters that would
 * change the shape of the URL.
 */
#include <HXCrashReport/CrashDsn.h>

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>

namespace HXCrashReport {
namespace {

constexpr size_t kPublicKeyDigits = 32;

// True for empty text too, so the caller has to check the length itself.
bool IsHex(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsDigits(const std::string& text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A TCP port: 0 to 65535.
bool IsPort(const std::string& text)
{
    // The length test must come before std::stoul, which throws on a number too large for its
    // type; "99999" passes the length and fails the range.
    return IsDigits(text) && text.size() <= 5 && std::stoul(text) <= 65535;
}

// Dot-separated labels of letters, digits, '-' and '_', each of 1 to 63 characters and none
// starting or ending with '-' (an IPv4 address is such a name too).
bool IsHostName(const std::string& host)
{
    size_t start = 0;
    while (true) {
        // For the last label find gives npos, which min turns into the end of the text. A trailing
        // dot leaves an empty last label, so "a.b." is refused.
        const size_t end = std::min(host.find('.', start), host.size());
        const std::string label = host.substr(start, end - start);
        const bool plain = std::all_of(label.begin(), label.end(), [](unsigned char c) {
            return std::isalnum(c) != 0 || c == '-' || c == '_';
        });
        if (label.empty() || label.size() > 63 || !plain || label.front() == '-' || label.back() == '-')
            return false;
        if (end == host.size())
            return true;
        start = end + 1;
    }
}

// Host names, IPv4 and bracketed IPv6 addresses, with an optional numeric port.
bool IsHostWithPort(const std::string& text)
{
    if (text.empty())
        return false;
    std::string host = text;
    std::string port;
    if (host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string::npos)
            return false;
        const std::string rest = host.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            port = rest.substr(1);
            if (!IsPort(port))
                return false;
        }
        host = host.substr(1, close - 1);
        in6_addr address;
        return ::inet_pton(AF_INET6, host.c_str(), &address) == 1;
    }
    // An IPv6 address without brackets fails here: "::1" is cut at its first colon, and ":1" is
    // not a port.
    const size_t colon = host.find(':');
    if (colon != std::string::npos) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (!IsPort(port))
            return false;
    }
    return IsHostName(host);
}

// "" or "/segment/segment": each segment unreserved URL characters, never "." or "..".
bool IsPathPrefix(const std::string& prefix)
{
    // Each round starts on a slash: "/a/b" gives "a" with end 2, then "b" with end 4, the size. An
    // empty prefix skips the loop and is accepted.
    size_t start = 0;
    while (start < prefix.size()) {
        if (prefix[start] != '/')
            return false;
        const size_t end = std::min(prefix.find('/', start + 1), prefix.size());
        const std::string segment = prefix.substr(start + 1, end - start - 1);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        const bool plain = std::all_of(segment.begin(), segment.end(), [](unsigned char c) {
            return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
        });
        if (!plain)
            return false;
        start = end;
    }
    return true;
}

} // namespace

std::optional<CrashDsn> CrashDsn::Parse(const std::string& text)
{
    const std::string scheme = "https://";
    if (text.compare(0, scheme.size(), scheme) != 0)
        return std::nullopt;
    if (text.find_first_of("?# \t\r\n") != std::string::npos || text.find('\0') != std::string::npos)
        return std::nullopt;
    const std::string rest = text.substr(scheme.size());
    const size_t at = rest.find('@');
    const size_t firstSlash = rest.find('/');
    // An '@' behind the first slash would belong to the path, not to a user part.
    if (at == std::string::npos || (firstSlash != std::string::npos && firstSlash < at))
        return std::nullopt;

    CrashDsn dsn;
    const std::string userPart = rest.substr(0, at);
    dsn.m_publicKey = userPart.substr(0, userPart.find(':'));
    if (dsn.m_publicKey.size() != kPublicKeyDigits || !IsHex(dsn.m_publicKey))
        return std::nullopt;

    const std::string address = rest.substr(at + 1);
    const size_t slash = address.find('/');
    const size_t lastSlash = address.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    dsn.m_host = address.substr(0, slash);
    // In "host/a/b/42" the slashes that count are at 4 and 8, giving the prefix "/a/b" and the
    // project id "42"; with a single slash the length is 0.
    dsn.m_pathPrefix = address.substr(slash, lastSlash - slash);  // "" or "/prefix"
    dsn.m_projectId = address.substr(lastSlash + 1);
    if (!IsHostWithPort(dsn.m_host) || !IsDigits(dsn.m_projectId))
        return std::nullopt;
    if (!IsPathPrefix(dsn.m_pathPrefix))
        return std::nullopt;
    return dsn;
}

std::string CrashDsn::StoreUrl() const
{
    return "https://" + m_host + m_pathPrefix + "/api/" + m_projectId + "/store/";
}

} // namespace HXCrashReport
