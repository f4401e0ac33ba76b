// The help page's FAQ tab, rating, survey prompt, warranty card, tabs and chat button over the
// fake cloud: which product each button asks for, how the tiles and questions appear, when the
// page asks again and when it stops, and what the rating and chat report.
#include "UI/Help/FeedBack.h"
#include "UI/Help/FeedbackFAQItem.h"
#include "UI/Help/FeedbackfaqText.h"
#include "UI/Help/QNetWorkOpSyn.h"
#include "ui_FeedBack.h"

#include "../../Controls/MessageBoxAnswerer.h"
#include "BackService/WarrantyService.h"
#include "Camera/multiDevInf.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/EventModels.h"
#include "Controls/HXTipWidget.h"
#include "Controls/loadingCtrlTips.h"
#include "HelpTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QDesktopServices>
#include <QSignalSpy>
#include <QThreadPool>
#include <QScrollBar>
#include <QtTest>

namespace {

// Receives the links the page opens.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // While a catcher lives, https links opened through QDesktopServices arrive in open() instead
    // of a browser. Other schemes are not caught. The destructor takes the handler out again, so a
    // catcher local to one test does not affect the next.
    UrlCatcher() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Each name becomes an entry of its own with one question, in the given order. A repeated name is
// not merged, which lets a test send the same category twice.
QJsonObject Categories(const QStringList& names)
{
    QJsonArray data;
    for (const QString& name : names)
        data.append(QJsonObject{{"category", name},
                                {"faq_item", QJsonArray{QJsonObject{{"question", "Q of " + name},
                                                                    {"answer", QJsonObject{{"text", "A"}}}}}}});
    return QJsonObject{{"res_code", 1}, {"data", data}};
}

} // namespace

// All tests share one rig with its fake cloud, while init() gives each a new page and an emptied
// FAQ store. A test clicks in the form, then compares what the page shows with the requests and
// events the cloud recorded. Answers and events arrive later, so those checks poll with QTRY_; a
// plain QCOMPARE or QVERIFY right after a click means the change must already be there when the
// click returns.
class HelpPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void productButtonsAskForTheirProduct_data();
    void productButtonsAskForTheirProduct();
    void withoutNetworkThePickerStays();
    void tilesFollowTheReplyFiveToARow();
    void aLongFaqMakesItsTilesAsTheyComeIntoView();
    void aCategoryOpensItsQuestionsInTextOrder();
    void aFailedAnswerIsAskedAgainWhileTheToastShows();
    void aCachedProductShowsAtOnce();
    void aTabSwitchEndsThePolling();
    void aResultForAnotherProductIsDropped();
    void ratingFollowsTheClicks_data();
    void ratingFollowsTheClicks();
    void surveyYesOpensTheFeedbackTab();
    void thumbsDownReleasesThumbsUpAfterThePrompt();
    void warrantyCardFollowsTheLink();
    void theTitleStandsOverTheTabs();
    void tabsReportAndMarkTheirPage();
    void chatButtonByLanguageAndRegion_data();
    void chatButtonByLanguageAndRegion();
    void liveChatOpensWhatsAppOrExplains();
    void closeWorksOnlyWhileSwitchingIsAllowed();
    void languageSwitchReturnsToThePicker();

private:
    hxtest::FakeCloud& cloud() { return *m_rig->cloud; }
    // Matches by path prefix, so requests for every product count. A size of 1 therefore also
    // rules out a request for a wrong product.
    QList<hxtest::RecordedRequest> faqRequests() { return cloud().RequestsUnder("/v1/help/faq/bar/"); }
    Ui_FeedBack& ui() { return *m_page->form(); }
    void answerSurvey(bool yes);

    std::unique_ptr<helptest::HelpRig> m_rig;
    // Declared after the rig and so destroyed before it, which keeps the cloud alive for as long
    // as a page may use it.
    std::unique_ptr<FeedBack> m_page;
};

void HelpPageTest::initTestCase()
{
    m_rig = std::make_unique<helptest::HelpRig>();
    QVERIFY2(cloud().IsReady(), qPrintable(cloud().Error()));
}

