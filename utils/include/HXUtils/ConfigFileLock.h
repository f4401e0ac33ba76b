#pragma once
#include <HXUtils/HXUtilsExport.h>

#include <string>

// An exclusive advisory lock (flock) on "<path>.lock", held for the object's life; waits while
// another holder (thread or process) has it. The lock file stays; the settings file itself is
// replaced by rename, so it cannot carry the lock. The device library and the program take it
// around every read-modify-write of a shared settings file.
class HXUTILS_EXPORT ConfigFileLock {
public:
    explicit ConfigFileLock(const std::string& path);
    ~ConfigFileLock();
    ConfigFileLock(const ConfigFileLock&) = delete;
    ConfigFileLock& operator=(const ConfigFileLock&) = delete;
    bool locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
