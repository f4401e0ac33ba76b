#pragma once
// The running processes for the system-information header, read from /proc (under the system
// root): image name, process id and resident memory, one line each, by process id. Only the
// short names are read, never command lines (they may hold secrets).

#include <QString>

class ProcessLister {
public:
    static ProcessLister* GetInstance();
    QString GetProcessList() const;

private:
    ProcessLister() = default;
};
