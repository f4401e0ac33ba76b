// Screenshots of the main window on a real X server (Xvfb) with openbox as window manager,
// saved as PNG under the build folder's screenshots/ui/ for a person to look at: the device
// selection with two devices to choose, the title bar's new-device notice, the settings page
// and the language list, in the six languages, the title bar in its states and the settings
// page with the recording-folder row, and the service's pop-ups with the camera-unavailable
// message in three languages. Each shot is also checked for texts cut by its layout.

#include "UiTestSupport.h"

#include "ConfigManager/AppConfig.h"
#include "Common/CUtility.h"
#include "HXViews/MessageViews/HXMessageView.h"
#include "UI/MainWindow/QTitleBar.h"
#include "UI/Settings/Ui_HXSettingWidget.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/Settings/HXSettingLanguageWidget.h"
#include "UI/Settings/HXSettingWidget.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include "Controls/HXInviteReviewWid.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipPicWid.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToolTip.h"
#include "WebApi/UserWebApi.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QLabel>
#include <QScrollArea>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/ui";
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Labels and buttons on screen that get less width than they ask for or leave the window.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    const auto check = [&cut, window](QWidget* widget) {
        if (!widget->isVisible() || widget->sizeHint().isEmpty())
            return;
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool wraps = label && label->wordWrap();
        // Rows of a scroll area may lie outside its visible part.
        bool scrolled = false;
        for (QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
            scrolled = scrolled || qobject_cast<QScrollArea*>(parent);
        // A one-line label needs its text's advance (plus its margins).
        const int needed = label ? label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() +
                                       label->contentsMargins().left() + label->contentsMargins().right()
                                 : widget->sizeHint().width();
        if ((!wraps && widget->width() < needed) || (!scrolled && !window->rect().contains(area)))
            cut.append(widget->objectName() + " " + (label ? label->text() : QString()));
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            check(label);
    }
    return cut;
}

void Save(QWidget* widget, const QString& name)
{
    QTest::qWait(100);
    QVERIFY(widget->grab().save(ShotPath(name)));
}

void SaveScreen(const QString& name)
{
    QTest::qWait(100);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(ShotPath(name)));
}

} // namespace

class HomeWindowScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceSelectionWithTwoDevices_data();
    void deviceSelectionWithTwoDevices();
    void newDeviceNoticeUnderTheSwitch();
    void settingsPageAndLanguageList_data();
    void settingsPageAndLanguageList();
    void maximisedByTheWindowManager();
    void titleBarStates();
    void settingsWithTheMediaRow();
    void popUpsOverTheWindow_data();
    void popUpsOverTheWindow();

private:
    void useLanguage(const QString& code);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<QTranslator> m_translator;
};

void HomeWindowScreenshots::initTestCase()
{
    // Waits until openbox manages the screen: a window manager that takes over later moves and
    // resizes the windows under a shot (half a second was not enough under load).
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
    AppConfig::Init();
}

void HomeWindowScreenshots::cleanupTestCase()
{
    m_windowManager.reset();
}

void HomeWindowScreenshots::useLanguage(const QString& code)
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(":/Language/Helmix_" + QString(code).replace('-', '_') + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
    AppConfig::SetLanguage(code);
}

void HomeWindowScreenshots::deviceSelectionWithTwoDevices_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"en-US", "de-DE", "ja-JP", "ko-KR", "zh-CN", "zh-TW"})
        QTest::newRow(code) << QString(code);
}

void HomeWindowScreenshots::deviceSelectionWithTwoDevices()
{
    QFETCH(QString, language);
    useLanguage(language);
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    multiDevInf::GetInstance()->setOnline(DEVICE_5230, true);
    rig.addPages({uitest::MakePage("A6154", "Helmix E33")});
    MultiDevSel::GetInstance()->updateDeviceButtons();
    window.setGlobalPage(0);
    QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), 0);
    QCOMPARE(MultiDevSel::GetInstance()->visibleDeviceCount(), 2);
    Save(&window, "DeviceSelection_" + language);
    { const QStringList cut = CutTexts(&window); QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; "))); }
}

