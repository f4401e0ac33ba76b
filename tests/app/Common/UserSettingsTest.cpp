/*
 * Checks the INI files below the application's data folder: user.ini with its plain keys, and one
 * datainfo file per device that the application shares with the device library. Most cases go
 * through CUtility, then read the file back or compare its exact bytes, which pins section, key
 * order and quoting. init removes the whole data folder before each data row, so a case sets up
 * whatever it needs. Two cases write one file from several threads, or from the application and
 * the library at once, and expect no key to be lost.
 */
#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "Common/UserSettings.h"
#include "Common/DeviceSettingsFile.h"
#include "ConfigManager/DataPath.h"

#include "hxtest/QtTestMain.h"

#include <HXDevice/CameraConfigFile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

// The user settings file and the per-device files, without a Secret Service in reach.
class UserSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void emptyNamesAreRefused_data();
    void emptyNamesAreRefused();
    void aMissingKeyReadsEmptyAndTrue();
    void firstWriteCreatesTheFileByteForByte();
    void dotSlashNamesTheSameFile();
    void emptyValueIsStored();
    void anUnchangedValueLeavesTheFileAlone();
    void specialValuesRoundTrip_data();
    void specialValuesRoundTrip();
    void failedWritesReturnFalseAndKeepTheOldFile();
    void aFileOverTheSizeLimitIsNeitherReadNorWritten_data();
    void aFileOverTheSizeLimitIsNeitherReadNorWritten();
    void writersOfDifferentKeysOnSeveralThreadsLoseNone();

    void deviceValueFirstWriteByteForByte();
    void deviceIdsAreMadeSafe_data();
    void deviceIdsAreMadeSafe();
    void deviceValuesTheFileCannotHoldAreRefused_data();
    void deviceValuesTheFileCannotHoldAreRefused();
    void deviceValuesKeepTheLibrarysSections();
    void failedDeviceWriteReturnsFalse();
    void deviceParamsDefaults_data();
    void deviceParamsDefaults();
    void deviceParamsMissingFileLeavesTheRecord();
    void deviceParamsRoundTripByteForByte();
    void appAndDeviceLibraryWritingOneFileLoseNoKey();

private:
    static QString root() { return DataPath::GetAppDataPath(); }
    static QByteArray bytes(const QString& path);
    static void writeBytes(const QString& path, const QByteArray& content);
};

QByteArray UserSettingsTest::bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts raw bytes in place without the settings code, for content that the application itself would
// write differently. The file closes on return, so the next reader sees it whole.
void UserSettingsTest::writeBytes(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void UserSettingsTest::initTestCase()
{
    // No session bus: the secret keys have no Secret Service here.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + hxtest::TestHome() + "/no-bus"));
}

void UserSettingsTest::init()
{
    // Also takes away folders that a case put where a file belongs, such as taken.ini, which
    // removing a file would not.
    QDir(root()).removeRecursively();
}

void UserSettingsTest::emptyNamesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty file") << "" << "key";
    QTest::newRow("empty key") << "user.ini" << "";
    QTest::newRow("both empty") << "" << "";
}

// The same names go to the device calls, where the first one is a device ID. A refused read still
// clears the output, so a caller can't go on with the old value.
void UserSettingsTest::emptyNamesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QString value = "stale";
    QVERIFY(!CUtility::readUserValue(file, key, value));
    QCOMPARE(value, QString());
    QVERIFY(!CUtility::writeUserValue(file, key, "x"));
    value = "stale";
    QVERIFY(!CUtility::readDeviceValue(file, key, value));
    QCOMPARE(value, QString());
    QVERIFY(!CUtility::writeDeviceValue(file, key, "x"));
    // A refused write must not leave a file behind either.
    QVERIFY(QDir(root()).entryList(QDir::Files).isEmpty());
}

