#include "ConfigManager/AppConfig.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/MachineCodeReader.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/DeviceInfoRequest.h"

#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

QString ConfigFile(const QString& name)
{
    return DataPath::GetConfigsPath() + "/" + name;
}

QByteArray ReadBytes(const QString& path)
{
    // A file that cannot be opened reads as empty bytes, the same as an empty file, so a missing
    // file fails the content checks instead of stopping the helper.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    // The previous content is truncated away, and a short write counts as failure. The file closes
    // on return, so a later Init reads the complete bytes.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The inode changes whenever the file is written (aside, then renamed).
ino_t Inode(const QString& path)
{
    struct stat info {};
    // 0 stands for a path that stat cannot reach. Comparing two results shows that a file was left
    // alone only if it existed at the first call.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Fills in five fields, and the MAC is the same for every device. The defaults give a device that
// is accepted for listing, so a test names only the value it is about.
HXDeviceInfo Device(const QString& sn, const QString& name = "Camera", const QString& productCode = "A5236",
                    const QString& fw = "1.0")
{
    HXDeviceInfo info;
    info.Name = name;
    info.ProductCode = productCode;
    info.SN = sn;
    info.Mac = "00:11:22:33:44:55";
    info.FWVersion = fw;
    return info;
}

// The binding link of the web layer, recording each request.
class FakeBinding {
public:
    // The installed function captures this object, so the fake has to outlive its installation. It
    // is a member of the test class, and cleanup replaces the links after each test.
    void Install()
    {
        CoreLinks::Links links;
        links.bindDevice = [this](const DeviceWebModels::DeviceInfoRequest& request) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The request is recorded and announced before the wait below, so WaitForRequests can
            // return while the call is still inside the link.
            m_requests.push_back(request);
            m_changed.notify_all();
            // Waiting gives up the mutex, which lets Requests, Hold and WaitForRequests get in
            // while a request is held. When nothing is held the predicate is true at once and the
            // call goes straight through.
            m_changed.wait(lock, [&] { return !m_held; });
            return std::make_pair(1, QStringLiteral("ok"));
        };
        CoreLinks::Install(links);
    }
    std::vector<DeviceWebModels::DeviceInfoRequest> Requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns a copy made under the lock, so a test can go through it while further requests
        // arrive.
        return m_requests;
    }
    // While held, requests wait inside the link.
    void Hold(bool held)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = held;
        // Needed when the hold ends: requests asleep in the link test m_held again only when they
        // are notified.
        m_changed.notify_all();
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.clear();
        m_held = false;
    }
    // Blocks until at least this many requests have entered the link since the last Clear, without
    // asking that they have finished. It returns at once if they are already there.
    void WaitForRequests(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_requests.size() >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<DeviceWebModels::DeviceInfoRequest> m_requests;
    bool m_held = false;
};

// Reads the saved file itself instead of asking AppConfig, keeping file order and duplicates. A
// missing file or broken JSON gives an empty list.
QStringList SerialsInFile()
{
    const QJsonDocument document = QJsonDocument::fromJson(ReadBytes(ConfigFile("ConnectedDeviceInfoConfig.json")));
    QStringList serials;
    for (const QJsonValue& device : document.object().value("ConnectDeviceInfos").toArray())
        serials << device.toObject().value("SN").toString();
    return serials;
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and for a data-driven test around
// each of its rows. A slot ending in _data supplies the rows for the slot of the same name without
// that ending.
class AppConfigTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aFirstStartWritesOnlyTheNormalConfigWithItsDefaults();
    void theEnvironmentIsOneOfThreeWords_data();
    void theEnvironmentIsOneOfThreeWords();
    void aHandWrittenDebugConfigIsNeverRewritten();
    void settersStoreAndSaveWhatGettersReadAfterARestart_data();
    void settersStoreAndSaveWhatGettersReadAfterARestart();
    void theLanguageIsStoredWithADashAndBecomesTheDefaultLocale();
    void theWidgetFontFollowsTheLanguage();
    void theFirmwarePromptHistoryAnswersEmptyForAnUnknownKey();
    void emptyLastDeviceTextsLeaveTheValueAndTheFile();
    void withoutManagersGettersAnswerDefaultsAndNothingIsWritten();
    void connectedDevicesAreRefusedListedOrUpdated_data();
    void connectedDevicesAreRefusedListedOrUpdated();
    void eachRecordedDeviceIsBoundWithTheTerminalId();
    void withoutABindingLinkDevicesAreStillListed();
    void devicesAndLastDeviceFromManyThreadsAllReachTheFile();
    void releaseWaitsForTheBindingsStillRunning();
    void regionAndTerminalIdComeFromTheMachine();

private:
    // One fake serves the whole run, so init has to clear the requests left by the previous test
    // or row.
    FakeBinding m_binding;
};