// The cloud, the FAQ store, the language and the region are set before the page is built, so it
// starts from the same state in every test. Tests that need other values change them afterwards.
void HelpPageTest::init()
{
    QVERIFY(cloud().Clear());
    QNetWorkOpSyn::GetInstance()->resetFaq();
    CUtility::GetInstance()->setOnline(true);
    CUtility::GetInstance()->setInteractionAllowed(true);
    AppConfig::SetLanguage("en_US");
    CUtility::setRegionAbbr("US");
    m_page = std::make_unique<FeedBack>();
    m_page->resize(1280, 838);
    m_page->show();
}

// The page goes first, then the pool gets up to ten seconds to finish. A task still running would
// otherwise reach into the next test after its init() had cleared the cloud and the FAQ store.
void HelpPageTest::cleanup()
{
    m_page.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
}

// pushButton_L40 is the one row whose click is expected to send no product event, though it asks
// for its FAQ like the others.
void HelpPageTest::productButtonsAskForTheirProduct_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("productEvent");
    const struct {
        const char* button;
        const char* code;
        bool event;
    } rows[] = {{"pushButton_v31", "A5230", true}, {"pushButton_v33", "A5232", true}, {"pushButton_v21", "A5240", true},
                {"pushButton_v24", "A5238", true}, {"pushButton_q14", "A5110", true}, {"pushButton_L40", "A5244", false},
                {"pushButton_q16", "A5114", true}, {"pushButton_q12", "A5116", true}, {"pushButton_r17", "A6150", true},
                {"pushButton_r14", "A6152", true}, {"pushButton_E33", "A6154", true}, {"pushButton_W40", "A5126", true},
                {"pushButton_R18", "A5120", true}, {"pushButton_v35", "A5236", true}};
    for (const auto& row : rows)
        QTest::newRow(row.button) << row.button << row.code << row.event;
}

void HelpPageTest::productButtonsAskForTheirProduct()
{
    QFETCH(QString, button);
    QFETCH(QString, code);
    QFETCH(bool, productEvent);
    // The tab is set directly on the stack instead of by a click on its button, so the test starts
    // on the picker without going through the tab's click handling.
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    m_page->findChild<QPushButton*>(button)->click();
    // The tile page comes up with the click itself, before any answer has arrived. The tiles
    // follow when the cloud's default reply, which has two categories, is in.
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_2);
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    QCOMPARE(faqRequests().size(), 1);
    QCOMPARE(faqRequests()[0].Path(), "/v1/help/faq/bar/" + code);
    // A tile's ID is the code of its product, not its category.
    QCOMPARE(m_page->faqTiles()[0]->getID(), code);
    if (productEvent)
        QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_PRODUCT", code), 1);
    else
        QCOMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_PRODUCT"), 0);
}

// Offline, the click shows the network label and stays on the picker without asking for the FAQ.
// The click is still reported: only the online flag is off, and the fake cloud goes on receiving
// events. Waiting for that event first gives a wrong FAQ request time to show up before the list
// is checked for being empty.
void HelpPageTest::withoutNetworkThePickerStays()
{
    CUtility::GetInstance()->setOnline(false);
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v33->click();
    QVERIFY(ui().label_net->isVisible());
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_1);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_PRODUCT", "A5232"), 1);
    QVERIFY(faqRequests().isEmpty());
}

// The reply names "a" twice, and both entries must get a tile in the order sent, neither merged
// nor sorted.
void HelpPageTest::tilesFollowTheReplyFiveToARow()
{
    QVERIFY(cloud().Control({{"op", "help.faq"}, {"code", "A5230"},
                             {"reply", Categories({"a", "b", "a", "c", "d", "e"})}}).value("ok").toBool());
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 6);
    QStringList texts;
    for (FeedbackFAQItem* tile : m_page->faqTiles())
        texts << tile->getText();
    QCOMPARE(texts, (QStringList{"a", "b", "a", "c", "d", "e"}));
    // Tiles stand on a grid with a step of 170, five to a row. Index 4 is the last of row 0, at x
    // = 4 * 170 = 680. Index 5 starts row 1, at x = 0 and y = 170. The two rows make the height of
    // 340 checked below.
    QCOMPARE(m_page->faqTiles()[4]->pos(), QPoint(680, 0));
    QCOMPARE(m_page->faqTiles()[5]->pos(), QPoint(0, 170));
    QCOMPARE(ui().widget_fd_item->minimumHeight(), 340);
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_2);
    QVERIFY(!m_page->loadingToast()->isShowing());
}