// A missing key counts as a successful read of an empty value, so the return value does not tell
// whether the key exists. Reading must not create the file.
void UserSettingsTest::aMissingKeyReadsEmptyAndTrue()
{
    QString value = "stale";
    QVERIFY(CUtility::readUserValue("user.ini", "needShowPrivacy", value));
    QCOMPARE(value, QString());
    QVERIFY(!QFile::exists(root() + "/user.ini"));
}

void UserSettingsTest::firstWriteCreatesTheFileByteForByte()
{
    QVERIFY(CUtility::writeUserValue("user.ini", "needShowPrivacy", "1"));
    QCOMPARE(bytes(root() + "/user.ini"), QByteArray("[config]\nneedShowPrivacy=1\n"));
    QVERIFY(CUtility::writeUserValue("user.ini", "RegionAbbr", "JP"));
    // Keys are sorted by their character codes, so the upper-case R comes before the lower-case n
    // although it was written later.
    QCOMPARE(bytes(root() + "/user.ini"), QByteArray("[config]\nRegionAbbr=JP\nneedShowPrivacy=1\n"));
}

void UserSettingsTest::dotSlashNamesTheSameFile()
{
    QVERIFY(CUtility::writeUserValue("./user.ini", "luanchTimes", "3"));
    QString value;
    QVERIFY(CUtility::readUserValue("user.ini", "luanchTimes", value));
    QCOMPARE(value, QString("3"));
    QCOMPARE(QDir(root()).entryList(QDir::Files), QStringList{"user.ini"});
}

// Overwriting a value with an empty one keeps the key in the file, while an empty value for an
// absent key adds nothing. Both read back the same.
void UserSettingsTest::emptyValueIsStored()
{
    QVERIFY(CUtility::writeUserValue("user.ini", "language", "31"));
    QVERIFY(CUtility::writeUserValue("user.ini", "language", ""));
    QString value = "stale";
    QVERIFY(CUtility::readUserValue("user.ini", "language", value));
    QCOMPARE(value, QString());
    // Asks QSettings directly, since readUserValue gives the same answer for an empty and a
    // missing key.
    QSettings settings(root() + "/user.ini", QSettings::IniFormat);
    QVERIFY(settings.contains("config/language"));
    // An empty value for a key the file lacks reads the same without a write.
    const QByteArray before = bytes(root() + "/user.ini");
    QVERIFY(CUtility::writeUserValue("user.ini", "productId", ""));
    QCOMPARE(bytes(root() + "/user.ini"), before);
    QVERIFY(CUtility::readUserValue("user.ini", "productId", value));
    QCOMPARE(value, QString());
}

// These values collide with INI syntax: an unquoted comma makes a list, a semicolon starts a
// comment, a line break ends the entry and outer spaces are dropped.
void UserSettingsTest::specialValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("commas") << "a,b, c";
    QTest::newRow("url with query") << "https://x.example/p?a=1&b=2#f";
    QTest::newRow("chinese") << QString::fromUtf8("中文路径/文件");
    QTest::newRow("quotes and semicolon") << "\"q\";x";
    QTest::newRow("line break") << "one\ntwo";
    QTest::newRow("spaces kept") << "  padded  ";
}

void UserSettingsTest::specialValuesRoundTrip()
{
    QFETCH(QString, value);
    QVERIFY(CUtility::writeUserValue("user.ini", "MediaFileLocation", value));
    QString read;
    QVERIFY(CUtility::readUserValue("user.ini", "MediaFileLocation", read));
    QCOMPARE(read, value);
}

