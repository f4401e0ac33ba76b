/*
 * Holds an exclusive flock on a separate lock file from construction to destruction, waiting while
 * another holder has it.
 */
#include <HXUtils/ConfigFileLock.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ConfigFileLock::ConfigFileLock(const std::string& path)
{
    if (path.empty())
        return;
    // The lock is not on path itself, so it still works when path is replaced by a rename.
    const std::string lockPath = path + ".lock";
    m_fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

ConfigFileLock::~ConfigFileLock()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}
