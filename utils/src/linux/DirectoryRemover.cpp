/*
 * Deletes a directory tree depth first: each directory is opened, emptied relative to its
 * descriptor and then removed by the level above, the top one by removeTree.
 */
#include "DirectoryRemover.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace HXUtilsLinux {
namespace {

// Empties the directory open as dirFd (takes ownership of it).
bool emptyDirectory(int dirFd)
{
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    // The names are collected before anything is deleted, because POSIX leaves open what readdir
    // returns for entries removed meanwhile.
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    bool ok = true;
    for (const std::string& name : names) {
        struct stat info;
        if (fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            const int child =
                openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The recursive call closes child whether it succeeds or not. A failure is recorded,
            // but the other entries are still removed.
            if (child < 0 || !emptyDirectory(child)
                || unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
                ok = false;
        } else if (unlinkat(dirFd, name.c_str(), 0) != 0) {
            ok = false;
        }
    }
    closedir(dir);
    return ok;
}

} // namespace

bool removeTree(const std::string& path)
{
    std::string target = path;
    // With a trailing slash a symbolic link would be resolved in spite of O_NOFOLLOW. A lone "/"
    // is kept.
    while (target.size() > 1 && target.back() == '/')
        target.pop_back();
    const int dirFd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    if (!emptyDirectory(dirFd))
        return false;
    return ::rmdir(target.c_str()) == 0;
}

} // namespace HXUtilsLinux