void UserSettingsTest::anUnchangedValueLeavesTheFileAlone()
{
    QVERIFY(CUtility::writeUserValue("user.ini", "productId", "A5230"));
    const QString path = root() + "/user.ini";
    // Two days back is far enough that any rewrite shows in the modification time, however coarse
    // the file system's clock.
    const QDateTime past = QDateTime::currentDateTime().addDays(-2);
    {
        // setFileTime needs an open file. The scope closes it before the next write.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    QVERIFY(CUtility::writeUserValue("user.ini", "productId", "A5230"));
    QCOMPARE(QFileInfo(path).lastModified(), past);
    // Another value, or a value of the same text that the file holds as a list, is written.
    QVERIFY(CUtility::writeUserValue("user.ini", "productId", "A5244"));
    QVERIFY(QFileInfo(path).lastModified() > past);
    QCOMPARE(bytes(path), QByteArray("[config]\nproductId=A5244\n"));
    // Unquoted, QSettings reads this as a list of two strings. The write has to replace it with
    // the quoted form, which reads back as one string, although the text is the same.
    writeBytes(path, "[config]\nproductId=a, b\n");
    QVERIFY(CUtility::writeUserValue("user.ini", "productId", "a, b"));
    QCOMPARE(bytes(path), QByteArray("[config]\nproductId=\"a, b\"\n"));
}

void UserSettingsTest::failedWritesReturnFalseAndKeepTheOldFile()
{
    // A regular file where the folder should be: nothing can be written below it, even as root.
    writeBytes(root() + "/blocker", "not a folder");
    QVERIFY(!CUtility::writeUserValue("blocker/user.ini", "key", "value"));
    // A folder where the file should be: the file cannot be replaced.
    QVERIFY(QDir(root()).mkpath("taken.ini"));
    // The call must report the failure and leave the folder as it is, which the next line checks.
    QVERIFY(!CUtility::writeUserValue("taken.ini", "key", "value"));
    QVERIFY(QFileInfo(root() + "/taken.ini").isDir());
}

void UserSettingsTest::aFileOverTheSizeLimitIsNeitherReadNorWritten_data()
{
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<bool>("usable");

    QTest::newRow("at the limit") << 200 << true;
    QTest::newRow("one byte over") << 201 << false;
    QTest::newRow("far over") << 1024 * 1024 << false;
}

void UserSettingsTest::aFileOverTheSizeLimitIsNeitherReadNorWritten()
{
    QFETCH(int, fileBytes);
    QFETCH(bool, usable);

    QVERIFY(QDir().mkpath(root()));
    const QString settings = root() + "/deployment.ini";
    // Lowers the limit to 200 bytes, so the rows on both sides of it stay small.
    writeBytes(settings, "[Limits]\nConfigFileMaxBytes=200\n");
    DeploymentSettings::SetFilePath(settings);
    // The destructor resets the path even when a failed check returns early. Otherwise later cases
    // would go on with this deployment file.
    struct Restore {
        ~Restore() { DeploymentSettings::SetFilePath(QString()); }
    } restore;

    // A valid file padded with a comment line to the size.
    QByteArray content = "[config]\nLanguage=ja-JP\n;";
    // The content so far has 25 bytes. For 200 that leaves 174 fill characters and the newline, 25
    // + 174 + 1 = 200.
    content += QByteArray(fileBytes - content.size() - 1, 'x') + "\n";
    const QString path = UserSettings::FilePath("user.ini");
    writeBytes(path, content);

    QString value = "stale";
    QCOMPARE(UserSettings::ReadValue(path, "Language", value), usable);
    // The output is cleared for an oversized file too, so "stale" does not survive.
    QCOMPARE(value, QString(usable ? "ja-JP" : ""));
    QCOMPARE(UserSettings::Contains(path, "Language"), usable);
    QCOMPARE(UserSettings::WriteValue(path, "Region", "JP"), usable);
    // Removal comes last because the checks above need the key to be there.
    QCOMPARE(UserSettings::RemoveValue(path, "Language"), usable);
    if (!usable)
        QCOMPARE(bytes(path), content);
}

// Each write changes one key in a file that all threads share. If two writers read the same old
// content, the later one would drop the other's key. Four threads with eight keys each leave 32 to
// find.
void UserSettingsTest::writersOfDifferentKeysOnSeveralThreadsLoseNone()
{
    const int threads = 4;
    const int keysEach = 8;
    std::vector<std::thread> writers;
    std::atomic<int> failures{0};
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([t, &failures] {
            // The thread number is captured by value, as the loop changes it while the threads
            // run. Failures are counted in an atomic and checked after the join.
            for (int k = 0; k < keysEach; ++k)
                if (!CUtility::writeUserValue("user.ini", QString("key_%1_%2").arg(t).arg(k), QString::number(k)))
                    ++failures;
        });
    for (auto& writer : writers)
        writer.join();
    QCOMPARE(failures.load(), 0);
    for (int t = 0; t < threads; ++t)
        for (int k = 0; k < keysEach; ++k) {
            QString value;
            QVERIFY(CUtility::readUserValue("user.ini", QString("key_%1_%2").arg(t).arg(k), value));
            QCOMPARE(value, QString::number(k));
        }
}

void UserSettingsTest::deviceValueFirstWriteByteForByte()
{
    QVERIFY(CUtility::writeDeviceValue("A5126", "ExportTX1", "/home/user/Music"));
    QCOMPARE(bytes(root() + "/datainfo_A5126.ini"), QByteArray("[config]\nExportTX1=/home/user/Music\n"));
    QString value;
    QVERIFY(CUtility::readDeviceValue("A5126", "ExportTX1", value));
    QCOMPARE(value, QString("/home/user/Music"));
    // An absent key reads as true and empty, as it does for the user file.
    QVERIFY(CUtility::readDeviceValue("A5126", "ExportTX2", value));
    QCOMPARE(value, QString());
    // A missing file reads as empty.
    QVERIFY(CUtility::readDeviceValue("A9999", "ExportTX1", value));
    QCOMPARE(value, QString());
}

void UserSettingsTest::deviceIdsAreMadeSafe_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "A5230" << "datainfo_A5230.ini";
    // Slashes turn into underscores while the dots stay, so the name can't lead out of the data
    // folder.
    QTest::newRow("path escape") << "../../etc/x" << "datainfo_.._.._etc_x.ini";
    QTest::newRow("spaces and slash") << "SN 12/3" << "datainfo_SN_12_3.ini";
    // An ID of just two dots does lose them: it becomes two underscores, which follow the one in
    // the prefix.
    QTest::newRow("dot dot alone") << ".." << "datainfo___.ini";
}