void AppConfigTest::init()
{
    // Has to happen before the test calls Init, otherwise settings saved by the previous test
    // would be loaded as if they were this one's.
    QDir(DataPath::GetConfigsPath()).removeRecursively();
    CoreLinks::Install(CoreLinks::Links());
    m_binding.Clear();
}

void AppConfigTest::cleanup()
{
    // Also reached by tests that never called Init or have already released, so Release must
    // accept both cases.
    AppConfig::Release();
    m_binding.Hold(false);
    CoreLinks::Install(CoreLinks::Links());
}

void AppConfigTest::aFirstStartWritesOnlyTheNormalConfigWithItsDefaults()
{
    AppConfig::Init();
    const QString recording = hxtest::TestHome() + "/Documents/Helmix/Recording";
    // Compared byte for byte, so the order of the keys, the absence of spaces and the misspelt key
    // names are all pinned. Adding a setting to the normal config means extending this text.
    const QByteArray expected =
        R"({"AppUsegeTime":0,"DontShowA6150BeginnerGuidview":false,"DontShowA6154ConnectMessage":false,)"
        R"("DontShowAsrLicense":false,"DontShowDevConGuidview":false,"DontShowMiniModeGuidview":false,)"
        R"("DontShowNoDevConGuidview":false,"Language":"","RecordingPath":")" +
        recording.toUtf8() + R"(","ShowFirmwareUpdateMessageBoxHistory":{}})";
    QCOMPARE(ReadBytes(ConfigFile("NormalConfig.json")), expected);
    // Hidden files are listed too, so a temporary file left behind by saving would show up here,
    // as would either of the other two configs.
    QCOMPARE(QDir(DataPath::GetConfigsPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"NormalConfig.json"});
    QCOMPARE(AppConfig::GetRecordingPath(), recording);
    // The stored language is still the empty text at this point. GetLanguage answers a fallback,
    // and HasLanguage is what tells that fallback from a choice of en-US.
    QCOMPARE(AppConfig::GetLanguage(), QString("en-US"));
    QVERIFY(!AppConfig::HasLanguage());
    QCOMPARE(AppConfig::GetAppEnvironment(), QString("MP"));
    QVERIFY(!AppConfig::GetIsDebug());
    QVERIFY(!AppConfig::GetDontShowAsrLicense());
    QVERIFY(!AppConfig::GetDontShowMiniModeGuidview());
    QCOMPARE(AppConfig::GetAppUsegeTime(), 0);
    QCOMPARE(AppConfig::GetLastDeviceSN(), QString());
    QVERIFY(AppConfig::GetConnectDeviceInfos().empty());

    // A second start with the file present leaves it as it is.
    const ino_t written = Inode(ConfigFile("NormalConfig.json"));
    AppConfig::Release();
    AppConfig::Init();
    QCOMPARE(Inode(ConfigFile("NormalConfig.json")), written);
}

void AppConfigTest::theEnvironmentIsOneOfThreeWords_data()
{
    QTest::addColumn<QByteArray>("debugConfig");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<bool>("debug");
    QTest::newRow("CI") << QByteArray(R"({"AppEnvironment":"CI"})") << "CI" << false;
    QTest::newRow("BETA with debug") << QByteArray(R"({"AppEnvironment":"BETA","IsDebug":true})") << "BETA" << true;
    QTest::newRow("MP") << QByteArray(R"({"AppEnvironment":"MP"})") << "MP" << false;
    // The words are matched with regard to case, so "beta" is not BETA and falls back to MP.
    QTest::newRow("lower case") << QByteArray(R"({"AppEnvironment":"beta"})") << "MP" << false;
    QTest::newRow("another word") << QByteArray(R"({"AppEnvironment":"PROD"})") << "MP" << false;
    QTest::newRow("empty") << QByteArray(R"({"AppEnvironment":""})") << "MP" << false;
    // Values of the wrong JSON type count as absent: the number 1 gives MP, and the text "yes"
    // does not switch debug on.
    QTest::newRow("a number") << QByteArray(R"({"AppEnvironment":1,"IsDebug":"yes"})") << "MP" << false;
    QTest::newRow("not JSON") << QByteArray("AppEnvironment=CI") << "MP" << false;
}