// The expected list height is count / 5 + 1 rows of 170. Six tiles in the test above give 2 rows,
// and the 200 here give 41, while the last tile stands in row 39 counted from 0.
void HelpPageTest::aLongFaqMakesItsTilesAsTheyComeIntoView()
{
    QStringList names;
    for (int i = 0; i < 200; ++i)
        names << QString("category %1").arg(i);
    QVERIFY(cloud().Control({{"op", "help.faq"}, {"code", "A5230"}, {"reply", Categories(names)}}).value("ok").toBool());
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_VERIFY(!m_page->faqTiles().isEmpty());
    // Runs what is already queued, so that the height and the number of tiles are read after the
    // first batch has settled.
    QCoreApplication::processEvents();
    // The list is as tall as all its rows; only the rows near the view have their tiles.
    QCOMPARE(ui().widget_fd_item->minimumHeight(), 41 * 170);
    const int made = m_page->faqTiles().size();
    // Ten tiles are two full rows and 40 would be eight. The range leaves room for differences in
    // the view's height but fails if all 200 are made at once.
    QVERIFY2(made >= 10 && made < 40, qPrintable(QString::number(made)));
    // Scrolled to the end: every tile, in order, in its place.
    QScrollBar* bar = ui().scrollArea_2->verticalScrollBar();
    bar->setValue(bar->maximum());
    // A jump to the end must also make the tiles in between, not just those now in view, or index
    // 199 would not be the last category. That index lies in column 199 % 5 = 4 and row 199 / 5 =
    // 39.
    QTRY_COMPARE(m_page->faqTiles().size(), 200);
    QCOMPARE(m_page->faqTiles()[199]->getText(), QString("category 199"));
    QCOMPARE(m_page->faqTiles()[199]->pos(), QPoint(4 * 170, 39 * 170));
    QVERIFY(m_page->faqTiles()[199]->isVisible());
}

// The reply sends question "b" before "a", so the expected order "a", "b" can come only from
// sorting by the question's text.
void HelpPageTest::aCategoryOpensItsQuestionsInTextOrder()
{
    const QJsonObject reply{{"res_code", 1}, {"data", QJsonArray{QJsonObject{{"category", "Setup"}, {"faq_item", QJsonArray{
        QJsonObject{{"question", "b"}, {"answer", QJsonObject{{"text", "B"}}}},
        QJsonObject{{"question", "a"}, {"answer", QJsonObject{{"text", "A"}}}}}}}}}};
    QVERIFY(cloud().Control({{"op", "help.faq"}, {"code", "A5230"}, {"reply", reply}}).value("ok").toBool());
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 1);
    // The tile's inner widget is looked up as a plain QWidget, which has no click(), so the test
    // sends it real mouse events.
    QTest::mouseClick(m_page->faqTiles()[0]->findChild<QWidget*>("pushButton"), Qt::LeftButton);
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_3);
    QStringList questions;
    // findChildren() returns the rows in child order, which is the order they were added in as
    // long as none is raised or lowered.
    for (FeedbackfaqText* row : ui().widget_fd_context->findChildren<FeedbackfaqText*>())
        questions << row->findChild<QLabel*>("label_text")->text();
    QCOMPARE(questions, (QStringList{"a", "b"}));
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FAQ_CLICK", "Setup"), 1);
    // Back to the tiles, then to the picker.
    ui().pushButton_6->click();
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_2);
    ui().pushButton_5->click();
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_1);
    // The two back buttons report different events: pushButton_6, from the questions to the tiles,
    // the detail one, and pushButton_5, from the tiles to the picker, the category one.
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_FAQ_DETAIL_BACK"), 1);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_CATEGORY_BACK"), 1);
}

