// The main window's pop-ups over the real window against the fake cloud's pop-up service: the
// first start's sign-in prompt, the once-per-run queries, the review invitation with each choice
// and its report, the image notice, and the message of a camera that cannot start.

#include "UiTestSupport.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXInviteReviewWid.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipPicWid.h"
#include "Controls/HXTipWidget.h"
#include "Controls/ImgNotificationWindow.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/QTitleBar.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/Account/hxLogin.h"
#include "WebApi/UserWebApi.h"

#include "hxtest/QtTestMain.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using uitest::WindowRig;

namespace {

// The double slash belongs to the path as the requests are recorded, so it has to stay for the
// lookup to match.
const char* const kQueryPath = "/v1//pop_up/is_need";

// The value is the name in lower case with underscores for spaces: "Not really" becomes
// "not_really" and "Star 3" becomes "star_3". The reports checked later carry these values.
QJsonArray Buttons(const QStringList& names)
{
    QJsonArray buttons;
    for (const QString& name : names)
        buttons.append(QJsonObject{{"button_name", name}, {"button_value", name.toLower().replace(' ', '_')}});
    return buttons;
}

// An invitation of pop-up 7: three answers, and the rating (five stars, Submit at 5, decline at 6)
// as the follow-up of the first answer.
QJsonObject Invitation(int delay)
{
    // The number in front of the state is the pop-up's id: "7_rate" leads to reports that begin
    // with 7.
    const QJsonObject current{{"state", "7_rate"}, {"content", "Do you like Helmix?"},
                              {"buttons", Buttons({"Like it", "Not really", "Later"})}};
    // The state equals the value of the button "Like it", and that links the rating to this
    // answer. A different button name would break the link.
    const QJsonObject rating{{"state", "like_it"}, {"content", "Rate us"},
                             {"buttons", Buttons({"Star 1", "Star 2", "Star 3", "Star 4", "Star 5", "Send",
                                                  "Skip"})}};
    // The outer state names the pop-up to show first. The rating stands first in the list on
    // purpose, so taking the first entry instead of the matching one would show the wrong text.
    // The delay is in seconds.
    return QJsonObject{{"res_code", 1}, {"message", "ok"}, {"is_need", true}, {"type", "app_invite"},
                       {"content", QJsonObject{{"state", "7_rate"}, {"delay", delay},
                                               {"pop_ups", QJsonArray{rating, current}}}}};
}

// Base64 text, because the scripted reply takes its body in that form.
QString Png()
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Runs `step` at the next turn of the event loop (inside a dialog's exec), unless the window
// has gone by then.
void Soon(QObject* window, std::function<void()> step)
{
    // Callers queue the step before the call that opens the dialog, since that call returns only
    // after the dialog is closed.
    QTimer::singleShot(0, window, std::move(step));
}

} // namespace

// Every case starts from a cleared cloud and the same stored values, then builds its own window.
// Cases with a modal dialog queue their answer first, open the dialog and check afterwards what
// was shown. What the program sent is read back from the cloud through QueryTypes, Reports and
// Events.
class HomePopUpsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theFirstStartAsksForASignInOnce_data();
    void theFirstStartAsksForASignInOnce();
    void eachPopUpIsAskedOncePerRun_data();
    void eachPopUpIsAskedOncePerRun();
    void eachInvitationChoiceIsReported_data();
    void eachInvitationChoiceIsReported();
    void anInvitationDueBeforeTheStartUpMakesItsDialog();
    void anImageNoticeWaitsForTheNotificationCheck();
    void aCameraThatCannotStartShowsOneMessage_data();
    void aCameraThatCannotStartShowsOneMessage();
    void theMessagesFollowTheLanguage();

private:
    QStringList QueryTypes();
    QStringList Reports();
    // "NAME=value" of the usage events received.
    QStringList Events();

