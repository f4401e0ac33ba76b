/*
 * Drives ConfigManager with two record types through real files: loading good, malformed and
 * oversized JSON, saving, failing to save, and working from several threads. Each test gets a
 * fresh temporary folder from init and builds its managers on paths inside it. Where a test must
 * show that data reached the disk, a second manager loads the same path or the raw bytes are
 * compared. LogLines and FileSizeLimit change process-wide state when built and put it back when
 * destroyed, so their scope decides what is captured or limited.
 */
#include "Common/DeploymentSettings.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/ConnnectedDeviceInfoConfig.h"
#include "ConfigManager/NormalConfig.h"

#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <sys/resource.h>

#include <atomic>
#include <thread>
#include <vector>

using DeviceManager = ConfigManager<ConnnectedDeviceInfoConfig, 0>;
using NormalManager = ConfigManager<NormalConfig, 0>;

namespace {

// Gives the same empty array for an empty file and for one that cannot be opened.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes in place without going through a manager, so tests can plant broken content. The file is
// closed on return, which flushes the bytes before a manager reads them.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The default logger's lines ("level|function|message") while the capture lives.
class LogLines {
public:
    // The sink keeps the last 64 lines and drops older ones. The previous default logger is held
    // here so that the destructor can install it again.
    LogLines() : m_sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)), m_previous(spdlog::default_logger())
    {
        auto logger = std::make_shared<spdlog::logger>("", m_sink);
        // The function part is filled only for log calls that pass a source location.
        logger->set_pattern("%l|%!|%v");
        spdlog::set_default_logger(logger);
    }
    ~LogLines() { spdlog::set_default_logger(m_previous); }
    QStringList Lines() const
    {
        QStringList lines;
        // Each formatted line carries a line end, which trimming removes so that whole lines can
        // be compared.
        for (const std::string& line : m_sink->last_formatted())
            lines << QString::fromStdString(line).trimmed();
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_sink;
    std::shared_ptr<spdlog::logger> m_previous;
};

// While it lives, files of this process cannot grow beyond the limit (writes fail with EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Ignored before the limit drops, since the default action of SIGXFSZ would end the test
        // process instead of letting the write fail.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes; an unprivileged process could not raise a lowered hard
        // limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so no write can run into it once the former signal handling is in
    // force again.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

// The serial number, repeated in the name, tells the devices apart; the other fields are fixed
// filler.
HXDeviceInfo Device(const QString& sn, const QString& fw = "1.0")
{
    HXDeviceInfo info;
    info.Name = "Cam " + sn;
    info.ProductCode = "A5236";
    info.SN = sn;
    info.Mac = "00:11";
    info.FWVersion = fw;
    return info;
}

} // namespace

class ConfigManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void loadReadsOrKeepsTheRecord_data();
    void loadReadsOrKeepsTheRecord();
    void aFileOverTheSizeLimitIsRefusedAsMalformed_data();
    void aFileOverTheSizeLimitIsRefusedAsMalformed();
    void aMissingFileKeepsDefaultsAndTheFirstSaveMakesItsFolders();
    void saveWritesOneCompactLineThatLoadsBackEqual();
    void aHolderOfTheOldRecordKeepsItAcrossAReload();
    void aFailedSaveReturnsFalseAndKeepsTheOldFile_data();
    void aFailedSaveReturnsFalseAndKeepsTheOldFile();
    void updatesFromManyThreadsAllReachTheFile();
    void readersDuringReloadsSeeWholeRecords();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString Path(const QString& name) const { return m_dir->filePath(name); }
};

void ConfigManagerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>(hxtest::TestHome() + "/cfg-XXXXXX");
    QVERIFY(m_dir->isValid());
}

