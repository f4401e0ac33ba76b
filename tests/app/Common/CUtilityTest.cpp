/*
 * Tests the static helpers and the shared instance of CUtility against fixed expectations. The
 * salt, the scrambler key and the installer settings path come from a deployment INI file;
 * writeDeployment creates one in a temporary directory and makes it current, and initTestCase does
 * so before the first test. Callbacks reach CUtility through CoreLinks, and cleanup installs an
 * empty set after each test so that none outlives the locals it captured. The deployment file, the
 * region cache and the record fields are not reset that way: Qt Test runs the slots in declaration
 * order, and a test that changes the key has to put it back itself.
 */
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/DeploymentSettings.h"

#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

#include <thread>
#include <vector>

// Runs under LC_ALL=de_DE.UTF-8 (see CMakeLists.txt): the system locale's country is DE.
class CUtilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    // Qt Test pairs a function ending in _data with the test of the same name and runs that test
    // once per row.
    void versionComparison_data();
    void versionComparison();
    void scaledImageNames_data();
    void scaledImageNames();
    void makeDots_data();
    void makeDots();
    void scramblerRoundTrips_data();
    void scramblerRoundTrips();
    void scramblerUsesTheDeploymentKey();
    void xorTextCountsWideCharactersAsZero();
    void signTokenIsTheMd5OfTimeAndSalt();
    void timestampIsSecondsSinceTheEpoch();
    void userAgentCarriesTheVersion();
    void apiBaseUrlComesThroughTheLink();
    void isTooFrequentArmsThenTrips();
    void regionFromUserIniThenLocaleAndCached();
    void recordFieldsAreSafeAcrossThreads();
    void topWindowPrefersAVisibleMainWindow();
    void moveToParentCenterCentresInGlobalCoordinates();
    void installedLanguageFromThePackageSettings_data();
    void installedLanguageFromThePackageSettings();
    void nullWidgetsAreIgnored();

private:
    QString writeDeployment(const QString& text);
    // Removes itself and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Replaces the whole deployment, not single keys: a caller that changes one value must repeat the
// others that later tests need.
QString CUtilityTest::writeDeployment(const QString& text)
{
    // The counter gives every call a new path, so no earlier text is overwritten while it is
    // current.
    static int serial = 0;
    const QString path = m_dir.filePath(QStringLiteral("deployment-%1.ini").arg(++serial));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    // Closing flushes the text to disk before the settings are pointed at the file.
    file.close();
    DeploymentSettings::SetFilePath(path);
    return path;
}

void CUtilityTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeDeployment("[Security]\nTokenSalt=abcdefghi\nScramblerKey=0x5A\n");
}

void CUtilityTest::cleanup()
{
    CoreLinks::Install({});
}

void CUtilityTest::versionComparison_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("newer");
    QTest::newRow("patch higher") << "2.5.9" << "2.5.10" << true;
    QTest::newRow("trailing zero part") << "2.5.9" << "2.5.9.0" << false;
    QTest::newRow("shorter candidate") << "2.5.9" << "2.5" << false;
    QTest::newRow("extra non-zero part") << "1.2" << "1.2.0.1" << true;
    QTest::newRow("numeric not textual") << "1.9" << "1.10" << true;
    QTest::newRow("lower minor") << "1.10" << "1.9" << false;
    QTest::newRow("empty part skipped") << "1..2" << "1.3" << true;
    QTest::newRow("equal") << "3.0.1" << "3.0.1" << false;
    QTest::newRow("text part counts 0") << "1.a" << "1.1" << true;
    QTest::newRow("both empty") << "" << "" << false;
}

void CUtilityTest::versionComparison()
{
    QFETCH(QString, current);
    QFETCH(QString, candidate);
    QFETCH(bool, newer);
    QCOMPARE(CUtility::isVersionNewer(current, candidate), newer);
}

// From ratio 1 upwards the result is the @3x name whatever the exact ratio. At 0.5 a PNG name is
// left alone, but an SVG name still gets the suffix appended. In e.png.png the text from the first
// .png onwards is replaced, so the second one disappears.
void CUtilityTest::scaledImageNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("expected");
    QTest::newRow("png at 1.5") << ":/img/a.png" << 1.5 << ":/img/a@3x.png";
    QTest::newRow("png at 2") << "b.png" << 2.0 << "b@3x.png";
    QTest::newRow("png at 1") << "b.png" << 1.0 << "b@3x.png";
    QTest::newRow("png at 0.5 unchanged") << "c.png" << 0.5 << "c.png";
    QTest::newRow("svg at 0.5 appended") << "d.svg" << 0.5 << "d.svg@3x.png";
    QTest::newRow("first png only") << "e.png.png" << 3.0 << "e@3x.png";
}

