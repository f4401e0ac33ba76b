/*
 * Checks which file DeploymentSettings reads and what it makes of the contents. The tests write
 * small ini files into one temporary directory and select them with SetFilePath() or the
 * HELMIX_DEPLOYMENT variable. Both selections hold for the whole process, so cleanup() undoes them
 * after each test function and data row; otherwise a later case would read an earlier one's file.
 */
#include "Common/DeploymentSettings.h"

#include "hxtest/QtTestMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class DeploymentSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void parsesGroupsCommentsAndQuotes_data();
    void parsesGroupsCommentsAndQuotes();
    void lookupOrder();
    void theBuildCopyServesProgramsOfTheBuild();
    void missingFileGivesFallbacks();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

// Opening with WriteOnly replaces an existing file, so a name can be used again, as parse.ini is
// for each data row. Without the Text flag the line ends reach the disk as given. The QFile closes
// on return, so the contents are complete when the caller gets the path.
QString DeploymentSettingsTest::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

void DeploymentSettingsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // cleanup() runs only after a test, so a variable inherited from the shell has to be removed
    // here for the first one.
    qunsetenv("HELMIX_DEPLOYMENT");
}

void DeploymentSettingsTest::cleanup()
{
    qunsetenv("HELMIX_DEPLOYMENT");
    DeploymentSettings::SetFilePath(QString());
}

void DeploymentSettingsTest::parsesGroupsCommentsAndQuotes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Web/Host" << "api.example.test";
    QTest::newRow("spaces around") << "Web/Spaced" << "a b";
    // The quotes themselves are dropped, while the blanks inside them stay and the semicolon
    // starts no comment.
    QTest::newRow("quoted keeps spaces and semicolons") << "Web/Quoted" << "  x;y  ";
    // Only the first equals sign separates key and value.
    QTest::newRow("equals in the value") << "Web/Pattern" << "a=b=c";
    QTest::newRow("commas stay one value") << "Web/List" << "a,b, c";
    QTest::newRow("utf-8") << "Web/Name" << QString::fromUtf8("海鸟");
    QTest::newRow("same key in another group") << "Other/Host" << "other.example.test";
    // A key above the first group header is asked for by its bare name, without a slash.
    QTest::newRow("key before any group") << "TopLevel" << "1";
    QTest::newRow("commented out") << "Web/Hidden" << "fallback";
    QTest::newRow("missing") << "Web/Missing" << "fallback";
    QTest::newRow("last of a repeated key") << "Web/Twice" << "second";
    QTest::newRow("CR LF line ends") << "Crlf/Key" << "v";
}

void DeploymentSettingsTest::parsesGroupsCommentsAndQuotes()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Each row reads this same text and looks up one key. The escaped bytes are the UTF-8 form of
    // the two characters in the "utf-8" row. Only the last group ends its lines with CR LF, and
    // the CR must not become part of "v".
    DeploymentSettings::SetFilePath(write("parse.ini",
                                          "TopLevel=1\n"
                                          "; comment\n"
                                          "[Web]\n"
                                          "Host=api.example.test\n"
                                          "  Spaced  =  a b  \n"
                                          "Quoted=\"  x;y  \"\n"
                                          "Pattern=a=b=c\n"
                                          "List=a,b, c\n"
                                          "Name=\xe6\xb5\xb7\xe9\xb8\x9f\n"
                                          "# Hidden=1\n"
                                          "Twice=first\n"
                                          "Twice=second\n"
                                          "[Other]\n"
                                          "Host=other.example.test\n"
                                          "[Crlf]\r\nKey=v\r\n"));
    QCOMPARE(DeploymentSettings::Value(key, "fallback"), expected);
}

void DeploymentSettingsTest::lookupOrder()
{
    const QString fromEnvironment = write("env.ini", "[A]\nWho=environment\n");
    const QString explicitPath = write("explicit.ini", "[A]\nWho=explicit\n");
    qputenv("HELMIX_DEPLOYMENT", QFile::encodeName(fromEnvironment));
    QCOMPARE(DeploymentSettings::FilePath(), fromEnvironment);
    QCOMPARE(DeploymentSettings::Value("A/Who"), QString("environment"));
    // The variable is still set here, so this shows that an explicit path outranks it, and that
    // values read from the former file do not linger.
    DeploymentSettings::SetFilePath(explicitPath);
    QCOMPARE(DeploymentSettings::Value("A/Who"), QString("explicit"));
    // An empty path withdraws the explicit choice, and the variable counts again without being set
    // anew.
    DeploymentSettings::SetFilePath(QString());
    QCOMPARE(DeploymentSettings::Value("A/Who"), QString("environment"));
}

void DeploymentSettingsTest::theBuildCopyServesProgramsOfTheBuild()
{
    // Test programs live in <build>/bin; the build copies the settings to <build>/share/helmix.
    const QString expected =
        QFileInfo(QCoreApplication::applicationDirPath() + "/../share/helmix/deployment.ini").canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so a missing copy is reported
    // here and not as a path mismatch.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(DeploymentSettings::FilePath(), expected);
    QCOMPARE(DeploymentSettings::Value("Security/TokenSalt").size(), 9);
    bool ok = false;
    // Base 0 lets the prefix decide, so "0x1F" and "31" give the same number. toUInt() returns 0
    // on failure, which only the flag tells from a real 0.
    const uint key = DeploymentSettings::Value("Security/ScramblerKey").toUInt(&ok, 0);
    QVERIFY(ok && key <= 0xFF);
}

void DeploymentSettingsTest::missingFileGivesFallbacks()
{
    // An explicit path to a missing file does not lead back to the build's copy, whose salt has
    // nine characters: the value below is empty.
    DeploymentSettings::SetFilePath(m_dir.filePath("absent.ini"));
    QCOMPARE(DeploymentSettings::Value("Security/TokenSalt"), QString());
    QCOMPARE(DeploymentSettings::Value("Security/TokenSalt", "x"), QString("x"));
    // A file that appears later is read once it is named again.
    write("absent.ini", "[Security]\nTokenSalt=late\n");
    DeploymentSettings::SetFilePath(m_dir.filePath("absent.ini"));
    QCOMPARE(DeploymentSettings::Value("Security/TokenSalt"), QString("late"));
}

HX_QTEST_MAIN(DeploymentSettingsTest)
#include "DeploymentSettingsTest.moc"
