/*
 * Tests the Common helpers for text, versions, files, folders and zip extraction, and the HXTimer
 * class. Text cases are mostly tables of input and expected output. The timer runs on a fake tick
 * counter, so its limits can be checked exactly. File tests work in a TempDir, and tests that
 * change environment variables hold an EnvironmentGuard that puts them back.
 */
#include <HXUtils/Common.h>
#include <HXUtils/HXTimer.h>

#include <hxtest/TempDir.h>

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(BytesToStr, TwoUpperCaseDigitsAndASpacePerByte)
{
    const unsigned char bytes[] = {0x0A, 0xFF, 0x10};
    // The space follows the last byte too. A null pointer gives an empty string even with a length
    // of 5.
    EXPECT_EQ(Common::BytesToStr(bytes, 3), "0A FF 10 ");
    EXPECT_EQ(Common::BytesToStr(bytes, 0), "");
    EXPECT_EQ(Common::BytesToStr(nullptr, 5), "");
}

struct ReplaceCase {
    const char* source;
    const char* from;
    const char* to;
    const char* expected;
};

// Inserted text is not searched again: "aaa" with "a" to "aa" gives six letters, where rescanning
// would never end. An empty search string leaves the source unchanged.
TEST(ReplaceString, ReplacesEveryOccurrenceWithoutRescanning)
{
    const ReplaceCase cases[] = {
        {"a-b-c", "-", "", "abc"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abc", "", "x", "abc"},
        {"\\\\?\\hid#vid&col03#x&0002#{", "&col03", "&col04", "\\\\?\\hid#vid&col04#x&0002#{"},
        {"xyz", "q", "r", "xyz"},
        {"abab", "ab", "b", "bb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Common::ReplaceString(c.source, c.from, c.to), c.expected) << c.source;
}

struct VersionCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(CompareVersion, ComparesComponentByComponent)
{
    // Components compare as numbers, so 10 is above 9. Missing and empty ones count as 0: "1..2"
    // reads as 1, 0, 2 and equals "1.0.2", and "" equals "0.0".
    const VersionCase cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.2", "1.2.0", 0}, {"", "0.0", 0},   {"2", "10", -1},
        {"1.10", "1.9", 1},     {"1..2", "1.0.2", 0}, {"0.0.1", "", 1}, {"3.0", "3.0.0.1", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::compareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign, which covers every row in both directions.
        EXPECT_EQ(Common::compareVersion(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(CompareVersion, FoldsInOtherCharactersByTheirCodesWithoutOverflowTrap)
{
    // 'a' is 97: (97 - 48) = 49 > 9.
    EXPECT_EQ(Common::compareVersion("a", "9"), 1);
    // Huge components wrap in 32 bits instead of being undefined.
    EXPECT_EQ(Common::compareVersion("99999999999", "99999999999"), 0);
}

// The fake clock, shared by the timer tests, so each sets it before use. The timer counts 10000
// ticks as one millisecond.
int64_t g_ticks = 0;
int64_t fakeTicks() { return g_ticks; }

TEST(HXTimer, FinishesStrictlyAfterTheGivenMilliseconds)
{
    // A start other than zero shows that elapsed time is measured from start() and not from tick
    // 0.
    g_ticks = 5'000'000;
    HXTimer timer(&fakeTicks);
    timer.start();
    g_ticks += 1000 * 10000; // exactly 1000 ms
    EXPECT_EQ(timer.gone(), 1000);
    // The limit itself does not count as finished: 1000 ms gone is still waiting, 1001 is
    // finished.
    EXPECT_FALSE(timer.isFinish(1000));
    EXPECT_TRUE(timer.isWaiting(1000));
    g_ticks += 10000;
    EXPECT_EQ(timer.gone(), 1001);
    EXPECT_TRUE(timer.isFinish(1000));
    EXPECT_FALSE(timer.isWaiting(1000));
    g_ticks += 9999; // partial milliseconds are truncated
    EXPECT_EQ(timer.gone(), 1001);

    // A copy keeps both the start and the tick source, so it reads the same elapsed time.
    HXTimer copy = timer;
    EXPECT_EQ(copy.gone(), 1001);
}

TEST(HXTimer, MeasuresFromTheEpochBeforeStart)
{
    g_ticks = 70000;
    HXTimer timer(&fakeTicks);
    // Without start() the origin is tick 0: 70000 / 10000 = 7.
    EXPECT_EQ(timer.gone(), 7);
    HXTimer real;
    real.start();
    EXPECT_GE(real.gone(), 0);
    // The bound is wide because this timer uses the real clock and the machine may be slow.
    EXPECT_LT(real.gone(), 60000);
}

TEST(FileSystem, ExistenceTestsAndMakeDir)
{
    hxtest::TempDir dir;
    const std::string file = dir.write("plain.txt", "x");
    // dirExists is true for a plain file too: it tests that the path exists, not that it is a
    // folder.
    EXPECT_TRUE(Common::dirExists(file.c_str()));
    EXPECT_TRUE(Common::fileExists(file.c_str()));
    EXPECT_TRUE(Common::dirExists(dir.path().c_str()));
    EXPECT_FALSE(Common::dirExists(dir.file("none").c_str()));
    EXPECT_FALSE(Common::fileExists(dir.file("none").c_str()));

    EXPECT_TRUE(Common::makeDir(file.c_str())); // something exists: nothing is created
    struct stat info;
    // makeDir returned true for the file above, so this makes sure the file was not replaced by a
    // folder.
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));

    EXPECT_TRUE(Common::makeDir(dir.file("sub").c_str()));
    EXPECT_TRUE(Common::dirExists(dir.file("sub").c_str()));
    EXPECT_FALSE(Common::makeDir(dir.file("a/b").c_str())); // one level only
    // The failed call must not leave the parent folder behind.
    EXPECT_FALSE(Common::dirExists(dir.file("a").c_str()));
}

TEST(RemoveDir, RemovesTheTreeButNeverFollowsLinksOutOfIt)
{
    hxtest::TempDir dir;
    const std::string outside = dir.file("outside");
    ASSERT_EQ(::mkdir(outside.c_str(), 0755), 0);
    const std::string precious = dir.write("outside/precious.txt", "keep");
    const std::string tree = dir.file("tree");
    ASSERT_EQ(::mkdir(tree.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((tree + "/deep").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((tree + "/deep/er").c_str(), 0755), 0);
    dir.write("tree/a.txt", "a");
    dir.write("tree/deep/er/b.txt", "b");
    // One link to a folder and one to a file, both pointing outside the tree. Removal has to
    // delete the links themselves; following the first would delete precious.txt.
    ASSERT_EQ(::symlink(outside.c_str(), (tree + "/deep/link-to-dir").c_str()), 0);
    ASSERT_EQ(::symlink(precious.c_str(), (tree + "/link-to-file").c_str()), 0);

    testing::internal::CaptureStdout();
    // The trailing slash is deliberate: removal must accept it.
    EXPECT_TRUE(Common::removeDir(tree + "/"));
    // The console text is part of the tested behaviour, so it must match to the byte, newline
    // included.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "文件夹删除成功！\n");
    EXPECT_FALSE(Common::dirExists(tree.c_str()));
    EXPECT_EQ(hxtest::TempDir::read(precious), "keep");

    testing::internal::CaptureStdout();
    // The tree is gone by now, and removing a missing folder counts as failure.
    EXPECT_FALSE(Common::removeDir(tree));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "文件夹删除失败！\n");
}

TEST(RemoveDir, RefusesAPathThatIsItselfALink)
{
    hxtest::TempDir dir;
    const std::string target = dir.file("target");
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    dir.write("target/x", "x");
    ASSERT_EQ(::symlink(target.c_str(), dir.file("link").c_str()), 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Common::removeDir(dir.file("link")));
    // Ends the capture; the text is not checked here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(hxtest::TempDir::read(dir.file("target/x")), "x");
}

// Saves the named variables on construction and restores them on destruction, also when a test
// leaves early through a failed ASSERT. Variables not named in the list are not restored.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::vector<std::string> names) : m_names(std::move(names))
    {
        for (const auto& name : m_names) {
            const char* value = std::getenv(name.c_str());
            // Whether the variable was set is stored beside its value, because unset and empty are
            // different states. The value is copied since a later setenv may invalidate the
            // pointer from getenv.
            m_saved.emplace_back(value != nullptr, value ? value : "");
        }
    }
    ~EnvironmentGuard()
    {
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_saved[i].first)
                ::setenv(m_names[i].c_str(), m_saved[i].second.c_str(), 1);
            else
                ::unsetenv(m_names[i].c_str());
        }
    }
    // Null removes the variable, which lets the case tables express "unset" as well as "empty".
    static void set(const char* name, const char* value)
    {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

private:
    std::vector<std::string> m_names;
    std::vector<std::pair<bool, std::string>> m_saved;
};

TEST(SystemFolders, AppDataFromXdgElseHomeConfigWithoutTrailingSlash)
{
    EnvironmentGuard guard({"XDG_CONFIG_HOME", "HOME"});
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/config", "/home/u", "/x/config"},
        {"/x/config//", "/home/u", "/x/config"},
        {nullptr, "/home/u", "/home/u/.config"},
        {"", "/home/u/", "/home/u/.config"},
        {nullptr, "/", "/.config"},
        {"relative/dir", "/home/u", "/home/u/.config"}, // XDG paths must be absolute
    };
    // XDG_CONFIG_HOME is used when it is absolute, with trailing slashes cut. Unset, empty or
    // relative values fall back to HOME plus "/.config"; HOME "/" gives "/.config", not
    // "//.config".
    for (const auto& c : cases) {
        EnvironmentGuard::set("XDG_CONFIG_HOME", c.xdg);
        EnvironmentGuard::set("HOME", c.home);
        EXPECT_EQ(Common::getAppDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(SystemFolders, TempFolderWithTrailingSlashAndItsConsoleLine)
{
    EnvironmentGuard guard({"TMPDIR"});
    struct Case {
        const char* tmpdir;
        const char* expected;
    } cases[] = {{"/var/tmp", "/var/tmp/"}, {"/var/tmp/", "/var/tmp/"}, {nullptr, "/tmp/"},
                 {"", "/tmp/"}};
    // The result ends in exactly one slash whether or not TMPDIR has one; unset and empty both
    // give "/tmp/".
    for (const auto& c : cases) {
        EnvironmentGuard::set("TMPDIR", c.tmpdir);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Common::getTmpPath(), c.expected);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  std::string("Temporary folder path: ") + c.expected + "\n");
    }
}

// Builds a zip archive with the given (name, content) entries; a name ending in '/' is a folder.
std::string makeZip(const hxtest::TempDir& dir, const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::string path = dir.file(name);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string.
    EXPECT_NE(archive, nullptr);
    for (const auto& entry : entries) {
        if (!entry.first.empty() && entry.first.back() == '/') {
            zip_dir_add(archive, entry.first.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The archive keeps the pointer until zip_close; entries outlive it here.
        zip_source_t* source =
            zip_source_buffer(archive, entry.second.data(), entry.second.size(), 0);
        EXPECT_GE(zip_file_add(archive, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8), 0)
            << entry.first;
    }
    // libzip reads the sources and writes the file here, so the archive is not on disk before this
    // call succeeds.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

TEST(ExtractFile, WritesEveryEntryIntoTheDirectory)
{
    hxtest::TempDir dir;
    // Large and uniform, so its compressed size is far from its real size and the output must be
    // complete to match.
    const std::string big(300000, 'z');
    const std::string zip =
        makeZip(dir, "fw.zip", {{"a.bin", "alpha"}, {"sub/", ""}, {"sub/b.bin", big}, {"e", ""}});
    const std::string out = dir.file("out");
    ASSERT_EQ(::mkdir(out.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((out + "/sub").c_str(), 0755), 0); // folders are not created
    EXPECT_EQ(Common::extractFile(zip.c_str(), out.c_str()), 0);
    EXPECT_EQ(hxtest::TempDir::read(out + "/a.bin"), "alpha");
    EXPECT_EQ(hxtest::TempDir::read(out + "/sub/b.bin"), big);
    EXPECT_EQ(hxtest::TempDir::read(out + "/e"), "");
}

TEST(ExtractFile, FailsOnMissingFoldersBrokenArchivesAndEscapingNames)
{
    hxtest::TempDir dir;
    const std::string out = dir.file("out");
    ASSERT_EQ(::mkdir(out.c_str(), 0755), 0);

    // Entries are extracted in order: "first" is written, then "missing/x" fails because its
    // folder does not exist. A failed extraction does not undo earlier files.
    const std::string nested = makeZip(dir, "nested.zip", {{"first", "1"}, {"missing/x", "2"}});
    EXPECT_EQ(Common::extractFile(nested.c_str(), out.c_str()), -1);
    EXPECT_EQ(hxtest::TempDir::read(out + "/first"), "1"); // written before the failure

    // From out, "../evil" would land beside it in the temporary folder, which is where the check
    // below looks.
    const std::string escape = makeZip(dir, "escape.zip", {{"../evil", "x"}});
    EXPECT_EQ(Common::extractFile(escape.c_str(), out.c_str()), -1);
    EXPECT_FALSE(Common::dirExists(dir.file("evil").c_str()));

    // Climbs out after a harmless start: out/ok/../../evil2 is evil2 in the temporary folder. The
    // ok folder is created so that the path would resolve on disk and a missing folder cannot be
    // the cause of the failure.
    const std::string inner = makeZip(dir, "inner.zip", {{"ok/../../evil2", "x"}});
    ASSERT_EQ(::mkdir((out + "/ok").c_str(), 0755), 0);
    EXPECT_EQ(Common::extractFile(inner.c_str(), out.c_str()), -1);
    EXPECT_FALSE(Common::dirExists(dir.file("evil2").c_str()));

    // An absolute entry name that points outside out, at a place the test could write to.
    const std::string absolute = makeZip(dir, "abs.zip", {{dir.file("evil3"), "x"}});
    EXPECT_EQ(Common::extractFile(absolute.c_str(), out.c_str()), -1);
    EXPECT_FALSE(Common::dirExists(dir.file("evil3").c_str()));

    // Starts with the signature of a zip entry but has no valid structure behind it.
    const std::string garbage = dir.write("garbage.zip", "PK\x03\x04 not really a zip");
    EXPECT_EQ(Common::extractFile(garbage.c_str(), out.c_str()), -1);
    EXPECT_EQ(Common::extractFile(dir.file("none.zip").c_str(), out.c_str()), -1);

    // The archive is sound here, so the missing target folder is what makes the call fail.
    const std::string good = makeZip(dir, "good.zip", {{"x", "1"}});
    EXPECT_EQ(Common::extractFile(good.c_str(), dir.file("no-such-dir").c_str()), -1);
}

TEST(ExtractFile, ACorruptedEntryIsAFailure)
{
    hxtest::TempDir dir;
    const std::string content(5000, 'q');
    const std::string zip = makeZip(dir, "crc.zip", {{"data.bin", content}});
    std::string bytes = hxtest::TempDir::read(zip);
    // Flip a byte inside the stored data: the CRC check must catch it.
    const size_t at = bytes.find("data.bin") + 8 + 10;
    // The first "data.bin" is in the entry's local header. Skipping its 8 letters and 10 more
    // bytes lands in the data that follows, leaving the headers intact.
    ASSERT_LT(at, bytes.size());
    // XOR with a nonzero value always changes the byte.
    bytes[at] ^= 0x5A;
    const std::string broken = dir.write("broken.zip", bytes);
    const std::string out = dir.file("out");
    ASSERT_EQ(::mkdir(out.c_str(), 0755), 0);
    EXPECT_EQ(Common::extractFile(broken.c_str(), out.c_str()), -1);
}

} // namespace