    // One cloud serves the whole run; init clears it before each row.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

void HomePopUpsTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
    // Set before any window exists, so the first query already goes to the fake cloud.
    UserWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void HomePopUpsTest::init()
{
    // The cases compare complete lists of queries and reports, so nothing an earlier row sent may
    // remain.
    QVERIFY(m_cloud->Clear());
    // With "1" stored, the sign-in prompt stays closed and cannot get in the way of the other
    // dialogs. The launch count 3 is high enough for both the image and the invitation query.
    // Cases about these values store their own.
    CUtility::writeUserValue("user.ini", "popLogin", "1");
    CUtility::writeUserValue("user.ini", "luanchTimes", "3");
    CUtility::GetInstance()->setUpdating(false);
}

// QtTest calls this after a failed row too. The login dialog and the updating flag belong to
// singletons that outlive the window, so they are put back here.
void HomePopUpsTest::cleanup()
{
    hxLogin::GetInstance()->hide();
    CUtility::GetInstance()->setUpdating(false);
}

// In the order of arrival, so a comparison also checks which pop-up was asked for first.
QStringList HomePopUpsTest::QueryTypes()
{
    QStringList types;
    for (const auto& request : m_cloud->RequestsUnder(kQueryPath))
        types.append(request.JsonBody().value("type").toString());
    return types;
}

// Each report becomes the pop-up's id and the button's value, such as "7 star_3".
QStringList HomePopUpsTest::Reports()
{
    QStringList reports;
    const QJsonArray bodies = m_cloud->Control(QJsonObject{{"op", "popup.reports"}}).value("reports").toArray();
    for (const auto& body : bodies) {
        const QJsonObject report = body.toObject();
        reports.append(QString("%1 %2").arg(report.value("pop_up_id").toInt()).arg(report.value("button_value").toString()));
    }
    return reports;
}

// Takes only the events of the invitation, as others may be recorded as well. An event without a
// value ends in the equals sign, such as "INVITE_COMMENT_SHOW=". The list is sorted, so expected
// lists must be sorted before a comparison.
QStringList HomePopUpsTest::Events()
{
    QStringList events;
    const QJsonArray records = m_cloud->Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
    for (const auto& entry : records) {
        for (const auto& event : entry.toObject().value("record").toObject().value("events").toArray()) {
            const QJsonObject e = event.toObject();
            if (e.value("name").toString().startsWith("INVITE_COMMENT"))
                events.append(e.value("name").toString() + "=" + e.value("value_string").toString());
        }
    }
    events.sort();
    return events;
}

void HomePopUpsTest::theFirstStartAsksForASignInOnce_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asks");
    // Of these stored values only "1" counts as already asked; a missing value, "0" and text that
    // is no number all lead to the prompt.
    QTest::newRow("missing") << QString() << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("abc") << "abc" << true;
    QTest::newRow("1") << "1" << false;
}

void HomePopUpsTest::theFirstStartAsksForASignInOnce()
{
    QFETCH(QString, stored);
    QFETCH(bool, asks);
    WindowRig rig(false);
    // Closes a prompt that may already be open, so the next check sees the effect of popLoginOnce
    // alone.
    hxLogin::GetInstance()->hide();
    CUtility::writeUserValue("./user.ini", "popLogin", stored);
    rig.window().popLoginOnce();
    QCOMPARE(hxLogin::GetInstance()->isVisible(), asks);
    QString now;
    CUtility::readUserValue("user.ini", "popLogin", now);
    // Asking stores "1", which is what keeps the second call below from opening the dialog again.
    QCOMPARE(now, asks ? QString("1") : stored);
    // Asked once: the next show leaves the dialog closed.
    hxLogin::GetInstance()->hide();
    rig.window().popLoginOnce();
    QVERIFY(!hxLogin::GetInstance()->isVisible());

    // The calls above have stored "1", so the row's value is written once more before the window
    // is shown. The retrying check waits up to five seconds by default, enough for the delay of
    // one second.
    if (asks) {
        // The show event asks a second later.
        CUtility::writeUserValue("./user.ini", "popLogin", stored);
        rig.window().showWindow();
        QTRY_VERIFY(hxLogin::GetInstance()->isVisible());
    }
}

