#pragma once
// The folder the system files (/proc, /sys, /etc, /usr) are read under: "/" in the program,
// a prepared folder in tests.

#include <QString>

namespace SystemRoot {

// The path of an absolute system path ("/proc/cpuinfo") under the root.
QString Path(const QString& absolutePath);
// An empty root restores "/".
void Set(const QString& root);

} // namespace SystemRoot