// Each row pairs a file content with the result of LoadConfig and the record expected afterwards.
// A rejected file leaves all three old values. An accepted one starts from a fresh record, so the
// keys it lacks come out empty rather than keeping "P0" or the old device.
void ConfigManagerTest::loadReadsOrKeepsTheRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<int>("devices");

    // Before each load the manager holds sn "OLD", product "P0" and one device.
    QTest::newRow("object") << QByteArray(R"({"lastDeviceSN":"S1","ConnectDeviceInfos":[{"SN":"a"},{"SN":"b"}]})")
                            << true << "S1" << "" << 2;
    QTest::newRow("empty file") << QByteArray() << false << "OLD" << "P0" << 1;
    QTest::newRow("not JSON") << QByteArray("lastDeviceSN=S1") << false << "OLD" << "P0" << 1;
    // The closing brace is missing, so the key that is readable must not reach the record.
    QTest::newRow("cut short") << QByteArray(R"({"lastDeviceSN":"S1")") << false << "OLD" << "P0" << 1;
    QTest::newRow("JSON scalar") << QByteArray("42") << false << "OLD" << "P0" << 1;
    // The objects of an array are read in turn into one record: "B" replaces "A", while "P1"
    // survives because the second object has no lastProductCode.
    QTest::newRow("array: later keys win") << QByteArray(R"([{"lastDeviceSN":"A","lastProductCode":"P1"},{"lastDeviceSN":"B"}])")
                                           << true << "B" << "P1" << 0;
    // 7 and "x" are passed over without failing the load.
    QTest::newRow("array with a non-object") << QByteArray(R"([7,{"lastDeviceSN":"A"},"x"])") << true << "A" << "" << 0;
    QTest::newRow("other JSON types give empty values")
        << QByteArray(R"({"lastDeviceSN":5,"lastProductCode":true,"ConnectDeviceInfos":{"SN":"a"}})") << true << "" << ""
        << 0;
    QTest::newRow("unknown keys are ignored") << QByteArray(R"({"Other":1,"lastProductCode":"P2"})") << true << ""
                                              << "P2" << 0;
}

void ConfigManagerTest::loadReadsOrKeepsTheRecord()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(QString, sn);
    QFETCH(QString, productCode);
    QFETCH(int, devices);

    const QString path = Path("ConnectedDeviceInfoConfig.json");
    // Gives all three compared values a known content, so that a kept record and a reset one
    // cannot look alike.
    QVERIFY(WriteBytes(path, R"({"lastDeviceSN":"OLD","lastProductCode":"P0","ConnectDeviceInfos":[{"SN":"x"}]})"));
    DeviceManager manager(path);
    QVERIFY(manager.LoadConfig());
    QVERIFY(WriteBytes(path, content));
    QCOMPARE(manager.LoadConfig(), loaded);
    const auto record = manager.GetConfig();
    QCOMPARE(record->lastDeviceSN, sn);
    QCOMPARE(record->lastProductCode, productCode);
    QCOMPARE(int(record->ConnectDeviceInfos.size()), devices);
}

// The test sets the limit to 100 bytes, so the first two rows fix the boundary: exactly 100 still
// loads, 101 does not.
void ConfigManagerTest::aFileOverTheSizeLimitIsRefusedAsMalformed_data()
{
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("at the limit") << 100 << true;
    QTest::newRow("one byte over") << 101 << false;
    QTest::newRow("far over") << 1024 * 1024 << false;
}

void ConfigManagerTest::aFileOverTheSizeLimitIsRefusedAsMalformed()
{
    QFETCH(int, fileBytes);
    QFETCH(bool, loaded);

    const QString settings = Path("deployment.ini");
    QVERIFY(WriteBytes(settings, "[Limits]\nConfigFileMaxBytes=100\n"));
    // Set before the manager loads anything, so the limit of 100 is in force for both loads.
    DeploymentSettings::SetFilePath(settings);
    // Resets the process-wide path even when a failing check returns early; otherwise later tests
    // would keep a path into this test's folder.
    struct Restore {
        ~Restore() { DeploymentSettings::SetFilePath(QString()); }
    } restore;

    // A valid record padded with spaces to the size.
    QByteArray content = R"({"lastDeviceSN":"NEW"})";
    // Trailing spaces are legal JSON, so only the size can cause a refusal. The record takes 22
    // bytes, so 78 spaces bring it to 100 and 79 to 101.
    content += QByteArray(fileBytes - content.size(), ' ');
    const QString path = Path("ConnectedDeviceInfoConfig.json");
    QVERIFY(WriteBytes(path, R"({"lastDeviceSN":"OLD"})"));
    DeviceManager manager(path);
    QVERIFY(manager.LoadConfig());
    QVERIFY(WriteBytes(path, content));

    // The capture starts after the first load, so its lines come from the load under test.
    LogLines log;
    QCOMPARE(manager.LoadConfig(), loaded);
    QCOMPARE(manager.GetConfig()->lastDeviceSN, QString(loaded ? "NEW" : "OLD"));
    // Loading must leave the file as it was, whether it is accepted or refused.
    QCOMPARE(ReadBytes(path), content);
    const QString refused = "error|ConfigManager<ConnnectedDeviceInfoConfig,0>::LoadConfig|config file " + path +
                            " is larger than 100 bytes";
    // The line has to be there when the load is refused and absent when it succeeds.
    QCOMPARE(log.Lines().contains(refused), !loaded);
}