void HomePopUpsTest::eachPopUpIsAskedOncePerRun_data()
{
    QTest::addColumn<QString>("stored"); // "luanchTimes" of the previous run
    QTest::addColumn<QStringList>("types");
    // The stored number is that of the previous run: with "1" this is the second start and only
    // the image is asked for, with "2" it is the third and the invitation joins in.
    QTest::newRow("second start") << "1" << QStringList{"img"};
    QTest::newRow("third start") << "2" << QStringList{"img", "app_invite"};
    QTest::newRow("later start") << "4" << QStringList{"img", "app_invite"};
}

void HomePopUpsTest::eachPopUpIsAskedOncePerRun()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, types);
    // Stored before the window is made, as a previous run would have left it.
    CUtility::writeUserValue("user.ini", "luanchTimes", stored);
    WindowRig rig(false);
    rig.window().checkInvReviewAndNotif();
    rig.window().checkInvReviewAndNotif();
    // The third request in this run for something already asked; the list below must still hold
    // each type once.
    rig.window().queryNotification("A5230", "SN1");
    QCOMPARE(QueryTypes(), types);
    // The invitation asked for nothing: no dialog, and the notice is not pending.
    QVERIFY(!rig.window().reviewDialog()->isVisible());
    QVERIFY(!rig.window().notificationPopUp()->isPending());
    const auto sent = m_cloud->RequestsUnder(kQueryPath);
    // The first entry exists because the comparison of the types above has passed, and it is the
    // image query.
    const QJsonObject notice = sent[0].JsonBody();
    QCOMPARE(notice.value("area").toString(), AppConfig::GetCountry());
    QCOMPARE(notice.value("language").toString(), AppConfig::GetLanguage());
    QCOMPARE(notice.value("app_version").toString(), AppConfig::GetAppVersion());
}

void HomePopUpsTest::eachInvitationChoiceIsReported_data()
{
    // Choice and follow-up are object names of buttons. In the review dialog "btn_right" likes and
    // "btn_left" dislikes; in the feedback offer "btn_right" accepts and "btn_left" refuses.
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("choice");     // button of the review dialog
    QTest::addColumn<QString>("followUp");   // what the follow-up dialog is answered with
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("thanks");
    // Closing the dialog is reported with the value of the third answer, "later", though that
    // button was not pressed.
    QTest::newRow("closed") << 0 << "closeBtn" << "" << QStringList{"7 later"}
                            << QStringList{"INVITE_COMMENT_SHOW=", "INVITE_COMMENT_CLOSE="} << false;
    QTest::newRow("liked, three stars") << 5 << "btn_right" << "btn_thr" << QStringList{"7 like_it", "7 star_3"}
                                        << QStringList{"INVITE_COMMENT_SHOW=", "INVITE_COMMENT_LIKE=",
                                                       "INVITE_COMMENT_SCORE=3"}
                                        << true;
    // Declining the rating sends the value of its own button, "skip", and counts as score 7, one
    // above its index 6 among the buttons.
    QTest::newRow("liked, declined") << 0 << "btn_right" << "btnNothanks" << QStringList{"7 like_it", "7 skip"}
                                     << QStringList{"INVITE_COMMENT_SHOW=", "INVITE_COMMENT_LIKE=",
                                                    "INVITE_COMMENT_SCORE=7"}
                                     << false;
    // Both feedback rows expect a single report, that of the dislike; the answer to the offer
    // shows only in the usage events.
    QTest::newRow("disliked, no feedback") << 0 << "btn_left" << "btn_left" << QStringList{"7 not_really"}
                                           << QStringList{"INVITE_COMMENT_SHOW=", "INVITE_COMMENT_DISLIKE=",
                                                          "INVITE_COMMENT_FEEDBACK_NO="}
                                           << false;
    QTest::newRow("disliked, feedback") << 0 << "btn_left" << "btn_right" << QStringList{"7 not_really"}
                                        << QStringList{"INVITE_COMMENT_SHOW=", "INVITE_COMMENT_DISLIKE=",
                                                       "INVITE_COMMENT_FEEDBACK_YES="}
                                        << false;
    // An empty choice marks the row in which an update begins between the server's answer and the
    // time the invitation is due.
    QTest::newRow("while an update runs") << 0 << "" << "" << QStringList() << QStringList() << false;
}

