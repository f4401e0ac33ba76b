// The region page of the sign-in dialog: the first start under the system locale (the program
// runs under several LANG values; HX_EXPECT_REGION and HX_EXPECT_ABBR name the region it must
// store), the rows in both display languages, the literal search, and a switch with its steps
// in order.

#include "UI/Account/RegionList.h"
#include "UI/Account/hxLogin.h"
#include "UI/Account/hxLoginInf.h"
#include "ui_LoginWid.h"

#include "../../Controls/KitTestSupport.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/EventModels.h"
#include "Controls/hxLineEditVerification.h"
#include "FakeCloud.h"
#include "Startup/HelmixConnect.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/UserWebApi.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

using hxtest::FakeCloud;

namespace {

// Drives the shared hxLogin dialog through its region page and compares what the widgets show with
// what user.ini holds. The dialog, user.ini, the program language and the fake cloud carry over
// from one test function to the next, so a function writes the region it needs before it calls
// RetranslateUi, and one that changes the language sets en_US again. Qt Test runs the private
// slots in declaration order; firstStartStoresTheLocalesRegion has to stay ahead of the others
// because it needs an empty stored region. ShownRows and ClickRow read and click the list as a
// user would see it, and Answer replies to the question a click brings up.
QString Stored(const char* key)
{
    QString value;
    CUtility::readUserValue("user.ini", key, value);
    return value;
}

// Answers the region question with the button of the given object name.
void Answer(const char* button)
{
    // Has to be armed before the click that raises the question, because callers check the stored
    // region straight after that click without waiting. The button is found by object name, so the
    // reply does not depend on the display language: closeButton_left cancels and
    // closeButton_right switches.
    kittest::WhenModal(
        [button](QWidget* box) { QTest::mouseClick(box->findChild<QPushButton*>(button), Qt::LeftButton); },
        hxLogin::GetInstance());
}

// What a step of the switch saw of the others, in order.
struct Seen {
    QStringList steps;
};

// Writes into the same list as the lambda connected to regionChanged, so one list gives the
// relative order of signal and event. It keeps a reference, so the Seen object must be declared
// before the recorder and outlive it.
class RegionRecorder : public EventHandler<EventModels::RegionChangedEvent> {
public:
    explicit RegionRecorder(Seen& seen) : m_seen(seen) {}
    void onEvent(EventModels::RegionChangedEvent& event) override { m_seen.steps << "event " + event.Region; }

private:
    Seen& m_seen;
};

} // namespace

class RegionListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStartStoresTheLocalesRegion();
    void rowsFollowTheEnglishOrderInBothLanguages();
    void searchMatchesTheStartLiterally_data();
    void searchMatchesTheStartLiterally();
    void aSwitchAppliesItsStepsInOrder();
    void recommendedRegionAndCancel();
    void regionNamesAreTranslated_data();
    void regionNamesAreTranslated();
    void cleanupTestCase();

private:
    // initTestCase does not ask for the dialog, so the links and the language are in place before
    // the first test function reaches it.
    hxLogin* Dialog() { return hxLogin::GetInstance(); }
    Ui::LoginWid& Ui() { return *Dialog()->form(); }
    QStringList ShownRows();
    void ClickRow(const QString& shown);

    std::unique_ptr<FakeCloud> m_cloud;
};

void RegionListTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // cloud.
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CoreLinks::Links links;
    // Forwards each kind to GetBaseUrl, the same function aSwitchAppliesItsStepsInOrder uses to
    // build the address it expects.
    links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
    CoreLinks::Install(links);
    AppConfig::Init();
    // The system locale varies between runs but the display language is pinned, so the first test
    // can compare the shown region with the English name in user.ini.
    AppConfig::SetLanguage("en_US");
}

void RegionListTest::regionNamesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("de-DE") << "de-DE" << "Vereinigte Staaten";
    QTest::newRow("ja-JP") << "ja-JP" << "米国";
    QTest::newRow("ko-KR") << "ko-KR" << "미국";
    QTest::newRow("zh-TW") << "zh-TW" << "美國";
    QTest::newRow("zh-CN") << "zh-CN" << "美国";
    QTest::newRow("en-US") << "en-US" << "United States";
}