void CUtilityTest::scaledImageNames()
{
    QFETCH(QString, name);
    QFETCH(double, ratio);
    QFETCH(QString, expected);
    QCOMPARE(CUtility::getScaledImageName(name, ratio), expected);
}

void CUtilityTest::makeDots_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // A negative count must give an empty text just as zero does.
    QTest::newRow("negative") << -2 << "";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("three") << 3 << "...";
}

void CUtilityTest::makeDots()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(CUtility::makeDots(count), expected);
}

void CUtilityTest::scramblerRoundTrips_data()
{
    // The Chinese row matters because xorText alone drops characters above U+00FF. Such text can
    // only come back if it is turned into bytes before the XOR step.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("ascii") << "user@example.com";
    QTest::newRow("chinese") << QString::fromUtf8("密码测试");
    QTest::newRow("latin-1 and symbols") << QString::fromUtf8("Grüße = ½ + \"quotes\"");
    QTest::newRow("line break") << "a\nb";
}

void CUtilityTest::scramblerRoundTrips()
{
    QFETCH(QString, text);
    const QString scrambled = CUtility::encryptText(text);
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
    QCOMPARE(CUtility::decryptText(scrambled), text);
    // The scrambled form survives the INI file.
    QSettings settings(m_dir.filePath("scrambled.ini"), QSettings::IniFormat);
    // Scrambled text can hold control characters: with key 0x5A a Q becomes 0x0B. The INI format
    // has to escape and restore them, or decrypting the stored value fails.
    settings.setValue("config/pcName", scrambled);
    settings.sync();
    QSettings again(m_dir.filePath("scrambled.ini"), QSettings::IniFormat);
    QCOMPARE(CUtility::decryptText(again.value("config/pcName").toString()), text);
}

// With key 0x5A, Q (0x51) becomes 0x0B and the padding sign (0x3D) becomes 0x67, the letter g.
// That gives the four expected characters.
void CUtilityTest::scramblerUsesTheDeploymentKey()
{
    // base64("A") = "QQ==": each character XOR the key byte.
    QCOMPARE(CUtility::encryptText("A"), QString::fromLatin1("\x0b\x0bgg"));
    const QString first = CUtility::encryptText("secret");
    // The key is written in decimal here and in hexadecimal elsewhere. The differing result also
    // shows that a new deployment takes effect at once, without an old key being kept.
    writeDeployment("[Security]\nTokenSalt=abcdefghi\nScramblerKey=17\n");
    const QString second = CUtility::encryptText("secret");
    QVERIFY(first != second);
    // Decrypting uses the key current at that moment, so this check must come before the old key
    // is restored.
    QCOMPARE(CUtility::decryptText(second), QString("secret"));
    // The following tests expect key 0x5A and this salt again.
    writeDeployment("[Security]\nTokenSalt=abcdefghi\nScramblerKey=0x5A\n");
}

void CUtilityTest::xorTextCountsWideCharactersAsZero()
{
    // U+4E2D is above U+00FF: it counts 0, so it comes out as the key itself.
    QCOMPARE(CUtility::xorText(QString(QChar(0x4E2D))), QString(QChar(0x5A)));
    // Applying the same key twice cancels out, so one function serves both directions as long as
    // no character lies above U+00FF.
    QCOMPARE(CUtility::xorText(CUtility::xorText("plain")), QString("plain"));
}

void CUtilityTest::signTokenIsTheMd5OfTimeAndSalt()
{
    // The clock may tick between the two readings: accept the token of either second.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QString token = CUtility::getSignToken();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QStringList expected;
    // Usually one candidate, or two if the second changed in between. Each is the MD5 of the
    // decimal seconds followed directly by the salt from the deployment file.
    for (qint64 second = before; second <= after; ++second)
        expected << QString::fromLatin1(
            QCryptographicHash::hash((QString::number(second) + "abcdefghi").toLatin1(), QCryptographicHash::Md5)
                .toHex());
    QVERIFY2(expected.contains(token), qPrintable(token));
    // An MD5 digest has 16 bytes, hence 32 hexadecimal digits.
    QCOMPARE(token.size(), 32);
    QCOMPARE(token, token.toLower());
}

