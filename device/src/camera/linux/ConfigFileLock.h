#pragma once
#include <string>

namespace HXCamera {

// An exclusive advisory lock (flock) on "<path>.lock", held for the object's life. The lock
// file stays; the settings file itself is replaced by rename, so it cannot carry the lock.
class ConfigFileLock {
public:
    explicit ConfigFileLock(const std::string& path);
    ~ConfigFileLock();
    ConfigFileLock(const ConfigFileLock&) = delete;
    ConfigFileLock& operator=(const ConfigFileLock&) = delete;
    bool locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace HXCamera