// The script answers the first request with res_code 0 and is then used up, so the next request
// gets the default reply with two categories. Exactly two requests show that the page asked again
// after the failure and stopped after the success.
void HelpPageTest::aFailedAnswerIsAskedAgainWhileTheToastShows()
{
    QVERIFY(cloud().Script(QJsonObject{{"path", "/v1/help/faq/bar/A5232"}, {"times", 1},
                                       {"json", QJsonObject{{"res_code", 0}}}}));
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v33->click();
    // Checked before the event loop runs, so the toast must come up within the click.
    QVERIFY(m_page->loadingToast()->isShowing());
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    QCOMPARE(faqRequests().size(), 2);
    QVERIFY(!m_page->loadingToast()->isShowing());
}

// The first click fills the FAQ store in QNetWorkOpSyn, which init() had emptied. Going back to
// the picker leaves the store filled, so the second click takes its tiles from there.
void HelpPageTest::aCachedProductShowsAtOnce()
{
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    ui().pushButton_5->click();
    ui().pushButton_v31->click();
    // No toast, no request: the tiles are there before the event loop runs again.
    QCOMPARE(m_page->faqTiles().size(), 2);
    QVERIFY(!m_page->loadingToast()->isShowing());
    QCOMPARE(faqRequests().size(), 1);
}

// The answer is held back for 400 ms so that the tab switch surely falls between the request and
// the reply. The spy is connected before the click, so it would also see an early delivery.
void HelpPageTest::aTabSwitchEndsThePolling()
{
    QVERIFY(cloud().Script(QJsonObject{{"path", "/v1/help/faq/bar/A5230"}, {"times", 1}, {"delay_ms", 400},
                                       {"json", Categories({"late"})}}));
    QSignalSpy delivered(m_page.get(), &FeedBack::loadFaqCompleted);
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QVERIFY(m_page->loadingToast()->isShowing());
    ui().pushButton_3->click();
    QVERIFY(!m_page->loadingToast()->isShowing());
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_1);
    // The polling task ends at its next look, with nothing delivered.
    QTRY_VERIFY(QNetWorkOpSyn::GetInstance()->getFaq("A5230").loaded);
    // The order of these waits gives the zero below its meaning. The answer is in the store by
    // now, the pool then finishes the polling task, and processEvents() hands over any signal it
    // queued. Counting earlier could miss a delivery still on its way.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QCoreApplication::processEvents();
    QCOMPARE(delivered.size(), 0);
    QVERIFY(m_page->faqTiles().isEmpty());
}

// A5232 is on screen when a finished result for A5230 is handed straight to the slot. The page
// must compare the code with the product it shows, or the single "stale" tile would replace the
// two that are there.
void HelpPageTest::aResultForAnotherProductIsDropped()
{
    faqSt stale;
    stale.loaded = true;
    stale.categories << "stale";
    stale.items["stale"]["q"] = "a";
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v33->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    m_page->onLoadFaqCompleted(stale, "A5230");
    QCOMPARE(m_page->faqTiles().size(), 2);
    QCOMPARE(m_page->faqTiles()[0]->getText(), QString("Setup"));
}

// Call this before the click that opens the prompt, since that click does not return until the
// prompt is closed. The zero timer fires inside the prompt's own loop and presses a button there.
// With the page as its context, the timer dies with the page. It also checks that thumbs-down
// already counts as pressed while the prompt is open.
void HelpPageTest::answerSurvey(bool yes)
{
    // The prompt runs modally: it is answered from inside its own event loop.
    QTimer::singleShot(0, m_page.get(), [this, yes] {
        QTRY_VERIFY(m_page->surveyTip()->isVisible());
        QVERIFY(m_page->isBadPressed());
        if (yes)
            m_page->surveyTip()->on_closeButton_left_clicked();
        else
            m_page->surveyTip()->on_closeButton_right_clicked();
    });
}

void HelpPageTest::ratingFollowsTheClicks_data()
{
    QTest::addColumn<QString>("clicks"); // g thumbs-up, b thumbs-down (the prompt answered "Not now")
    QTest::addColumn<bool>("good");
    QTest::addColumn<bool>("bad");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("likes");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("unlikes");
    // The THUMBS events count each click, LIKE and UNLIKE only the clicks that switch a thumb on.
    // So "gg" gives 2 ups but 1 like, and "bb" gives 2 downs but 1 unlike. In "bg" the second
    // click moves the rating from down to up, and each of the four events is sent once.
    QTest::newRow("up") << "g" << true << false << 1 << 1 << 0 << 0;
    QTest::newRow("up twice releases") << "gg" << false << false << 2 << 1 << 0 << 0;
    QTest::newRow("down") << "b" << false << true << 0 << 0 << 1 << 1;
    QTest::newRow("down then up") << "bg" << true << false << 1 << 1 << 1 << 1;
    QTest::newRow("down twice releases") << "bb" << false << false << 0 << 0 << 2 << 1;
}

