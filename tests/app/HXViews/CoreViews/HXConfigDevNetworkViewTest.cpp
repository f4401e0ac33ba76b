// The network-configuration page: the signed platform request and its answers, the setup steps
// (deployment type, region, private server) and the device cards, over scripted devices and end
// to end over the emulated 5120 speakerphone, the real device manager and the fake platform.
#include "ViewManagerRig.h"

#include "Common/CUtility.h"
#include "Common/SecretStore.h"
#include "Common/UserSettings.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/EventModels.h"
#include "Controls/FlatRadioButton.h"
#include "Controls/HXButton.h"
#include "Controls/HXErrorLabel.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXLoginLineEdit.h"
#include "Controls/HXNetworkConfigDevControl.h"
#include "Controls/LoginEditItem.h"
#include "Controls/hxLIneEdit.h"
#include "HXViews/CoreViews/AreaSelectWidget.h"
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"
#include "HXViews/CoreViews/NetSelectWidget.h"
#include "HXViews/CoreViews/NetworkConfigInfo.h"
#include "HXViews/CoreViews/NetworkConfigRequest.h"
#include "HXViews/CoreViews/NetworkDeviceFeed.h"
#include "HXViews/CoreViews/PrivateLoginWidget.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/NetworkConfigWebApi.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/WebTimeouts.h"
#include "hxtest/QtTestMain.h"

#include "FakeCloud.h"

#include <HXDevice/IHXDevice.h>
#include <HXEventBus/EventBus.h>
#include <Speaker5120Emulator.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QtTest>

#include <functional>

using hxtest::FakeCloud;
using namespace shelltest;

namespace {

// The settings file behind User() and SetUser(). The tests seed it before they build a widget and
// read it back afterwards, so they check what was really stored and not what a widget remembers.
const QString kUserFile = QStringLiteral("user.ini");
// Used both to script an answer and to pick out the recorded requests, so a rule and the count
// checked after it concern the same endpoint.
const char* const kConfigPath = "/app/api/v1/public/device/net_configuration";

// Gives an empty string when the read leaves the value unset, so a test can't tell a missing key
// from one emptied by FreshSettings().
QString User(const QString& key)
{
    QString value;
    CUtility::readUserValue(kUserFile, key, value);
    return value;
}

void SetUser(const QString& key, const QString& value)
{
    CUtility::writeUserValue(kUserFile, key, value);
}

// Answers the modal boxes as they open, one step per new box: each step gets the box and ends
// it (or leaves it open, for a step that answers later).
class BoxScript : public QObject {
public:
    using Step = std::function<void(QWidget* box)>;
    // Must exist before the click that opens the first box: that click returns after the boxes
    // have ended, and meanwhile the box's own event loop keeps this timer running. Steps are
    // matched to boxes purely by order, so an unexpected extra box takes the step meant for the
    // next one.
    explicit BoxScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            // A box is marked, not remembered by address: a new box may take a freed one's.
            if (!box || box->property(kHandled).toBool() || m_steps.isEmpty())
                return;
            // Marked before the step is scheduled. The timer ticks again after 10 ms, when the box
            // may still be open, and an unmarked box would then use up a second step.
            box->setProperty(kHandled, true);
            ++shown;
            // From a timer of its own: a step that opens a nested box must not hold this one.
            QTimer::singleShot(0, box, [step = m_steps.takeFirst(), box] { step(box); });
        });
        m_timer.start();
    }
    int shown = 0;
    // False when fewer boxes opened than there are steps. Tests check it after the click has
    // returned, to prove that the whole expected chain of boxes appeared.
    bool Done() const { return m_steps.isEmpty(); }

private:
    // Name of the dynamic property set on a box once a step has been assigned to it.
    static constexpr const char* kHandled = "boxScriptHandled";
    QTimer m_timer;
    QList<Step> m_steps;
};

// Clicks the visible button of the box with that text.
void Press(QWidget* box, const QString& text)
{
    // Visibility is asked relative to the box, so a hidden button with the same text is passed
    // over. The loop ends with the first click, because that click may close the box and take its
    // buttons with it.
    for (HXButton* button : box->findChildren<HXButton*>()) {
        if (button->text() == text && button->isVisibleTo(box)) {
            button->click();
            return;
        }
    }
    // QFAIL records the failure and returns from this helper alone; the step or test that called
    // it carries on.
    QFAIL(qPrintable("no button " + text));
}

// The text is captured by value, since the step runs long after the argument has gone.
BoxScript::Step Pressing(const QString& text)
{
    return [text](QWidget* box) { Press(box, text); };
}

// A networkable device that only tells who it is; its network calls fail.
std::shared_ptr<ScriptedDevice> Networkable(const std::string& sn)
{
    // The product code "A5120" equals the default one of Notify(), so a device made here and
    // announced without further arguments counts as networkable. Each call makes a new object,
    // even for a serial number used before.
    return std::make_shared<ScriptedDevice>(HXDeviceType::Speakerphone5120, "Helmix Speak 5120", "A5120", sn, "1.0.0");
}

// Stands in for the device manager by publishing the event itself. A null device gives an empty
// serial number. Callers wait with the QTRY macros for the effect instead of checking right after
// the call.
void Notify(bool connected, const std::shared_ptr<IHXDevice>& device, const std::string& productCode = "A5120")
{
    EventModels::DeviceDetectedEvent event;
    event.Detected = connected;
    event.ProductCode = productCode;
    event.SN = device ? device->SN() : std::string();
    event.Device = device;
    EventBus::Global().Publish(event);
}

