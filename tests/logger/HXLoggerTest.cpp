/*
 * Checks the logging library from macro to output: text formatted into a capture, the data-trace
 * switch carried from factory to logger, and a file written through the default factory. That
 * default is shared by the whole process, so the test that sets it also clears it.
 */
#include <HXLogger/HXLogger.h>
#include <hxtest/LogCapture.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

TEST(HXLogger, FormatsPlaceholdersAndSkipsEmptyLogger)
{
    hxtest::LogCapture capture;
    auto logger = capture.logger("Device");
    HXLOG_INFO(logger, "写入 {} 字节到 {}", 12, "hidraw3");
    // An empty logger pointer must be accepted and write nothing, which leaves one captured line.
    std::shared_ptr<HXLog::HXLogger> none;
    HXLOG_INFO(none, "never {}", 1);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "写入 12 字节到 hidraw3");
}

TEST(HXLogger, DataTraceSwitchComesFromFactory)
{
    hxtest::LogCapture traced(true), plain(false);
    EXPECT_TRUE(traced.logger()->IsDataTrace());
    EXPECT_FALSE(plain.logger()->IsDataTrace());
    EXPECT_NE(traced.logger()->Sink(), nullptr);
}

TEST(HXLogger, DefaultFactoryWritesLogFile)
{
    hxtest::TempDir dir;
    const std::string path = dir.file("Helmix.log");
    auto factory = HXLog::HXLoggerFactory::CreateFactory(path, false, false);
    ASSERT_TRUE(factory);
    HXLog::SetDefaultLoggerFactory(factory);
    auto logger = HXLog::CreateLogger("HXDeviceManager");
    HXLOG_WARN(logger, "device {} removed", "A5126");
    // Flushing first puts buffered lines into the file before it is read.
    factory->Flush();
    HXLog::SetDefaultLoggerFactory(nullptr);
    const std::string text = hxtest::TempDir::read(path);
    EXPECT_NE(text.find("[HXDeviceManager]"), std::string::npos);
    EXPECT_NE(text.find("device A5126 removed"), std::string::npos);
    // Without a default factory, loggers exist but write nowhere.
    EXPECT_TRUE(HXLog::CreateLogger("x"));
}

TEST(HXLogger, UnwritableLogFileGivesNoFactory)
{
    hxtest::TempDir dir;
    const std::string blocker = dir.write("plain-file", "x");
    // The parent of Logs is a plain file, so the folder cannot be created even with root's rights.
    EXPECT_FALSE(HXLog::HXLoggerFactory::CreateFactory(blocker + "/Logs/Helmix.log", false, false));
}
