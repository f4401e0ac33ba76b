/*
 * Offers helpers for text, version numbers, zip archives, directories and user paths that mostly
 * stand alone. Zip extraction is the longer path: extractFile opens the archive and passes the
 * entries in order to extractEntry, which checks the name and hands file entries to writeEntry.
 * The first failure ends the extraction, and files written before it stay on disk.
 */
#include <HXUtils/Common.h>

#include "linux/DirectoryRemover.h"

#include <zip.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// A stored name that would leave the target directory: absolute, or with a ".." component.
bool isUnsafeEntryName(const std::string& name)
{
    // An empty name is refused too, so extractEntry can call name.back() without a test.
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return true;
    size_t start = 0;
    // The bound includes name.size(), so the text behind a last separator is looked at as well.
    // "a/../b" is refused, while "a..b" is a single component and passes.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return true;
        start = end + 1;
    }
    return false;
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Copies one entry to outName in blocks of 64 KiB, replacing an existing file.
bool writeEntry(zip_t* archive, zip_uint64_t index, const std::string& outName)
{
    std::unique_ptr<zip_file_t, ZipFileCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return false;
    FILE* raw = std::fopen(outName.c_str(), "wb");
    if (!raw)
        return false;
    std::unique_ptr<FILE, FileCloser> out(raw);
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out.get())
            != static_cast<size_t>(got))
            return false;
    }
    // Buffered bytes may be written only now, so the result of fclose counts. release() comes
    // first, or the deleter would close the file a second time.
    return std::fclose(out.release()) == 0;
}

bool extractEntry(zip_t* archive, zip_uint64_t index, const std::string& directory)
{
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive, index, 0, &info) != 0 || !(info.valid & ZIP_STAT_NAME))
        return false;
    const std::string name = info.name;
    if (isUnsafeEntryName(name))
        return false;
    const std::string outName = directory + "/" + name;
    if (outName.size() > 1023)
        return false;
    // Such an entry succeeds when its path is already there. A file entry likewise needs its
    // folder to exist, since fopen creates none.
    if (name.back() == '/') // a folder entry: folders are not created
        return Common::dirExists(outName.c_str());
    return writeEntry(archive, index, outName);
}

// Reads up to the next '.' or the end and leaves text there, for compareVersion to step over the
// dot. "12.3" gives 12; a character that is no digit counts by its code, so "1a" gives 1 * 10 +
// (97 - 48) = 59.
int32_t componentValue(const char*& text)
{
    uint32_t value = 0; // wraps like the 32-bit signed sum it stands for
    while (*text != '\0' && *text != '.') {
        const int code = static_cast<signed char>(*text);
        value = value * 10u + static_cast<uint32_t>(code - 48);
        ++text;
    }
    return static_cast<int32_t>(value);
}

std::string homeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = getpwuid(getuid());
    if (entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace

// Each byte becomes two digits and a space, the last byte too: 0A FF gives "0A FF ".
std::string Common::BytesToStr(const unsigned char* data, unsigned int length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    if (!data)
        return text;
    text.reserve(static_cast<size_t>(length) * 3);
    for (unsigned int i = 0; i < length; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0F];
        text += ' ';
    }
    return text;
}

std::string Common::ReplaceString(const std::string& source, const std::string& from,
                                  const std::string& to)
{
    std::string text = source;
    // An empty search text would match again at each position reached, and the loop would not end.
    if (from.empty())
        return text;
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Going on behind the inserted text keeps a replacement that contains from, such as "aa"
        // for "a", from being replaced again.
        position += to.size();
    }
    return text;
}

// Compares number by number, not as text: "1.10" is above "1.9". A text that has run out gives 0
// for its further components, so "1.2" equals "1.2.0"; null counts as empty.
int Common::compareVersion(const char* a, const char* b)
{
    if (!a)
        a = "";
    if (!b)
        b = "";
    while (*a != '\0' || *b != '\0') {
        const int32_t left = componentValue(a);
        const int32_t right = componentValue(b);
        if (left > right)
            return 1;
        if (left < right)
            return -1;
        if (*a == '.')
            ++a;
        if (*b == '.')
            ++b;
    }
    return 0;
}

int Common::extractFile(const char* zipPath, const char* directory)
{
    if (!zipPath || !directory)
        return -1;
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(zipPath, ZIP_RDONLY, &error));
    if (!archive)
        return -1;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0)
        return -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (!extractEntry(archive.get(), static_cast<zip_uint64_t>(i), directory))
            return -1;
    }
    return 0;
}

bool Common::dirExists(const char* path)
{
    struct stat info;
    return path && ::stat(path, &info) == 0;
}

bool Common::fileExists(const char* path)
{
    if (!path)
        return false;
    // Opening is the test, so a file without read permission counts as missing.
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// Makes one level, so the parent must exist. A path already present is a success.
bool Common::makeDir(const char* path)
{
    if (!path || !*path)
        return false;
    if (dirExists(path))
        return true;
    return ::mkdir(path, 0777) == 0;
}

bool Common::removeDir(std::string path)
{
    const bool removed = !path.empty() && HXUtilsLinux::removeTree(path);
    std::fputs(removed ? "文件夹删除成功！\n" : "文件夹删除失败！\n", stdout);
    std::fflush(stdout);
    return removed;
}

std::string Common::getAppDataPath()
{
    std::string path;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        path = config;
    } else {
        std::string home = homeDirectory();
        while (home.size() > 1 && home.back() == '/')
            home.pop_back();
        if (home.empty())
            return {};
        // A home of "/" is dropped here, so that the result is "/.config" and not "//.config".
        path = (home == "/" ? "" : home) + "/.config";
    }
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string Common::getTmpPath()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path = (tmp && *tmp) ? tmp : "/tmp";
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // The result ends in one slash, unlike that of getAppDataPath: "/var/tmp//" gives "/var/tmp/",
    // and "/" stays as it is.
    if (path != "/")
        path += '/';
    std::printf("Temporary folder path: %s\n", path.c_str());
    std::fflush(stdout);
    return path;
}
