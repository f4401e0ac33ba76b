/*
 * Checks the INI file that keeps camera settings in two places: a shared section "config" and one
 * section for each camera. The tests load a file in a temporary folder, change it through
 * CameraConfigFile or behind its back, and then compare what stands on disk with what the object
 * answers from memory. Together they pin down that a write goes to both sections, keeps keys of
 * other writers and is skipped when nothing would change.
 */
#include <HXDevice/CameraConfigFile.h>

#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <thread>
#include <vector>

using HXCamera::CameraConfigFile;

namespace {

const CameraConfigFile::Defaults kDefaults = {{"brightness", "50"}, {"fps", "30"}};

// Reads the file anew through a separate RWIniFile, so a check sees what reached the disk and not
// what the tested object holds in memory.
SubNode sectionOf(const std::string& path, const std::string& section)
{
    RWIniFile file;
    file.ReadINI(path);
    SubNode node;
    file.GetAllNodeFromSection(section, node);
    return node;
}

} // namespace

TEST(CameraConfigFile, DeviceTextsAreMadeSafeForFileNames)
{
    // Replacement goes byte by byte, so one three-byte UTF-8 character gives three underscores.
    // Dots stay inside a longer text, but a text of just ".." becomes "__", because it would name
    // the parent folder.
    const std::pair<std::string, std::string> cases[] = {
        {"A5230", "A5230"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a b/c\\d\n]", "a_b_c_d__"},
        {"SN-1.2_x", "SN-1.2_x"},
        {"..", "__"},
        {"\xE4\xB8\xAD", "___"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CameraConfigFile::safeName(c.first), c.second) << c.first;
    // The line break and both brackets become underscores before "_config" is added, so a serial
    // number cannot open a section of its own in the file.
    EXPECT_EQ(CameraConfigFile::sectionFor("S1\n[config]"), "S1__config__config");
}

TEST(CameraConfigFile, PathLiesInTheApplicationDataFolder)
{
    hxtest::TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(CameraConfigFile::pathFor("A5230"), dir.path() + "/Helmix/datainfo_A5230.ini");
    EXPECT_EQ(CameraConfigFile::pathFor("../x"), dir.path() + "/Helmix/datainfo_.._x.ini");
}

TEST(CameraConfigFile, NumbersAreReadFromTheStartOfTheValue)
{
    // An optional sign and the leading digits count and the rest is ignored. Without digits the
    // result is 0, so junk cannot be told from a stored 0.
    EXPECT_EQ(CameraConfigFile::toNumber("42"), 42);
    EXPECT_EQ(CameraConfigFile::toNumber("-12abc"), -12);
    EXPECT_EQ(CameraConfigFile::toNumber("+7"), 7);
    EXPECT_EQ(CameraConfigFile::toNumber("abc"), 0);
    EXPECT_EQ(CameraConfigFile::toNumber(""), 0);
}

TEST(CameraConfigFile, LoadCreatesFolderAndBothSections)
{
    hxtest::TempDir dir;
    const std::string path = dir.path() + "/a/b/datainfo_X.ini";
    CameraConfigFile file;
    ASSERT_TRUE(file.load(path, "S1_config", kDefaults));
    const SubNode expected = {{"brightness", "50"}, {"fps", "30"}};
    EXPECT_EQ(sectionOf(path, "config"), expected);
    EXPECT_EQ(sectionOf(path, "S1_config"), expected);
}

TEST(CameraConfigFile, CameraSectionTakesOverTheSharedSection)
{
    hxtest::TempDir dir;
    const std::string path = dir.write("datainfo_X.ini", "[config]\nbrightness=70\nlightTemp=3\n");
    CameraConfigFile file;
    ASSERT_TRUE(file.load(path, "S1_config", kDefaults));
    // The new section is a plain copy of the shared one, not a merge with the defaults: "fps"
    // stays out, and "lightTemp", which the defaults do not know, comes along.
    const SubNode expected = {{"brightness", "70"}, {"lightTemp", "3"}};
    EXPECT_EQ(sectionOf(path, "S1_config"), expected);
    EXPECT_EQ(sectionOf(path, "config"), expected);
    EXPECT_EQ(file.read("brightness"), "70");
}

TEST(CameraConfigFile, WriteKeepsKeysAnotherWriterAddedMeanwhile)
{
    hxtest::TempDir dir;
    const std::string path = dir.file("datainfo_X.ini");
    CameraConfigFile file;
    ASSERT_TRUE(file.load(path, "S1_config", kDefaults));
    // The application writes its own key into the file behind the library's back.
    RWIniFile app;
    app.ReadINI(path);
    app.SetValue("config", "modeIndex", "4");
    ASSERT_EQ(app.WriteINI(path), 1);

    // The write has to start from the file as it is now. Writing back the values held since load
    // would drop "modeIndex".
    ASSERT_TRUE(file.write("brightness", "80"));
    EXPECT_EQ(sectionOf(path, "config").at("modeIndex"), "4");
    EXPECT_EQ(sectionOf(path, "config").at("brightness"), "80");
    EXPECT_EQ(sectionOf(path, "S1_config").at("brightness"), "80");
}

TEST(CameraConfigFile, WritingWhatTheFileHoldsLeavesItUntouched)
{
    hxtest::TempDir dir;
    const std::string path = dir.file("datainfo_X.ini");
    CameraConfigFile file;
    ASSERT_TRUE(file.load(path, "S1_config", kDefaults));
    ASSERT_TRUE(file.write("brightness", "80"));
    // An atomic write replaces the file: a new inode.
    const auto inode = [&] {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t written = inode();
    // The helper gives 0 when stat fails; two failures would compare equal below, so the starting
    // value is checked first.
    ASSERT_NE(written, ino_t(0));
    // Success is reported although nothing is written, because both sections already hold 80.
    EXPECT_TRUE(file.write("brightness", "80"));
    EXPECT_EQ(inode(), written);
    // Only the shared section holds the value: the camera's section still needs it.
    RWIniFile app;
    app.ReadINI(path);
    app.SetValue("S1_config", "brightness", "10");
    ASSERT_EQ(app.WriteINI(path), 1);
    const ino_t changed = inode();
    EXPECT_TRUE(file.write("brightness", "80"));
    EXPECT_NE(inode(), changed);
    EXPECT_EQ(sectionOf(path, "S1_config").at("brightness"), "80");
    EXPECT_EQ(sectionOf(path, "config").at("brightness"), "80");
}

TEST(CameraConfigFile, ConcurrentWritersLoseNoKey)
{
    hxtest::TempDir dir;
    const std::string path = dir.file("datainfo_X.ini");
    // Two objects on one file: a lock kept per object would not be enough. If two
    // read-change-write rounds overlapped, the later one would drop the key the other had just
    // added.
    CameraConfigFile first, second;
    ASSERT_TRUE(first.load(path, "S1_config", kDefaults));
    ASSERT_TRUE(second.load(path, "S2_config", kDefaults));
    std::thread a([&] {
        for (int i = 0; i < 40; ++i)
            first.write("a" + std::to_string(i), "1");
    });
    std::thread b([&] {
        for (int i = 0; i < 40; ++i)
            second.write("b" + std::to_string(i), "2");
    });
    a.join();
    b.join();
    const SubNode shared = sectionOf(path, "config");
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(shared.count("a" + std::to_string(i)), 1u) << i;
        EXPECT_EQ(shared.count("b" + std::to_string(i)), 1u) << i;
    }
    // Keys meet only in the shared section; neither camera's section receives the other's.
    EXPECT_EQ(sectionOf(path, "S1_config").count("b0"), 0u);
    EXPECT_EQ(sectionOf(path, "S2_config").count("a0"), 0u);
}

TEST(CameraConfigFile, RestoreDropsKeysOutsideTheDefaults)
{
    hxtest::TempDir dir;
    const std::string path = dir.file("datainfo_X.ini");
    CameraConfigFile file;
    ASSERT_TRUE(file.load(path, "S1_config", kDefaults));
    file.write("pan", "100");
    file.write("brightness", "10");
    // The defaults replace the old values instead of being laid over them, so "pan" is gone from
    // memory and file, and a missing key reads as an empty text.
    ASSERT_TRUE(file.restore(kDefaults));
    EXPECT_EQ(file.read("pan"), "");
    EXPECT_EQ(file.read("brightness"), "50");
    EXPECT_EQ(sectionOf(path, "config").count("pan"), 0u);
}

TEST(CameraConfigFile, WriteBeforeLoadStaysInMemory)
{
    CameraConfigFile file;
    file.prepare("S1_config");
    // Without a loaded file the write reports failure but still keeps the value for later reads.
    EXPECT_FALSE(file.write("brightness", "10"));
    EXPECT_EQ(file.read("brightness"), "10");
}

TEST(CameraConfigFile, UnwritableFolderIsReportedAndKeepsValues)
{
    hxtest::TempDir dir;
    // A plain file stands where a folder is needed, so creating the folder fails even for a user
    // whom permission bits would not stop.
    const std::string blocker = dir.write("file", "x");
    CameraConfigFile file;
    EXPECT_FALSE(file.load(blocker + "/datainfo_X.ini", "S1_config", kDefaults));
    EXPECT_EQ(file.read("fps"), "30");
}