void UserSettingsTest::deviceIdsAreMadeSafe()
{
    QFETCH(QString, id);
    QFETCH(QString, fileName);
    QCOMPARE(DeviceSettingsFile::PathFor(id), root() + "/" + fileName);
    QVERIFY(CUtility::writeDeviceValue(id, "k", "v"));
    QVERIFY(QFile::exists(root() + "/" + fileName));
    // The same name as the device library gives it.
    QCOMPARE(QString::fromStdString(HXCamera::CameraConfigFile::safeName(id.toStdString())),
             fileName.mid(9, fileName.size() - 13));
}

// Unlike the user file, the device file refuses what it can't hold on one line instead of escaping
// it. The value of the first row would otherwise add a line fake=1 that reads as a key of its own.
void UserSettingsTest::deviceValuesTheFileCannotHoldAreRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("line break in the value") << "ExportTX1" << "a\nfake=1";
    QTest::newRow("carriage return") << "ExportTX1" << "a\rb";
    QTest::newRow("equals in the key") << "Export=TX1" << "a";
    QTest::newRow("reads as a section line") << "ExportTX1" << "/music/[live]";
    QTest::newRow("blank key") << "  " << "a";
}

void UserSettingsTest::deviceValuesTheFileCannotHoldAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    // A valid write first, so there is content that a refused one could damage.
    QVERIFY(CUtility::writeDeviceValue("A5126", "ExportTX2", "kept"));
    const QByteArray before = bytes(root() + "/datainfo_A5126.ini");
    QVERIFY(!CUtility::writeDeviceValue("A5126", key, value));
    QCOMPARE(bytes(root() + "/datainfo_A5126.ini"), before);
}

