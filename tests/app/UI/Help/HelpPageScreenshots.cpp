// Screenshots of the help page on a real X server with openbox, in English, German and Chinese,
// saved under the build folder's screenshots/help/ for a person to look at: the product picker,
// a product's FAQ categories and one category's questions, the feedback form and the call-us
// cards. Each shot is also checked for texts cut by the layout.
#include "UI/Help/FeedBack.h"
#include "UI/Help/FeedbackFAQItem.h"
#include "UI/Help/QNetWorkOpSyn.h"
#include "ui_FeedBack.h"

#include "Controls/loadingCtrlTips.h"
#include "HelpTestSupport.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QThreadPool>
#include <QTranslator>

#include <memory>

namespace {

// Making the folder on each call is harmless when it already exists. If HX_BINARY_DIR is not set,
// the pictures go below the current directory.
QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/help";
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Shown one-line labels and buttons whose text gets less room than it needs.
QStringList CutTexts(QWidget* page)
{
    QStringList cut;
    for (auto* label : page->findChildren<QLabel*>()) {
        // A label that shows a picture returns a non-null pixmap here and is skipped with the
        // hidden and empty ones, as none of them has text to cut.
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QMargins margins = label->contentsMargins();
        // A wrapped label is checked by height at its present width, a one-line label by width.
        // With text 100 wide, a margin of 2 and contents margins of 5 on each side, a one-line
        // label needs 100 + 4 + 10 = 114.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->width() >= label->fontMetrics().horizontalAdvance(label->text().trimmed()) +
                                                      2 * label->margin() + margins.left() + margins.right();
        if (!fits)
            cut.append(label->objectName() + ": " + label->text());
    }
    for (auto* button : page->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        // Only the bare text width counts, without padding, so a button is reported when its text
        // is wider than the whole button.
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()))
            cut.append(button->objectName() + ": " + button->text());
    }
    return cut;
}

// Six categories with three questions each. pageStates() waits for exactly six tiles, so a change
// to this list must change that number too.
QJsonObject FaqReply()
{
    QJsonArray data;
    for (const char* category : {"Setup", "Video", "Audio", "Firmware", "Software", "Warranty"}) {
        QJsonArray items;
        for (int i = 1; i <= 3; ++i)
            items.append(QJsonObject{{"question", QString("How do I change the %1 settings, step %2?").arg(category).arg(i)},
                                     {"answer", QJsonObject{{"text", "Open the device page and choose the setting."}}}});
        data.append(QJsonObject{{"category", category}, {"faq_item", items}});
    }
    return QJsonObject{{"res_code", 1}, {"data", data}};
}

} // namespace

// One window manager and one rig serve all rows. Each row installs its own translator, builds a
// new FeedBack page, clicks its way to the wanted state and grabs it.
class HelpPageScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pageStates_data();
    void pageStates();

private:
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<helptest::HelpRig> m_rig;
    std::unique_ptr<QTranslator> m_translator;
};

void HelpPageScreenshots::initTestCase()
{
    // Each row's page goes away at the end of the row, and without this the last closed window
    // could end the application's event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
    m_rig = std::make_unique<helptest::HelpRig>();
    QVERIFY2(m_rig->cloud->IsReady(), qPrintable(m_rig->cloud->Error()));
}

// The translator leaves the application first, and the rig goes while the window manager still
// runs.
void HelpPageScreenshots::cleanupTestCase()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_rig.reset();
    m_windowManager.reset();
}

// Emptying the FAQ store makes each row ask the cloud again, so no row shows an answer kept from
// an earlier one.
void HelpPageScreenshots::init()
{
    QVERIFY(m_rig->cloud->Clear());
    QNetWorkOpSyn::GetInstance()->resetFaq();
    CUtility::GetInstance()->setOnline(true);
    CUtility::GetInstance()->setInteractionAllowed(true);
    CUtility::setRegionAbbr("US");
}

// The row's page is already destroyed here. Waiting for the pool keeps its background tasks from
// running into the next row's reset.
void HelpPageScreenshots::cleanup()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
}

void HelpPageScreenshots::pageStates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("state");
    for (const char* code : {"en_US", "de_DE", "zh_CN"})
        for (const char* state : {"faq-products", "faq-categories", "faq-questions", "feedback", "call-us"})
            QTest::newRow(qPrintable(QString("%1 %2").arg(code, state))) << QString(code) << QString(state);
}

void HelpPageScreenshots::pageStates()
{
    QFETCH(QString, language);
    QFETCH(QString, state);
    // The application holds only a pointer to the translator, so the old one is taken out before
    // the assignment below deletes it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
    AppConfig::SetLanguage(language);
    // The reply is set for the product behind pushButton_v31, the only one clicked here, and must
    // be in place before that click.
    QVERIFY(m_rig->cloud->Control({{"op", "help.faq"}, {"code", "A5230"}, {"reply", FaqReply()}}).value("ok").toBool());

    FeedBack page;
    page.resize(1280, 838);
    page.retranslateUi();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Ui_FeedBack& ui = *page.form();
    // The warranty card shows once the warranty service has answered with its link.
    QTRY_VERIFY_WITH_TIMEOUT(ui.widget_WarrantyCard->isVisible(), 20000);
    // The FAQ states build on each other: "faq-questions" runs this block and the next two,
    // "faq-products" only this one. "feedback" needs no click, as the page opens on that tab.
    if (state.startsWith("faq")) {
        QTest::mouseClick(ui.pushButton, Qt::LeftButton);
        QTRY_COMPARE(ui.stackedWidget->currentWidget(), ui.page_faq);
    }
    if (state == "faq-categories" || state == "faq-questions") {
        QTest::mouseClick(ui.pushButton_v31, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(page.faqTiles().size(), 6, 20000);
        // The toast must be gone, or it would lie over the tiles in the picture.
        QTRY_VERIFY(!page.loadingToast()->isShowing());
    }
    if (state == "faq-questions") {
        QTest::mouseClick(page.faqTiles()[0]->findChild<QWidget*>("pushButton"), Qt::LeftButton);
        QTRY_COMPARE(ui.stackedWidget_faq->currentWidget(), ui.page_3);
    }
    if (state == "call-us") {
        QTest::mouseClick(ui.pushButton_3, Qt::LeftButton);
        QTRY_COMPARE(ui.stackedWidget->currentWidget(), ui.callUsPage);
    }
    // Delivers posted events, such as pending layout requests, so that the grab and the text check
    // see the final sizes.
    QCoreApplication::sendPostedEvents();
    // Saved before the texts are checked, so a row that fails on a cut text still leaves its
    // picture, for example help_call-us_de_DE.png.
    QVERIFY(page.grab().save(ShotPath(QString("help_%1_%2").arg(state, language))));
    const QStringList cut = CutTexts(&page);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
}

HX_QTEST_MAIN(HelpPageScreenshots)
#include "HelpPageScreenshots.moc"