void CUtilityTest::timestampIsSecondsSinceTheEpoch()
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    bool ok = false;
    const qint64 stamp = CUtility::getTimestamp().toLongLong(&ok);
    QVERIFY(ok);
    // The two clock readings enclose the call, so a stamp in milliseconds would fall far outside
    // them.
    QVERIFY(stamp >= before && stamp <= QDateTime::currentSecsSinceEpoch());
}

void CUtilityTest::userAgentCarriesTheVersion()
{
    QCOMPARE(CUtility::getUserAgent(), QString("Helmix-WIN-2.5.9"));
    QCOMPARE(CUtility::GetInstance()->appVersion(), QString("2.5.9"));
}

void CUtilityTest::apiBaseUrlComesThroughTheLink()
{
    // Without an installed link the result is empty, not a bare version path.
    QCOMPARE(CUtility::getApiBaseUrl(), QString());
    CoreLinks::Links links;
    int askedKind = -1;
    // The callback writes to a local by reference, so it may be called only while this test runs;
    // cleanup removes the link afterwards.
    links.baseUrl = [&](int kind) {
        askedKind = kind;
        return QString("https://api.example.test");
    };
    CoreLinks::Install(links);
    // The helper appends the version path with its slashes to the address the link returns.
    QCOMPARE(CUtility::getApiBaseUrl(), QString("https://api.example.test/v1/"));
    QCOMPARE(askedKind, 0);
}

// The first call finds no earlier tick, returns false and records the time on the object; the
// second falls within the 60000 ms and returns true. The time is kept in the dynamic property
// named tick, in milliseconds, which lets the test set it directly.
void CUtilityTest::isTooFrequentArmsThenTrips()
{
    QObject object;
    QVERIFY(!CUtility::isTooFrequent(&object, 60000));
    QVERIFY(CUtility::isTooFrequent(&object, 60000));
    // A tick from the future (the clock went back) also counts as too frequent.
    object.setProperty("tick", QDateTime::currentMSecsSinceEpoch() + 100000);
    QVERIFY(CUtility::isTooFrequent(&object, 10));
    // A tick long ago does not.
    object.setProperty("tick", qint64(1000));
    QVERIFY(!CUtility::isTooFrequent(&object, 10));
    // Without an object there is nowhere to keep a tick, so the answer is false.
    QVERIFY(!CUtility::isTooFrequent(nullptr, 10));
}

void CUtilityTest::regionFromUserIniThenLocaleAndCached()
{
    // A precondition for the DE expectations below: under another locale they would fail for a
    // reason unrelated to the code.
    QCOMPARE(QLocale::system().name(), QString("de_DE"));
    // No value in user.ini: the locale's country, cached.
    QCOMPARE(CUtility::getRegionAbbr(), QString("DE"));
    QVERIFY(CUtility::writeUserValue("user.ini", "RegionAbbr", "JP"));
    // Writing the INI value does not touch the cache, so the earlier answer stands until the cache
    // is emptied.
    QCOMPARE(CUtility::getRegionAbbr(), QString("DE"));
    // A picked region replaces the cache; an emptied cache reads user.ini again.
    CUtility::setRegionAbbr("US");
    QCOMPARE(CUtility::getRegionAbbr(), QString("US"));
    CUtility::setRegionAbbr(QString());
    QCOMPARE(CUtility::getRegionAbbr(), QString("JP"));
}

void CUtilityTest::recordFieldsAreSafeAcrossThreads()
{
    // Workers read the current device while the GUI thread sets it: every read sees a whole text.
    CUtility* utility = CUtility::GetInstance();
    // The two texts differ in length and in letter, so a mixture of one's size and the other's
    // content matches neither.
    const QString a(200, 'a');
    const QString b(300, 'b');
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back([&] {
            while (!stop.load()) {
                const QString sn = utility->deviceSn();
                // An empty text is accepted, because the readers may start before the first value
                // is set.
                if (!sn.isEmpty() && sn != a && sn != b)
                    ++torn;
            }
        });
    for (int i = 0; i < 20000; ++i)
        utility->setDeviceSn(i % 2 ? a : b);
    // The readers must be told to stop and then joined before torn is read, and before the locals
    // they captured by reference go out of scope.
    stop = true;
    for (auto& reader : readers)
        reader.join();
    QCOMPARE(torn.load(), 0);
    // The instance is shared by the whole process, so the field is emptied again for later users.
    utility->setDeviceSn(QString());
}

