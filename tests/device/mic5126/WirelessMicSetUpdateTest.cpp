// The update of the whole microphone set from one zip package, run from the receiver's object
// over units whose engines are scripted (and, once, the real engine over a dead link).
#include "FakeMicUnit.h"

#include <hxtest/LogCapture.h>
#include <hxtest/TempDir.h>

#include <quazip5/JlCompress.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using hxtest::FakeMicUnit;
using Result = std::pair<int, std::string>;

// The order matters: PackageChecks drops entries by position, index 0 for a5126_ui.ota and index 3
// for app_signed.dat. A name inserted before those shifts which file is left out. The size counts
// too, since the first test expects these 8 files plus one added key.
const std::vector<std::string> kAllFiles{
    "a5126_ui.ota",       "a5126_ui_all.ota",   "app_signed.bin",          "app_signed.dat",
    "ats2835_ota_RX.bin", "ats2835_ota_TX.bin", "net_core_app_signed.bin", "net_core_app_signed.dat"};

// Polls from the test thread with 2000 sleeps of 5 ms, so it gives up after roughly 10 s, and then
// asks one last time. The condition runs without any lock held, so it must lock whatever it shares
// with the update callbacks.
bool eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 2000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// The update callbacks capture the fixture and write results and progress under mutex, while the
// test thread reads them by polling. The units are released in TearDown, before the members that
// those callbacks use are destroyed.
class SetUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three units start at 1.4.12, below the default target 1.5.0, so a test that changes
        // nothing gets RX, TX1 and TX2 updated in that order.
        rx = std::make_shared<FakeMicUnit>(8, "RX", "1.4.12", logs.logger("RX"));
        tx1 = std::make_shared<FakeMicUnit>(9, "TX1", "1.4.12", logs.logger("TX1"));
        tx2 = std::make_shared<FakeMicUnit>(9, "TX2", "1.4.12", logs.logger("TX2"));
        rx->AddPeerDevice("a-tx1", tx1);
        rx->AddPeerDevice("b-tx2", tx2);
    }
    // PackageChecks also calls this by hand, followed by SetUp, so the pair has to stay repeatable
    // within one test.
    void TearDown() override
    {
        rx.reset();
        tx1.reset();
        tx2.reset();
    }
    // A package holding the named files; each file's content is its own name.
    std::string package(const std::vector<std::string>& names)
    {
        std::string dir = tmp.path() + "/content";
        std::filesystem::create_directories(dir);
        QStringList files;
        for (const auto& name : names) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the compression below reads the file.
            std::ofstream(dir + "/" + name) << name;
            files << QString::fromStdString(dir + "/" + name);
        }
        std::string zip = tmp.path() + "/package.zip";
        EXPECT_TRUE(JlCompress::compressFiles(QString::fromStdString(zip), files));
        return zip;
    }
    // The target is taken by value and its address handed on, so that pointer is valid only until
    // this function returns, while the update itself may still be running.
    void update(const std::string& zip, std::string target = "1.5.0")
    {
        rx->Update(
            zip, &target,
            [this](HXFirmwareUpdateErrorCode code, std::string text) {
                std::lock_guard<std::mutex> lock(mutex);
                results.emplace_back(code, text);
            },
            [this](int p) {
                std::lock_guard<std::mutex> lock(mutex);
                progress.push_back(p);
            });
    }
    std::vector<Result> resultsSoFar()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return results;
    }
    // Code 4 announces the unit whose turn it is, and another code ends a run. With {4, TX1}, {4,
    // TX2}, {-1, TX2} this stays false until the third entry. The refusal of a nested update can
    // also be the last entry for a while, which is why waitForTheEnd asks for idle units and an
    // empty temporary folder as well.
    bool finalResultArrived()
    {
        auto r = resultsSoFar();
        return !r.empty() && r.back().first != 4;
    }
    // Dereferences all three units, so a test that has reset rx must poll the transmitters itself.
    bool allIdle()
    {
        return rx->GetDeviceState() == 0 && tx1->GetDeviceState() == 0 && tx2->GetDeviceState() == 0;
    }
    void waitForTheEnd()
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after the
        // call still run.
        ASSERT_TRUE(eventually([&] { return finalResultArrived() && allIdle() && rx->TemporaryFolder().empty(); }));
    }

    hxtest::LogCapture logs;
    hxtest::TempDir tmp;
    std::shared_ptr<FakeMicUnit> rx, tx1, tx2;
    std::mutex mutex;
    std::vector<Result> results;
    std::vector<int> progress;
};