void AppConfigTest::theEnvironmentIsOneOfThreeWords()
{
    QFETCH(QByteArray, debugConfig);
    QFETCH(QString, environment);
    QFETCH(bool, debug);
    QVERIFY(WriteBytes(ConfigFile("DebugConfig.json"), debugConfig));
    AppConfig::Init();
    QCOMPARE(AppConfig::GetAppEnvironment(), environment);
    QCOMPARE(AppConfig::GetIsDebug(), debug);
}

void AppConfigTest::aHandWrittenDebugConfigIsNeverRewritten()
{
    // The indentation, the final line break and the unknown "Note" key would not survive parsing
    // and saving, so the byte comparison at the end notices a rewrite even when the known values
    // are unchanged.
    const QByteArray handWritten = "{\n    \"AppEnvironment\": \"CI\",\n    \"IsDebug\": true,\n    \"Note\": \"mine\"\n}\n";
    QVERIFY(WriteBytes(ConfigFile("DebugConfig.json"), handWritten));
    AppConfig::Init();
    // The calls from here on touch settings of both the normal and the connected device config, so
    // saving either of those must leave the debug config alone.
    AppConfig::SetLanguage("de-DE");
    AppConfig::SetDontShowAsrLicense(true);
    AppConfig::SetLastDeviceSN("S");
    AppConfig::SaveConnectedDeviceInfo(Device("S"));
    AppConfig::Release();
    AppConfig::Init();
    QCOMPARE(ReadBytes(ConfigFile("DebugConfig.json")), handWritten);
    QVERIFY(AppConfig::GetIsDebug());
}

namespace {

// One row of the setter test. The name serves as the row's title, as the key looked for in the
// saved file and, through its prefix, as the choice of file, so it must match the JSON key
// exactly. The value passed by set must differ from the default, because check has to fail before
// set has run.
struct Setting {
    const char* name;
    std::function<void()> set;
    std::function<bool()> check;
};

const std::vector<Setting>& Settings()
{
    // Built once on the first call and kept until the program ends, so the references and name
    // pointers handed to the tests stay valid.
    static const std::vector<Setting> settings = {
        {"DontShowAsrLicense", [] { AppConfig::SetDontShowAsrLicense(true); },
         [] { return AppConfig::GetDontShowAsrLicense(); }},
        {"DontShowA6150BeginnerGuidview", [] { AppConfig::SetDontShowA6150BeginnerGuidview(true); },
         [] { return AppConfig::GetDontShowA6150BeginnerGuidview(); }},
        {"DontShowA6154ConnectMessage", [] { AppConfig::SetDontShowA6154ConnectMessage(true); },
         [] { return AppConfig::GetDontShowA6154ConnectMessage(); }},
        {"DontShowNoDevConGuidview", [] { AppConfig::SetDontShowNoDevConGuidview(true); },
         [] { return AppConfig::GetDontShowNoDevConGuidview(); }},
        {"DontShowDevConGuidview", [] { AppConfig::SetDontShowDevConGuidview(true); },
         [] { return AppConfig::GetDontShowDevConGuidview(); }},
        {"DontShowMiniModeGuidview", [] { AppConfig::SetDontShowMiniModeGuidview(true); },
         [] { return AppConfig::GetDontShowMiniModeGuidview(); }},
        {"AppUsegeTime", [] { AppConfig::SetAppUsegeTime(3600); }, [] { return AppConfig::GetAppUsegeTime() == 3600; }},
        {"RecordingPath", [] { AppConfig::SetRecordingPath("/srv/rec"); },
         [] { return AppConfig::GetRecordingPath() == "/srv/rec"; }},
        {"ShowFirmwareUpdateMessageBoxHistory", [] { AppConfig::SetShowFirmwareUpdateMessageBoxHistory("A5236", "2.0"); },
         [] { return AppConfig::GetShowFirmwareUpdateMessageBoxHistory("A5236") == "2.0"; }},
        {"lastDeviceSN", [] { AppConfig::SetLastDeviceSN("SN1"); }, [] { return AppConfig::GetLastDeviceSN() == "SN1"; }},
        {"lastDeviceFirwareVersion", [] { AppConfig::SetLastDeviceFirwareVersion("3.1"); },
         [] { return AppConfig::GetLastDeviceFirwareVersion() == "3.1"; }},
        {"lastProductCode", [] { AppConfig::SetLastProductCode("A5244"); },
         [] { return AppConfig::GetLastProductCode() == "A5244"; }},
        {"lastLoginUserId", [] { AppConfig::SetLastLoginUserId("u7"); },
         [] { return AppConfig::GetLastLoginUserId() == "u7"; }},
    };
    return settings;
}

} // namespace