void CUtilityTest::topWindowPrefersAVisibleMainWindow()
{
    // Holds only while no link and no main window are installed.
    QCOMPARE(CUtility::getTopWindow(), static_cast<QWidget*>(nullptr));
    // Before the main window exists: the device-selection view of the link.
    QWidget selection;
    CoreLinks::Links links;
    links.deviceSelectionWidget = [&] { return &selection; };
    CoreLinks::Install(links);
    QCOMPARE(CUtility::getTopWindow(), &selection);
    // With the main window: its selection view while it is hidden, itself once visible.
    hxtest::FakeMainWindowServices main;
    // From here the main window services take precedence over the selection view from the link.
    main.install();
    QCOMPARE(CUtility::getTopWindow(), main.deviceSelectionWidget());
    main.mainWidget()->show();
    // Showing a window completes asynchronously, so the test waits until it is exposed before
    // asking for it.
    QVERIFY(QTest::qWaitForWindowExposed(main.mainWidget()));
    QCOMPARE(CUtility::getTopWindow(), main.mainWidget());
    // Centred on the screen that shows the main window.
    QWidget widget;
    widget.resize(100, 60);
    CUtility::moveToScreenCenter(&widget);
    const QRect area = main.mainWidget()->screen()->availableGeometry();
    // Half of the space left over goes on either side. On an available area of 1920 by 1040, the
    // widget of 100 by 60 would sit 910 to the right of and 490 below the area's corner.
    QCOMPARE(widget.pos(), area.topLeft() + QPoint((area.width() - 100) / 2, (area.height() - 60) / 2));
}

void CUtilityTest::moveToParentCenterCentresInGlobalCoordinates()
{
    QWidget parent;
    parent.setGeometry(100, 200, 400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWidget dialog;
    dialog.resize(100, 50);
    // Taken from the shown window, because the window system may place it elsewhere than
    // setGeometry asked.
    const QPoint corner = parent.mapToGlobal(QPoint(0, 0));
    CUtility::moveToParentCenter(&dialog, &parent);
    // The offsets are (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125. The lower variant keeps 150
    // and, for these sizes, ends up 50 pixels further down.
    QCOMPARE(dialog.pos(), corner + QPoint(150, 125));
    CUtility::moveToParentCenterLower(&dialog, &parent);
    QCOMPARE(dialog.pos(), corner + QPoint(150, 175));
}

void CUtilityTest::installedLanguageFromThePackageSettings_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("underscore becomes hyphen") << "Language=zh_TW\n" << "zh-TW";
    QTest::newRow("hyphen kept") << "Language=de-DE\n" << "de-DE";
    QTest::newRow("no key") << "Other=1\n" << "";
    // A null text, as opposed to an empty one, tells the test not to create the file at all.
    QTest::newRow("no file") << QString() << "";
}

void CUtilityTest::installedLanguageFromThePackageSettings()
{
    QFETCH(QString, content);
    QFETCH(QString, expected);
    // The row's name is part of the path, so the row without a file cannot pick up one left by
    // another row.
    const QString installPath = m_dir.filePath(QString("install-%1.ini").arg(QTest::currentDataTag()));
    if (!content.isNull()) {
        // The file object lives in this inner block, so it is closed and flushed before the
        // language is read.
        QFile file(installPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    writeDeployment("[Security]\nTokenSalt=abcdefghi\nScramblerKey=0x5A\n[Paths]\nInstallSettings=" +
                    installPath + "\n");
    QCOMPARE(CUtility::readInstalledLanguage(), expected);
}

void CUtilityTest::nullWidgetsAreIgnored()
{
    // These two calls have nothing to compare; the test passes them if they return without
    // crashing.
    CUtility::moveToScreenCenter(nullptr);
    CUtility::moveToParentCenter(nullptr, nullptr);
    QWidget widget;
    // A recognisable position: it must survive the calls that have no parent to centre on.
    widget.move(7, 9);
    CUtility::moveToParentCenter(&widget, nullptr);
    CUtility::moveToParentCenterLower(&widget, nullptr);
    QCOMPARE(widget.pos(), QPoint(7, 9));
    // With a widget and no main window the primary screen is used.
    widget.resize(100, 100);
    CUtility::moveToScreenCenter(&widget);
    // The screen size is unknown here, so the check is merely that the widget has moved.
    QVERIFY(widget.pos() != QPoint(7, 9));
}

HX_QTEST_MAIN(CUtilityTest)
#include "CUtilityTest.moc"