// The [SN1_config] section belongs to the library. The application adds its key to [config] only,
// in sorted place before fps, and leaves the other section and its position alone.
void UserSettingsTest::deviceValuesKeepTheLibrarysSections()
{
    writeBytes(root() + "/datainfo_A5230.ini", "[SN1_config]\nfps=30\n[config]\nfps=30\n");
    QVERIFY(CUtility::writeDeviceValue("A5230", "brightness", "60"));
    QCOMPARE(bytes(root() + "/datainfo_A5230.ini"),
             QByteArray("[SN1_config]\nfps=30\n[config]\nbrightness=60\nfps=30\n"));
}

// A folder stands where the file should be. Single values and whole records must both report that
// they were not stored.
void UserSettingsTest::failedDeviceWriteReturnsFalse()
{
    QVERIFY(QDir(root()).mkpath("datainfo_A5240.ini"));
    QVERIFY(!CUtility::writeDeviceValue("A5240", "k", "v"));
    CameraParamRecord record;
    QVERIFY(!CUtility::writeDeviceParams("A5240", record));
}

// Three rules meet here. A missing or empty value takes its default, such as 4500 for
// whiteBalance; text that is not a number gives 0, not the default; a number is taken as it
// stands, even a negative one.
void UserSettingsTest::deviceParamsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("whiteBalance");
    QTest::addColumn<int>("autoWhiteBalance");
    QTest::addColumn<int>("focusValue");
    QTest::addColumn<int>("autoFocus");
    QTest::addColumn<int>("brighteningMode");
    QTest::addColumn<int>("brightness");
    QTest::newRow("empty values take the defaults")
        << QByteArray("[config]\nwhiteBalance=\nfocusValue=\nbrightness=\n") << 4500 << 1 << 350 << 1 << 0 << 0;
    // autoFocus=x gives 0, while the absent autoWhiteBalance and focusValue give 1 and 350.
    QTest::newRow("not a number reads 0")
        << QByteArray("[config]\nwhiteBalance=abc\nautoFocus=x\nbrightness=55\n") << 0 << 1 << 350 << 0 << 0 << 55;
    QTest::newRow("stored values")
        << QByteArray("[config]\nwhiteBalance=5000\nautoWhiteBalance=0\nfocusValue=10\nautoFocus=0\n"
                      "brighteningMode=2\nbrightness=-3\n")
        << 5000 << 0 << 10 << 0 << 2 << -3;
    // The brightness of 9 sits in another section, so it is ignored and the default 0 applies.
    QTest::newRow("only other sections") << QByteArray("[SN_config]\nbrightness=9\n") << 4500 << 1 << 350 << 1 << 0 << 0;
}

void UserSettingsTest::deviceParamsDefaults()
{
    QFETCH(QByteArray, content);
    writeBytes(root() + "/datainfo_SN1.ini", content);
    CameraParamRecord record;
    // fps is in none of the rows. It has to change from 99 to 0, which shows that a successful
    // read also resets fields the file lacks.
    record.fps = 99;
    QVERIFY(CUtility::readDeviceParams("SN1", record));
    QTEST(record.whiteBalance, "whiteBalance");
    QTEST(record.autoWhiteBalance, "autoWhiteBalance");
    QTEST(record.focusValue, "focusValue");
    QTEST(record.autoFocus, "autoFocus");
    QTEST(record.brighteningMode, "brighteningMode");
    QTEST(record.brightness, "brightness");
    QCOMPARE(record.fps, 0);
}

// A missing file differs from a missing key: the call returns false, changes nothing in the record
// and creates no file. The caller's own values stay in force.
void UserSettingsTest::deviceParamsMissingFileLeavesTheRecord()
{
    CameraParamRecord record;
    record.brightness = 42;
    QVERIFY(!CUtility::readDeviceParams("nothing", record));
    QCOMPARE(record.brightness, 42);
    QVERIFY(!QFile::exists(root() + "/datainfo_nothing.ini"));
}

