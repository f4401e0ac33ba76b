// The built library, loaded as its callers load it, over emulated cameras installed in the
// process's video system.
#include "PrintCapture.h"

#include <xuflash/xuflash.h>

#include <Vexlen/VideoSystem.h>
#include <hxemu/EmulatedCameraSystem.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// Holds the library open for as long as the object lives. Function pointers taken from symbol()
// must not be used after it is destroyed, because dlclose may unmap the code.
class Library {
public:
    // RTLD_NOW resolves the functions the library needs at load time, so a missing one shows up in
    // loaded() and not in the middle of a test. RTLD_LOCAL keeps its exported names, main among
    // them, from serving libraries loaded later.
    explicit Library(const char* path) : m_handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    bool loaded() const { return m_handle != nullptr; }
    template <typename T>
    T symbol(const char* name) const
    {
        // The caller must name the right function type, as nothing checks it here; an unknown name
        // gives null.
        return reinterpret_cast<T>(dlsym(m_handle, name));
    }

private:
    void* m_handle;
};

class XuflashLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        xftest::clearPrinted();
        system = std::make_shared<hxemu::EmulatedCameraSystem>();
        module = system->addCamera("1-4");
        // The library takes no camera system as an argument, so the emulated one has to be
        // installed for the process before any call into it.
        vexlen::VideoSystem::install(system);
    }
    // Removes the emulated system again so that it does not stay installed beyond its own test.
    void TearDown() override { vexlen::VideoSystem::install(nullptr); }

    // Calls upgrade() with the capturing callback and returns only what this call printed. The
    // returned string is held to the same value for good and bad calls alike, so tests must judge
    // the outcome by the text.
    static std::string runUpgrade(const Library& library, int type, const char* first,
                                  const char* second = "")
    {
        auto upgrade = library.symbol<XuflashUpgradeFunction>("upgrade");
        EXPECT_NE(upgrade, nullptr);
        xftest::clearPrinted();
        // The check above does not stop the helper, so a missing symbol must not be called; the
        // null result then fails the next check as well.
        const char* result = upgrade ? upgrade(type, first, second, &xftest::capturePrint) : nullptr;
        EXPECT_STREQ(result, "");
        return xftest::printedText();
    }

    // The fixture keeps the module as well, so tests can change its behaviour or see what it
    // received while the library is using it.
    std::shared_ptr<hxemu::EmulatedCameraSystem> system;
    std::shared_ptr<hxemu::CameraModuleEmulator> module;
};

TEST_F(XuflashLibraryTest, ExportsTheEntryPoints)
{
    Library library(XUFLASH_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    for (const char* name : {"upgrade", "main", "sum", "multi", "test1", "upgrade_cancel"})
        EXPECT_NE(library.symbol<void*>(name), nullptr) << name;
    EXPECT_EQ(library.symbol<int (*)(int, int)>("sum")(2, 40), 42);
    EXPECT_EQ(library.symbol<int (*)(int, int)>("multi")(6, 7), 42);
    EXPECT_STREQ(library.symbol<const char* (*)()>("test1")(), "hello");
}

TEST_F(XuflashLibraryTest, EveryCallStartsFromACleanState)
{
    Library library(XUFLASH_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    const std::string first = runUpgrade(library, 1, "-i");
    EXPECT_NE(first.find("|SN52480001"), std::string::npos) << first;
    EXPECT_NE(first.find("\nexit\n"), std::string::npos);
    // Equal text over the whole output shows that the first call left nothing behind that alters
    // the second.
    EXPECT_EQ(runUpgrade(library, 1, "-i"), first);

    // flags and index of an earlier call are gone
    const std::string indexed = runUpgrade(library, 2, "-i", "-I0");
    EXPECT_NE(indexed.find("UVC Index:0\n"), std::string::npos);
    // The previous call set both the information flag and an index. If either survived, this
    // status run would print the version or index line too.
    const std::string status = runUpgrade(library, 1, "-s");
    EXPECT_EQ(status.find("Soc Version"), std::string::npos);
    EXPECT_EQ(status.find("UVC Index"), std::string::npos);
    EXPECT_NE(status.find("device stauts:\n"), std::string::npos);
}

TEST_F(XuflashLibraryTest, BadArgumentsAndOtherTypesReturnToTheCaller)
{
    Library library(XUFLASH_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    EXPECT_EQ(runUpgrade(library, 3, "-i"), "");
    const std::string bad = runUpgrade(library, 1, "-q");
    EXPECT_EQ(bad.find("device upgrade version"), std::string::npos);
    EXPECT_EQ(bad.find("\nexit\n"), std::string::npos);
    // A null argument only has to come back to the caller; its output is not checked, and the call
    // below shows that the library still works.
    runUpgrade(library, 1, nullptr);
    // still working after all of them
    EXPECT_NE(runUpgrade(library, 1, "-i").find("\nexit\n"), std::string::npos);
}

TEST_F(XuflashLibraryTest, MainTakesAWholeArgumentVector)
{
    Library library(XUFLASH_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    auto upgrade = library.symbol<XuflashUpgradeFunction>("upgrade");
    // main() has no parameter for a callback, so it prints through the one left by this call. Type
    // 3 runs no command, which makes it usable for installing the callback alone.
    upgrade(3, "", "", &xftest::capturePrint);   // installs the print callback
    auto main = library.symbol<XuflashMainFunction>("main");
    // An array and not a literal, because argv holds pointers to writable characters.
    char option[] = "-i";
    // The program name is null, so main() must cope without it; the count of 2 includes that
    // entry.
    char* argv[] = {nullptr, option, nullptr};
    xftest::clearPrinted();
    EXPECT_EQ(main(2, argv), 0);
    EXPECT_NE(xftest::printedText().find("Soc Version:1.4.12\n"), std::string::npos);
    char bad[] = "-Z";
    char* badArgv[] = {nullptr, bad, nullptr};
    EXPECT_EQ(main(2, badArgv), -1);
    // The same arguments succeeded above, so the failure comes from the silent module and not from
    // parsing.
    module->stopAnswering();
    EXPECT_EQ(main(2, argv), -1);
    EXPECT_TRUE(xftest::wasPrinted("Upgrade error!\n"));
}

TEST_F(XuflashLibraryTest, PackageUpgradeThroughTheEntryPoint)
{
    Library library(XUFLASH_FAST_PATH);
    ASSERT_TRUE(library.loaded()) << dlerror();
    hxtest::TempDir dir;
    const std::string path = dir.write("L50_1.4.13.pkg", std::string(9000, 'k'));
    const std::string text = runUpgrade(library, 2, "-P", path.c_str());
    EXPECT_NE(text.find("PKG Upgrade Complete!\n"), std::string::npos) << text;
    EXPECT_TRUE(module->hasReceived(0x21, "L50_1.4.13.pkg"));

    hxemu::CameraModuleEmulator::Faults faults;
    // The camera stays away for longer than the upgrade waits, so the run has to end through its
    // time limit.
    faults.absentListingsAfterRestart = 1000000;
    module->setFaults(faults);
    const std::string lost = runUpgrade(library, 2, "-P", path.c_str());
    EXPECT_NE(lost.find("Upgrade Timout!\n"), std::string::npos);
    // The package was sent in this run too, so success may be reported only once the camera is
    // back.
    EXPECT_EQ(lost.find("Complete"), std::string::npos);
}

} // namespace
