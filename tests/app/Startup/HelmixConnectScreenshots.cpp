// Screenshots of the privacy-consent window on a real X server (Xvfb) in the six languages,
// saved as PNG under the build folder's screenshots/ for a person to look at. Each window is also
// checked for texts cut by its layout and for texts left untranslated.

#include "Startup/AppQuit.h"
#include "Startup/HelmixConnect.h"

#include "ConfigManager/AppConfig.h"
#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// Texts on one line must get at least the width they ask for, and stay inside the window.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    const auto check = [&cut, window](QWidget* widget) {
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (widget->width() < widget->sizeHint().width() || !window->rect().contains(area))
            cut.append(widget->objectName());
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        check(label);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button);
    return cut;
}

} // namespace

class HelmixConnectScreenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::Init();
        AppQuit::SetQuitFunction([] {});
    }

    void window_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en_US", "de_DE", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
            QTest::newRow(code) << QString(code);
    }

    void window()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);
        AppConfig::SetLanguage(language);

        auto window = std::make_unique<HelmixConnect>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);
        const QString path = ScreenshotFolder() + "/HelmixConnect_" + language + ".png";
        QVERIFY(window->grab().save(path));
        qInfo().noquote() << "saved" << path;

        QCOMPARE(CutTexts(window.get()), QStringList());
        if (language != QLatin1String("en_US")) {
            const QList<QPair<const char*, const char*>> english{
                {"label", "Welcome to Helmix"}, {"label_2", "Please click to read the"},
                {"pushButton", "Terms of Use"},  {"label_3", "and"},
                {"pushButton_2", "Privacy Policy"}, {"pushButtonAcc", "Accept"},
                {"pushButtonDec", "Decline"}};
            for (const auto& [name, source] : english) {
                const QString text = window->findChild<QWidget*>(name)->property("text").toString();
                QVERIFY2(text != QLatin1String(source), name);
            }
            QVERIFY(window->windowTitle() != QLatin1String("User Agreement"));
        }
        window->close();
        QCoreApplication::removeTranslator(&translator);
    }

    void cleanupTestCase()
    {
        AppConfig::SetLanguage(QStringLiteral("en-US"));
        AppQuit::SetQuitFunction({});
    }
};

HX_QTEST_MAIN(HelmixConnectScreenshots)
#include "HelmixConnectScreenshots.moc"