void AppConfigTest::settersStoreAndSaveWhatGettersReadAfterARestart_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    // Rows carry an index, since the functions themselves are not column data. A lower-case "last"
    // prefix selects the device file: "lastDeviceSN" goes to ConnectedDeviceInfoConfig.json,
    // "AppUsegeTime" to NormalConfig.json.
    for (int i = 0; i < int(Settings().size()); ++i)
        QTest::newRow(Settings()[i].name) << i
                                          << (QString(Settings()[i].name).startsWith("last") ? "ConnectedDeviceInfoConfig.json"
                                                                                              : "NormalConfig.json");
}

void AppConfigTest::settersStoreAndSaveWhatGettersReadAfterARestart()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    const Setting& setting = Settings()[index];
    AppConfig::Init();
    // Shows that the default does not already satisfy the check. For AppUsegeTime the default is 0
    // and the value set is 3600.
    QVERIFY(!setting.check());
    setting.set();
    QVERIFY(setting.check());
    // Looked at before Release, so the setter itself must have saved. Only the key is searched for
    // here; that the value was stored as well follows from the check after the restart.
    QVERIFY(ReadBytes(ConfigFile(file)).contains(setting.name));
    AppConfig::Release();
    AppConfig::Init();
    QVERIFY(setting.check());
}

void AppConfigTest::theLanguageIsStoredWithADashAndBecomesTheDefaultLocale()
{
    AppConfig::Init();
    // Given with an underscore on purpose: "zh_CN" is stored and answered as "zh-CN", while
    // QLocale reports its own name with the underscore again.
    AppConfig::SetLanguage("zh_CN");
    QCOMPARE(AppConfig::GetLanguage(), QString("zh-CN"));
    QVERIFY(AppConfig::HasLanguage());
    QCOMPARE(QLocale().name(), QString("zh_CN"));
    QVERIFY(ReadBytes(ConfigFile("NormalConfig.json")).contains(R"("Language":"zh-CN")"));
    // Every start sets the stored language again: the file is left as it is.
    const ino_t written = Inode(ConfigFile("NormalConfig.json"));
    AppConfig::SetLanguage("zh-CN");
    QCOMPARE(Inode(ConfigFile("NormalConfig.json")), written);
    // A missing file is written again, also for a value the settings already hold.
    QVERIFY(QFile::remove(ConfigFile("NormalConfig.json")));
    AppConfig::SetLanguage("zh-CN");
    QVERIFY(ReadBytes(ConfigFile("NormalConfig.json")).contains(R"("Language":"zh-CN")"));
    // The default locale belongs to the whole process and init does not reset it, so it is put
    // back for the tests that follow.
    QLocale::setDefault(QLocale::c());
}

void AppConfigTest::theWidgetFontFollowsTheLanguage()
{
    AppConfig::Init();
    // Setting the language and applying the font are separate steps, and the style sheet is
    // compared only after both. Japanese has a family of its own here, while Korean gets a
    // different one.
    AppConfig::SetLanguage("ja-JP");
    AppConfig::ApplyLanguageFont();
    QCOMPARE(qApp->styleSheet(), QString(R"(QWidget{font-family:"Noto Sans JP";})"));
    AppConfig::SetLanguage("ko-KR");
    AppConfig::ApplyLanguageFont();
    QCOMPARE(qApp->styleSheet(), QString(R"(QWidget{font-family:"Microsoft YaHei";})"));
    // The style sheet, like the locale, outlives this test unless it is reset.
    qApp->setStyleSheet(QString());
    QLocale::setDefault(QLocale::c());
}

