// The program's CJK font as a user sees it: the glyphs of a shown label come from the system's CJK
// face for a Japanese or Chinese UI, for CJK text in a Latin UI, and after a switch to Japanese
// at run time. Run once per font configuration (FONTCONFIG_FILE), HX_CJK_FAMILY naming the face
// expected: the system's Noto Sans CJK; only Noto Serif CJK, the system's default CJK face where
// Noto Sans CJK is missing; and DejaVu alone (HX_CJK_FAMILY empty), where no face has the glyphs
// and the program still starts.

#include "Common/LanguageFont.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "UI/MainWindow/LanguageSwitcher.h"

#include "hxtest/QtTestMain.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

namespace {

// The face of every glyph run of the label's text in the label's font, and "missing" when a run
// holds a glyph the face lacks.
QStringList Faces(const QLabel& label)
{
    QTextLayout layout(label.text(), label.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces << run.rawFont().familyName();
        if (run.glyphIndexes().contains(0))
            faces << QStringLiteral("missing");
    }
    return faces;
}

bool AllFrom(const QStringList& faces, const QString& family)
{
    // A collection names its faces by language ("Noto Serif CJK SC" beside "... JP").
    const QString collection = family.left(family.lastIndexOf(QLatin1Char(' ')));
    return !faces.isEmpty() && std::all_of(faces.begin(), faces.end(), [&](const QString& face) {
        return face.startsWith(collection, Qt::CaseInsensitive);
    });
}

} // namespace

class LanguageFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startLanguage_data();
    void startLanguage();
    void switchToJapaneseAtRunTime();

private:
    // As the program starts: the font and its substitutions, then the language's style sheet.
    void Start(const QString& language);

    // Checks the label's faces against the expected family (none: every CJK glyph is missing).
    void VerifyFaces(const QLabel& label);

    QTemporaryDir m_data;
    QString m_expected;
};

void LanguageFontTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    DataPath::SetAppDataPath(m_data.path());
    AppConfig::Init();
    QVERIFY(qEnvironmentVariableIsSet("HX_CJK_FAMILY"));
    m_expected = qEnvironmentVariable("HX_CJK_FAMILY");
    // The fixture sees the CJK faces of its configuration only.
    QCOMPARE(QFontDatabase().families().join(',').contains("CJK"), !m_expected.isEmpty());
}

void LanguageFontTest::cleanup()
{
    QFontDatabase::removeAllApplicationFonts();
    qApp->setStyleSheet(QString());
}

void LanguageFontTest::Start(const QString& language)
{
    const QString family = LanguageFont::CjkFamily();
    if (m_expected.isEmpty())
        QVERIFY2(family.isEmpty(), qPrintable(family));
    else
        QVERIFY2(AllFrom({family}, m_expected), qPrintable(family));
    LanguageFont::InstallSubstitutions(family);
    AppConfig::SetLanguage(language);
    AppConfig::ApplyLanguageFont();
}

void LanguageFontTest::startLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese") << "ja-JP" << QStringLiteral("日本語の設定");
    QTest::newRow("Simplified Chinese") << "zh-CN" << QStringLiteral("简体中文设置");
    QTest::newRow("Traditional Chinese") << "zh-TW" << QStringLiteral("繁體中文設定");
    // The language list of a Latin UI names the others in their own scripts.
    QTest::newRow("English") << "en-US" << QStringLiteral("日本語 한국어 简体中文");
}

void LanguageFontTest::startLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    Start(language);
    QLabel label(text);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    VerifyFaces(label);
}

void LanguageFontTest::VerifyFaces(const QLabel& label)
{
    const QStringList faces = Faces(label);
    if (m_expected.isEmpty())
        QVERIFY2(faces.contains(QStringLiteral("missing")), qPrintable(faces.join(", ")));
    else
        QVERIFY2(AllFrom(faces, m_expected), qPrintable(faces.join(", ")));
}

void LanguageFontTest::switchToJapaneseAtRunTime()
{
    Start("en-US");
    QLabel label(QStringLiteral("Language"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    LanguageSwitcher switcher;
    switcher.install("ja-JP", &label);
    label.setText(QStringLiteral("言語の設定"));
    VerifyFaces(label);
}

HX_QTEST_MAIN(LanguageFontTest)
#include "LanguageFontTest.moc"