// Follows one invitation from the server's answer through the delay, the review dialog and its
// follow-up to the reports and events. The dialogs nest: each step runs inside the event loop of
// the dialog it answers.
void HomePopUpsTest::eachInvitationChoiceIsReported()
{
    QFETCH(int, delay);
    QFETCH(QString, choice);
    QFETCH(QString, followUp);
    QFETCH(QStringList, reports);
    QFETCH(QStringList, events);
    QFETCH(bool, thanks);
    // The reply has to be in place before the window asks, because the query goes out once per
    // run.
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "popup.answer"}, {"type", "app_invite"}, {"reply", Invitation(delay)}})
                .value("ok").toBool());
    WindowRig rig(true);
    HXHomeWindow& window = rig.window();
    QList<int> delays;
    std::function<void()> due;
    // Takes the place of the real delay: it notes the milliseconds and keeps the action, so the
    // case decides when the invitation is due. A delay of 5 in the reply arrives here as 5000.
    window.setPopUpDelayRunner([&](int ms, std::function<void()> run) {
        delays.append(ms);
        due = std::move(run);
    });
    window.checkInvReviewAndNotif();
    QCOMPARE(delays, QList<int>{delay * 1000});
    QVERIFY(!window.reviewDialog()->isVisible());

    // Set after the query was answered, so the invitation has to look at the flag when it is due
    // and not only when it asks.
    if (choice.isEmpty())
        CUtility::GetInstance()->setUpdating(true);
    QString shownText;
    QString shownFollowUp;
    Soon(&window, [&] {
        HXTipPicWid* review = window.reviewDialog();
        // With an update running no dialog opens, and the step must leave without a click. The
        // text then stays empty, which is checked below.
        if (!review->isVisible())
            return;
        shownText = review->findChild<QLabel*>("label_text")->text();
        QCOMPARE(review->findChild<QPushButton*>("btn_right")->text(), QString("Like it"));
        QCOMPARE(review->findChild<QPushButton*>("btn_left")->text(), QString("Not really"));
        if (!followUp.isEmpty()) {
            // Queued before the click at the end of the outer step, since that click opens the
            // follow-up and the next turn of the loop happens inside it.
            Soon(&window, [&] {
                if (window.ratingDialog()->isVisible()) {
                    HXInviteReviewWid* rating = window.ratingDialog();
                    shownFollowUp = rating->findChild<QLabel*>("label")->text();
                    QCOMPARE(rating->findChild<QPushButton*>("btnSubmit")->text(), QString("Send"));
                    QCOMPARE(rating->findChild<QPushButton*>("btnNothanks")->text(), QString("Skip"));
                    rating->findChild<QPushButton*>(followUp)->click();
                    // A star only selects the score and needs Submit to send it, while the decline
                    // button ends the dialog by itself.
                    if (followUp != "btnNothanks")
                        rating->findChild<QPushButton*>("btnSubmit")->click();
                } else if (window.feedbackOffer()->isVisible()) {
                    shownFollowUp = window.feedbackOffer()->findChild<QLabel*>("label_text")->text();
                    window.feedbackOffer()->findChild<QPushButton*>(followUp)->click();
                }
            });
        }
        review->findChild<QPushButton*>(choice)->click();
    });
    // Returns after the review dialog and its follow-up have closed, so the texts noted by the
    // steps are complete from here on.
    due();
    QVERIFY(!window.reviewDialog()->isVisible());
    QVERIFY(!window.ratingDialog()->isVisible());
    QVERIFY(!window.feedbackOffer()->isVisible());
    if (choice.isEmpty()) {
        QVERIFY(shownText.isEmpty());
    } else {
        QCOMPARE(shownText, QString("Do you like Helmix?"));
        if (choice == "btn_right")
            QCOMPARE(shownFollowUp, QString("Rate us"));
        else if (choice == "btn_left")
            QCOMPARE(shownFollowUp, QString("Let us Help?"));
    }
    QCOMPARE(window.panelTip()->isVisible(), thanks);
    if (thanks)
        QCOMPARE(window.panelTip()->findChild<QLabel*>("labelText")->text(), QString("Thanks for your review!"));
    // Accepting the offer leads to global page 3.
    if (followUp == "btn_right" && choice == "btn_left")
        QCOMPARE(rig.globalPage(), 3);
    // The reports travel after the dialogs are gone, so the comparison is repeated until they have
    // arrived.
    QTRY_COMPARE(Reports(), reports);
    // Usage events travel one by one and may arrive in another order.
    events.sort();
    QTRY_COMPARE(Events(), events);
}