void AppConfigTest::theFirmwarePromptHistoryAnswersEmptyForAnUnknownKey()
{
    AppConfig::Init();
    AppConfig::SetShowFirmwareUpdateMessageBoxHistory("A5236", "1.1");
    AppConfig::SetShowFirmwareUpdateMessageBoxHistory("A5236", "1.2");
    const QByteArray before = ReadBytes(ConfigFile("NormalConfig.json"));
    // A lookup that inserted its key would show in the file only at the next save. That is why an
    // unrelated setter runs after this line and the file is searched for A7777 afterwards.
    QCOMPARE(AppConfig::GetShowFirmwareUpdateMessageBoxHistory("A7777"), QString());
    QCOMPARE(AppConfig::GetShowFirmwareUpdateMessageBoxHistory("A5236"), QString("1.2"));
    AppConfig::SetDontShowAsrLicense(true); // saves the record again
    QVERIFY(!ReadBytes(ConfigFile("NormalConfig.json")).contains("A7777"));
    // The object holds a single entry, so the second call for A5236 replaced 1.1 with 1.2 instead
    // of adding to it.
    QVERIFY(before.contains(R"("ShowFirmwareUpdateMessageBoxHistory":{"A5236":"1.2"})"));
}

void AppConfigTest::emptyLastDeviceTextsLeaveTheValueAndTheFile()
{
    AppConfig::Init();
    AppConfig::SetLastDeviceSN("kept");
    AppConfig::SetLastProductCode("A5236");
    const QString path = ConfigFile("ConnectedDeviceInfoConfig.json");
    // Inode and bytes are both kept: equal bytes alone would not reveal a save that wrote the same
    // content again.
    const ino_t written = Inode(path);
    const QByteArray bytes = ReadBytes(path);
    AppConfig::SetLastDeviceSN(QString());
    // The firmware version and the user id were never set in this test, so for them an empty text
    // must not cause a first save either.
    AppConfig::SetLastDeviceFirwareVersion(QString());
    AppConfig::SetLastProductCode(QString());
    AppConfig::SetLastLoginUserId(QString());
    QCOMPARE(AppConfig::GetLastDeviceSN(), QString("kept"));
    QCOMPARE(Inode(path), written);
    QCOMPARE(ReadBytes(path), bytes);
}

void AppConfigTest::withoutManagersGettersAnswerDefaultsAndNothingIsWritten()
{
    // Init is deliberately not called. The link is installed so that an empty request list means
    // that no binding was attempted, not that there was nowhere to send it.
    m_binding.Install();
    AppConfig::SetLanguage("de-DE");
    AppConfig::SetDontShowAsrLicense(true);
    AppConfig::SetLastDeviceSN("S");
    AppConfig::SaveConnectedDeviceInfo(Device("S"));
    // Must return even though nothing was started, otherwise the test would hang here.
    AppConfig::WaitForBindings();
    QCOMPARE(AppConfig::GetLanguage(), QString("en-US"));
    QVERIFY(!AppConfig::HasLanguage());
    QVERIFY(!AppConfig::GetDontShowAsrLicense());
    QCOMPARE(AppConfig::GetLastDeviceSN(), QString());
    QVERIFY(AppConfig::GetConnectDeviceInfos().empty());
    QCOMPARE(AppConfig::GetShowFirmwareUpdateMessageBoxHistory("x"), QString());
    QCOMPARE(AppConfig::GetAppEnvironment(), QString("MP"));
    QVERIFY(m_binding.Requests().empty());
    QVERIFY(QDir(DataPath::GetConfigsPath()).entryList(QDir::Files).isEmpty());
    QLocale::setDefault(QLocale::c());
}

