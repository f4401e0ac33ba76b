/*
 * Checks where the DataPath getters put the program's folders and that a call makes a folder that
 * is not there. The expected paths lie below the test home given by hxtest, except for the
 * temporary folder, which lies below the system's. Several tests delete folders between calls, so
 * they pass only if the getters look at the disk again instead of relying on an earlier success.
 * QtTest runs the slots in the order of their declaration.
 */
#include "ConfigManager/DataPath.h"

#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using Getter = QString (*)();

QString Home()
{
    return hxtest::TestHome();
}

} // namespace

// The overrides are process-wide and cannot be taken back: the test that sets them runs last.
class DataPathTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstCallMakesTheRootAndItsFolder();
    void eachGetterNamesAndMakesItsFolder_data();
    void eachGetterNamesAndMakesItsFolder();
    void aFolderDeletedWhileRunningIsMadeAgain();
    void theTemporaryFolderIsPrivateAndKeptForTheRun();
    void overridesNamingNoFolderAreIgnored_data();
    void overridesNamingNoFolderAreIgnored();
    void overridesMoveBothRoots();
};

void DataPathTest::theFirstCallMakesTheRootAndItsFolder()
{
    const QString root = Home() + "/config/Helmix";
    // Removes what an earlier run may have left; the next line proves that the root is really
    // gone.
    QDir(root).removeRecursively();
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(DataPath::GetConfigsPath(), root + "/Configs");
    QVERIFY(QFileInfo(root + "/Configs").isDir());
}

void DataPathTest::eachGetterNamesAndMakesItsFolder_data()
{
    // void* is a type that QtTest can store in a column without registration, so the getters
    // travel as plain pointers and are cast back in the test.
    QTest::addColumn<void*>("getter");
    QTest::addColumn<QString>("path");
    const QString root = Home() + "/config/Helmix";
    QTest::newRow("application data") << reinterpret_cast<void*>(&DataPath::GetAppDataPath) << root;
    QTest::newRow("configs") << reinterpret_cast<void*>(&DataPath::GetConfigsPath) << root + "/Configs";
    QTest::newRow("crash dumps") << reinterpret_cast<void*>(&DataPath::GetCrashDumpPath) << root + "/CrashDump";
    QTest::newRow("logs") << reinterpret_cast<void*>(&DataPath::GetLogsPath) << root + "/Logs";
    // The only row two levels below the root, so the getter has to make "Resource" as well.
    QTest::newRow("user manuals") << reinterpret_cast<void*>(&DataPath::GetUserManualPath) << root + "/Resource/UserManual";
    QTest::newRow("documents") << reinterpret_cast<void*>(&DataPath::GetDocumentPath) << Home() + "/Documents/Helmix";
}

void DataPathTest::eachGetterNamesAndMakesItsFolder()
{
    QFETCH(void*, getter);
    QFETCH(QString, path);
    // Both roots go before every row, so a getter cannot lean on folders that an earlier row made.
    QDir(Home() + "/config/Helmix").removeRecursively();
    QDir(Home() + "/Documents/Helmix").removeRecursively();
    // The cast has to name the function's real type, a QString getter without parameters; calling
    // it through another type is undefined.
    QCOMPARE(reinterpret_cast<Getter>(getter)(), path);
    QVERIFY(QFileInfo(path).isDir());
}

void DataPathTest::aFolderDeletedWhileRunningIsMadeAgain()
{
    const QString logs = DataPath::GetLogsPath();
    QVERIFY(QDir(logs).removeRecursively());
    QCOMPARE(DataPath::GetLogsPath(), logs);
    QVERIFY(QFileInfo(logs).isDir());
}

void DataPathTest::theTemporaryFolderIsPrivateAndKeptForTheRun()
{
    const QString temp = DataPath::GetTempPath();
    QVERIFY(!temp.isEmpty());
    QVERIFY(temp.startsWith(QDir::tempPath() + "/"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(temp).constData(), &info), 0);
    // The mask keeps the permission bits alone: full access for the owner, none for group and
    // others.
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
    QCOMPARE(DataPath::GetTempPath(), temp);
    // Removed behind the program's back: a new private folder takes its place.
    QVERIFY(QDir(temp).removeRecursively());
    // The new path is not compared with the old one; only its existence and mode are checked.
    const QString again = DataPath::GetTempPath();
    QVERIFY(QFileInfo(again).isDir());
    QCOMPARE(::stat(QFile::encodeName(again).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0700));
}

// The rows are built before the test body runs, so "plain-file" is just a path here and the test
// creates the file.
void DataPathTest::overridesNamingNoFolderAreIgnored_data()
{
    QTest::addColumn<QString>("override");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing") << Home() + "/no/such/folder";
    QTest::newRow("a file") << Home() + "/plain-file";
}

void DataPathTest::overridesNamingNoFolderAreIgnored()
{
    QFETCH(QString, override);
    QFile file(Home() + "/plain-file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    DataPath::SetAppDataPath(override);
    DataPath::SetDocumentPath(override);
    QCOMPARE(DataPath::GetAppDataPath(), Home() + "/config/Helmix");
    QCOMPARE(DataPath::GetDocumentPath(), Home() + "/Documents/Helmix");
    // Ignoring an override also means not creating it: even the first level of "no/such/folder"
    // must be absent.
    QVERIFY(!QFileInfo::exists(Home() + "/no"));
}

void DataPathTest::overridesMoveBothRoots()
{
    const QString data = Home() + "/elsewhere/data";
    const QString documents = Home() + "/elsewhere/docs";
    // An override counts only if its folder exists, so both are made before they are set.
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(documents));
    DataPath::SetAppDataPath(data);
    DataPath::SetDocumentPath(documents);
    QCOMPARE(DataPath::GetAppDataPath(), data);
    // The subfolders follow the new root and are made there on demand.
    QCOMPARE(DataPath::GetConfigsPath(), data + "/Configs");
    QCOMPARE(DataPath::GetLogsPath(), data + "/Logs");
    QVERIFY(QFileInfo(data + "/Configs").isDir());
    // The documents root is used exactly as given, without "/Helmix".
    QCOMPARE(DataPath::GetDocumentPath(), documents);
    // A later override naming no folder keeps the earlier one.
    DataPath::SetAppDataPath(Home() + "/gone");
    QCOMPARE(DataPath::GetAppDataPath(), data);
}

HX_QTEST_MAIN(DataPathTest)
#include "DataPathTest.moc"