// Uses a bare window without the rig, so the review dialog has not been made when the invitation
// comes. The pop-up must create it itself.
void HomePopUpsTest::anInvitationDueBeforeTheStartUpMakesItsDialog()
{
    HXHomeWindow::SetExitWatchdog(0, [] {});
    HXHomeWindow window;
    QVERIFY(!window.reviewDialog());
    stInviteState answer;
    answer.content = "Do you like Helmix?";
    answer.buttons[0].name = "Like it";
    answer.buttons[1].name = "Not really";
    QString shown;
    Soon(&window, [&] {
        // The dialog is asked for inside the step, because it does not exist yet when the step is
        // queued.
        shown = window.reviewDialog()->findChild<QLabel*>("label_text")->text();
        window.reviewDialog()->findChild<QPushButton*>("closeBtn")->click();
    });
    window.reviewInvitationPopUp(answer);
    QCOMPARE(shown, answer.content);
    QVERIFY(!window.reviewDialog()->isVisible());
}

// The notice passes through three states: fetched and pending but not visible, shown by the
// notification check, and reported and no longer pending once closed.
void HomePopUpsTest::anImageNoticeWaitsForTheNotificationCheck()
{
    // The picture comes from the same cloud as the notice and has to be served before the window
    // asks, as the notice must be pending right after the check.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/pictures/notice.png"}, {"body_b64", Png()},
                                        {"headers", QJsonArray{QJsonArray{"content-type", "image/png"}}}}));
    const QJsonObject notice{
        {"res_code", 1}, {"message", "ok"}, {"type", "img"}, {"id", "12"},
        {"content", QJsonObject{{"pop_ups", QJsonArray{QJsonObject{
                                                {"img", QJsonObject{{"url", m_cloud->Url("app", "/pictures/notice.png")}}},
                                                {"url", QJsonObject{{"web", "https://example.com/offer"}}}}}}}}};
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "popup.answer"}, {"type", "img"}, {"reply", notice}})
                .value("ok").toBool());
    WindowRig rig(true);
    HXHomeWindow& window = rig.window();
    window.checkInvReviewAndNotif();
    ImgNotificationWindow* popUp = window.notificationPopUp();
    QVERIFY(popUp->isPending());
    // The reply carries the id as the text "12"; the window holds it as a number.
    QCOMPARE(popUp->popupId(), 12);
    QCOMPARE(popUp->LinkUrl(), QUrl("https://example.com/offer"));
    QVERIFY(!popUp->isVisible());

    bool shown = false;
    // Queued first because the notification check shows the picture and waits for its closing.
    // Visibility is noted before the close, as it is gone afterwards.
    Soon(&window, [&] {
        shown = popUp->isVisible();
        popUp->OnCloseClicked();
    });
    window.onNotificationCheck();
    QVERIFY(shown);
    QVERIFY(!popUp->isPending());
    QTRY_COMPARE(Reports(), QStringList{"12 common_popup_image_close"});
    // Shown once.
    window.onNotificationCheck();
    QVERIFY(!popUp->isVisible());
}

void HomePopUpsTest::aCameraThatCannotStartShowsOneMessage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("results"); // the first, then the ones while the message is up
    QTest::addColumn<int>("messages");
    // Catalogue types that start no preview of their own here.
    QTest::newRow("started") << 9 << QList<int>{2002} << 0;
    // By the names of the rows, 2002 is a start, 2001 a failed set-up and 2000 an error. The
    // second result arrives while the message is open and must not add another.
    QTest::newRow("set-up failed, then an error") << 9 << QList<int>{2001, 2000} << 1;
    // Here a start comes between two errors while the message is open; the later error still must
    // not bring a second message.
    QTest::newRow("an error, a start, an error") << 11 << QList<int>{2000, 2002, 2001} << 1;
    QTest::newRow("a speakerphone") << 5 << QList<int>{2001} << 0;
}