void AppConfigTest::connectedDevicesAreRefusedListedOrUpdated_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QStringList>("listed"); // SN:FWVersion:Name after the call
    QTest::addColumn<bool>("bound");
    // Listed before each call: SN1 (fw 1.0, name Camera).
    const QStringList before{"SN1:1.0:Camera"};
    QTest::newRow("a new device is appended") << "SN2" << "Headset" << "A6150"
                                              << QStringList{"SN1:1.0:Camera", "SN2:2.0:Headset"} << true;
    // The call passes another name and product code, yet the entry keeps the name Camera and only
    // moves from 1.0 to 2.0. The device is bound all the same.
    QTest::newRow("a listed SN only takes the firmware version")
        << "SN1" << "Renamed" << "A9999" << QStringList{"SN1:2.0:Camera"} << true;
    // In this and the following rows the call is refused as a whole: the list stays as it was and
    // no request is sent.
    QTest::newRow("no SN") << "" << "Camera" << "A5236" << before << false;
    QTest::newRow("no name") << "SN2" << "" << "A5236" << before << false;
    QTest::newRow("no product code") << "SN2" << "Camera" << "" << before << false;
    QTest::newRow("an unknown model") << "SN2" << "Camera" << "XXXXX" << before << false;
}

void AppConfigTest::connectedDevicesAreRefusedListedOrUpdated()
{
    QFETCH(QString, sn);
    QFETCH(QString, name);
    QFETCH(QString, productCode);
    QFETCH(QStringList, listed);
    QFETCH(bool, bound);
    AppConfig::Init();
    // Saved before the link is installed, so the request count below belongs to the second call
    // alone.
    AppConfig::SaveConnectedDeviceInfo(Device("SN1", "Camera", "A5236", "1.0"));
    m_binding.Install();
    AppConfig::SaveConnectedDeviceInfo(Device(sn, name, productCode, "2.0"));
    AppConfig::WaitForBindings();
    QStringList read;
    // Joined in list order, for example "SN1:1.0:Camera", so the comparison also checks that a new
    // device comes after the listed one.
    for (const HXDeviceInfo& device : AppConfig::GetConnectDeviceInfos())
        read << device.SN + ":" + device.FWVersion + ":" + device.Name;
    QCOMPARE(read, listed);
    QCOMPARE(m_binding.Requests().size(), bound ? 1u : 0u);
    AppConfig::Release();
    AppConfig::Init();
    // Only the number of devices is compared after the restart, which shows that the list was
    // saved and that refused devices did not reach the file.
    QCOMPARE(int(AppConfig::GetConnectDeviceInfos().size()), listed.size());
}

void AppConfigTest::eachRecordedDeviceIsBoundWithTheTerminalId()
{
    AppConfig::Init();
    m_binding.Install();
    // Taken before saving and again after the bindings have finished, so the link time must lie
    // between the two. The clock counts whole seconds, hence both ends are included.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    HXDeviceInfo device = Device("SN9", "Speaker", "A5120", "5.5");
    // An unknown MAC does not prevent binding and is passed on as an empty text.
    device.Mac = QString();
    AppConfig::SaveConnectedDeviceInfo(device);
    AppConfig::SaveConnectedDeviceInfo(device); // listed already: bound again all the same
    AppConfig::WaitForBindings();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const auto requests = m_binding.Requests();
    QCOMPARE(requests.size(), 2u);
    for (const auto& request : requests) {
        QCOMPARE(request.terminal_id, MachineCodeReader::GetMachineCode());
        QCOMPARE(request.devices.size(), 1u);
        const auto& bound = request.devices.front();
        QCOMPARE(bound.device_sn, QString("SN9"));
        QCOMPARE(bound.product_code, QString("A5120"));
        QCOMPARE(bound.firmware_version, QString("5.5"));
        QCOMPARE(bound.device_mac, QString());
        QVERIFY(bound.link_time >= before && bound.link_time <= after);
        QVERIFY(!bound.is_active);
        QCOMPARE(bound.active_time, qint64(0));
    }
    // Two requests but one entry: saving a known serial number again updates the list without
    // growing it.
    QCOMPARE(AppConfig::GetConnectDeviceInfos().size(), 1u);
}

void AppConfigTest::withoutABindingLinkDevicesAreStillListed()
{
    AppConfig::Init();
    AppConfig::SaveConnectedDeviceInfo(Device("SN1"));
    // Init installed empty links, so this also shows that waiting ends when there is no link to
    // call.
    AppConfig::WaitForBindings();
    QCOMPARE(SerialsInFile(), QStringList{"SN1"});
}