TEST_F(SetUpdateTest, OutdatedTransmittersAreUpdatedInPeerOrderWithTheirImage)
{
    // A receiver already at the target version is skipped. It is a new object, so the peers that
    // SetUp gave to the old one have to be added again.
    rx = std::make_shared<FakeMicUnit>(8, "RX", "1.5.0", logs.logger("RX"));
    rx->AddPeerDevice("a-tx1", tx1);
    rx->AddPeerDevice("b-tx2", tx2);
    std::string folderSeen;
    int folderMode = 0;
    // The folder has to be inspected while the unit is starting, because it is removed by the time
    // the update ends.
    tx1->onStart = [&](const WirelessMicDevice5126::FileMap& files) {
        std::string path = files.at("app_signed.bin");
        folderSeen = std::filesystem::path(path).parent_path().string();
        struct stat st {};
        // The mask drops the file type bits, leaving permission bits that can be compared with
        // 0700.
        if (::stat(folderSeen.c_str(), &st) == 0)
            folderMode = st.st_mode & 0777;
    };
    update(package(kAllFiles));
    waitForTheEnd();

    // The final -1 carries the name of the last unit updated, here TX2.
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{4, "TX1"}, {4, "TX2"}, {-1, "TX2"}}));
    EXPECT_FALSE(rx->started);
    // A private folder of its own, not a fixed name in the shared temporary folder, gone after.
    EXPECT_EQ(folderMode, 0700);
    EXPECT_NE(std::filesystem::path(folderSeen).filename(), "TolvarFile");
    EXPECT_FALSE(std::filesystem::exists(folderSeen));

    std::lock_guard<std::mutex> lock(tx1->mutex);
    EXPECT_EQ(tx1->receivedVersion, "1.5.0");
    // The 8 packaged files plus the key ats2835_ota.bin, which points at the same path as the TX
    // image for a transmitter.
    EXPECT_EQ(tx1->receivedFiles.size(), 9u);
    EXPECT_EQ(tx1->receivedFiles.at("ats2835_ota.bin"), tx1->receivedFiles.at("ats2835_ota_TX.bin"));
    EXPECT_EQ(std::filesystem::path(tx1->receivedFiles.at("ats2835_ota.bin")).filename(), "ats2835_ota_TX.bin");
}

TEST_F(SetUpdateTest, TheReceiverGetsTheRxImageAndProgressIsSplitIntoBands)
{
    // TX2 is already at the target, which leaves two units to update, RX and TX1.
    tx2 = std::make_shared<FakeMicUnit>(9, "TX2", "1.5.0", logs.logger("TX2"));
    rx->RemovePeerDevice("b-tx2");
    rx->AddPeerDevice("b-tx2", tx2);
    std::string rxImageContent;
    rx->onStart = [&](const WirelessMicDevice5126::FileMap& files) {
        // Each packaged file contains its own name, so the first line tells which image stands
        // behind the common key. It is read now because the folder does not outlast the update.
        std::ifstream in(files.at("ats2835_ota.bin"));
        std::getline(in, rxImageContent);
    };
    update(package(kAllFiles));
    waitForTheEnd();
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{4, "RX"}, {4, "TX1"}, {-1, "TX1"}}));
    EXPECT_EQ(rxImageContent, "ats2835_ota_RX.bin");
    std::lock_guard<std::mutex> lock(mutex);
    // Two units share the range, 0 to 50 for RX and 50 to 100 for TX1. A unit that is half done
    // therefore shows as 25 in the first band and as 75 in the second.
    EXPECT_EQ(progress, (std::vector<int>{25, 75}));
}

TEST_F(SetUpdateTest, PackageChecks)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<Result> results;
    };
    std::vector<std::string> withoutUi(kAllFiles.begin() + 1, kAllFiles.end());
    std::vector<std::string> withoutDat = kAllFiles;
    withoutDat.erase(withoutDat.begin() + 3);
    const Case cases[] = {
        {"a missing app_signed.dat stops everything", withoutDat, {{1002, "extract app_signed.dat fail!"}}},
        {"the UI file is optional", withoutUi, {{4, "RX"}, {4, "TX1"}, {4, "TX2"}, {-1, "TX2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The started flags and received files belong to the units, so a case needs new ones.
        TearDown();
        SetUp();
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Without this, the final result of the previous case would satisfy finalResultArrived
            // before the new update has reported anything.
            results.clear();
        }
        update(package(c.files));
        waitForTheEnd();
        EXPECT_EQ(resultsSoFar(), c.results);
        if (c.results.size() == 1) {
            EXPECT_FALSE(rx->started || tx1->started || tx2->started);
        } else {
            std::lock_guard<std::mutex> lock(tx2->mutex);
            // A missing optional file keeps its key with an empty path; at() would throw if the
            // key were absent.
            EXPECT_EQ(tx2->receivedFiles.at("a5126_ui.ota"), "");
        }
        std::filesystem::remove_all(tmp.path() + "/content");
    }
}

TEST_F(SetUpdateTest, NotAZipFileIsAnExtractionFailure)
{
    std::string bogus = tmp.write("bogus.zip", "PK\x03\x04 but nothing more");
    update(bogus);
    // Checked without waiting, so the failure must be reported before Update returns. The optional
    // a5126_ui.ota is not the file named.
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{1002, "extract a5126_ui_all.ota fail!"}}));
    EXPECT_TRUE(rx->TemporaryFolder().empty());
}