// Sends start results as the camera worker would and counts the messages. It then checks that a
// camera's failure leaves the camera frame, while a speakerphone's failure only sets the flag.
void HomePopUpsTest::aCameraThatCannotStartShowsOneMessage()
{
    QFETCH(int, type);
    QFETCH(QList<int>, results);
    QFETCH(int, messages);
    WindowRig rig(true);
    HXHomeWindow& window = rig.window();
    // Type and page are set directly instead of through the device selection, so the case controls
    // exactly where the window stands when the result comes.
    multiDevInf::GetInstance()->setOnline(static_cast<enum_deviceInf>(type), true);
    multiDevInf::GetInstance()->setDeviceType(static_cast<enum_deviceInf>(type));
    window.form()->stackedWidgetGlobal->setCurrentIndex(type == 5 ? 4 : 1);
    // Locked by hand, so that the later check proves that each kind of result, a start or a
    // failure, unlocks the bar.
    window.titleBar()->controlBar()->setEnabled(false);
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();

    int shown = 0;
    QString text;
    std::function<void()> answer = [&] {
        HXTipWidget* tip = window.cameraMessageTip();
        // The step also runs in the rows without a message, where the tip may not have been made
        // at all.
        if (!tip || !tip->isVisible())
            return;
        ++shown;
        text = tip->findChild<QLabel*>("label_text")->text();
        QVERIFY(!tip->findChild<QPushButton*>("closeButton_left")->isVisible());
        QCOMPARE(tip->findChild<QPushButton*>("closeButton_right")->text(), QString("OK"));
        // Further results while the message is up.
        for (int i = 1; i < results.size(); ++i)
            emit worker->s_startResult(results[i]);
        tip->findChild<QPushButton*>("closeButton_right")->click();
    };
    Soon(&window, answer);
    emit worker->s_startResult(results[0]);
    // Where no message opened, the queued step has not run yet. It runs here, while the variables
    // it refers to still exist and before they are checked.
    QCoreApplication::processEvents();
    QVERIFY(window.titleBar()->controlBar()->isEnabled());
    QCOMPARE(shown, messages);
    if (messages) {
        QVERIFY(text.startsWith("The camera may be being used by another application."));
        QVERIFY(!window.isCameraMessageShown());
        // Out of the camera frame: the device selection, or the control centre that takes its place.
        QVERIFY2(rig.globalPage() == 0 || window.isControlCenterShown(), qPrintable(QString::number(rig.globalPage())));
        QCOMPARE(int(multiDevInf::GetInstance()->getDeviceType()), 0);
    } else if (results[0] != 2002) {
        // A speakerphone has no camera to show a message for; the flag waits for a start.
        QVERIFY(window.isCameraMessageShown());
        // Another failure keeps the flag set; only the start that follows clears it.
        emit worker->s_startResult(2001);
        QVERIFY(window.isCameraMessageShown());
        emit worker->s_startResult(2002);
        QVERIFY(!window.isCameraMessageShown());
    }
}

// Both texts are taken after the change to German, one from the tip after a score and one from the
// camera message.
void HomePopUpsTest::theMessagesFollowTheLanguage()
{
    WindowRig rig(true);
    HXHomeWindow& window = rig.window();
    window.onChangeLanguage("de-DE");
    window.onReviewScore(2);
    QCOMPARE(window.panelTip()->findChild<QLabel*>("labelText")->text(), QString("Danke für Ihre Bewertung!"));
    QString text;
    // Reads the text while the message is open and then closes it, which lets the call below
    // return.
    Soon(&window, [&] {
        text = window.cameraMessageTip()->findChild<QLabel*>("label_text")->text();
        window.cameraMessageTip()->findChild<QPushButton*>("closeButton_right")->click();
    });
    window.onCameraStartResult(2001);
    // Back to English before the last comparison, so a failure there does not leave the program in
    // German.
    window.onChangeLanguage("en-US");
    QVERIFY2(text.startsWith("Die Kamera wird möglicherweise von einer anderen Anwendung verwendet."), qPrintable(text));
}

HX_QTEST_MAIN(HomePopUpsTest)
#include "HomePopUpsTest.moc"
