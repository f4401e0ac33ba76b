/*
 * Starts the crash-reporter child with posix_spawn, waits for it, and turns the text files it
 * leaves into fields, mappings and frame counts that tests can compare. RunChild and HeldChild
 * share Spawn and Wait; HeldChild also puts pipes on the child's standard input and output, so its
 * owner decides when the child ends. The reading half is layered: ReadFieldLines splits a file
 * into pairs, ValuesOf filters them by name, and the other readers build on ValuesOf. A failed
 * spawn or wait comes back as -1.
 */
#include "ChildProcess.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace crashtest {
namespace {

// Under AddressSanitizer the sanitizer's own fatal-signal handlers would take over after ours
// and end the child with an exit code instead of the signal.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> entries;
    std::string asan = "ASAN_OPTIONS=";
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // Inherited options are kept in front, since the sanitizer lets a later option override an
        // earlier one: "ASAN_OPTIONS=detect_leaks=0" becomes
        // "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:...".
        if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) == 0)
            asan = std::string(*entry) + ":";
        else
            entries.emplace_back(*entry);
    }
    entries.push_back(asan + "handle_segv=0:handle_sigbus=0:handle_sigill=0:handle_sigfpe=0:handle_abort=0");
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The result borrows the strings' buffers, so texts must outlive it and stay unchanged while it is
// in use. The closing null is how posix_spawn finds the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
            posix_spawn_file_actions_t* actions)
{
    std::vector<std::string> argv = {ChildPath()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = ChildEnvironment(extraEnvironment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);
    pid_t pid = -1;
    // posix_spawn returns the error number itself instead of setting errno, so anything but 0 is a
    // failure.
    if (::posix_spawn(&pid, argvPointers[0], actions, nullptr, argvPointers.data(), environmentPointers.data()) != 0)
        return -1;
    return pid;
}

// Returns the raw wait status, to be taken apart with WIFEXITED and its relatives. A signal
// arriving in the parent restarts the wait instead of losing the child.
int Wait(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

} // namespace

std::string ChildPath() { return std::filesystem::canonical(CRASHREPORT_CHILD).string(); }

int RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment)
{
    const pid_t pid = Spawn(arguments, extraEnvironment, nullptr);
    return pid < 0 ? -1 : Wait(pid);
}

HeldChild::HeldChild(const std::vector<std::string>& arguments)
{
    int input[2];
    int output[2];
    // Close-on-exec keeps the parent's ends out of the child. If the child held the write end of
    // its own input pipe, it would not see end of file when Finish closes ours. The copies made by
    // dup2 lose the flag, so descriptors 0 and 1 stay open.
    if (::pipe2(input, O_CLOEXEC) != 0)
        return;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    m_pid = Spawn(arguments, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    m_input = input[1];
    std::string said;
    char byte = 0;
    // Blocks until a full line or end of file. The parent's copy of the write end is closed by
    // now, so a child that dies early ends the loop instead of hanging it.
    while (m_pid > 0 && said.find('\n') == std::string::npos && ::read(output[0], &byte, 1) == 1)
        said += byte;
    ::close(output[0]);
    m_ready = said == "ready\n";
}

HeldChild::~HeldChild()
{
    if (m_pid > 0)
        Finish();
}

// The pipe has to close before the wait, because a held child runs until it reads end of file. A
// second call finds no pid and returns -1.
int HeldChild::Finish()
{
    if (m_input >= 0) {
        ::close(m_input);
        m_input = -1;
    }
    if (m_pid <= 0)
        return -1;
    const int status = Wait(m_pid);
    m_pid = -1;
    return status;
}

std::vector<std::string> FilesEndingIn(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting lets callers compare whole lists.
    std::sort(files.begin(), files.end());
    return files;
}

FieldLines ReadFieldLines(const std::string& path)
{
    FieldLines lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // "signal 11 SIGSEGV" gives "signal" and "11 SIGSEGV"; a line without a space is all name,
        // with an empty value.
        const size_t space = line.find(' ');
        lines.emplace_back(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    return lines;
}

std::vector<std::string> ValuesOf(const FieldLines& lines, const std::string& name)
{
    std::vector<std::string> values;
    for (const auto& [field, value] : lines) {
        if (field == name)
            values.push_back(value);
    }
    return values;
}

std::string ValueOf(const FieldLines& lines, const std::string& name)
{
    const std::vector<std::string> values = ValuesOf(lines, name);
    // Zero or several matches give a text such as "<2 values>", so a failed comparison shows what
    // was wrong.
    return values.size() == 1 ? values.front() : "<" + std::to_string(values.size()) + " values>";
}

std::vector<Mapping> MappingsOf(const FieldLines& lines)
{
    std::vector<Mapping> mappings;
    for (const std::string& line : ValuesOf(lines, "map")) {
        std::istringstream in(line);
        std::string range, perms, offset, device, inode, path;
        in >> range >> perms >> offset >> device >> inode >> path;
        Mapping mapping;
        // strtoull stops at the dash: "1000-2000" gives start 0x1000, and the part after the dash
        // gives end 0x2000.
        mapping.start = std::strtoull(range.c_str(), nullptr, 16);
        mapping.end = std::strtoull(range.substr(range.find('-') + 1).c_str(), nullptr, 16);
        mapping.path = path;
        mappings.push_back(mapping);
    }
    return mappings;
}

int FramesInside(const FieldLines& lines, const std::string& path)
{
    const std::vector<Mapping> mappings = MappingsOf(lines);
    int inside = 0;
    for (const std::string& frame : ValuesOf(lines, "frame")) {
        const unsigned long long address = std::strtoull(frame.c_str(), nullptr, 16);
        // The end address is exclusive, and any_of adds at most 1 per frame even if several
        // mappings match.
        inside += std::any_of(mappings.begin(), mappings.end(), [&](const Mapping& m) {
            return m.path == path && address >= m.start && address < m.end;
        });
    }
    return inside;
}

} // namespace crashtest