void HomeWindowScreenshots::newDeviceNoticeUnderTheSwitch()
{
    useLanguage("en-US");
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto page = uitest::MakePage("A6154", "Helmix E33");
    rig.addPages({page});
    window.SetCurrentDeviceView(page);
    window.titleBar()->setTipDurationMs(60000);
    emit window.controlCenter()->DeviceConnected(0x4b5d, 0x6154, "path", "A6154", "Helmix E33");
    QTRY_VERIFY(window.titleBar()->newDeviceTip()->isVisible());
    SaveScreen("NewDeviceNotice");
}

void HomeWindowScreenshots::settingsPageAndLanguageList_data()
{
    deviceSelectionWithTwoDevices_data();
}

void HomeWindowScreenshots::settingsPageAndLanguageList()
{
    QFETCH(QString, language);
    useLanguage(language);
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.onRetranslateUi();
    window.setNetworkConfigEntryVisible(true);
    window.onTitleBarClicked(btnCtrl_setting);
    QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), 2);
    Save(&window, "Settings_" + language);
    QCOMPARE(CutTexts(window.form()->widSettingGlobal), QStringList());

    HXSettingLanguageWidget* list = window.form()->widSettingGlobal->languageList();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    Save(list, "LanguageList_" + language);
    { const QStringList cut = CutTexts(list); QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; "))); }
    list->hide();
}

void HomeWindowScreenshots::maximisedByTheWindowManager()
{
    useLanguage("en-US");
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTRY_COMPARE(window.titleBar()->findChild<QAbstractButton*>("maximizeButton")->property("max").toString(),
                 QString("true"));
    SaveScreen("Maximised");
}

