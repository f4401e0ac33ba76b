#pragma once
// Runs the crash-reporter child program and reads what it left in its database folder.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace crashtest {

// The child program's path, resolved.
std::string ChildPath();

// Runs the child to its end; the wait status. extraEnvironment entries are "NAME=value".
int RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment = {});

// A child that runs until its standard input closes: Start returns once it has said "ready".
class HeldChild {
public:
    explicit HeldChild(const std::vector<std::string>& arguments);
    ~HeldChild();
    HeldChild(const HeldChild&) = delete;
    HeldChild& operator=(const HeldChild&) = delete;
    bool ready() const { return m_ready; }
    // Closes its standard input and waits; the wait status.
    int Finish();

private:
    pid_t m_pid = -1;
    int m_input = -1;
    bool m_ready = false;
};

// Files of the folder whose names end in the suffix, sorted.
std::vector<std::string> FilesEndingIn(const std::string& folder, const std::string& suffix);

// A file of "name value" lines: the lines in order, split at the first space.
using FieldLines = std::vector<std::pair<std::string, std::string>>;
FieldLines ReadFieldLines(const std::string& path);
std::vector<std::string> ValuesOf(const FieldLines& lines, const std::string& name);
std::string ValueOf(const FieldLines& lines, const std::string& name);

// An executable mapping as a report lists it.
struct Mapping {
    unsigned long long start = 0;
    unsigned long long end = 0;
    std::string path;
};
std::vector<Mapping> MappingsOf(const FieldLines& lines);
// How many of the report's frames lie inside a mapping of this file.
int FramesInside(const FieldLines& lines, const std::string& path);

} // namespace crashtest