void HelpPageTest::ratingFollowsTheClicks()
{
    QFETCH(QString, clicks);
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    QTest::mouseClick(m_page->faqTiles()[0]->findChild<QWidget*>("pushButton"), Qt::LeftButton);
    for (int i = 0; i < clicks.size(); ++i) {
        if (clicks[i] == 'g') {
            ui().pushButton_left->click();
        } else {
            // Only a click that switches thumbs-down on opens the prompt. For the second "b" of
            // "bb" it is already on, so no answer is prepared: the timer would wait for a prompt
            // that does not come.
            const bool prompts = !m_page->isBadPressed();
            if (prompts)
                answerSurvey(false);
            ui().pushButton_right->click();
        }
    }
    QTEST(m_page->isGoodPressed(), "good");
    QTEST(m_page->isBadPressed(), "bad");
    QFETCH(int, ups);
    QFETCH(int, likes);
    QFETCH(int, downs);
    QFETCH(int, unlikes);
    // The thumbs events carry the category of the opened tile, here "Setup" for tile 0. The like
    // and unlike events are counted whatever value they carry.
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FAQ_THUMBS_UP", "Setup"), ups);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_LIKE"), likes);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FAQ_THUMBS_DOWN", "Setup"), downs);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_UNLIKE"), unlikes);
    // Opening a category again resets the rating.
    ui().pushButton_6->click();
    QTest::mouseClick(m_page->faqTiles()[1]->findChild<QWidget*>("pushButton"), Qt::LeftButton);
    QVERIFY(!m_page->isGoodPressed() && !m_page->isBadPressed());
}

// The answer is prepared first, then the click runs through the prompt and returns with the
// feedback tab open, so the page and the tab lines can be checked at once. The switch also reports
// a tab click, as if the tab had been clicked by hand. Tile 1 is "Video" in the default reply,
// hence the value in the agree event.
void HelpPageTest::surveyYesOpensTheFeedbackTab()
{
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    QTest::mouseClick(m_page->faqTiles()[1]->findChild<QWidget*>("pushButton"), Qt::LeftButton);
    answerSurvey(true);
    ui().pushButton_right->click();
    QCOMPARE(ui().stackedWidget->currentWidget(), ui().feedbackPage);
    QVERIFY(ui().line_fb->isVisible());
    QVERIFY(!ui().line_faq->isVisible());
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FAQ_FEEDBACK_AGREE", "Video"), 1);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_TAB_CLICK", "Feedback"), 1);
}

// Thumbs-up stays pressed while the prompt is open and is released only after it closes. For that
// moment both thumbs count as pressed, which code reading the two states during the prompt has to
// expect.
void HelpPageTest::thumbsDownReleasesThumbsUpAfterThePrompt()
{
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    QTest::mouseClick(m_page->faqTiles()[0]->findChild<QWidget*>("pushButton"), Qt::LeftButton);
    ui().pushButton_left->click();
    bool goodWhilePrompting = false;
    // Capturing the local flag by reference works because the click below blocks until the prompt
    // is closed, and it is this lambda that closes it.
    QTimer::singleShot(0, m_page.get(), [&] {
        QTRY_VERIFY(m_page->surveyTip()->isVisible());
        goodWhilePrompting = m_page->isGoodPressed();
        m_page->surveyTip()->on_closeButton_right_clicked();
    });
    ui().pushButton_right->click();
    QVERIFY(goodWhilePrompting);
    QVERIFY(!m_page->isGoodPressed());
    QVERIFY(m_page->isBadPressed());
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FAQ_FEEDBACK_DISAGREE", "Setup"), 1);
}

