/*
 * Runs package updates through OTACtrl5248 against an emulated camera and judges them by the final
 * result and the log lines a recorder gathers. The fixture installs a new emulated camera system
 * before each test, since the controllers are never handed one directly. A test then builds a
 * controller, gives it file paths, starts it with the recorder's callbacks and blocks in
 * waitResult. A true return from start only means that the run began, so failures such as a bad
 * path or library arrive through the result callback.
 */
#include "../OtaRecorder.h"

#include "camera5248/OTACtrl5248.h"

#include <HXOTAFlow/HXOTAFlow.h>

#include <Vexlen/VideoSystem.h>
#include <hxemu/EmulatedCameraSystem.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

using HXOTA::OTACtrl5248;

namespace {

class OTACtrl5248Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        system = std::make_shared<hxemu::EmulatedCameraSystem>();
        module = system->addCamera("1-4");
        vexlen::VideoSystem::install(system);
    }
    // Uninstalls this test's camera system, so the next test cannot run against its emulated
    // module.
    void TearDown() override { vexlen::VideoSystem::install(nullptr); }

    // The default library suits tests that run an update to its end; the stop test passes another
    // one because it needs the long waits.
    std::shared_ptr<OTACtrl5248> controller(const std::string& library = FAST_XUFLASH_PATH, int seconds = 20)
    {
        auto ctrl = HXOTA::makeController<OTACtrl5248>(0x4b5d, 0x5248);
        ctrl->setLibraryPath(library);
        ctrl->setTiming({0.01, 0.0});
        ctrl->setProgressTimeLen(seconds);
        return ctrl;
    }

    bool start(OTACtrl5248& ctrl, hxtest::OtaRecorder& recorder, const std::string& path)
    {
        // The controller takes its package from key "1"; a map holding only key "2" makes the
        // update fail, as EmptyOrMissingPathFails shows.
        ctrl.setFilePaths({{"1", path}});
        return ctrl.start(recorder.progress(), recorder.result());
    }

    // The file name decides the outcome, not the contents: the same 8000 bytes succeed under an
    // "L50_" name and fail as "fw.pkg".
    std::string package(const std::string& name = "L50_1.4.13.pkg")
    {
        return dir.write(name, std::string(8000, 'p'));
    }

    std::shared_ptr<hxemu::EmulatedCameraSystem> system;
    std::shared_ptr<hxemu::CameraModuleEmulator> module;
    // Belongs to the fixture, so the package files outlast the controllers, which are locals of
    // the test bodies.
    hxtest::TempDir dir;
};

