/*
 * Writes the pcdata and pcToken keys through CUtility and checks that their values come back from
 * the secret store while user.ini and the log stay free of them. A build-time constant,
 * kHaveService, selects the expected result, so each case covers both builds. The message handler
 * collects log text in a list under a mutex; init empties that list and forgets both secrets
 * before each data row, so a search sees only the current row's lines.
 */
#include "Common/CUtility.h"
#include "Common/SecretStore.h"
#include "ConfigManager/DataPath.h"

#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QtTest>

#include <thread>
#include <vector>

// The remembered password and sign-in token. Built twice: with a Secret Service of its own (a
// private D-Bus session with an unlocked gnome-keyring, HX_WITH_SECRET_SERVICE) and without one.
namespace {

QMutex g_logLock;
QStringList g_log;

// Runs on whichever thread logs, hence the lock. While it is installed, messages go to the list
// instead of Qt's own output.
void Capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker locker(&g_logLock);
    g_log.append(text);
}

bool LogContains(const QString& text)
{
    QMutexLocker locker(&g_logLock);
    for (const QString& line : g_log)
        if (line.contains(text))
            return true;
    return false;
}

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef HX_WITH_SECRET_SERVICE
constexpr bool kHaveService = true;
#else
constexpr bool kHaveService = false;
#endif

} // namespace

class SecretSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void secretsNeverReachUserIniOrTheLog_data();
    void secretsNeverReachUserIniOrTheLog();
    void anEmptyValueForgetsTheSecret();
    void anOlderValueInUserIniMovesOnce();
    void otherKeysStayInUserIni();
    void workersReadSecretsToo();

private:
    static QString userIni() { return DataPath::GetAppDataPath() + "/user.ini"; }
};

void SecretSettingsTest::initTestCase()
{
    // Must come before the first settings call, so that the desktop's own session bus and keyring
    // stay out of the test.
    if (!kHaveService)
        qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + hxtest::TestHome() + "/no-bus"));
    qInstallMessageHandler(Capture);
}

void SecretSettingsTest::init()
{
    QFile::remove(userIni());
    // Deleting user.ini does not reach secrets held by the service; writing an empty value does.
    CUtility::writeUserValue("user.ini", "pcdata", "");
    CUtility::writeUserValue("user.ini", "pcToken", "");
    QFile::remove(userIni());
    QMutexLocker locker(&g_logLock);
    g_log.clear();
}

void SecretSettingsTest::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

void SecretSettingsTest::secretsNeverReachUserIniOrTheLog_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("secret");
    // This row stores the encryptText form, so the searches look for the scrambled text.
    QTest::newRow("password") << "pcdata" << CUtility::encryptText("Pa55-word-7781");
    QTest::newRow("token") << "pcToken" << "tok-8f1c2a9e77d0b41";
    QTest::newRow("unicode") << "pcdata" << QString::fromUtf8("密码-секрет-9");
}

void SecretSettingsTest::secretsNeverReachUserIniOrTheLog()
{
    QFETCH(QString, key);
    QFETCH(QString, secret);
    // Without a service the write reports false: there is no fallback to the file.
    QCOMPARE(CUtility::writeUserValue("user.ini", key, secret), kHaveService);
    // An ordinary key gives user.ini some content for the byte checks below.
    QVERIFY(CUtility::writeUserValue("user.ini", "pcStatus", "1"));
    QString read = "stale";
    QVERIFY(CUtility::readUserValue("./user.ini", key, read));
    QCOMPARE(read, kHaveService ? secret : QString());
    QVERIFY(!Bytes(userIni()).contains(key.toLatin1()));
    QVERIFY(!Bytes(userIni()).contains(secret.toUtf8()));
    QVERIFY(!LogContains(secret));
    // The log still tells which key was read.
    QVERIFY(LogContains("userKey :" + key));
}

void SecretSettingsTest::anEmptyValueForgetsTheSecret()
{
    CUtility::writeUserValue("user.ini", "pcToken", "tok-1");
    // Forgetting succeeds in both builds, even with no service to ask.
    QVERIFY(CUtility::writeUserValue("user.ini", "pcToken", ""));
    QString read = "stale";
    QVERIFY(CUtility::readUserValue("user.ini", "pcToken", read));
    QCOMPARE(read, QString());
}

void SecretSettingsTest::anOlderValueInUserIniMovesOnce()
{
    const QString old = CUtility::encryptText("older-password-31");
    QVERIFY(CUtility::writeUserValue("user.ini", "pcName", CUtility::encryptText("me@example.com")));
    // An older file holds the scrambled value itself.
    {
        // The scope ends the QSettings object, whose destructor flushes the value to disk before
        // the next check.
        QSettings settings(userIni(), QSettings::IniFormat);
        settings.setValue("config/pcdata", old);
    }
    QVERIFY(Bytes(userIni()).contains("pcdata"));
    QString read;
    QVERIFY(CUtility::readUserValue("user.ini", "pcdata", read));
    QCOMPARE(read, old);
    QCOMPARE(CUtility::decryptText(read), QString("older-password-31"));
    // It left the file whether or not a Secret Service took it; the other keys stay.
    QVERIFY(!Bytes(userIni()).contains("pcdata"));
    QString name;
    QVERIFY(CUtility::readUserValue("user.ini", "pcName", name));
    QCOMPARE(CUtility::decryptText(name), QString("me@example.com"));
    read = "stale";
    QVERIFY(CUtility::readUserValue("user.ini", "pcdata", read));
    // The first read already took the value out of the file, so without a service nothing is left
    // for the second.
    QCOMPARE(read, kHaveService ? old : QString());
    QVERIFY(!LogContains(old));
}

void SecretSettingsTest::otherKeysStayInUserIni()
{
    QVERIFY(CUtility::writeUserValue("user.ini", "pcUID", CUtility::encryptText("uid-1")));
    QVERIFY(Bytes(userIni()).startsWith("[config]\npcUID="));
    QString value;
    SecretStore::Result result = SecretStore::Read("pcUID", value);
    QCOMPARE(result, kHaveService ? SecretStore::Result::NotFound : SecretStore::Result::NoService);
}

void SecretSettingsTest::workersReadSecretsToo()
{
    const bool stored = CUtility::writeUserValue("user.ini", "pcToken", "tok-from-gui");
    QCOMPARE(stored, kHaveService);
    std::vector<std::thread> workers;
    std::atomic<int> right{0};
    // Four workers with five reads each give the 20 expected below. They count in an atomic
    // because a failed QCOMPARE would return only from the lambda.
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&] {
            for (int j = 0; j < 5; ++j) {
                QString value;
                if (CUtility::readUserValue("user.ini", "pcToken", value) &&
                    value == (kHaveService ? QString("tok-from-gui") : QString()))
                    ++right;
            }
        });
    for (auto& worker : workers)
        worker.join();
    QCOMPARE(right.load(), 20);
}

HX_QTEST_MAIN(SecretSettingsTest)
#include "SecretSettingsTest.moc"