void ConfigManagerTest::aMissingFileKeepsDefaultsAndTheFirstSaveMakesItsFolders()
{
    // Neither "a" nor "a/b" exists yet, so the load finds nothing and the later save has to make
    // both.
    const QString path = Path("a/b/NormalConfig.json");
    NormalManager manager(path);
    {
        // The inner block limits the capture to the failed load, which must log exactly one line.
        LogLines log;
        QVERIFY(!manager.LoadConfig());
        const QStringList lines = log.Lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("error|ConfigManager<NormalConfig,0>::LoadConfig|"), qPrintable(lines[0]));
        QVERIFY(lines[0].contains(path));
    }
    // After a failed first load GetConfig still gives a usable record, filled with defaults.
    QCOMPARE(manager.GetConfig()->Language, QString());
    QVERIFY(!manager.GetConfig()->DontShowAsrLicense);
    QVERIFY(manager.SaveConfig());
    QVERIFY(QFile::exists(path));
    QVERIFY(manager.LoadConfig());
}

void ConfigManagerTest::saveWritesOneCompactLineThatLoadsBackEqual()
{
    const QString path = Path("NormalConfig.json");
    NormalManager manager(path);
    // UpdateConfig changes the record and saves it in one call, so the file can be compared
    // without a separate SaveConfig.
    QVERIFY(manager.UpdateConfig([](NormalConfig& config) {
        config.DontShowMiniModeGuidview = true;
        config.AppUsegeTime = 77;
        config.RecordingPath = "/home/u/Helmix/Recording";
        // A5236 goes in before A1000, yet the expected text lists A1000 first, because QMap and
        // QJsonObject keep their keys sorted.
        config.ShowFirmwareUpdateMessageBoxHistory.insert("A5236", "2.1");
        config.ShowFirmwareUpdateMessageBoxHistory.insert("A1000", "1.0");
        config.Language = "ja-JP";
    }));
    // The sorted keys make a comparison byte for byte possible. Flags that were not touched are
    // written too, as false, and no line end follows the object.
    const QByteArray expected =
        R"({"AppUsegeTime":77,"DontShowA6150BeginnerGuidview":false,"DontShowA6154ConnectMessage":false,)"
        R"("DontShowAsrLicense":false,"DontShowDevConGuidview":false,"DontShowMiniModeGuidview":true,)"
        R"("DontShowNoDevConGuidview":false,"Language":"ja-JP","RecordingPath":"/home/u/Helmix/Recording",)"
        R"("ShowFirmwareUpdateMessageBoxHistory":{"A1000":"1.0","A5236":"2.1"}})";
    QCOMPARE(ReadBytes(path), expected);

    NormalManager reader(path);
    QVERIFY(reader.LoadConfig());
    const auto record = reader.GetConfig();
    QVERIFY(record->DontShowMiniModeGuidview);
    QCOMPARE(record->AppUsegeTime, 77);
    QCOMPARE(record->RecordingPath, QString("/home/u/Helmix/Recording"));
    QCOMPARE(record->ShowFirmwareUpdateMessageBoxHistory, manager.GetConfig()->ShowFirmwareUpdateMessageBoxHistory);
    QCOMPARE(record->Language, QString("ja-JP"));
    // Saving what was just loaded must give the same bytes, so a load and save cycle neither loses
    // nor alters a value.
    QVERIFY(reader.SaveConfig());
    QCOMPARE(ReadBytes(path), expected);
}

void ConfigManagerTest::aHolderOfTheOldRecordKeepsItAcrossAReload()
{
    const QString path = Path("c.json");
    QVERIFY(WriteBytes(path, R"({"lastDeviceSN":"first"})"));
    DeviceManager manager(path);
    QVERIFY(manager.LoadConfig());
    // Keeps hold of the record itself, so the next load has to publish a new record instead of
    // changing this one in place.
    const auto held = manager.GetConfig();
    QVERIFY(WriteBytes(path, R"({"lastDeviceSN":"second"})"));
    QVERIFY(manager.LoadConfig());
    QCOMPARE(held->lastDeviceSN, QString("first"));
    QCOMPARE(manager.GetConfig()->lastDeviceSN, QString("second"));
    // A history entry whose value is not a string is skipped.
    NormalManager normal(Path("n.json"));
    QVERIFY(WriteBytes(normal.FilePath(), R"({"ShowFirmwareUpdateMessageBoxHistory":{"a":"1","b":2,"c":null}})"));
    QVERIFY(normal.LoadConfig());
    // "b" and "c" leave no key behind, whereas a plain text field of the wrong type reads as
    // empty.
    QCOMPARE(normal.GetConfig()->ShowFirmwareUpdateMessageBoxHistory, (QMap<QString, QString>{{"a", "1"}}));
}