// The cards of the grid as "row,column:key", fillers as "blank".
QStringList GridOf(HXConfigDevNetworkView& page)
{
    QStringList cells;
    const auto cards = page.Cards();
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        page.CardGrid()->getItemPosition(page.CardGrid()->indexOf(it.value()), &row, &column, &rowSpan, &columnSpan);
        // A filler's key is left out, because the layout matters and not how the page names its
        // fillers. One device thus reads "0,0:blank", "0,1:SN1", "0,2:blank".
        cells << QString("%1,%2:%3").arg(row).arg(column).arg(it.value()->IsFiller() ? "blank" : it.key());
    }
    // Sorted as text, so the result doesn't depend on the order of the card map. With single-digit
    // rows and columns this is also the reading order of the grid, which lets the expected lists
    // be written that way.
    cells.sort();
    return cells;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name, and init() runs again before each row.
class HXConfigDevNetworkViewTest : public QObject {
    Q_OBJECT

private:
    // One fake platform serves the whole run. It is created in initTestCase() and cleared in
    // init(), so request counts such as "exactly one" refer to the current test or row.
    std::unique_ptr<FakeCloud> cloud;

    // Produces the state of a first use: no deployment type, address or region. The keys are
    // emptied and not removed. Values stored by an earlier test would otherwise carry over, as the
    // file outlives each test.
    void FreshSettings()
    {
        for (const char* key : {"NetworkDeployType", "DeployAddress", "RegionToB", "RegionAbbrToB"})
            SetUser(key, QString());
    }
    // A finished public deployment. The address repeats the region name, and the abbreviation is
    // what goes out in the region header. With these four values a card's button goes straight to
    // the platform request without opening the setup steps.
    void PublicSettings()
    {
        SetUser("NetworkDeployType", "public");
        SetUser("DeployAddress", "Germany");
        SetUser("RegionToB", "Germany");
        SetUser("RegionAbbrToB", "DE");
    }

private slots:
    void initTestCase()
    {
        AppConfig::Init();
        cloud = std::make_unique<FakeCloud>();
        // A failure in initTestCase() makes Qt Test skip the remaining tests, so none of them runs
        // against a platform that did not start.
        QVERIFY2(cloud->IsReady(), qPrintable(cloud->Error()));
        // The same constant opens the joined text in the signature test and in the end-to-end
        // test. Changing it here means changing the text rebuilt there as well.
        cloud->SetSetting("WebBusiness/SignConstant", "ABCDEFGHIJ123");
        // Queued signals and signal spies copy their arguments through the meta-type system, which
        // looks a type up by its name; a shared device pointer needs this registration to pass
        // through them.
        qRegisterMetaType<std::shared_ptr<IHXDevice>>("std::shared_ptr<IHXDevice>");
    }

    void init()
    {
        // Runs before the settings are reset and before any widget exists. Requests and scripted
        // answers left by the previous test would otherwise alter this one's outcome.
        QVERIFY(cloud->Clear());
        FreshSettings();
        AppConfig::SetLanguage("en-US");
        // Undoes the short timeout set in thePlatformsAnswersAreReadAsTheyCome(), which would
        // otherwise stay in force for the tests after it.
        WebTimeouts::Reset();
    }

    // --- the request ---