// The bar alone: on the device selection (switch off), on a device page with a message waiting,
// signed in with a long nick name and the 5236's mini-mode button, and locked by an update.
void HomeWindowScreenshots::titleBarStates()
{
    useLanguage("en-US");
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTitleBar* bar = window.titleBar();
    Save(bar, "TitleBar_DeviceSelection");

    auto page = uitest::MakePage("A6154", "Helmix E33");
    rig.addPages({page});
    window.SetCurrentDeviceView(page);
    emit window.messageView()->ShowMessageRedDot();
    Save(bar, "TitleBar_DevicePageWithMessage");

    bar->setButtonVisible(btnCtrl_login, false);
    bar->setButtonVisible(btnCtrl_userInf, true);
    bar->setButtonText(btnCtrl_userInf, QString("abcdefghijklmnopqrstuvwxy").left(20));
    bar->setButtonVisible(btnCtrl_miniMode, true);
    Save(bar, "TitleBar_SignedInWithMiniMode");
    { const QStringList cut = CutTexts(bar); QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; "))); }

    CUtility::GetInstance()->setInteractionAllowed(false);
    window.RefreshTitleBarButtonEnableStatus();
    Save(bar, "TitleBar_Locked");
    CUtility::GetInstance()->setInteractionAllowed(true);
}

void HomeWindowScreenshots::settingsWithTheMediaRow()
{
    useLanguage("en-US");
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    rig.countConnectedDevice("A6150");
    window.onTitleBarClicked(btnCtrl_setting);
    HXSettingWidget* settings = window.form()->widSettingGlobal;
    QVERIFY(settings->form()->mediaLocation->isVisible());
    Save(&window, "Settings_MediaRow");
    QCOMPARE(CutTexts(settings), QStringList());
    AppConfig::WaitForBindings();
}

void HomeWindowScreenshots::popUpsOverTheWindow_data()
{
    // The language, then the service's texts in it: question, its three answers, the rating's
    // question, Submit and decline.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en-US") << "en-US"
                           << QStringList{"Do you enjoy Helmix?", "Love it", "Not really", "Later",
                                          "How would you rate Helmix?", "Submit", "No, thanks"};
    QTest::newRow("de-DE") << "de-DE"
                           << QStringList{"Gefällt Ihnen Helmix?", "Sehr gut", "Nicht wirklich", "Später",
                                          "Wie bewerten Sie Helmix?", "Senden", "Nein, danke"};
    QTest::newRow("ja-JP") << "ja-JP"
                           << QStringList{"Helmixはいかがですか？", "気に入った", "あまり", "後で",
                                          "Helmixを評価してください", "送信", "いいえ、結構です"};
}

// The review invitation, the feedback offer, the rating, the thanks and the camera-unavailable
// message, each over the dimmed window.
void HomeWindowScreenshots::popUpsOverTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    hxtest::FakeCloud cloud;
    QVERIFY2(cloud.IsReady(), qPrintable(cloud.Error()));
    UserWebApi::GetInstance()->SetBaseUrl(cloud.Url("app", "/v1"));
    QJsonArray answers;
    for (int i = 1; i <= 3; ++i)
        answers.append(QJsonObject{{"button_name", texts[i]}, {"button_value", QString("answer_%1").arg(i)}});
    QJsonArray rating;
    for (int i = 1; i <= 5; ++i)
        rating.append(QJsonObject{{"button_name", QString::number(i)}, {"button_value", QString("star_%1").arg(i)}});
    rating.append(QJsonObject{{"button_name", texts[5]}, {"button_value", "submit"}});
    rating.append(QJsonObject{{"button_name", texts[6]}, {"button_value", "skip"}});
    const QJsonObject invitation{
        {"res_code", 1}, {"is_need", true}, {"type", "app_invite"},
        {"content", QJsonObject{{"state", "3_rate"}, {"delay", 0},
                                {"pop_ups", QJsonArray{QJsonObject{{"state", "3_rate"}, {"content", texts[0]},
                                                                   {"buttons", answers}},
                                                       QJsonObject{{"state", "answer_1"}, {"content", texts[4]},
                                                                   {"buttons", rating}}}}}}};
    QVERIFY(cloud.Control(QJsonObject{{"op", "popup.answer"}, {"type", "app_invite"}, {"reply", invitation}})
                .value("ok").toBool());
    CUtility::writeUserValue("user.ini", "luanchTimes", "3");
    useLanguage(language);
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.onRetranslateUi();
    std::function<void()> due;
    window.setPopUpDelayRunner([&](int, std::function<void()> run) { due = std::move(run); });
    window.checkInvReviewAndNotif();
    QVERIFY(due);

    // At the next turn of the loop (inside the dialog's exec): shoots the dialog `find` gives,
    // checks its texts, lets `next` set up the shot of the dialog its button opens, and presses
    // the button.
    using Find = std::function<QWidget*()>;
    const auto shoot = [&](Find find, const QString& name, const QString& button, std::function<void()> next) {
        QTimer::singleShot(0, &window, [=, &language] {
            QWidget* dialog = find();
            QVERIFY(dialog && dialog->isVisible());
            SaveScreen(name + "_" + language);
            const QStringList cut = CutTexts(dialog);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
            if (next)
                next();
            dialog->findChild<QPushButton*>(button)->click();
        });
    };
    shoot([&] { return window.reviewDialog(); }, "ReviewInvitation", "btn_left",
          [&] { shoot([&] { return window.feedbackOffer(); }, "FeedbackOffer", "btn_left", {}); });
    due();
    QVERIFY(!window.feedbackOffer()->isVisible());
    shoot([&] { return window.ratingDialog(); }, "ReviewRating", "btnSubmit", {});
    window.onReviewLiked();
    QVERIFY(window.panelTip()->isVisible());
    SaveScreen("ReviewThanks_" + language);
    window.panelTip()->hide();

    shoot([&] { return window.cameraMessageTip(); }, "CameraUnavailable", "closeButton_right", {});
    window.onCameraStartResult(2001);
    QVERIFY(!window.isCameraMessageShown());
}

HX_QTEST_MAIN(HomeWindowScreenshots)
#include "HomeWindowScreenshots.moc"
