/*
 * Checks the country list and the translations from two sides: the bytes under their Qt resource
 * paths, and the map that CUtility::getCountryList() hands out. The country slots go from the
 * stored form, through counts and duplicates, to seven known countries and a pattern check of each
 * entry. The translation slots use QTranslator alone. The slots share no state, so each can be run
 * by itself.
 */
#include "Common/CUtility.h"

#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

// The country list and the translations the core's resources carry.
class CoreResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void countryFileIsStoredEscaped();
    void countryListHas180Entries();
    void knownCountries_data();
    void knownCountries();
    void everyEntryIsComplete();
    void translationsLoad_data();
    void translationsLoad();
};

void CoreResourcesTest::countryFileIsStoredEscaped()
{
    QFile file(":/Resource/country.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // As stored it is not JSON: every quote carries a backslash.
    QVERIFY(QJsonDocument::fromJson(raw).isNull());
    QVERIFY(raw.startsWith("{\\\"\\\":["));
    // Each backslash-quote pair holds one quote, so equal counts mean that no bare quote exists.
    // The replacement below therefore turns every quote into a plain one.
    QCOMPARE(raw.count('"'), raw.count("\\\""));
    QByteArray plain = raw;
    plain.replace("\\\"", "\"");
    const QJsonDocument document = QJsonDocument::fromJson(plain);
    QVERIFY(document.isObject());
    QCOMPARE(document.object().keys(), QStringList{""});
    QCOMPARE(document.object().value("").toArray().size(), 180);
}

void CoreResourcesTest::countryListHas180Entries()
{
    const QMap<QString, QVariant> countries = CUtility::getCountryList();
    // Entries with the same key would collapse into one in the map and lower this count.
    QCOMPARE(countries.size(), 180);
    QSet<QString> codes;
    for (const QVariant& entry : countries)
        codes.insert(entry.toMap().value("abbr").toString());
    // Two countries with the same abbreviation, or two without one, would leave fewer than 180 in
    // the set.
    QCOMPARE(codes.size(), 180);
}

void CoreResourcesTest::knownCountries_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("abbr");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("spell");
    QTest::newRow("Germany") << "Germany" << "DE" << "49" << QString::fromUtf8("德国") << "deguo";
    QTest::newRow("Japan") << "Japan" << "JP" << "81" << QString::fromUtf8("日本") << "riben";
    QTest::newRow("China") << "China" << "CN" << "86" << QString::fromUtf8("中国") << "zhongguo";
    QTest::newRow("United States") << "United States" << "US" << "1" << QString::fromUtf8("美国") << "meiguo";
    QTest::newRow("South Korea") << "South Korea" << "KR" << "82" << QString::fromUtf8("韩国") << "hanguo";
    QTest::newRow("Taiwan") << "Taiwan" << "TW" << "886" << QString::fromUtf8("台湾") << "taiwan";
    QTest::newRow("Afghanistan") << "Afghanistan" << "AF" << "93" << QString::fromUtf8("阿富汗") << "afuhan";
}

void CoreResourcesTest::knownCountries()
{
    QFETCH(QString, english);
    // An unknown name gives an invalid QVariant and so an empty map; the first comparison below
    // then fails.
    const QVariantMap entry = CUtility::getCountryList().value(english).toMap();
    QCOMPARE(entry.value("english").toString(), english);
    QTEST(entry.value("abbr").toString(), "abbr");
    QTEST(entry.value("code").toString(), "code");
    QTEST(entry.value("chinese").toString(), "chinese");
    QTEST(entry.value("spell").toString(), "spell");
}

void CoreResourcesTest::everyEntryIsComplete()
{
    const QRegularExpression abbr("^[A-Z]{2}$");
    // One to four digits without a leading zero or plus sign: "886" passes, "0049" and "+49" do
    // not.
    const QRegularExpression code("^[1-9][0-9]{0,3}$");
    const QRegularExpression spell("^[a-z]+$");
    const QMap<QString, QVariant> countries = CUtility::getCountryList();
    for (auto it = countries.begin(); it != countries.end(); ++it) {
        const QVariantMap entry = it.value().toMap();
        // QVariantMap returns its keys sorted, so the expected names must stay in alphabetical
        // order. A surplus field fails as well as a missing one.
        QCOMPARE(entry.keys(), (QStringList{"abbr", "chinese", "code", "english", "spell"}));
        QVERIFY2(abbr.match(entry.value("abbr").toString()).hasMatch(), qPrintable(it.key()));
        QVERIFY2(code.match(entry.value("code").toString()).hasMatch(), qPrintable(it.key()));
        QVERIFY2(spell.match(entry.value("spell").toString()).hasMatch(), qPrintable(it.key()));
        QVERIFY2(!entry.value("chinese").toString().isEmpty(), qPrintable(it.key()));
    }
}

void CoreResourcesTest::translationsLoad_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en_US", "de_DE", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
        QTest::newRow(code) << QString(code);
}

void CoreResourcesTest::translationsLoad()
{
    QFETCH(QString, code);
    const QString path = ":/Language/Helmix_" + code + ".qm";
    // Tells a missing resource apart from one that exists but cannot be loaded.
    QVERIFY(QFile::exists(path));
    QTranslator translator;
    QVERIFY(translator.load(path));
    // QTranslator takes the language from inside the .qm file, so a translation stored under
    // another language's name fails here.
    QCOMPARE(translator.language(), code);
}

HX_QTEST_MAIN(CoreResourcesTest)
#include "CoreResourcesTest.moc"