// The region button and the list show the region in the program's language; the stored region
// stays the English name.
void RegionListTest::regionNamesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QTranslator translator;
    // The replacement works on a copy because the hyphenated form is still needed for SetLanguage
    // below. For "de-DE" the file loaded is :/Language/Helmix_de_DE.qm.
    QVERIFY(translator.load(":/Language/Helmix_" + QString(language).replace('-', '_') + ".qm"));
    QCoreApplication::installTranslator(&translator);
    AppConfig::SetLanguage(language);
    CUtility::writeUserValue("user.ini", "Region", "United States");
    CUtility::writeUserValue("user.ini", "RegionAbbr", "US");
    Dialog()->RetranslateUi();
    // The texts are read first and compared only after the translator is removed and English is
    // back. QCOMPARE leaves the function on a mismatch, so an earlier comparison would hand a
    // foreign language to the next row.
    const QString button = Ui().btnRegion->text();
    const QStringList rows = ShownRows();
    QCoreApplication::removeTranslator(&translator);
    AppConfig::SetLanguage("en_US");
    Dialog()->RetranslateUi();
    QCOMPARE(button, shown + ">>");
    QVERIFY(rows.contains(shown));
    QCOMPARE(Stored("Region"), QString("United States"));
}

void RegionListTest::cleanupTestCase()
{
    // Runs while the fake cloud still exists, since m_cloud is released only with the test object.
    if (HelmixConnect* documents = HelmixConnect::GetInstance())
        documents->waitForPolicy();
}

QStringList RegionListTest::ShownRows()
{
    QStringList rows;
    // Goes through the view's own model, so rows hidden by the search are missing from the result.
    // That lets the search test compare whole lists.
    const QAbstractItemModel* model = Ui().listViewRecommend->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data(RegionList::kShownRole).toString();
    return rows;
}

void RegionListTest::ClickRow(const QString& shown)
{
    const QAbstractItemModel* model = Ui().listViewRecommend->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(RegionList::kShownRole).toString() != shown)
            continue;
        // A row outside the visible part of the list has a rectangle outside the viewport, and a
        // click at its centre would miss it. Scrolling therefore comes before visualRect.
        Ui().listViewRecommend->scrollTo(index);
        const QRect area = Ui().listViewRecommend->visualRect(index);
        QTest::mouseClick(Ui().listViewRecommend->viewport(), Qt::LeftButton, Qt::NoModifier, area.center());
        return;
    }
    // QFAIL records the failure and returns from this helper only; the calling test goes on with
    // its next line.
    QFAIL(qPrintable("no row " + shown));
}

void RegionListTest::firstStartStoresTheLocalesRegion()
{
    const QString region = qEnvironmentVariable("HX_EXPECT_REGION");
    const QString abbr = qEnvironmentVariable("HX_EXPECT_ABBR");
    // Needs a user.ini without a region, otherwise the locale would not be what decides the stored
    // value.
    QVERIFY(Stored("Region").isEmpty());
    // The rows come with the first text pass after construction, as the main window gives it.
    QCOMPARE(Dialog()->regionList()->model()->rowCount(), 0);
    Dialog()->RetranslateUi();
    QCOMPARE(Stored("Region"), region);
    QCOMPARE(Stored("RegionAbbr"), abbr);
    QCOMPARE(CUtility::getRegionAbbr(), abbr);
    QCOMPARE(Ui().btnRegion->text(), region + ">>");
    QCOMPARE(Ui().btnRecommend->text(), region);
    QCOMPARE(Ui().labelRegionValue->text(), region);
    // The account dialog is not made for the region it shows: a later first use takes it.
    QTest::qWait(1200);
    // Must be asked before the next line, because GetInstance makes the account dialog if there is
    // none yet.
    QVERIFY(!hxLoginInf::ExistingInstance());
    QCOMPARE(hxLoginInf::GetInstance()->regionText(), region);
    // A later pass keeps the stored region.
    CUtility::writeUserValue("user.ini", "Region", "Germany");
    CUtility::writeUserValue("user.ini", "RegionAbbr", "DE");
    Dialog()->RetranslateUi();
    QCOMPARE(Ui().btnRegion->text(), QString("Germany>>"));
    // The abbreviation written by hand is still there, so the second text pass did not put the
    // locale's region back.
    QCOMPARE(Stored("RegionAbbr"), QString("DE"));
}

