// Screenshots of the program's first windows as a user sees them: bin/Helmix started under Xvfb
// with its own home and the fake cloud, the whole screen grabbed once its first window is up:
// the consent window of a pending consent, and the main window of a start without network.
// PNGs in the build folder ("screenshots/program-*.png").

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

using hxtest::FakeCloud;

class HelmixProgramScreenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstWindow_data();
    void firstWindow();

private:
    std::unique_ptr<FakeCloud> m_cloud;
};

void HelmixProgramScreenshots::initTestCase()
{
    FakeCloud::Options options;
    options.trustInProcess = false;
    m_cloud = std::make_unique<FakeCloud>(options);
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    QVERIFY(QDir().mkpath(qEnvironmentVariable("HX_BINARY_DIR") + "/screenshots"));
}

void HelmixProgramScreenshots::firstWindow_data()
{
    QTest::addColumn<QByteArray>("userIni");
    QTest::addColumn<QString>("expected");
    QTest::newRow("consent") << QByteArray("[config]\nneedShowPrivacy=1\n") << "first window: consent window";
    QTest::newRow("main") << QByteArray() << "first window: main window";
}

void HelmixProgramScreenshots::firstWindow()
{
    QFETCH(QByteArray, userIni);
    QFETCH(QString, expected);
    QVERIFY(m_cloud->Clear());
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/tolvar/new_policy"}, {"status", 500}}));
    QTemporaryDir home;
    const QString data = home.filePath("config/Helmix");
    QVERIFY(QDir().mkpath(data) && QDir().mkpath(home.filePath("run")));
    QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!userIni.isEmpty()) {
        QFile file(data + "/user.ini");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(userIni) == userIni.size());
    }

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    environment.insert("HELMIX_DEPLOYMENT", m_cloud->SettingsFile());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(qEnvironmentVariable("HX_BINARY_DIR") + "/bin/Helmix", QStringList());
    QVERIFY(process.waitForStarted());

    QElapsedTimer timer;
    timer.start();
    const QString log = data + "/Logs/Helmix.log";
    auto logHas = [&log](const QString& text) {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
    };
    while (!logHas(expected) && timer.elapsed() < 30000)
        QTest::qWait(100);
    QVERIFY(logHas(expected));
    QTest::qWait(1500); // the window paints after it was shown (and the main window fades in)

    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = QStringLiteral("%1/screenshots/program-%2.png")
                             .arg(qEnvironmentVariable("HX_BINARY_DIR"), QTest::currentDataTag());
    QVERIFY(screen.save(path));
    // No GL content shows yet: the GL driver is not loaded.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("_dri.so"));

    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
}

HX_QTEST_MAIN(HelmixProgramScreenshots)
#include "HelmixProgramScreenshots.moc"