void HelpPageTest::warrantyCardFollowsTheLink()
{
    UrlCatcher catcher;
    // The warranty service answers with a link on the storage host.
    QTRY_VERIFY(ui().widget_WarrantyCard->isVisible());
    QCOMPARE(m_page->warrantyUrl(), cloud().Url("storage", "/help/warranty.html"));
    ui().pushButton_WarrantyCard->click();
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(cloud().Url("storage", "/help/warranty.html"))});
    // A region change hides the card until the service answers again.
    EventModels::RegionChangedEvent changed;
    EventBus::Global().Publish(changed);
    // The event changes nothing at the moment of publishing that the test could rely on, so both
    // the hiding and the return of the card are polled, in that order.
    QTRY_VERIFY(!ui().widget_WarrantyCard->isVisible());
    QTRY_VERIFY(ui().widget_WarrantyCard->isVisible());
    // A link that would not be opened is not offered: the card hides.
    for (const QString& link : {QString("http://example.com/w"), QString("javascript:alert(1)"),
                                QString("file:///etc/passwd"), QString("https://"), QString("warranty.html")}) {
        // A good link comes first in each round, so the card is visible before the bad one
        // arrives. Without it, the card hidden by the previous link would make every later round
        // pass by itself.
        emit m_page->findChild<WarrantyService*>()->warrantyInfoChanged(cloud().Url("storage", "/help/warranty.html"));
        QVERIFY(ui().widget_WarrantyCard->isVisible());
        emit m_page->findChild<WarrantyService*>()->warrantyInfoChanged(link);
        QVERIFY2(!ui().widget_WarrantyCard->isVisible(), qPrintable(link));
        QVERIFY(m_page->warrantyUrl().isEmpty());
        // click() works on a hidden button too, so this shows that the handler itself opens
        // nothing once the link is empty. The count after the loop stays at the one link opened
        // earlier.
        ui().pushButton_WarrantyCard->click();
    }
    QCOMPARE(catcher.opened.size(), 1);
}

// The page starts on the feedback tab, so that tab is clicked last: this way each of the three
// clicks really changes the page. After each click every line is looked at, so a line left over
// from the previous tab fails as well as a missing one.
void HelpPageTest::tabsReportAndMarkTheirPage()
{
    QCOMPARE(ui().stackedWidget->currentWidget(), ui().feedbackPage);
    const struct {
        QPushButton* button;
        QWidget* page;
        QFrame* line;
        const char* name;
    } tabs[] = {{ui().pushButton, ui().page_faq, ui().line_faq, "FAQ"},
                {ui().pushButton_3, ui().callUsPage, ui().line_cu, "Call us"},
                {ui().pushButton_2, ui().feedbackPage, ui().line_fb, "Feedback"}};
    for (const auto& tab : tabs) {
        tab.button->click();
        QCOMPARE(ui().stackedWidget->currentWidget(), tab.page);
        for (const auto& other : tabs)
            QCOMPARE(other.line->isVisible(), other.line == tab.line);
        QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_TAB_CLICK", tab.name), 1);
    }
    // The call-us tab sends this event on top of its tab click.
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_CALLUS_LABEL"), 1);
}

// The title is centred over the tab bar, not over what the close button leaves of the head.
void HelpPageTest::theTitleStandsOverTheTabs()
{
    // Positions are final only after the window has been shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Both centres are mapped to page coordinates, since positions within different parents cannot
    // be compared.
    const auto centre = [this](QWidget* widget) { return widget->mapTo(m_page.get(), widget->rect().center()).x(); };
    // One pixel is allowed because QRect::center() rounds to whole pixels: a widget 100 wide has
    // its centre at 49, one 101 wide at 50.
    QVERIFY2(qAbs(centre(ui().label) - centre(ui().widget)) <= 1,
             qPrintable(QString("title at %1, tabs at %2").arg(centre(ui().label)).arg(centre(ui().widget))));
}