TEST_F(SetUpdateTest, NothingToUpdateChangesNoState)
{
    std::vector<int> states;
    auto sub = tx1->DeviceStateChangedObservable().subscribe([&](IHXDevice::DeviceState s) { states.push_back(s); });
    update(package(kAllFiles), "1.4.12");
    // The target equals the installed version, so the answer is code 0, delivered before Update
    // returns and without a state change on TX1.
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{0, "No device need upgrade!"}}));
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(rx->TemporaryFolder().empty());
    sub.unsubscribe();
}

// A failing unit: the result names it, the next unit never starts, and the unit updated before
// it is not left marked as updating.
TEST_F(SetUpdateTest, FailureOfTheSecondUnitStopsTheSetAndReleasesEveryUnit)
{
    // RX goes through first, then TX1 is announced with 4 and fails with 5.
    tx1->engineResult = 10002;
    update(package(kAllFiles));
    waitForTheEnd();
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{4, "RX"}, {4, "TX1"}, {5, "TX1"}}));
    EXPECT_FALSE(tx2->started);
}

TEST_F(SetUpdateTest, TimeoutIsReportedAsAFailedUnit)
{
    rx->engineResult = 1;
    update(package(kAllFiles));
    waitForTheEnd();
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{4, "RX"}, {5, "RX"}}));
    // The result code is the same 5 as for another engine failure, so the log line is what tells a
    // timeout apart.
    EXPECT_TRUE(logs.contains("OTA timeout!!!"));
}

// A unit that cannot start: a final 1004 result, and the receiver updated before is back at 0.
TEST_F(SetUpdateTest, AUnitThatCannotStartEndsTheUpdateWithEveryUnitIdle)
{
    tx1->refuseStart = true;
    update(package(kAllFiles));
    waitForTheEnd();
    // The unit is announced before its start is attempted, hence {4, TX1} ahead of the 1004.
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{4, "RX"}, {4, "TX1"}, {1004, "Mic TX1 start ota fail!"}}));
    EXPECT_FALSE(tx2->started);
}

// The real engine over a unit without a link: it fails, and the update still ends cleanly.
TEST_F(SetUpdateTest, RealEngineFailureEndsWithAResultAndStateZero)
{
    rx->RemovePeerDevice("a-tx1");
    rx->RemovePeerDevice("b-tx2");
    rx->useRealEngine();
    rx->setEngineTiming(0.01);
    update(package(kAllFiles));
    waitForTheEnd();
    auto r = resultsSoFar();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (Result{4, "RX"}));
    EXPECT_EQ(r[1], (Result{5, "RX"}));
}

TEST_F(SetUpdateTest, ASecondUpdateWhileOneRunsIsRefusedAndLeavesItAlone)
{
    // Built once for both calls, because package() writes to the same path each time.
    std::string zip = package(kAllFiles);
    bool nested = false;
    rx->onStart = [&](const WirelessMicDevice5126::FileMap&) {
        if (!nested) {
            // Set before the nested call, so a second entry into this callback could not recurse.
            nested = true;
            update(zip);
        }
    };
    update(zip);
    waitForTheEnd();
    EXPECT_EQ(resultsSoFar(), (std::vector<Result>{{4, "RX"}, {1004, "Mic RX start ota fail!"}, {4, "TX1"},
                                                    {4, "TX2"}, {-1, "TX2"}}));
}

TEST_F(SetUpdateTest, DestroyingTheReceiverDuringAnUpdateIsSafe)
{
    update(package(kAllFiles));
    rx.reset();
    // No result is expected here, since the receiver that runs the update is gone; the
    // transmitters must still return to 0.
    EXPECT_TRUE(eventually([&] { return tx1->GetDeviceState() == 0 && tx2->GetDeviceState() == 0; }));
}

} // namespace
