// Replays a fuzz target's seed corpus and saved crash inputs: every file of corpus/ and
// regressions/ goes once through LLVMFuzzerTestOneInput.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// The target's folder (corpus/ and regressions/), defined beside each replay program.
extern const char kHxFuzzInputs[];

namespace {

// The input being replayed, named on standard error when a target aborts on it.
char g_current[4096];

void NameCurrentInput(int signal)
{
    const char prefix[] = "aborted on input: ";
    bool written = ::write(2, prefix, sizeof(prefix) - 1) >= 0;
    written = written && ::write(2, g_current, std::strlen(g_current)) >= 0;
    written = written && ::write(2, "\n", 1) >= 0;
    (void)written;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::vector<std::string> filesIn(const std::string& directory)
{
    std::vector<std::string> files;
    DIR* dir = opendir(directory.c_str());
    if (!dir)
        return files;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != ".." && name[0] != '.')
            files.push_back(directory + "/" + name);
    }
    closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

void replay(const std::string& directory, bool required)
{
    const std::vector<std::string> files = filesIn(directory);
    if (required) {
        EXPECT_FALSE(files.empty()) << "no inputs in " << directory;
    }
    std::signal(SIGABRT, NameCurrentInput);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::snprintf(g_current, sizeof(g_current), "%s", file.c_str());
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in.good());
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        // A copy of exactly the file's size, so that reads past the end are caught.
        std::vector<uint8_t> exact(bytes);
        exact.shrink_to_fit();
        EXPECT_EQ(0, LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size()));
    }
}

} // namespace

TEST(FuzzReplay, SeedCorpus)
{
    replay(std::string(kHxFuzzInputs) + "/corpus", true);
}

TEST(FuzzReplay, SavedCrashInputs)
{
    replay(std::string(kHxFuzzInputs) + "/regressions", false);
}