void HelpPageTest::chatButtonByLanguageAndRegion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("tip");
    // The tooltip is set even where the button is hidden, so it is compared in this row too.
    // German hides the button in DE but not in AE, where the chat goes to WhatsApp. The last row
    // pins down that region codes are matched by case: "ae" does not count as "AE" and keeps the
    // live chat.
    QTest::newRow("de-DE in DE") << "de_DE" << "DE" << false << "Live Chat";
    QTest::newRow("de-DE in AE") << "de_DE" << "AE" << true << "WhatsApp";
    QTest::newRow("en-US in US") << "en_US" << "US" << true << "Live Chat";
    QTest::newRow("en-US in ZW") << "en_US" << "ZW" << true << "WhatsApp";
    QTest::newRow("en-US in ae") << "en_US" << "ae" << true << "Live Chat";
}

void HelpPageTest::chatButtonByLanguageAndRegion()
{
    QFETCH(QString, language);
    QFETCH(QString, region);
    AppConfig::SetLanguage(language);
    CUtility::setRegionAbbr(region);
    // Language and region change after init() has built the page, so the button has to be told to
    // look at them again.
    m_page->updateLiveChatButton();
    QTEST(m_page->liveChatButton()->isVisible(), "visible");
    QTEST(m_page->liveChatButton()->toolTip(), "tip");
}

// In the US the button explains in a message box how to reach support and opens no link. In EG the
// same button opens the WhatsApp link and shows no explanation.
void HelpPageTest::liveChatOpensWhatsAppOrExplains()
{
    UrlCatcher catcher;
    // In place before the click, because the message box has to be answered while the click is
    // still running.
    kittest::MessageBoxAnswerer answerer({"Got it"});
    m_page->liveChatButton()->click();
    QCOMPARE(answerer.Texts().size(), 1);
    // The number goes on a line of its own.
    QVERIFY(answerer.Texts()[0].startsWith("Sorry, our chat service is temporarily unavailable. Please call us at\n"));
    // simplified() turns the line break into a space, so the whole wording can be compared after
    // the check above has pinned down where the break is.
    QCOMPARE(answerer.Texts()[0].simplified(), QString("Sorry, our chat service is temporarily unavailable. Please call "
                                                        "us at +1 (800) 555-0100 or email support@example.com."));
    QVERIFY(catcher.opened.isEmpty());

    CUtility::setRegionAbbr("EG");
    m_page->updateLiveChatButton();
    m_page->liveChatButton()->click();
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://wa.me/18005550100")});
    // A deployment whose chat link is not https opens nothing.
    cloud().SetSetting("Help/WhatsAppLink", "http://wa.example.com/1");
    // updateLiveChatButton() is not called after the setting changed, so the click itself must
    // read the new link and turn it down. The count stays at 1 from the click before.
    m_page->liveChatButton()->click();
    QCOMPARE(catcher.opened.size(), 1);
}

// The same button is clicked twice and only the flag differs. The blocked click is dropped, not
// kept for later: allowing interaction again and clicking once gives one signal, not two.
void HelpPageTest::closeWorksOnlyWhileSwitchingIsAllowed()
{
    QSignalSpy cancelled(m_page.get(), &FeedBack::cancel);
    CUtility::GetInstance()->setInteractionAllowed(false);
    ui().pushButton_Close->click();
    QCOMPARE(cancelled.size(), 0);
    CUtility::GetInstance()->setInteractionAllowed(true);
    ui().pushButton_Close->click();
    QCOMPARE(cancelled.size(), 1);
}

void HelpPageTest::languageSwitchReturnsToThePicker()
{
    ui().stackedWidget->setCurrentWidget(ui().page_faq);
    ui().pushButton_v31->click();
    QTRY_COMPARE(m_page->faqTiles().size(), 2);
    // The card must be showing before the switch, or the check that it is hidden afterwards would
    // prove nothing.
    QTRY_VERIFY(ui().widget_WarrantyCard->isVisible());
    m_page->retranslateUi();
    // retranslateUi() returns to the picker and hides the card before it returns. The card comes
    // back later, once the warranty service has answered again, so only the last check polls.
    QCOMPARE(ui().stackedWidget_faq->currentWidget(), ui().page_1);
    QVERIFY(!ui().widget_WarrantyCard->isVisible());
    QCOMPARE(ui().pushButton_4->text(), QString("Submit"));
    QTRY_VERIFY(ui().widget_WarrantyCard->isVisible());
}

// The .moc file is included after this because the Q_OBJECT classes, UrlCatcher among them, are
// defined in this source file and their generated code needs the full definitions.
HX_QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