// The test picks its setup by comparing these strings, so a new row needs a matching branch there.
void ConfigManagerTest::aFailedSaveReturnsFalseAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("the file cannot grow") << "size limit";
    QTest::newRow("the path is a folder") << "folder";
    QTest::newRow("the folder cannot be made") << "file as folder";
}

void ConfigManagerTest::aFailedSaveReturnsFalseAndKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QString path = Path("ConnectedDeviceInfoConfig.json");
    const QByteArray old = R"({"lastDeviceSN":"kept"})";
    // This file exists in all rows and has to survive, even where the manager's own path is a
    // different one.
    QVERIFY(WriteBytes(path, old));
    if (failure == "folder") {
        path = Path("folder.json");
        QVERIFY(QDir().mkpath(path));
    } else if (failure == "file as folder") {
        // A regular file stands where the parent folder would have to be, so that folder cannot be
        // made.
        path = Path("ConnectedDeviceInfoConfig.json/inner.json");
    }
    DeviceManager manager(path);
    std::vector<HXDeviceInfo> many;
    for (int i = 0; i < 50; ++i)
        many.push_back(Device(QString("SN%1").arg(i)));
    LogLines log;
    bool saved = true;
    {
        // Lives only around the update, so the limit is gone again before the checks run.
        std::unique_ptr<FileSizeLimit> limit;
        // The old text has 23 bytes, which makes the limit 33: far too little for a record of 50
        // devices.
        if (failure == "size limit")
            limit = std::make_unique<FileSizeLimit>(old.size() + 10);
        saved = manager.UpdateConfig([&](ConnnectedDeviceInfoConfig& config) { config.ConnectDeviceInfos = many; });
    }
    QVERIFY(!saved);
    QCOMPARE(ReadBytes(Path("ConnectedDeviceInfoConfig.json")), old);
    // Nothing is left beside the file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"ConnectedDeviceInfoConfig.json"});
    // The record keeps the new value; the failure is logged with the file.
    QCOMPARE(int(manager.GetConfig()->ConnectDeviceInfos.size()), 50);
    const QStringList lines = log.Lines();
    // Must come before last(), which may not be called on an empty list.
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().startsWith("error|ConfigManager<ConnnectedDeviceInfoConfig,0>::SaveConfig|"),
             qPrintable(lines.last()));
    QVERIFY(lines.last().contains(path));
}

// Four threads add 25 devices each through one manager. If two updates started from the same
// record, the later one would wipe out the other's device and the total would fall below 100.
void ConfigManagerTest::updatesFromManyThreadsAllReachTheFile()
{
    const QString path = Path("ConnectedDeviceInfoConfig.json");
    DeviceManager manager(path);
    std::vector<std::thread> threads;
    // t is copied into each thread, because the loop goes on changing it while the threads run.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i)
                manager.UpdateConfig([&](ConnnectedDeviceInfoConfig& config) {
                    config.ConnectDeviceInfos.push_back(Device(QString("T%1-%2").arg(t).arg(i)));
                });
        });
    // All updates must be finished before the file is read back.
    for (auto& thread : threads)
        thread.join();
    DeviceManager reader(path);
    QVERIFY(reader.LoadConfig());
    QCOMPARE(int(reader.GetConfig()->ConnectDeviceInfos.size()), 100);
}

// The main thread alternates updates and loads while three readers poll. Both fields hold the same
// text in every complete record, so a reader that finds them different has seen a half-changed
// one.
void ConfigManagerTest::readersDuringReloadsSeeWholeRecords()
{
    const QString path = Path("r.json");
    QVERIFY(WriteBytes(path, R"({"lastDeviceSN":"same","lastProductCode":"same"})"));
    DeviceManager manager(path);
    QVERIFY(manager.LoadConfig());
    std::atomic<bool> stop{false};
    // Readers count mismatches instead of checking them, because a failing QCOMPARE in a thread
    // would return only from its lambda.
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back([&] {
            while (!stop.load()) {
                const auto record = manager.GetConfig();
                if (record->lastDeviceSN != record->lastProductCode)
                    ++torn;
            }
        });
    for (int i = 0; i < 200; ++i) {
        // Even steps write both fields and save, odd steps load what the step before saved: step 7
        // brings back "6".
        if (i % 2)
            QVERIFY(manager.LoadConfig());
        else
            manager.UpdateConfig([i](ConnnectedDeviceInfoConfig& config) {
                config.lastDeviceSN = config.lastProductCode = QString::number(i);
            });
    }
    // The readers loop until this is set, so it has to come before the joins.
    stop = true;
    for (auto& reader : readers)
        reader.join();
    QCOMPARE(torn.load(), 0);
}

HX_QTEST_MAIN(ConfigManagerTest)
#include "ConfigManagerTest.moc"
