#pragma once
#include <HXUtils/HXUtilsExport.h>

#include <string>

// Static helpers: byte formatting, text replacement, version comparison, zip extraction and
// file-system chores. No shared state; safe from any thread.
class HXUTILS_EXPORT Common {
public:
    // "0A FF 10 " for {0x0A, 0xFF, 0x10}: two upper-case hex digits and a space per byte.
    static std::string BytesToStr(const unsigned char* data, unsigned int length);
    // Replaces every occurrence of from by to, never rescanning inserted text.
    static std::string ReplaceString(const std::string& source, const std::string& from,
                                     const std::string& to);
    // 1 when a is the higher dotted version, -1 when b is, 0 when equal ("1.2" == "1.2.0").
    static int compareVersion(const char* a, const char* b);
    // Extracts every entry of the zip archive into directory (which, like any folder inside the
    // archive, must exist). 0 on success, -1 on any failure.
    static int extractFile(const char* zipPath, const char* directory);

    static bool dirExists(const char* path);  // anything exists at path
    static bool fileExists(const char* path); // path opens for reading
    // True when something exists at path or one directory level was created there.
    static bool makeDir(const char* path);
    // Removes the directory and everything below it; symbolic links are removed, never followed.
    static bool removeDir(std::string path);

    // $XDG_CONFIG_HOME, else ~/.config; no trailing '/'; empty when neither can be found.
    static std::string getAppDataPath();
    // $TMPDIR, else /tmp; always with a trailing '/'.
    static std::string getTmpPath();
};