void UserSettingsTest::deviceParamsRoundTripByteForByte()
{
    CameraParamRecord record;
    int next = 1;
    // The fields get 1 to 16 in this order. As no number occurs twice, two fields stored under
    // each other's keys would show up in the bytes below.
    for (int* field : {&record.resolutionW, &record.resolutionH, &record.fps, &record.brightness,
                       &record.sharpness, &record.saturation, &record.contrast, &record.whiteBalance,
                       &record.autoWhiteBalance, &record.focusValue, &record.autoFocus, &record.horiFilp,
                       &record.degreeIndex, &record.modeIndex, &record.lightTemp, &record.brighteningMode})
        *field = next++;
    QVERIFY(CUtility::writeDeviceParams("A5232", record));
    // The library's writer orders keys by their bytes; saturation is field 6, contrast field 7.
    QCOMPARE(bytes(root() + "/datainfo_A5232.ini"),
             QByteArray("[config]\nautoFocus=11\nautoWhiteBalance=9\nbrighteningMode=16\nbrightness=4\n"
                        "contrast=7\ndegreeIndex=13\nfocusValue=10\nfps=3\nhoriFilp=12\nlightTemp=15\n"
                        "modeIndex=14\nresolutionH=2\nresolutionW=1\nsaturation=6\nsharpness=5\n"
                        "whiteBalance=8\n"));
    CameraParamRecord read;
    // Reading back checks the other direction, with saturation and contrast among the fields,
    // which swapped keys would exchange.
    QVERIFY(CUtility::readDeviceParams("A5232", read));
    QCOMPARE(read.saturation, 6);
    QCOMPARE(read.contrast, 7);
    QCOMPARE(read.brighteningMode, 16);
    QCOMPARE(read.resolutionW, 1);
}

// The two writers go through separate code, the library object on its own thread and CUtility on
// this one, and share nothing but the file. A write that replaced the file from content read too
// early would drop keys of the other side.
void UserSettingsTest::appAndDeviceLibraryWritingOneFileLoseNoKey()
{
    const int writes = 25;
    HXCamera::CameraConfigFile library;
    const std::string path = HXCamera::CameraConfigFile::pathFor("A5230");
    // Both sides must name the same file, or the writers below would never meet.
    QCOMPARE(QString::fromStdString(path), DeviceSettingsFile::PathFor("A5230"));
    // The load hands fps=30 to the library before the writers start; the last check expects it to
    // outlive all 50 writes.
    QVERIFY(library.load(path, HXCamera::CameraConfigFile::sectionFor("SN42"), {{"fps", "30"}}));
    std::atomic<int> failures{0};
    std::thread device([&] {
        for (int i = 0; i < writes; ++i)
            if (!library.write("dev" + std::to_string(i), std::to_string(i)))
                ++failures;
    });
    for (int i = 0; i < writes; ++i)
        if (!CUtility::writeDeviceValue("A5230", QString("app%1").arg(i), QString::number(i)))
            ++failures;
    // The thread uses library and failures by reference, so it has to end before the count is read
    // and before either goes out of scope.
    device.join();
    QCOMPARE(failures.load(), 0);
    DeviceSettingsFile::Values values;
    QVERIFY(DeviceSettingsFile::Read("A5230", values));
    for (int i = 0; i < writes; ++i) {
        // One read through the application's side must show the keys of both writers, 25 from
        // each.
        QCOMPARE(values.value(QString("app%1").arg(i)), QString::number(i));
        QCOMPARE(values.value(QString("dev%1").arg(i)), QString::number(i));
    }
    QCOMPARE(values.value("fps"), QString("30"));
}

// The class is declared in this source file, so the moc output has to be included here for its
// meta-object to be built.
HX_QTEST_MAIN(UserSettingsTest)
#include "UserSettingsTest.moc"
