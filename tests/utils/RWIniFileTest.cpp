/*
 * Checks how RWIniFile turns INI text into a model of sections and keys, how that model is edited,
 * and how it goes back to disk. The reading tests put exact bytes into a temporary directory, load
 * them with ReadINI and compare whole sections through sectionOf, so an unexpected extra key fails
 * as well as a missing one. ReadINI reports 1 for success and 0 for a missing file, while WriteINI
 * reports 1 or -1. The writing tests compare the resulting bytes and use listNames to see that no
 * temporary file stays in the directory.
 */
#include <HXUtils/RWIniFile.h>

#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

// Skipping names that begin with a dot drops the "." and ".." entries. A directory that cannot be
// opened gives an empty list, and the order is whatever readdir delivers.
std::vector<std::string> listNames(const std::string& path)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(path.c_str())) {
        while (dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

// A missing section is a non-fatal failure labelled with its name; the caller then gets an empty
// node and the test continues.
SubNode sectionOf(const RWIniFile& ini, const std::string& name)
{
    SubNode node;
    EXPECT_TRUE(ini.GetAllNodeFromSection(name, node)) << name;
    return node;
}

TEST(RWIniFileRead, TrimsAroundKeysAndValuesButKeepsInnerSpaces)
{
    hxtest::TempDir dir;
    // Trimming covers spaces and the carriage return but not tabs, so the last line keeps "tab\t"
    // and "\tv". A line splits at its first equals sign, which makes "eq = a=b" the key "eq" with
    // the value "a=b".
    const std::string path =
        dir.write("cam.ini", "[cam]\r\nname = My Cam \r\nempty=\r\n  x=1\r\neq = a=b\r\ntab\t=\tv\n");
    RWIniFile ini;
    ASSERT_EQ(ini.ReadINI(path), 1);
    EXPECT_EQ(sectionOf(ini, "cam"),
              (SubNode{{"name", "My Cam"}, {"x", "1"}, {"eq", "a=b"}, {"tab\t", "\tv"}}));
    // A key without a value is not stored: the comparison above has no "empty" entry, and the
    // lookup gives the same empty text as for an unknown key.
    EXPECT_EQ(ini.GetValue("cam", "empty"), "");
    EXPECT_EQ(ini.GetSize(), 1u);
}

TEST(RWIniFileRead, SectionRules)
{
    hxtest::TempDir dir;
    const std::string path = dir.write("s.ini",
                                       "lost=1\n"
                                       "[a]\nk=1\n"
                                       "[b]\nk=2\n"
                                       "[a]\nk=3\nm=4\n"
                                       "[]\ndropped=1\n"
                                       "[ spaced name ]\nv=1\n"
                                       "x=[1]\n"
                                       "]odd[\nq=1\n");
    RWIniFile ini;
    ASSERT_EQ(ini.ReadINI(path), 1);
    EXPECT_EQ(sectionOf(ini, "a"), (SubNode{{"k", "1"}, {"m", "4"}})); // first value wins
    EXPECT_EQ(sectionOf(ini, "b"), (SubNode{{"k", "2"}}));
    EXPECT_EQ(sectionOf(ini, " spaced name "), (SubNode{{"v", "1"}}));
    EXPECT_EQ(sectionOf(ini, "1"), (SubNode{{"x", "[1]"}})); // the line names its own section
    EXPECT_FALSE(ini.SectionIsInFile(""));
    EXPECT_EQ(ini.GetValue("", "lost"), "");
    EXPECT_EQ(ini.GetValue("", "q"), ""); // "]odd[" names no section: its keys are dropped
    // The four sections are "a", "b", " spaced name " and "1"; the repeated "[a]" adds its new key
    // m to the first one.
    EXPECT_EQ(ini.GetSize(), 4u);
}

TEST(RWIniFileRead, KeepsSectionsTheModelAlreadyHolds)
{
    hxtest::TempDir dir;
    const std::string path = dir.write("m.ini", "[a]\nk=file\n[b]\nk=file\n");
    RWIniFile ini;
    ini.SetValue("a", "own", "mine");
    ASSERT_EQ(ini.ReadINI(path), 1);
    // A section that was in the model before the read is skipped as a whole, so k=file is not
    // merged into "a", while the new section "b" is loaded.
    EXPECT_EQ(sectionOf(ini, "a"), (SubNode{{"own", "mine"}}));
    EXPECT_EQ(ini.GetValue("b", "k"), "file");
}

TEST(RWIniFileRead, MissingFileLeavesTheModelAlone)
{
    hxtest::TempDir dir;
    RWIniFile ini;
    ini.SetValue("s", "k", "v");
    EXPECT_EQ(ini.ReadINI(dir.file("none.ini")), 0);
    EXPECT_EQ(ini.GetSize(), 1u);
}

TEST(RWIniFileModel, SetGetAndSections)
{
    RWIniFile ini;
    // SetValue returns the number of sections afterwards: overwriting k leaves it at 1, and the
    // first key of "t" makes it 2.
    EXPECT_EQ(ini.SetValue("s", "k", " v with spaces "), 1u);
    EXPECT_EQ(ini.SetValue("s", "k", "new"), 1u);
    EXPECT_EQ(ini.SetValue("t", " k ", "x"), 2u);
    EXPECT_EQ(ini.GetValue("s", "k"), "new");
    EXPECT_EQ(ini.GetValue("t", " k "), "x"); // SetValue alters nothing
    EXPECT_EQ(ini.GetValue("none", "k"), "");
    EXPECT_EQ(ini.GetValue("s", "none"), "");

    // SetSection replaces the whole section, so the earlier key k is gone afterwards.
    ini.SetSection("s", SubNode{{"only", "1"}});
    EXPECT_EQ(sectionOf(ini, "s"), (SubNode{{"only", "1"}}));
    SubNode untouched{{"keep", "me"}};
    EXPECT_FALSE(ini.GetAllNodeFromSection("none", untouched));
    EXPECT_EQ(untouched, (SubNode{{"keep", "me"}}));

    // The copy must own its data: clearing the source may not empty it.
    RWIniFile copy = ini;
    ini.Clear();
    EXPECT_EQ(ini.GetSize(), 0u);
    EXPECT_TRUE(copy.SectionIsInFile("s"));
    EXPECT_FALSE(ini.SectionIsInFile("s"));
}

TEST(RWIniFileWrite, WritesSortedSectionsAndKeysAndReadsBack)
{
    hxtest::TempDir dir;
    RWIniFile ini;
    ini.SetValue("b", "z", "1");
    ini.SetValue("b", "y", "2");
    ini.SetValue("a", "z", "My Cam");
    // Sorting is by byte value, so the upper-case "B" (0x42) is written ahead of "a" (0x61),
    // whatever the order of insertion.
    ini.SetValue("B", "k", "v");
    const std::string path = dir.file("out.ini");
    ASSERT_EQ(ini.WriteINI(path), 1);
    EXPECT_EQ(hxtest::TempDir::read(path), "[B]\nk=v\n[a]\nz=My Cam\n[b]\ny=2\nz=1\n");

    RWIniFile back;
    ASSERT_EQ(back.ReadINI(path), 1);
    EXPECT_EQ(back.GetValue("a", "z"), "My Cam");
    EXPECT_EQ(back.GetValue("b", "y"), "2");
    EXPECT_EQ(listNames(dir.path()), std::vector<std::string>{"out.ini"}); // no leftovers
}

TEST(RWIniFileWrite, ReplacesTheFileAtomicallyAndKeepsItsMode)
{
    hxtest::TempDir dir;
    const std::string path = dir.write("datainfo_SN1.ini", "[old]\nk=v\n");
    // 0640 differs both from the 0600 that mkstemp gives and from the 0644 usual under a 022
    // umask, so the mode can match only if it is carried over from the old file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    RWIniFile ini;
    ini.SetValue("new", "k", "v");
    ASSERT_EQ(ini.WriteINI(path), 1);
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino); // a new file renamed over the old one
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(hxtest::TempDir::read(path), "[new]\nk=v\n");
}

TEST(RWIniFileWrite, MissingDirectoryIsAFailure)
{
    hxtest::TempDir dir;
    RWIniFile ini;
    ini.SetValue("a", "k", "v");
    EXPECT_EQ(ini.WriteINI(dir.file("missing/x.ini")), -1);
    EXPECT_EQ(ini.WriteINI(""), -1);
    // A failed write leaves the model intact, so the caller can try again with another path.
    EXPECT_EQ(ini.GetValue("a", "k"), "v");
}

TEST(RWIniFileWrite, AWriteErrorAfterTheOpenFailsAndKeepsTheOldFile)
{
    hxtest::TempDir dir;
    const std::string path = dir.write("user.ini", "[config]\nk=old\n");
    RWIniFile ini;
    // 64 KiB is well above the 4096-byte limit set below, so the text cannot fit in the file.
    ini.SetValue("config", "k", std::string(64 * 1024, 'v'));
    // A file-size limit makes the write itself fail once the file is open.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 4096;
    // The default action of SIGXFSZ ends the process; with the signal ignored, the write fails
    // with EFBIG and WriteINI can report it. Lowering just the soft limit lets an unprivileged
    // process raise it again afterwards.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept in a variable so that the limit and the signal action are restored before
    // the expectations run.
    const int result = ini.WriteINI(path);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(hxtest::TempDir::read(path), "[config]\nk=old\n");
    EXPECT_EQ(listNames(dir.path()), std::vector<std::string>{"user.ini"});
}

} // namespace