TEST_F(OTACtrl5248Test, PackageInstalledThroughTheLibrarySucceeds)
{
    auto ctrl = controller();
    hxtest::OtaRecorder recorder;
    ASSERT_TRUE(start(*ctrl, recorder, package()));
    EXPECT_EQ(recorder.waitResult(), HXOTA::kResultSuccess);
    EXPECT_TRUE(module->hasReceived(0x21, "L50_1.4.13.pkg"));
    EXPECT_TRUE(recorder.hasLine("PKG Upgrade ...\n"));
    EXPECT_TRUE(recorder.hasLine("PKG Upgrade Complete!\n"));
    EXPECT_TRUE(recorder.hasLine("check result"));
    const auto progress = recorder.progressValues();
    // Has to stop the test on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(OTACtrl5248Test, UpgradeThatFailsInsideTheLibraryIsReportedAsFailed)
{
    auto ctrl = controller();
    hxtest::OtaRecorder recorder;
    ASSERT_TRUE(start(*ctrl, recorder, package("fw.pkg")));
    EXPECT_EQ(recorder.waitResult(), HXOTA::kResultFailure);
    EXPECT_TRUE(recorder.hasLine("PKG Upgrade Error!\n"));
    EXPECT_TRUE(recorder.hasLine("Upgrade error!\n"));
}

TEST_F(OTACtrl5248Test, CameraThatDoesNotComeBackIsAFailedUpgrade)
{
    hxemu::CameraModuleEmulator::Faults faults;
    // So high a count keeps the camera out of the listings for the whole run, which must then end
    // in the timeout line and not in completion. The fault is set before start so that it already
    // holds at the restart.
    faults.absentListingsAfterRestart = 1000000;
    module->setFaults(faults);
    auto ctrl = controller();
    hxtest::OtaRecorder recorder;
    ASSERT_TRUE(start(*ctrl, recorder, package()));
    EXPECT_EQ(recorder.waitResult(), HXOTA::kResultFailure);
    EXPECT_TRUE(recorder.hasLine("Upgrade Timout!\n"));
    EXPECT_FALSE(recorder.hasLine("PKG Upgrade Complete!"));
}

TEST_F(OTACtrl5248Test, EmptyOrMissingPathFails)
{
    // The first pass supplies key "1" with an empty path, the second a valid package under key "2"
    // only. Both are accepted by start and must fail before "Please wait" is logged.
    for (const bool withEntry : {true, false}) {
        SCOPED_TRACE(withEntry);
        auto ctrl = controller();
        hxtest::OtaRecorder recorder;
        if (withEntry)
            ctrl->setFilePaths({{"1", ""}});
        else
            ctrl->setFilePaths({{"2", package()}});
        ASSERT_TRUE(ctrl->start(recorder.progress(), recorder.result()));
        EXPECT_EQ(recorder.waitResult(), HXOTA::kResultFailure);
        EXPECT_FALSE(recorder.hasLine("Please wait"));
    }
}

TEST_F(OTACtrl5248Test, MissingLibraryOrEntryPointFails)
{
    // An absolute path to nothing and a bare file name both fail at loading, while a library that
    // loads but lacks the entry point fails one step later with its own line.
    const struct {
        std::string library;
        const char* line;
    } cases[] = {{"/nonexistent/libxuflash.so.0", "load library error!"},
                 {"libxuflash.so.0", "load library error!"},
                 {OTHER_LIBRARY_PATH, "load function error!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        auto ctrl = controller(c.library);
        hxtest::OtaRecorder recorder;
        ASSERT_TRUE(start(*ctrl, recorder, package()));
        EXPECT_EQ(recorder.waitResult(), HXOTA::kResultFailure);
        EXPECT_TRUE(recorder.hasLine(c.line));
        // The closing check is logged even when no library code could run.
        EXPECT_TRUE(recorder.hasLine("check result"));
    }
}

TEST_F(OTACtrl5248Test, PathOf511CharactersIsPassedWholeAndLongerIsRefused)
{
    // dir + "/" + outer + "/" + inner + "/" + name == 511 characters
    const std::string name = "L50_1.4.13.pkg";
    // The 3 stands for the slashes. With a directory path of 20 characters and the 14 of the name,
    // 511 - 20 - 3 - 14 leaves 474, split into two folders of 237.
    const size_t folders = 511 - dir.path().size() - 3 - name.size();
    // Also catches a directory path that is too long, since the unsigned subtraction would wrap to
    // a huge value. Below 500, each half stays within the 255 bytes Linux file systems commonly
    // allow for one name.
    ASSERT_LT(folders, 500u);
    const std::string outer(folders / 2, 'o'), inner(folders - folders / 2, 'i');
    // mkdir creates one level at a time, so outer has to exist before inner, and both before the
    // package is written.
    ASSERT_EQ(mkdir((dir.path() + "/" + outer).c_str(), 0700), 0);
    ASSERT_EQ(mkdir((dir.path() + "/" + outer + "/" + inner).c_str(), 0700), 0);
    const std::string path = dir.write(outer + "/" + inner + "/" + name, std::string(100, 'x'));
    ASSERT_EQ(path.size(), 511u);
    {
        auto ctrl = controller();
        hxtest::OtaRecorder recorder;
        ASSERT_TRUE(start(*ctrl, recorder, path));
        EXPECT_EQ(recorder.waitResult(), HXOTA::kResultSuccess);
        EXPECT_TRUE(module->hasReceived(0x21, name));
    }
    {
        auto ctrl = controller();
        hxtest::OtaRecorder recorder;
        // A second leading slash makes the path 512 characters long yet still names the same file
        // on Linux, so the length alone can cause the refusal.
        ASSERT_TRUE(start(*ctrl, recorder, "/" + path));
        EXPECT_EQ(recorder.waitResult(), HXOTA::kResultFailure);
        EXPECT_TRUE(recorder.hasLine("package path longer than 511 characters"));
    }
}

TEST_F(OTACtrl5248Test, TwoUpdatesAtOnceEachKeepTheirOwnLines)
{
    auto first = controller();
    auto second = controller();
    hxtest::OtaRecorder firstRecorder, secondRecorder;
    const std::string firstPath = package("L50_first.pkg");
    const std::string secondPath = package("L50_second.pkg");
    ASSERT_TRUE(start(*first, firstRecorder, firstPath));
    // Started before the first result is awaited, so that the two runs can overlap.
    ASSERT_TRUE(start(*second, secondRecorder, secondPath));
    EXPECT_EQ(firstRecorder.waitResult(), HXOTA::kResultSuccess);
    EXPECT_EQ(secondRecorder.waitResult(), HXOTA::kResultSuccess);
    // Each recorder must hold its own path and not the other's; log output shared between
    // controllers would show up here.
    EXPECT_TRUE(firstRecorder.hasLine("send file:" + firstPath));
    EXPECT_FALSE(firstRecorder.hasLine("send file:" + secondPath));
    EXPECT_TRUE(secondRecorder.hasLine("send file:" + secondPath));
    EXPECT_FALSE(secondRecorder.hasLine("send file:" + firstPath));
}

TEST_F(OTACtrl5248Test, StopEndsTheLibrarysWaits)
{
    // The real library waits ten seconds for the camera after sending the package.
    auto ctrl = controller(XUFLASH_PATH, 600);
    hxtest::OtaRecorder recorder;
    ASSERT_TRUE(start(*ctrl, recorder, package()));
    // Holds stop back until the package is being sent, so that it lands in the wait that follows.
    ASSERT_TRUE(recorder.waitLine("send file:", std::chrono::seconds(20)));
    const auto before = std::chrono::steady_clock::now();
    ctrl->stop();
    ctrl->shutdown();
    // Less than the library's ten-second wait, so passing shows that the wait was cut short and
    // not sat out.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(ctrl->state(), HXOTA::kResultFailure);
    EXPECT_FALSE(ctrl->isOtaing());
}

TEST_F(OTACtrl5248Test, FacadeChoosesTheCameraControllerFor5248)
{
    HXOTAFlow flow(0x4b5d, 0x5248);
    EXPECT_FALSE(flow.isOtaing());
    EXPECT_TRUE(flow.needUpgrade("1.2.3", "1.2.4"));
}

} // namespace