void RegionListTest::rowsFollowTheEnglishOrderInBothLanguages()
{
    CUtility::writeUserValue("user.ini", "Region", "United States");
    Dialog()->RetranslateUi();
    const QStringList english = ShownRows();
    QCOMPARE(english.size(), 180);
    QCOMPARE(english.first(), QString("Afghanistan"));
    QStringList sorted = english;
    std::sort(sorted.begin(), sorted.end());
    // The English rows are in plain QString order, which compares code units and not by the rules
    // of a locale.
    QCOMPARE(english, sorted);
    const QModelIndex current = Dialog()->regionList()->model()->index(english.indexOf("United States"), 0);
    QCOMPARE(current.data(RegionList::kCurrentRole).toString(), QString("isCurrent"));
    QCOMPARE(current.data(RegionList::kAbbrRole).toString(), QString("US"));

    AppConfig::SetLanguage("zh_CN");
    Dialog()->RetranslateUi();
    const QStringList chinese = ShownRows();
    QCOMPARE(chinese.size(), 180);
    QCOMPARE(chinese.first(), QString::fromUtf8("阿富汗"));
    // The Chinese list keeps the English order and is not sorted by its own names: a region has
    // the same row number in both languages, and Afghanistan's Chinese name stays first.
    QCOMPARE(chinese.indexOf(QString::fromUtf8("美国")), english.indexOf("United States"));
    QCOMPARE(Ui().btnRegion->text(), QString::fromUtf8("美国>>"));
    QCOMPARE(Dialog()->regionList()->model()->index(0, 0).data(RegionList::kEnglishRole).toString(),
             QString("Afghanistan"));
    Ui().lineEditSearch->setText(QString::fromUtf8("美"));
    for (const QString& row : ShownRows())
        QVERIFY(row.startsWith(QString::fromUtf8("美")));
    QVERIFY(ShownRows().contains(QString::fromUtf8("美国")));
    // The search text is Chinese and would match no English name, so it is cleared before the
    // language goes back.
    Ui().lineEditSearch->clear();
    AppConfig::SetLanguage("en_US");
    Dialog()->RetranslateUi();
}

void RegionListTest::searchMatchesTheStartLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    const QStringList uni{"United Arab Emirates", "United Kingdom", "United States"};
    QTest::newRow("uni") << "uni" << uni;
    QTest::newRow("UNI") << "UNI" << uni;
    QTest::newRow("start only") << "kingdom" << QStringList();
    // Read as a regular expression, "u.i" would match the "Uni" of the United rows, so an empty
    // result shows that the dot is taken literally. In the same way "kingdom" occurs inside
    // "United Kingdom" but does not start it.
    QTest::newRow("a dot is a dot") << "u.i" << QStringList();
    QTest::newRow("a bracket is a bracket") << "(" << QStringList();
    QTest::newRow("bosnia") << "bosnia a" << QStringList{"Bosnia and Herzegovina"};
}

void RegionListTest::searchMatchesTheStartLiterally()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    Dialog()->switchPage(4);
    Ui().lineEditSearch->setText(text);
    QCOMPARE(ShownRows(), rows);
    Ui().lineEditSearch->clear();
    QCOMPARE(ShownRows().size(), 180);
}

