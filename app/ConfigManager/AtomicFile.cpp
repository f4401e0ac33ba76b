/*
 * Replaces a file in one step: Write fills a temporary file in the target's folder, flushes it,
 * renames it over the target and then flushes the folder. Each failure before the rename removes
 * the temporary file and reports through Fail.
 */
#include "ConfigManager/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace AtomicFile {
namespace {

// Takes the error code as an argument because cleanup calls may change errno first. Returns false
// so callers can return its result directly.
bool Fail(QString* error, const QString& step, int code)
{
    if (error)
        *error = step + ": " + QString::fromStdString(std::generic_category().message(code));
    return false;
}

// Loops because write may take only part of the bytes: of 10, a first write of 4 leaves 6 for the
// next round. An interrupted call is repeated.
bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, yet the caller reports errno, so one is
            // supplied.
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The folder's entry of the renamed file reaches the disk too.
void SyncFolder(const QByteArray& target)
{
    const int slash = target.lastIndexOf('/');
    // "/a/b" gives "/a", "/b" gives "/" and "b" gives ".".
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool Write(const QString& path, const QByteArray& bytes, QString* error)
{
    // A symbolic link stays one: its target is replaced.
    const QFileInfo info(path);
    const QString resolved = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QByteArray target = QFile::encodeName(resolved.isEmpty() ? path : resolved);
    struct stat existing {};
    const bool replacing = ::stat(target.constData(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return Fail(error, "the path is a folder", EISDIR);

    // Placed beside the target because rename cannot cross file systems. mkostemp fills in the X
    // characters in place, so aside then holds the real name.
    QByteArray aside = target + ".XXXXXX";
    const int fd = ::mkostemp(aside.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(error, "create " + QFile::decodeName(aside), errno);
    const auto abandon = [&](const QString& step) {
        // Saved first, since close and unlink may overwrite errno.
        const int code = errno;
        ::close(fd);
        ::unlink(aside.constData());
        return Fail(error, step, code);
    };
    if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return abandon("keep the mode");
    if (!WriteAll(fd, bytes))
        return abandon("write");
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0)
        return abandon("flush");
    // Does not use abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(aside.constData());
        return Fail(error, "close", code);
    }
    if (::rename(aside.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(aside.constData());
        return Fail(error, "rename", code);
    }
    SyncFolder(target);
    return true;
}

} // namespace AtomicFile