    void theSignatureIsSha256OfTheJoinedFields_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("token");
        // sha256sum of "ABCDEFGHIJ123&A5120&tRaCe123&<region>&1700000000&SP5120000042".
        QTest::newRow("region") << "US" << "4e1dd0b3dafbe371e902c0433837f1464a51d12a4f859dfed1c1dc33b0abaa44";
        // An empty region keeps its place in the joined text:
        // "ABCDEFGHIJ123&A5120&tRaCe123&&1700000000&SP5120000042". Leaving the field out together
        // with its separator would give a different digest.
        QTest::newRow("no region: &&") << "" << "ee6a9929b446688aee1f9ae11e4d6277c190e7beedff9cec73013193ccd7b2af";
    }

    void theSignatureIsSha256OfTheJoinedFields()
    {
        QFETCH(QString, region);
        QFETCH(QString, token);
        const QByteArray signature = NetworkConfigRequest::Signature("ABCDEFGHIJ123", "A5120", "tRaCe123", region,
                                                                     "1700000000", "SP5120000042");
        // The signature is the raw digest of 32 bytes. Build() turns it into the 64 hex characters
        // that the token column holds.
        QCOMPARE(signature.size(), 32);
        const auto request =
            NetworkConfigRequest::Build(signature, "tRaCe123", region, "1700000000", "A5120", "SP5120000042");
        QCOMPARE(request.headers.value("token"), token);
        QCOMPARE(request.headers.value("region"), region);
        QCOMPARE(request.headers.value("trace-id"), QString("tRaCe123"));
        QCOMPARE(request.headers.value("timestamp"), QString("1700000000"));
        QCOMPARE(request.body.value("product_code").toString(), QString("A5120"));
        QCOMPARE(request.body.value("device_sn").toString(), QString("SP5120000042"));
        // Unsigned: an empty token, the other headers as before.
        const auto unsigned_ = NetworkConfigRequest::Build(QByteArray(), "tRaCe123", region, "1", "A5120", "SN");
        // Presence is checked separately, because value() also returns an empty string for a
        // header that isn't there. The four headers counted below are token, region, trace-id and
        // timestamp.
        QVERIFY(unsigned_.headers.contains("token"));
        QCOMPARE(unsigned_.headers.value("token"), QString());
        QCOMPARE(unsigned_.headers.size(), 4);
    }

    void traceIdsAreEightLettersOrDigitsAndDiffer()
    {
        QSet<QString> ids;
        for (int i = 0; i < 200; ++i) {
            const QString id = HXConfigDevNetworkView::RandomString(8);
            QVERIFY(QRegularExpression("^[A-Za-z0-9]{8}$").match(id).hasMatch());
            ids.insert(id);
        }
        // The set drops duplicates, so 200 entries mean 200 different ids. With 62 possible
        // characters in 8 places there are about 2.2e14 ids, so a repeat by chance is negligible
        // if they are drawn evenly.
        QCOMPARE(ids.size(), 200);
    }

    void thePlatformsAnswersAreReadAsTheyCome_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("port");
        const QJsonObject data{{"host", "h.example"}, {"port", "8883"}, {"user_name", "u"},
                               {"password", "p"}, {"cert_ca", "CA"}};
        QTest::newRow("code 1 with data") << QJsonObject{{"json", QJsonObject{{"code", 1}, {"data", data}}}} << true
                                          << "8883";
        // The port may come as text or as a number and is kept as text: 1883 becomes "1883". The
        // data here has no other field, which shows that reading the answer does not require a
        // host or a certificate; a run rejects such gaps later.
        QTest::newRow("port as a number")
            << QJsonObject{{"json", QJsonObject{{"code", 1}, {"data", QJsonObject{{"port", 1883}}}}}} << true << "1883";
        // A number that fits no integer leaves the port empty, yet the answer still counts as
        // read. The call's result therefore says nothing about whether the port is usable.
        QTest::newRow("port as a number beyond any integer")
            << QJsonObject{{"json", QJsonObject{{"code", 1}, {"data", QJsonObject{{"port", 7.8e58}}}}}} << true << "";
        QTest::newRow("code 1 without data") << QJsonObject{{"json", QJsonObject{{"code", 1}}}} << false << "";
        // The code has to be the JSON number 1; the text "1" is refused although the data beside
        // it is complete, and the port stays empty.
        QTest::newRow("code as text") << QJsonObject{{"json", QJsonObject{{"code", "1"}, {"data", data}}}} << false
                                      << "";
        QTest::newRow("code 0") << QJsonObject{{"json", QJsonObject{{"code", 0}, {"data", data}}}} << false << "";
        QTest::newRow("not JSON") << QJsonObject{{"text", "<html>busy</html>"}} << false << "";
        QTest::newRow("no answer in time") << QJsonObject{{"delay_ms", 3000}} << false << "";
    }

    void thePlatformsAnswersAreReadAsTheyCome()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(bool, ok);
        QFETCH(QString, port);
        // With 400 here, the row whose answer is delayed by 3000 ms fails without the test having
        // to sit through the whole delay. init() restores the usual values before the next row.
        WebTimeouts::Set(0, 400, 0);
        // Added here so that the rows describe just the answer itself.
        rule.insert("path", kConfigPath);
        QVERIFY(cloud->Script(rule));
        SetRegionToB("DE");
        NetworkConfigWebApi api;
        NetworkConfigInfo info;
        const auto request = NetworkConfigRequest::Build(QByteArray(32, 'x'), "tRaCe123", "DE", "1", "A5120", "SN1");
        QCOMPARE(api.PostConfiguration(request.headers, request.body, info, QString()), ok);
        QCOMPARE(info.port, port);
        const auto sent = cloud->RequestsUnder(kConfigPath);
        // One request in every row, the failing ones included: PostConfiguration() does not try
        // again by itself.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].Header("trace-id"), QString("tRaCe123"));
        QCOMPARE(sent[0].Header("region"), QString("DE"));
    }

    // --- the setup steps ---

    void firstUseStoresTheRecommendedRegion()
    {
        // The test runs under LANG=C: no locale country.
        AreaSelectWidget area;
        // Building the widget is enough to write both keys; nothing has been clicked yet. The name
        // and the abbreviation are stored as a pair.
        QCOMPARE(User("RegionToB"), QString("United States"));
        QCOMPARE(User("RegionAbbrToB"), QString("US"));
        QCOMPARE(area.CurrentRegion(), QString("United States"));
        QVERIFY(area.RecommendButton()->text().startsWith("United States ("));
        // Storing the recommendation on first use sets the starting point and does not count as a
        // change made by the user.
        QVERIFY(!area.IsRegionChanged());
    }

    void theRegionListSearchesCapitalisedAndLiterally_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("lower case") << "germ" << "Germany";
        QTest::newRow("upper case") << "GERM" << "Germany";
        // Read as a regular expression, "(" would be incomplete and "." would match every region.
        // Both are searched as plain characters, and no listed region contains them, so the list
        // becomes empty.
        QTest::newRow("not a pattern") << "(" << "";
        QTest::newRow("dot is a dot") << "." << "";
    }

    void theRegionListSearchesCapitalisedAndLiterally()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        AreaSelectWidget area;
        area.SearchBox()->setText(typed);
        QSortFilterProxyModel* filter = area.FilterModel();
        if (first.isEmpty()) {
            QCOMPARE(filter->rowCount(), 0);
            return;
        }
        // More regions may match the typed text; just the first row is fixed by the test.
        QVERIFY(filter->rowCount() >= 1);
        QCOMPARE(filter->index(0, 0).data(AreaSelectWidget::kShownRole).toString(), first);
    }

    void switchingStoresAtOnceAndTheCurrentRowStoresNothing()
    {
        // The region has to be stored before the widget is built, since the widget takes its
        // current region from the settings at that point.
        SetUser("RegionToB", "Germany");
        SetUser("RegionAbbrToB", "DE");
        AreaSelectWidget area;
        QSignalSpy checks(&area, &AreaSelectWidget::checkNetwork);
        area.SearchBox()->setText("Germany");
        const QModelIndex germany = area.FilterModel()->index(0, 0);
        // A deliberate false value that makes a write visible. Had switchRegion() stored the
        // current row again, the abbreviation would be back to "DE" and the check below would
        // fail.
        SetUser("RegionAbbrToB", "marker");
        area.switchRegion(germany);
        QCOMPARE(checks.count(), 0);
        QCOMPARE(User("RegionAbbrToB"), QString("marker"));
        area.SearchBox()->setText("France");
        area.switchRegion(area.FilterModel()->index(0, 0));
        // The count covers both calls: none for the current row and one for France. The signal
        // carries the abbreviation, the form in which the region is sent to the platform.
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.at(0).at(0).toString(), QString("FR"));
        QCOMPARE(User("RegionToB"), QString("France"));
        QCOMPARE(User("RegionAbbrToB"), QString("FR"));
        QVERIFY(area.IsRegionChanged());
        // Recommend while another region is current: switches and asks the box to close.
        QSignalSpy titles(&area, &QWidget::windowTitleChanged);
        area.onRecommendBtnClicked();
        QCOMPARE(area.CurrentRegion(), QString("United States"));
        // The window title serves as the message to the surrounding box: "OK" asks it to close.
        // recommendClosesTheRegionStep() follows the same path through the real box.
        QCOMPARE(titles.count(), 1);
        QCOMPARE(area.windowTitle(), QString("OK"));
        // Setting a title that is already set emits no signal. Without this reset the last check
        // would see no change even if the second click asked to close again. The spy is cleared
        // afterwards, because the reset itself emits one.
        area.setWindowTitle(QString());
        titles.clear();
        area.onRecommendBtnClicked();
        QCOMPARE(titles.count(), 0);
    }

    void chineseInterfaceShowsChineseNames()
    {
        // Set before the widgets are built. The settings keep the English name "Germany" whatever
        // the interface language is, and the Chinese one is for display.
        AppConfig::SetLanguage("zh-CN");
        SetUser("RegionToB", "Germany");
        SetUser("RegionAbbrToB", "DE");
        AreaSelectWidget area;
        QCOMPARE(area.CurrentRegion(), QString::fromUtf8("德国"));
        PublicSettings();
        HXConfigDevNetworkView page;
        QVERIFY(page.RegionLabel()->text().endsWith(QString::fromUtf8("德国")));
    }

    void privateLoginMarksTheFirstEmptyRow()
    {
        PrivateLoginWidget login;
        QVERIFY(!login.CheckInput());
        // The login was never shown, so isVisible() would be false for every label. isVisibleTo()
        // tells whether the label would appear together with its parent.
        QVERIFY(login.AddressRow()->ErrorLabel()->isVisibleTo(&login));
        QVERIFY(!login.UserRow()->ErrorLabel()->isVisibleTo(&login));
        login.AddressRow()->Input()->setText("mqtt.corp.example");
        login.UserRow()->Input()->setText("admin");
        // Address and user name are now filled, so the password is the first empty row and gets
        // the mark. One call marks one row, even when several are empty, as the first check
        // showed.
        QVERIFY(!login.CheckInput());
        QVERIFY(login.PasswordRow()->ErrorLabel()->isVisibleTo(&login));
        login.PasswordRow()->Input()->setText("secret");
        QVERIFY(login.CheckInput());
    }

    void cancellingTheRegionStepRestoresTheStoredRegion()
    {
        PublicSettings();
        HXConfigDevNetworkView page;
        // Two boxes are expected: the choice of deployment, accepted with the stored public type,
        // and then the region step.
        BoxScript script({Pressing("Next"),
                          [](QWidget* box) {
                              auto* area = box->findChild<AreaSelectWidget*>();
                              QVERIFY(area);
                              area->SearchBox()->setText("France");
                              area->switchRegion(area->FilterModel()->index(0, 0));
                              // The switch is stored while the box is still open. Cancelling
                              // therefore has to write the previous name and abbreviation back;
                              // merely closing the box would leave France behind.
                              QCOMPARE(User("RegionToB"), QString("France"));
                              Press(box, "Cancel");
                          }});
        page.SettingButton()->click();
        QVERIFY(script.Done());
        QCOMPARE(User("RegionToB"), QString("Germany"));
        QCOMPARE(User("RegionAbbrToB"), QString("DE"));
        // The address is not part of the trial. It changes when the setup is confirmed, as
        // aChangedRegionIsConfirmedThenSaved() shows.
        QCOMPARE(User("DeployAddress"), QString("Germany"));
        // The check of the region tried went out once; awaited here, so that it reaches the cloud
        // within this test and not during the next one.
        QTRY_COMPARE_WITH_TIMEOUT(cloud->RequestsUnder(kConfigPath).size(), 1, kWaitMs);
    }

    void aChangedRegionIsConfirmedThenSaved()
    {
        PublicSettings();
        HXConfigDevNetworkView page;
        // Three boxes in a row: the choice, the region step, and a question that must be answered
        // with "Switch" because the region differs from the stored one.
        BoxScript script({Pressing("Next"),
                          [](QWidget* box) {
                              auto* area = box->findChild<AreaSelectWidget*>();
                              area->SearchBox()->setText("France");
                              area->switchRegion(area->FilterModel()->index(0, 0));
                              Press(box, "Confirm");
                          },
                          Pressing("Switch")});
        page.SettingButton()->click();
        QVERIFY(script.Done());
        QCOMPARE(User("NetworkDeployType"), QString("public"));
        QCOMPARE(User("DeployAddress"), QString("France"));
        QCOMPARE(User("RegionAbbrToB"), QString("FR"));
        QCOMPARE(page.RegionLabel()->text(), QString("Country/Region: France"));
        QCOMPARE(page.SettingButton()->text(), QString("Change"));
        // The connectivity check of the new region went out, signed.
        QTRY_COMPARE(cloud->RequestsUnder(kConfigPath).size(), 1);
        const auto check = cloud->RequestsUnder(kConfigPath)[0];
        QCOMPARE(check.Header("region"), QString("FR"));
        // 64 characters are the 32 signature bytes in hex. An unsigned request would have an empty
        // token here.
        QCOMPARE(check.Header("token").size(), 64);
    }

    void aPrivateDeploymentKeepsItsLoginInTheKeyring()
    {
        HXConfigDevNetworkView page;
        // The second "Next" does not select the private option again. It reaches the login only if
        // the choice survived the way back. Each page turned to is a new box for the script, so
        // this walk takes four steps.
        BoxScript script({[](QWidget* box) {
                              box->findChild<NetSelectWidget*>()->PrivateButton()->setChecked(true);
                              Press(box, "Next");
                          },
                          // "上一步" goes back to the choice.
                          Pressing(QString::fromUtf8("上一步")),
                          Pressing("Next"),
                          [](QWidget* box) {
                              auto* login = box->findChild<PrivateLoginWidget*>();
                              login->AddressRow()->Input()->setText("mqtt.corp.example");
                              login->UserRow()->Input()->setText("admin");
                              login->PasswordRow()->Input()->setText("s3cret-pass");
                              Press(box, "Confirm");
                          }});
        page.SettingButton()->click();
        QVERIFY(script.Done());
        QCOMPARE(User("NetworkDeployType"), QString("private"));
        QCOMPARE(User("DeployAddress"), QString("mqtt.corp.example"));
        QCOMPARE(page.RegionLabel()->text(), QString("Server Address: mqtt.corp.example"));
        QString user, password;
        // User name and password are read from the secret store under the page's own keys. They
        // stay there after the test, as init() resets the settings and not the store.
        QCOMPARE(SecretStore::Read(HXConfigDevNetworkView::kPrivateUserKey, user), SecretStore::Result::Ok);
        QCOMPARE(SecretStore::Read(HXConfigDevNetworkView::kPrivatePasswordKey, password), SecretStore::Result::Ok);
        QCOMPARE(user, QString("admin"));
        QCOMPARE(password, QString("s3cret-pass"));
        // The raw file is searched, so a secret stored under any key would be found. The address
        // has to be in it, otherwise an empty or wrong file would satisfy the two negative checks.
        QFile ini(UserSettings::FilePath(kUserFile));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray stored = ini.readAll();
        QVERIFY(stored.contains("mqtt.corp.example"));
        QVERIFY(!stored.contains("s3cret-pass"));
        QVERIFY(!stored.contains("admin"));
    }

    void recommendClosesTheRegionStep()
    {
        PublicSettings();
        HXConfigDevNetworkView page;
        BoxScript script({Pressing("Next"),
                          [](QWidget* box) { box->findChild<AreaSelectWidget*>()->RecommendButton()->click(); },
                          Pressing("Switch")});
        page.SettingButton()->click();
        // Nobody pressed "Confirm" in the region step. That the "Switch" question got its step
        // shows that the recommend button alone closed the region box and counted as acceptance.
        QVERIFY(script.Done());
        QCOMPARE(script.shown, 3);
        QCOMPARE(User("RegionToB"), QString("United States"));
        QCOMPARE(User("RegionAbbrToB"), QString("US"));
        QCOMPARE(User("DeployAddress"), QString("United States"));
        // The connectivity check of the recommended region went out (within this test).
        QTRY_COMPARE_WITH_TIMEOUT(cloud->RequestsUnder(kConfigPath).size(), 1, kWaitMs);
        QCOMPARE(cloud->RequestsUnder(kConfigPath)[0].Header("region"), QString("US"));
    }

    void aPrivateDeploymentSendsAnUnsignedRequest()
    {
        SetUser("NetworkDeployType", "private");
        SetUser("DeployAddress", "mqtt.corp.example");
        SetUser("RegionAbbrToB", "DE");
        HXConfigDevNetworkView page;
        // Its network calls fail, so the run gets past the platform request and ends at the
        // device. This is enough to record the request without an emulator.
        auto device = Networkable("SN1");
        Notify(true, device);
        QTRY_VERIFY(page.Cards().contains("SN1"));
        QSignalSpy progress(&page, &HXConfigDevNetworkView::refreshConfigProgress);
        page.Cards().value("SN1")->ConfigButton()->click();
        // The scripted device refuses the server data.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toInt() < 0, kWaitMs);
        QCOMPARE(progress.last().at(1).toInt(), int(HXConfigDevNetworkView::DeviceFailed));
        const auto sent = cloud->RequestsUnder(kConfigPath);
        QCOMPARE(sent.size(), 1);
        // Presence is checked as well as emptiness, because a private deployment still sends the
        // token header. The region still comes from the stored abbreviation, although the
        // deployment is private.
        QVERIFY(sent[0].HasHeader("token"));
        QCOMPARE(sent[0].Header("token"), QString());
        QCOMPARE(sent[0].Header("region"), QString("DE"));
        QCOMPARE(sent[0].Header("trace-id").size(), 8);
    }

    // --- the cards ---

    void cardsFormTheGrid()
    {
        HXConfigDevNetworkView page;
        QVERIFY(page.Placeholder()->isVisibleTo(&page));
        std::vector<std::shared_ptr<ScriptedDevice>> devices;
        // Expected grids after one to four arrivals. One or two cards are framed by a filler on
        // either side, three fill the row without fillers, and the fourth starts row 1 at column
        // 0.
        const QList<QStringList> grids{
            {"0,0:blank", "0,1:SN1", "0,2:blank"},
            {"0,0:blank", "0,1:SN1", "0,2:SN2", "0,3:blank"},
            {"0,0:SN1", "0,1:SN2", "0,2:SN3"},
            {"0,0:SN1", "0,1:SN2", "0,2:SN3", "1,0:SN4"},
        };
        for (int i = 0; i < 4; ++i) {
            devices.push_back(Networkable("SN" + std::to_string(i + 1)));
            Notify(true, devices.back());
            QTRY_COMPARE(GridOf(page), grids[i]);
        }
        QVERIFY(page.DeviceList()->isVisibleTo(&page));
        // A second arrival, another product and an unknown removal change nothing.
        Notify(true, devices[0]);
        Notify(true, std::make_shared<ScriptedDevice>(HXDeviceType::Speakerphone5110, "5110", "A5110", "SN9", "1"),
               "A5110");
        Notify(false, Networkable("SN8"));
        // Nothing is supposed to change, so there is no condition to wait for. The pause gives the
        // three events time to arrive; checking at once would pass before they were handled.
        QTest::qWait(50);
        QCOMPARE(GridOf(page), grids[3]);
        // Removed last to first, so each removal leads back to the grid before it: without SN4 the
        // grid is grids[2], then grids[1], then grids[0]. After SN1 the fillers have to go too,
        // leaving an empty list.
        for (int i = 3; i >= 0; --i) {
            Notify(false, devices[i]);
            QTRY_COMPARE(GridOf(page), i == 0 ? QStringList() : grids[i - 1]);
        }
        QVERIFY(page.Placeholder()->isVisibleTo(&page));
        QVERIFY(!page.DeviceList()->isVisibleTo(&page));
    }

    // A page made late over the feed shows the networkable devices still there from before it
    // was made, and follows the bus through the feed from then on.
    void aPageMadeLateTakesTheDevicesItsFeedHeld()
    {
        // The feed is made before the first event, because it can hold only what is published
        // during its lifetime.
        NetworkDeviceFeed feed;
        const auto first = Networkable("SN1");
        const auto second = Networkable("SN2");
        const auto gone = Networkable("SN3");
        Notify(true, second);
        Notify(true, gone);
        Notify(true, first);
        Notify(true, second);
        Notify(true, std::make_shared<ScriptedDevice>(HXDeviceType::Speakerphone5110, "5110", "A5110", "SN9", "1"),
               "A5110");
        Notify(false, gone);
        Notify(false, Networkable("SN8"));
        // SN2 keeps its first place despite arriving twice, SN3 is dropped by its removal, and
        // neither the A5110 nor the unknown SN8 leaves a trace. The list follows the order of
        // arrival.
        QTRY_COMPARE(feed.HeldSerials(), (QStringList{"SN2", "SN1"}));

        HXConfigDevNetworkView page(feed, nullptr);
        // Checked without waiting: the constructor itself takes over the held devices. SN1 comes
        // before SN2 although SN2 arrived first, so the grid does not follow the feed's order of
        // arrival.
        QCOMPARE(GridOf(page), (QStringList{"0,0:blank", "0,1:SN1", "0,2:SN2", "0,3:blank"}));
        QVERIFY(page.DeviceList()->isVisibleTo(&page));
        // The page has taken the devices over, so the feed must not keep them as well. It stays
        // empty for the events that follow, which go on to the page.
        QVERIFY(feed.HeldSerials().isEmpty());
        Notify(true, gone);
        QTRY_COMPARE(GridOf(page), (QStringList{"0,0:SN1", "0,1:SN2", "0,2:SN3"}));
        Notify(false, first);
        Notify(false, second);
        Notify(false, gone);
        QTRY_COMPARE(GridOf(page), QStringList());
        QVERIFY(page.Placeholder()->isVisibleTo(&page));
        QVERIFY(feed.HeldSerials().isEmpty());
    }

    void configuringWithoutSettingsAndCancellingReportsNotSetUp()
    {
        HXConfigDevNetworkView page;
        auto device = Networkable("SN1");
        Notify(true, device);
        QTRY_VERIFY(page.Cards().contains("SN1"));
        QSignalSpy progress(&page, &HXConfigDevNetworkView::refreshConfigProgress);
        BoxScript script({Pressing("Cancel")});
        page.Cards().value("SN1")->ConfigButton()->click();
        QVERIFY(script.Done());
        // The run ends with a single report, the outcome itself, with no progress before it.
        // Cancelling the setup stops it before anything is sent, as the request count at the end
        // confirms.
        QTRY_COMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(1).toInt(), int(HXConfigDevNetworkView::NotSetUp));
        QTRY_VERIFY(!page.Cards().value("SN1")->IsConfiguring());
        QCOMPARE(cloud->RequestsUnder(kConfigPath).size(), 0);
    }

    // --- end to end over the emulated 5120 ---

    void anEmulated5120IsConfiguredEndToEnd()
    {
        PublicSettings();
        ViewManagerRig rig;
        // Built before the rig starts and before the speaker is plugged in, so the card has to
        // come from the arrival that the real device manager announces.
        HXConfigDevNetworkView page;
        rig.Start();
        rig.Post(Arrived, rig.bed->Speaker5120Record());
        QTRY_VERIFY_WITH_TIMEOUT(page.Cards().contains("SP5120000042"), kWaitMs);
        HXNetworkConfigDevControl* card = page.Cards().value("SP5120000042");
        QCOMPARE(card->ConfigTime(), 0);
        // The time is changed behind the page's back, after the card has read 0. A time other than
        // 0 on the card later on shows that it was read from the device again after the run.
        auto state = rig.bed->Speaker5120()->state();
        state.configTime = 1700000000;
        rig.bed->Speaker5120()->setState(state);
        QSignalSpy progress(&page, &HXConfigDevNetworkView::refreshConfigProgress);
        card->ConfigButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toInt() == 100, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!card->IsConfiguring() && card->ConfigTime() != 0, kWaitMs);

        // No answer was scripted, so these values are the fake platform's usual ones. They are
        // read from the emulator's state, which shows that they went all the way to the device.
        const auto held = rig.bed->Speaker5120()->state();
        QCOMPARE(QString::fromStdString(held.host), QString("mqtt.business.example.com"));
        QCOMPARE(int(held.port), 8883);
        QCOMPARE(QString::fromStdString(held.user), QString("device-SP5120000042"));
        QCOMPARE(QString::fromStdString(held.password), QString("device-password"));
        QVERIFY(QByteArray(reinterpret_cast<const char*>(held.certificate.data()), int(held.certificate.size()))
                    .contains("BEGIN CERTIFICATE"));

        const auto sent = cloud->RequestsUnder(kConfigPath);
        QCOMPARE(sent.size(), 1);
        const QString trace = sent[0].Header("trace-id");
        const QString stamp = sent[0].Header("timestamp");
        QCOMPARE(sent[0].Header("region"), QString("DE"));
        // Trace id and timestamp differ from run to run, so they are taken from the recorded
        // request. The digest is computed here without NetworkConfigRequest, so an error in its
        // joining would not cancel itself out.
        const QString joined = "ABCDEFGHIJ123&A5120&" + trace + "&DE&" + stamp + "&SP5120000042";
        QCOMPARE(sent[0].Header("token"),
                 QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha256).toHex()));
        const auto success = rig.tracking->EventsOf(HXEventTrackType::DEVICE_NETWORK_SUCCESS);
        QCOMPARE(int(success.size()), 1);
        QCOMPARE(success[0].value.toInt(), 0);
        const auto clicks = rig.tracking->EventsOf(HXEventTrackType::DEVICE_NETWORK_CLICK);
        QCOMPARE(int(clicks.size()), 1);
        QCOMPARE(clicks[0].value.toString(), QString("SUCCESS"));
    }

    // The first column selects the fault to inject, the last is used by the "answer" rows alone. A
    // refusal by the platform gives RequestFailed; every row in which the platform answered or the
    // device went missing gives DeviceFailed.
    void failedRunsShowTheirOutcome_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("result");
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("platform refuses") << "platform" << int(HXConfigDevNetworkView::RequestFailed) << QJsonObject();
        QTest::newRow("device refuses") << "refuse" << int(HXConfigDevNetworkView::DeviceFailed) << QJsonObject();
        QTest::newRow("device silent") << "silent" << int(HXConfigDevNetworkView::DeviceFailed) << QJsonObject();
        QTest::newRow("port out of range") << "port" << int(HXConfigDevNetworkView::DeviceFailed) << QJsonObject();
        QTest::newRow("unplugged meanwhile") << "unplug" << int(HXConfigDevNetworkView::DeviceFailed) << QJsonObject();
        // Answers that are unfit in one field: nothing at all reaches the device.
        const QJsonObject good{{"host", "mqtt.business.example.com"}, {"port", "8883"}, {"user_name", "u"},
                               {"password", "p"}, {"cert_ca", "-----BEGIN CERTIFICATE-----\nx\n-----END CERTIFICATE-----\n"}};
        // Starts from a complete answer and replaces a single field, so a row can fail because of
        // that field alone. The missing host needs a lambda of its own, since inserting can't
        // remove a key.
        const auto with = [&good](const char* key, const QJsonValue& value) {
            QJsonObject answer = good;
            answer.insert(key, value);
            return answer;
        };
        const int failed = HXConfigDevNetworkView::DeviceFailed;
        QTest::newRow("host not text") << "answer" << failed << with("host", 42);
        QTest::newRow("host empty") << "answer" << failed << with("host", "");
        QTest::newRow("host missing") << "answer" << failed << [&good] { QJsonObject a = good; a.remove("host"); return a; }();
        QTest::newRow("host a URL") << "answer" << failed << with("host", "https://mqtt.example.com/x");
        QTest::newRow("host with a line break") << "answer" << failed << with("host", "mqtt.example.com\nevil");
        QTest::newRow("host with a blank") << "answer" << failed << with("host", "mqtt example.com");
        QTest::newRow("host too long") << "answer" << failed << with("host", QString(300, 'a'));
        QTest::newRow("certificate empty") << "answer" << failed << with("cert_ca", "");
        QTest::newRow("certificate not text") << "answer" << failed << with("cert_ca", QJsonObject());
        QTest::newRow("certificate not Latin-1")
            << "answer" << failed << with("cert_ca", QString::fromUtf8("-----BEGIN CERTIFICATE-----\n证书\n"));
        QTest::newRow("user name too long") << "answer" << failed << with("user_name", QString(300, 'u'));
        QTest::newRow("port not text") << "answer" << failed << with("port", QJsonArray());
    }

    void failedRunsShowTheirOutcome()
    {
        QFETCH(QString, failure);
        QFETCH(int, result);
        QFETCH(QJsonObject, answer);
        PublicSettings();
        ViewManagerRig rig;
        HXConfigDevNetworkView page;
        rig.Start();
        const UsbInfo speaker = rig.bed->Speaker5120Record();
        rig.Post(Arrived, speaker);
        QTRY_VERIFY_WITH_TIMEOUT(page.Cards().contains("SP5120000042"), kWaitMs);
        // Faults are injected after the card has appeared. A device that is already silent or
        // refusing could not be relied on to be recognised and get a card in the first place.
        if (failure == "platform")
            QVERIFY(cloud->Script(QJsonObject{{"path", kConfigPath}, {"json", QJsonObject{{"code", 0}}}}));
        if (failure == "refuse")
            rig.bed->Speaker5120()->setFault(hxemu::Fault::BadStatus, true);
        if (failure == "silent")
            rig.bed->Speaker5120()->setFault(hxemu::Fault::Silence, true);
        if (failure == "port")
            QVERIFY(cloud->Script(QJsonObject{{"path", kConfigPath},
                                              {"json", QJsonObject{{"code", 1}, {"data", QJsonObject{{"port", "70000"}}}}}}));
        if (failure == "answer")
            QVERIFY(cloud->Script(QJsonObject{{"path", kConfigPath}, {"json", QJsonObject{{"code", 1}, {"data", answer}}}}));
        if (failure == "unplug")
            QVERIFY(cloud->Script(QJsonObject{{"path", kConfigPath}, {"delay_ms", 800},
                                              {"json", QJsonObject{{"code", 1}, {"data", QJsonObject{{"port", "8883"}}}}}}));
        QSignalSpy progress(&page, &HXConfigDevNetworkView::refreshConfigProgress);
        page.Cards().value("SP5120000042")->ConfigButton()->click();
        if (failure == "unplug") {
            // The answer is held back for 800 ms. Waiting until the request has been recorded
            // makes sure that the removal falls into the middle of the run and not before its
            // start.
            QTRY_VERIFY_WITH_TIMEOUT(cloud->RequestsUnder(kConfigPath).size() == 1, kWaitMs);
            rig.Post(Removed, speaker);
            QVERIFY(rig.Drain());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toInt() < 0, kWaitMs);
        QCOMPARE(progress.last().at(1).toInt(), result);
        const auto state = rig.bed->Speaker5120()->state();
        // The device started without a server, so an empty host and certificate prove that nothing
        // was written. The other failures are left out, because there the exchange with the device
        // may already have begun.
        if (failure == "port" || failure == "platform" || failure == "answer") {
            QVERIFY(state.host.empty());
            QVERIFY(state.certificate.empty());
        }
        // One click is recorded per run, with its outcome as the value. The success event is
        // separate and must be absent after a failure.
        const auto clicks = rig.tracking->EventsOf(HXEventTrackType::DEVICE_NETWORK_CLICK);
        QCOMPARE(int(clicks.size()), 1);
        QCOMPARE(clicks[0].value.toString(), QString("FAIL"));
        QVERIFY(rig.tracking->EventsOf(HXEventTrackType::DEVICE_NETWORK_SUCCESS).empty());
        if (failure == "unplug") {
            // The held removal is applied once the run has ended.
            QTRY_VERIFY_WITH_TIMEOUT(page.Cards().isEmpty(), kWaitMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!page.Cards().value("SP5120000042")->IsConfiguring(), kWaitMs);
        }
        rig.bed->Speaker5120()->setFault(hxemu::Fault::None, false);
    }

    void aCertificateTheDeviceDoesNotTakeLeavesItsServerAsItWas_data()
    {
        QTest::addColumn<int>("certificateChars");
        QTest::addColumn<int>("silentFromPackage");
        // Packages are counted from 0. With its header and footer lines the first certificate has
        // 255 characters and goes out in one package; the second has 1555 and needs more, of which
        // the first is still answered.
        QTest::newRow("its only package unanswered") << 200 << 0;
        QTest::newRow("its second package unanswered") << 1500 << 1;
    }

    void aCertificateTheDeviceDoesNotTakeLeavesItsServerAsItWas()
    {
        QFETCH(int, certificateChars);
        QFETCH(int, silentFromPackage);
        PublicSettings();
        ViewManagerRig rig;
        HXConfigDevNetworkView page;
        rig.Start();
        rig.Post(Arrived, rig.bed->Speaker5120Record());
        QTRY_VERIFY_WITH_TIMEOUT(page.Cards().contains("SP5120000042"), kWaitMs);
        HXNetworkConfigDevControl* card = page.Cards().value("SP5120000042");
        // Configured before, by an earlier run.
        auto before = rig.bed->Speaker5120()->state();
        before.host = "mqtt.previous.example.com";
        before.port = 1883;
        before.user = "previous-user";
        before.password = "previous-password";
        before.configTime = 1600000000;
        rig.bed->Speaker5120()->setState(before);
        const QString certificate = "-----BEGIN CERTIFICATE-----\n" + QString(certificateChars, 'A') +
                                    "\n-----END CERTIFICATE-----\n";
        QVERIFY(cloud->Script(QJsonObject{
            {"path", kConfigPath},
            {"json", QJsonObject{{"code", 1},
                                 {"data", QJsonObject{{"host", "mqtt.business.example.com"}, {"port", "8883"},
                                                      {"user_name", "u"}, {"password", "p"},
                                                      {"cert_ca", certificate}}}}}}));
        // Set just before the click, so that recognising the device and creating its card went
        // undisturbed.
        rig.bed->Speaker5120()->setSilentFromPackage(silentFromPackage);
        QSignalSpy progress(&page, &HXConfigDevNetworkView::refreshConfigProgress);
        card->ConfigButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toInt() < 0, kWaitMs);
        QCOMPARE(progress.last().at(1).toInt(), int(HXConfigDevNetworkView::DeviceFailed));
        QTRY_VERIFY_WITH_TIMEOUT(!card->IsConfiguring(), kWaitMs);

        // The device still connects where it did, and the page still shows its old date.
        const auto after = rig.bed->Speaker5120()->state();
        // Holds the run to an order: the server data may replace the old only after the device has
        // taken the whole certificate. Sent the other way round, the device would be left with the
        // new server and without its certificate.
        QCOMPARE(QString::fromStdString(after.host), QString::fromStdString(before.host));
        QCOMPARE(int(after.port), int(before.port));
        QCOMPARE(QString::fromStdString(after.user), QString::fromStdString(before.user));
        QCOMPARE(QString::fromStdString(after.password), QString::fromStdString(before.password));
        QCOMPARE(after.configTime, before.configTime);
        // The earlier time was written after the card had appeared, so the card can show it only
        // by asking the device again at the end of the failed run.
        QTRY_COMPARE_WITH_TIMEOUT(card->ConfigTime(), 1600000000, kWaitMs);
        QVERIFY(rig.tracking->EventsOf(HXEventTrackType::DEVICE_NETWORK_SUCCESS).empty());
    }
};

// Provides the main function that runs the class above. The generated moc code is included after
// it because a class with Q_OBJECT that is defined in a source file is visible nowhere else.
HX_QTEST_MAIN(HXConfigDevNetworkViewTest)
#include "HXConfigDevNetworkViewTest.moc"
