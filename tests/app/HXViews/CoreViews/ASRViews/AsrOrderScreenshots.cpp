// Screenshots of the transcription language dialog on a real X server, for a person to look at:
// the dialog as it opens and while a start runs, in four languages. Saved as PNG under
// <build>/screenshots/transcription/; each shot also checks that no label or button text is cut.

#include "HXViews/CoreViews/ASRViews/AsrOrder/AsrOrderView.h"

#include "Controls/StyleSheetFiles.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Falls back to the current directory when HX_BINARY_DIR is not set. The folder is created on
// demand, and a later run overwrites shots of the same name.
QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/transcription";
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Returns the object name and text of each visible label or button too narrow for its text; an
// empty list means everything fits. Wrapping labels are skipped because their text may take
// several lines.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        if (label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            cut.append(label->objectName() + " " + label->text());
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Buttons need 8 pixels beyond the text, so a text 60 pixels wide asks for a button of at
        // least 68.
        if (button->isVisible() && !button->text().isEmpty() &&
            button->width() < button->fontMetrics().horizontalAdvance(button->text()) + 8)
            cut.append(button->objectName() + " " + button->text());
    }
    return cut;
}

} // namespace

class AsrOrderScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialog_data();
    void dialog();

private:
    // Kept as a member so that the window manager runs for all languages and not just during
    // initTestCase().
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<QTranslator> m_translator;
};

void AsrOrderScreenshots::initTestCase()
{
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
}

void AsrOrderScreenshots::dialog_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en-US", "de-DE", "ja-JP", "zh-CN"})
        QTest::newRow(language) << QString(language);
}

void AsrOrderScreenshots::dialog()
{
    QFETCH(QString, language);
    // The previous language has to be uninstalled before the assignment below destroys its
    // translator, or texts from two languages could mix.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    // The language code becomes part of a file name, so de-DE loads Helmix_de_DE.qm.
    QVERIFY(m_translator->load(":/Language/Helmix_" + QString(language).replace('-', '_') + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());

    QWidget host;
    host.setObjectName("Backdrop");
    host.setAttribute(Qt::WA_StyledBackground);
    // The style sheet set on the host also reaches the dialog inside it, while the #Backdrop rule
    // matches the host alone by its object name.
    host.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#Backdrop { background: #1C1C1C; }");
    host.resize(700, 800);
    AsrModels::AsrAudioInfo recording;
    recording.Id = "6F1C2A4E-0B7D-4C8E-9A31-2D5E7F90AB12";
    recording.Name = "Meeting 2026-12-17";
    recording.AudioDuration = 3725000;
    auto* view = new AsrOrderView(recording, nullptr, &host);
    // Centres the dialog across the host: 76 + 548 + 76 = 700.
    view->move(76, 40);
    view->resize(548, 718);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    // Widths are final only after the window has been shown and laid out, so the texts are
    // measured here and not earlier.
    QVERIFY2(CutTexts(view).isEmpty(), qPrintable(CutTexts(view).join(", ")));
    QVERIFY(host.grab().save(ShotPath("order-" + language)));
    // Choosing a language and disabling the dialog imitates a running start without any cloud
    // behind it.
    view->ChineseButton()->click();
    view->setEnabled(false);
    QCoreApplication::processEvents();
    QVERIFY(host.grab().save(ShotPath("order-starting-" + language)));
}

HX_QTEST_MAIN(AsrOrderScreenshots)
#include "AsrOrderScreenshots.moc"
