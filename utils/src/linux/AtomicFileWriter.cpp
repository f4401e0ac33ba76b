/*
 * Replaces a file by filling a temporary one in the same directory and renaming it over the
 * target, since rename cannot cross file systems.
 */
#include "AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace HXUtilsLinux {
namespace {

std::string tempNameFor(const std::string& path)
{
    // The process id separates processes and the counter separates calls within one, for example
    // a.conf.tmp.812.0 and then a.conf.tmp.812.1.
    static std::atomic<unsigned> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes)
{
    if (path.empty())
        return false;
    const std::string temp = tempNameFor(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat old;
    bool ok = true;
    // open applies the umask to 0666, so the old mode has to be set explicitly.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // Flushing comes before the rename, or a crash could leave path naming incomplete data.
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even after a failure.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace HXUtilsLinux