void AppConfigTest::devicesAndLastDeviceFromManyThreadsAllReachTheFile()
{
    AppConfig::Init();
    m_binding.Install();
    std::atomic<bool> stop{false};
    std::atomic<int> mismatched{0};
    // Reads all the while the writers run. Every device is named "Camera " plus its serial number,
    // so a name that does not end with the SN would mean a half-changed entry was seen.
    std::thread reader([&] {
        while (!stop.load()) {
            for (const HXDeviceInfo& device : AppConfig::GetConnectDeviceInfos())
                if (!device.Name.endsWith(device.SN))
                    ++mismatched;
            AppConfig::GetLastDeviceSN();
        }
    });
    std::vector<std::thread> writers;
    std::set<QString> expected;
    // Four threads with 20 devices each give 80 distinct serial numbers, T0-0 to T3-19, none of
    // them shared between threads.
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 20; ++i)
            expected.insert(QString("T%1-%2").arg(t).arg(i));
        // The thread number is captured by value, because the loop variable changes while earlier
        // threads are still running.
        writers.emplace_back([t] {
            for (int i = 0; i < 20; ++i) {
                const QString sn = QString("T%1-%2").arg(t).arg(i);
                AppConfig::SaveConnectedDeviceInfo(Device(sn, "Camera " + sn));
                AppConfig::SetLastDeviceSN(sn);
                AppConfig::SetLastProductCode("A5236");
                AppConfig::SetLastDeviceFirwareVersion(QString::number(i));
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    // Set only after the writers are joined, so reading overlaps with all of the writing.
    stop = true;
    reader.join();
    // Saving can return before its binding has run, so the 80 requests may be counted only after
    // this wait.
    AppConfig::WaitForBindings();

    const QStringList serials = SerialsInFile();
    QCOMPARE(serials.size(), 80);
    // Together with the size of 80, equal sets mean that no device was lost and none was listed
    // twice.
    QCOMPARE(std::set<QString>(serials.begin(), serials.end()), expected);
    const QJsonObject saved = QJsonDocument::fromJson(ReadBytes(ConfigFile("ConnectedDeviceInfoConfig.json"))).object();
    // Which thread writes last depends on scheduling, so any of the 80 serial numbers is accepted.
    // The product code is the same in all threads and can be compared exactly.
    QVERIFY(expected.count(saved.value("lastDeviceSN").toString()));
    QCOMPARE(saved.value("lastProductCode").toString(), QString("A5236"));
    QCOMPARE(mismatched.load(), 0);
    QCOMPARE(m_binding.Requests().size(), 80u);
}

void AppConfigTest::releaseWaitsForTheBindingsStillRunning()
{
    AppConfig::Init();
    m_binding.Install();
    // Has to come before the save, otherwise the request could pass through the link before the
    // test gets to hold it.
    m_binding.Hold(true);
    AppConfig::SaveConnectedDeviceInfo(Device("SN1"));
    // Makes sure that a binding is inside the link before Release starts, so Release has something
    // to wait for.
    m_binding.WaitForRequests(1);
    std::atomic<bool> released{false};
    // Release runs on a thread of its own because it blocks until the held binding returns, and
    // this thread is the one that has to let it go.
    std::thread releaser([&] {
        AppConfig::Release();
        released = true;
    });
    QVERIFY(!released.load());
    m_binding.Hold(false);
    releaser.join();
    QVERIFY(released.load());
}

void AppConfigTest::regionAndTerminalIdComeFromTheMachine()
{
    // No Init in this test: the values below are answered without the managers, and the country is
    // whatever abbreviation was set here.
    CUtility::setRegionAbbr("JP");
    QCOMPARE(AppConfig::GetCountry(), QString("JP"));
    const QString terminal = AppConfig::GetTerminalId();
    // The size is checked besides the pattern because "$" also matches just before a final line
    // break, which would make the text 33 long.
    QCOMPARE(terminal.size(), 32);
    QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(terminal).hasMatch());
    QCOMPARE(AppConfig::GetPlatform(), QString("win"));
    QCOMPARE(AppConfig::GetAppVersion(), QString("2.5.9"));
    QVERIFY(!AppConfig::GetOsVersion().isEmpty());
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included at the end, after the class is complete.
HX_QTEST_MAIN(AppConfigTest)
#include "AppConfigTest.moc"