void RegionListTest::aSwitchAppliesItsStepsInOrder()
{
    CUtility::writeUserValue("user.ini", "Region", "United States");
    CUtility::writeUserValue("user.ini", "RegionAbbr", "US");
    CUtility::setRegionAbbr("US");
    // The remembered sign-in belongs to Germany while the current region is the United States, so
    // the account can be filled in only once the switch to Germany is done. The check of EditEmail
    // further down relies on this.
    CUtility::writeUserValue("user.ini", "pcLoginRegion", CUtility::encryptText("DE"));
    CUtility::writeUserValue("user.ini", "pcName", CUtility::encryptText("ann@example.com"));
    // Earlier requests must not count, because the end of this test expects exactly one policy
    // request.
    QVERIFY(m_cloud->Clear());
    Dialog()->RetranslateUi();
    Dialog()->showLoginPage();
    // The region page is opened from the sign-up page, and the switch has to lead back there: this
    // is the "page 1" in the expected steps.
    Dialog()->switchPage(1);
    Ui().EditEmailSign->setText("x@example.com");
    Dialog()->signUpCodeField()->setText("Abcd123!");
    QTest::mouseClick(Ui().btnSignUpRegion, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 4);
    // A wrong address is planted so that the recorded api value can match only if the switch
    // itself set the new one.
    UserWebApi::GetInstance()->SetBaseUrl("https://stale.example.com/v1");

    // Clicking the current region asks nothing.
    ClickRow("United States");
    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == Dialog());

    // "Cancel" keeps the region.
    Answer("closeButton_left");
    ClickRow("Germany");
    QCOMPARE(Stored("Region"), QString("United States"));
    QCOMPARE(Ui().stackedWidget->currentIndex(), 4);

    Seen seen;
    RegionRecorder recorder(seen);
    HandlerRegistration registration = EventBus::Global().AddHandler(recorder);
    // Samples all the state at the moment of the signal. The expected entry therefore proves that
    // user.ini, the cached abbreviation, the API address, the account dialog and the page had
    // changed before regionChanged was emitted, and the event entry after it proves that the event
    // came last.
    connect(Dialog(), &hxLogin::regionChanged, this, [&](const QString& abbr) {
        seen.steps << QString("regionChanged %1 stored %2/%3 cached %4 api %5 account page %6 page %7")
                          .arg(abbr, Stored("Region"), Stored("RegionAbbr"), CUtility::getRegionAbbr(),
                               UserWebApi::GetInstance()->BaseUrl(), hxLoginInf::GetInstance()->regionText())
                          .arg(Ui().stackedWidget->currentIndex());
    });
    Answer("closeButton_right");
    ClickRow("Germany");
    const QString api = GetBaseUrl(0) + "/v1";
    QCOMPARE(seen.steps, QStringList({QString("regionChanged DE stored Germany/DE cached DE api %1 account page "
                                              "Germany page 1").arg(api),
                                      "event DE"}));
    // The lambda refers to the local list, while the dialog and this object outlive the function.
    // The next test switches regions again and would otherwise call it.
    disconnect(Dialog(), &hxLogin::regionChanged, this, nullptr);
    QCOMPARE(Ui().btnRegion->text(), QString("Germany>>"));
    QCOMPARE(Ui().labelRegionValue->text(), QString("Germany"));
    // The sign-in page was reset and then refilled for this region; the sign-up page is empty.
    QCOMPARE(Ui().EditEmail->text(), QString("ann@example.com"));
    QCOMPARE(Dialog()->loginType(), 0);
    QVERIFY(Ui().EditEmailSign->text().isEmpty());
    QVERIFY(Dialog()->signUpCodeField()->text().isEmpty());
    const QModelIndex current = Dialog()->regionList()->model()->index(ShownRows().indexOf("Germany"), 0);
    QCOMPARE(current.data(RegionList::kCurrentRole).toString(), QString("isCurrent"));
    QCOMPARE(Dialog()->regionList()->model()->index(ShownRows().indexOf("United States"), 0)
                 .data(RegionList::kCurrentRole).toString(), QString());
    // The policy addresses are asked for again.
    HelmixConnect::GetInstance()->waitForPolicy();
    QTRY_COMPARE(m_cloud->RequestsUnder("/v1/tolvar/new_policy").size(), 1);
}

void RegionListTest::recommendedRegionAndCancel()
{
    // The steps below need an expected region other than Japan and France, since choosing the
    // current region asks nothing.
    const QString recommended = qEnvironmentVariable("HX_EXPECT_REGION");
    CUtility::writeUserValue("user.ini", "Region", recommended);
    CUtility::writeUserValue("user.ini", "RegionAbbr", qEnvironmentVariable("HX_EXPECT_ABBR"));
    Dialog()->RetranslateUi();
    Dialog()->showLoginPage();
    Dialog()->openRegionPage();
    // The recommended region is the current one: nothing to ask.
    QTest::mouseClick(Ui().btnRecommend, Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == Dialog());

    CUtility::writeUserValue("user.ini", "Region", "Japan");
    Dialog()->RetranslateUi();
    // The recommended region's question answered "Cancel", then a clicked row answered "Switch":
    // the clicked row wins.
    Answer("closeButton_left");
    QTest::mouseClick(Ui().btnRecommend, Qt::LeftButton);
    QCOMPARE(Stored("Region"), QString("Japan"));
    Answer("closeButton_right");
    ClickRow("France");
    QCOMPARE(Stored("Region"), QString("France"));
    QCOMPARE(Stored("RegionAbbr"), QString("FR"));
    // The region page was opened from the sign-in page this time, so the switch returns to page 0.
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);

    Answer("closeButton_right");
    QTest::mouseClick(Ui().btnRecommend, Qt::LeftButton);
    QCOMPARE(Stored("Region"), recommended);
    QCOMPARE(Stored("RegionAbbr"), qEnvironmentVariable("HX_EXPECT_ABBR"));
    QCOMPARE(CUtility::getRegionAbbr(), qEnvironmentVariable("HX_EXPECT_ABBR"));
}

HX_QTEST_MAIN(RegionListTest)
#include "RegionListTest.moc"
