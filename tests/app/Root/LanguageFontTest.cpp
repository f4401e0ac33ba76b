// The program's CJK font as a user sees it: the glyphs of a shown label come from a Noto Sans CJK
// face for a Japanese or Chinese UI, for CJK text in a Latin UI, and after a switch to Japanese
// at run time. Run twice (FONTCONFIG_FILE): fontconfig sees DejaVu only, so CJK glyphs can come
// from the program's font alone, the way they would on a system without CJK fonts; and with
// HX_SYSTEM_CJK set it sees the system's Noto CJK faces too, which then serve and the program's
// copy is not registered.

#include "Common/LanguageFont.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "UI/LanguageSwitcher.h"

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

bool AllCjk(const QStringList& faces)
{
    return !faces.isEmpty() && std::all_of(faces.begin(), faces.end(), [](const QString& face) {
        return face.startsWith(QLatin1String("Noto Sans CJK"), Qt::CaseInsensitive);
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

    QTemporaryDir m_data;
    bool m_systemCjk = false;
};

void LanguageFontTest::initTestCase()
{
    Q_INIT_RESOURCE(fonts);
    QVERIFY(m_data.isValid());
    DataPath::SetAppDataPath(m_data.path());
    AppConfig::Init();
    // The fixture sees the system's CJK fonts, or none.
    m_systemCjk = qEnvironmentVariableIsSet("HX_SYSTEM_CJK");
    QCOMPARE(QFontDatabase().families().join(',').contains("CJK"), m_systemCjk);
}

void LanguageFontTest::cleanup()
{
    QFontDatabase::removeAllApplicationFonts();
    qApp->setStyleSheet(QString());
}

void LanguageFontTest::Start(const QString& language)
{
    QCOMPARE(LanguageFont::EnsureCjkFont(LanguageFont::kCjkFontResource),
             m_systemCjk ? QString() : QString("Noto Sans CJK JP"));
    LanguageFont::InstallSubstitutions();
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
    const QStringList faces = Faces(label);
    QVERIFY2(AllCjk(faces), qPrintable(faces.join(", ")));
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
    const QStringList faces = Faces(label);
    QVERIFY2(AllCjk(faces), qPrintable(faces.join(", ")));
}

HX_QTEST_MAIN(LanguageFontTest)
#include "LanguageFontTest.moc"
