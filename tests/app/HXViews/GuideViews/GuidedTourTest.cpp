// The guided tours over a plain host window: the page lists by language and region, paging in
// the bubble, closing and finishing both tours with the flags they store in "NormalConfig.json",
// where bubble, ring and frame land for each page, following a resize, rendering the bubble
// side once, re-anchoring after a language change, and the tours' texts in the six languages.

#include "GuideTestHost.h"

#include "HXViews/GuideViews/AppGuideViews.h"
#include "HXViews/GuideViews/BaseAppGuideViews.h"

#include "Common/CUtility.h"
#include "Controls/NinePatch.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"

#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using guidetest::TourHost;

// Stands outside the namespaces, because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(GuidePageList)

namespace {

// Reads the file from disk on each call instead of asking AppConfig, so the tests see what was
// really stored. A missing or unreadable file gives an empty object, in which each flag reads as
// false.
QJsonObject NormalConfigFile()
{
    QFile file(DataPath::GetConfigsPath() + "/NormalConfig.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Reduces the pages to their type numbers, the first of each pair. Types name a control and are
// not positions: the camera list has type 4 at position 1.
QList<int> TypesOf(const GuidePageList& pages)
{
    QList<int> types;
    for (const GuidePage& page : pages)
        types.append(page.first);
    return types;
}

// Looks among the labels first, then among the buttons, at any depth below the bubble. An unknown
// name gives an empty string, so a comparison with a real text fails instead of crashing.
QString TextOf(BaseAppGuideViews* bubble, const char* name)
{
    if (auto* label = bubble->findChild<QLabel*>(name))
        return label->text();
    if (auto* button = bubble->findChild<QPushButton*>(name))
        return button->text();
    return QString();
}

// Gives null when there is no such button; callers use the result without a test, so the name must
// exist.
QPushButton* ButtonOf(BaseAppGuideViews* bubble, const char* name)
{
    return bubble->findChild<QPushButton*>(name);
}

// The device tour's variant: "camera", "mini" or the plain one.
void UseVariant(AppGuideViews* guide, const QString& variant)
{
    // Other words call neither setter. Passing false instead would not be neutral:
    // cameraToursLoadTheirLists shows that SetCameraGuide(false) loads the camera list as well.
    if (variant == "camera")
        guide->SetCameraGuide(true);
    else if (variant == "mini")
        guide->SetCameraMiniGuide(true);
}

// One sigSendGuidePage as "page state isDone".
QString Sent(const QSignalSpy& spy, int index)
{
    // Flattens the three arguments so that one comparison covers them. The state is printed as its
    // number, 0 for the home tour and 1 for the device tour: "1 1 true" is page type 1 of the
    // device tour with isDone set.
    const QList<QVariant>& arguments = spy.at(index);
    return QString("%1 %2 %3")
        .arg(arguments.at(0).toInt())
        .arg(int(arguments.at(1).value<AppGuideViews::PageState>()))
        .arg(arguments.at(2).toBool() ? "true" : "false");
}

// Drops the deferred deletions the overlay scheduled.
void RunDeferredDeletes()
{
    // Outside a running event loop processEvents alone does not carry out a deleteLater, so the
    // deferred deletions are sent explicitly. The second call handles what those deletions posted
    // in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Types 7, 8 and 9 differ from positions 1, 2 and 3 on purpose of the checks: a signal that
// carried the position instead of the type would not match.
const GuidePageList kThreePages{{7, "first"}, {8, "second"}, {9, "third"}};

} // namespace

class GuidedTourTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void homeTourPagesByLanguageAndRegion_data();
    void homeTourPagesByLanguageAndRegion();
    void deviceAndCameraLists();
    void bubblePagingCounterAndButtons();
    void bubbleKeepsItsPageWhenTheListChanges();

    void homeTourEndsIntoTheDeviceTour_data();
    void homeTourEndsIntoTheDeviceTour();
    void closingOrFinishingTheDeviceTour_data();
    void closingOrFinishingTheDeviceTour();
    void destroyingTheOverlayStoresWhatWasSeen_data();
    void destroyingTheOverlayStoresWhatWasSeen();
    void cameraToursLoadTheirLists();
    void hideAndShowTheGuide();

    void overlayIsAChildCoveringItsWindow();
    void placementOfBubbleRingAndFrame_data();
    void placementOfBubbleRingAndFrame();
    void unknownPageLeavesTheBubble();
    void resizeFollowsTheFirmwareButton();
    void eachBubbleSideDrawsItsPictureScaledDown();
    void languageChangeReanchorsTheDeviceTour();

    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    // Shows the host with the overlay shown over it.
    void ShowHost(TourHost& host);
    // Moves the bubble forward to the page of that type.
    static void NextUntil(AppGuideViews* guide, int pageType);
};

void GuidedTourTest::initTestCase()
{
    AppConfig::Init();
}

// Runs before each data row. The tests store flags and change language and region, so all of these
// go back to a known start; the tests that read the file rely on the three flags being false at
// first.
void GuidedTourTest::init()
{
    AppConfig::SetLanguage("en-US");
    CUtility::setRegionAbbr("US");
    AppConfig::SetDontShowNoDevConGuidview(false);
    AppConfig::SetDontShowDevConGuidview(false);
    AppConfig::SetDontShowMiniModeGuidview(false);
}

// Ends deletions still queued within the row that caused them. Destroying an overlay stores flags,
// and a late one could otherwise overwrite what init has reset for the next row.
void GuidedTourTest::cleanup()
{
    RunDeferredDeletes();
}

void GuidedTourTest::ShowHost(TourHost& host)
{
    // Keeps the window off the screen's corner, so that screen and window coordinates differ and a
    // forgotten mapping shows up as a wrong position.
    host.move(40, 30);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Uses the host's overlay pointer, so MakeGuide must have been called before. No tour is
    // started here.
    host.guide->show();
}

// Goes forward only, so the type must lie at or after the current page. Each click sends
// sigSendGuidePage, and callers that count signals clear their spy afterwards. The longest list
// has four pages and needs at most three clicks; the bound of five merely ends the loop when the
// type is not found.
void GuidedTourTest::NextUntil(AppGuideViews* guide, int pageType)
{
    for (int i = 0; i < 5 && guide->bubble()->GetCurrentPageType() != pageType; ++i)
        guide->bubble()->nextBtnClick();
    QCOMPARE(guide->bubble()->GetCurrentPageType(), pageType);
}

void GuidedTourTest::homeTourPagesByLanguageAndRegion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("pages");
    // The rows spell out when the third page is left out: for the Japanese and Chinese languages
    // here whatever the region (zh-TW with AU gives 2), and for the regions "JP" and "CN" under
    // English. Region "TW" alone does not drop it, and neither does "jp", since the comparison is
    // by exact case.
    QTest::newRow("en-US US") << "en-US" << "US" << 3;
    QTest::newRow("en-US JP") << "en-US" << "JP" << 2;
    QTest::newRow("en-US CN") << "en-US" << "CN" << 2;
    QTest::newRow("ja-JP US") << "ja-JP" << "US" << 2;
    QTest::newRow("zh-CN US") << "zh-CN" << "US" << 2;
    QTest::newRow("zh-TW AU") << "zh-TW" << "AU" << 2;
    QTest::newRow("de-DE DE") << "de-DE" << "DE" << 3;
    QTest::newRow("ko-KR KR") << "ko-KR" << "KR" << 3;
    QTest::newRow("region jp, case matters") << "en-US" << "jp" << 3;
    QTest::newRow("region TW") << "en-US" << "TW" << 3;
}

void GuidedTourTest::homeTourPagesByLanguageAndRegion()
{
    QFETCH(QString, language);
    QFETCH(QString, region);
    QFETCH(int, pages);
    AppConfig::SetLanguage(language);
    CUtility::setRegionAbbr(region);
    // The static list is checked before an overlay exists; the rest of the test then checks that
    // the tour uses the same list. The inner parentheses keep the commas of the braces from
    // splitting the macro's arguments.
    QCOMPARE(TypesOf(AppGuideViews::HomePages()), (pages == 3 ? QList<int>{1, 2, 3} : QList<int>{1, 2}));

    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    QSignalSpy sent(guide, &AppGuideViews::sigSendGuidePage);
    guide->StartGuide(AppGuideViews::HomeTour);
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::HomeTour));
    // Starting the tour announces its first page once, with isDone false. This holds although
    // neither the host nor the overlay is shown.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(Sent(sent, 0), QString("1 0 false"));
    BaseAppGuideViews* bubble = guide->bubble();
    QCOMPARE(TextOf(bubble, "labelPage"), QString("1/%1").arg(pages));
    QCOMPARE(TextOf(bubble, "labelGuide"), AppGuideViews::HomePages().first().second);
    // One click fewer than there are pages: for three pages, two clicks end at "3/3". A further
    // click would be Done and end the tour.
    for (int page = 2; page <= pages; ++page)
        bubble->nextBtnClick();
    // One arg() call replaces both %1 markers, so 3 becomes "3/3".
    QCOMPARE(TextOf(bubble, "labelPage"), QString("%1/%1").arg(pages));
    QCOMPARE(TextOf(bubble, "btnNext"), QString("Done"));
}

void GuidedTourTest::deviceAndCameraLists()
{
    const GuidePageList device = AppGuideViews::DevicePages();
    const GuidePageList camera = AppGuideViews::CameraPages();
    const GuidePageList mini = AppGuideViews::CameraMiniPages();
    QCOMPARE(TypesOf(device), (QList<int>{1, 2}));
    // The camera lists have their own order and are not the device list with pages added: the
    // firmware page keeps second place, while the device switch moves from first to last.
    QCOMPARE(TypesOf(camera), (QList<int>{4, 2, 3, 1}));
    QCOMPARE(TypesOf(mini), (QList<int>{4, 3}));
    // The same type has the same text in every list.
    QCOMPARE(camera.at(1).second, device.at(1).second);
    // Pairs are matched by type, not by index: type 1 is last in the camera list and first in the
    // device list.
    QCOMPARE(camera.at(3).second, device.at(0).second);
    QCOMPARE(camera.at(0).second, mini.at(0).second);
    QCOMPARE(camera.at(2).second, mini.at(1).second);
    QVERIFY(mini.at(1).second.endsWith("(This feature currently only supports Helmix V35)"));
}

void GuidedTourTest::bubblePagingCounterAndButtons()
{
    // The parent is never shown, so isVisible would be false for everything in the bubble. The
    // checks below therefore use isHidden, which tells whether the button itself was hidden.
    QWidget parent;
    BaseAppGuideViews bubble(&parent, kThreePages);
    QSignalSpy updates(&bubble, &BaseAppGuideViews::pageUpdate);
    // Setting the page directly sends no pageUpdate: the first signal taken below is already the
    // one from the first click, with type 8.
    bubble.SetCurrentPage(1);
    QPushButton* next = ButtonOf(&bubble, "btnNext");
    QPushButton* previous = ButtonOf(&bubble, "btnPrevious");
    QCOMPARE(TextOf(&bubble, "labelPage"), QString("1/3"));
    QCOMPARE(TextOf(&bubble, "labelGuide"), QString("first"));
    QCOMPARE(next->text(), QString("Next"));
    QVERIFY(previous->isHidden());

    // Forward with the buttons themselves.
    QTest::mouseClick(next, Qt::LeftButton);
    // takeFirst removes the signal it returns, so each check sees the newest click and the spy is
    // empty in between. The arguments are the page type and whether the tour is done, hence 8 and
    // not 2.
    QCOMPARE(updates.takeFirst(), (QVariantList{8, false}));
    QCOMPARE(TextOf(&bubble, "labelPage"), QString("2/3"));
    QVERIFY(!previous->isHidden());
    QCOMPARE(next->text(), QString("Next"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(updates.takeFirst(), (QVariantList{9, false}));
    QCOMPARE(TextOf(&bubble, "labelPage"), QString("3/3"));
    QCOMPARE(TextOf(&bubble, "labelGuide"), QString("third"));
    QCOMPARE(next->text(), QString("Done"));

    // Done reports the last page as done and moves nothing.
    QTest::mouseClick(next, Qt::LeftButton);
    // The type stays 9, as on arriving at the page; only the second argument tells Done from a
    // page change.
    QCOMPARE(updates.takeFirst(), (QVariantList{9, true}));
    QCOMPARE(bubble.GetCurrentPage(), 3);
    QCOMPARE(TextOf(&bubble, "labelPage"), QString("3/3"));

    // Back to page 1, then Previous on page 1 re-reports page 1.
    QTest::mouseClick(previous, Qt::LeftButton);
    // One step back from position 3 is position 2, type 8, and the button's text returns from Done
    // to Next.
    QCOMPARE(updates.takeFirst(), (QVariantList{8, false}));
    QCOMPARE(next->text(), QString("Next"));
    bubble.previousBtnClick();
    QCOMPARE(updates.takeFirst(), (QVariantList{7, false}));
    QVERIFY(previous->isHidden());
    bubble.previousBtnClick();
    QCOMPARE(updates.takeFirst(), (QVariantList{7, false}));
    QCOMPARE(bubble.GetCurrentPage(), 1);
    QCOMPARE(TextOf(&bubble, "labelPage"), QString("1/3"));

    // The close button only reports.
    QSignalSpy closes(&bubble, &BaseAppGuideViews::closeClick);
    QTest::mouseClick(ButtonOf(&bubble, "btnClose"), Qt::LeftButton);
    QCOMPARE(closes.count(), 1);
    // Each update has been taken above, so an empty spy proves that closing sent none. What
    // closing means is left to the overlay.
    QVERIFY(updates.isEmpty());
}

void GuidedTourTest::bubbleKeepsItsPageWhenTheListChanges()
{
    QWidget parent;
    BaseAppGuideViews bubble(&parent, kThreePages);
    bubble.SetCurrentPage(3);
    // A shorter list leaves page 3 outside it: no type, no text of another page, no crash.
    bubble.SetPages({{1, "only"}, {2, "two"}});
    // The position is kept as it is, not clamped to the new length of two. Type 0 stands for no
    // page here, so callers must be ready for it while the position lies outside the list.
    QCOMPARE(bubble.GetCurrentPage(), 3);
    QCOMPARE(bubble.GetCurrentPageType(), 0);
    QCOMPARE(TextOf(&bubble, "labelGuide"), QString("third"));
    bubble.SetCurrentPage(1);
    // Choosing a position inside the new list brings the text up to date again.
    QCOMPARE(TextOf(&bubble, "labelGuide"), QString("only"));
    // A one-page list shows its only text and Done.
    bubble.SetPages({{5, "alone"}});
    // SetPages refreshes the texts at once when the current position, here 1, is in the new list.
    // With one page that position is both first and last, so the button reads Done and Previous is
    // hidden.
    QCOMPARE(TextOf(&bubble, "labelGuide"), QString("alone"));
    QCOMPARE(TextOf(&bubble, "btnNext"), QString("Done"));
    QVERIFY(ButtonOf(&bubble, "btnPrevious")->isHidden());
    // An empty list leaves the text.
    bubble.SetPages({});
    QCOMPARE(TextOf(&bubble, "labelGuide"), QString("alone"));
    QCOMPARE(bubble.GetCurrentPageType(), 0);
}

void GuidedTourTest::homeTourEndsIntoTheDeviceTour_data()
{
    QTest::addColumn<bool>("withDone");
    QTest::newRow("close button") << false;
    QTest::newRow("Done on the last page") << true;
}

void GuidedTourTest::homeTourEndsIntoTheDeviceTour()
{
    QFETCH(bool, withDone);
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    guide->StartGuide(AppGuideViews::HomeTour);
    // Created after the start, so the signal for the first home page is not in it.
    QSignalSpy sent(guide, &AppGuideViews::sigSendGuidePage);
    if (withDone) {
        NextUntil(guide, 3);
        // Drops the signals of the paging, leaving just what the click on Done sends. The other
        // branch does the same before its click on the close button.
        sent.clear();
        QTest::mouseClick(ButtonOf(guide->bubble(), "btnNext"), Qt::LeftButton);
    } else {
        // Closes from page 2, so the case also covers a tour broken off before its last page.
        guide->bubble()->nextBtnClick();
        sent.clear();
        QTest::mouseClick(ButtonOf(guide->bubble(), "btnClose"), Qt::LeftButton);
    }
    // The flag is checked in AppConfig and in the file, since a value kept in memory alone would
    // be lost at exit. The device tour's flag must still be false, because that tour has not been
    // shown yet.
    QVERIFY(AppConfig::GetDontShowNoDevConGuidview());
    QCOMPARE(NormalConfigFile().value("DontShowNoDevConGuidview").toBool(), true);
    QCOMPARE(NormalConfigFile().value("DontShowDevConGuidview").toBool(), false);
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::DeviceTour));
    QCOMPARE(sent.count(), 1);
    // True: the window hides the overlay until a device page is there.
    QCOMPARE(Sent(sent, 0), QString("1 1 true"));
    // Follows from the true in the signal: TourHost::Answer hides the overlay on isDone, then
    // still places the bubble for the page.
    QVERIFY(guide->isHidden());
    QCOMPARE(guide->bubble()->GetCurrentPage(), 1);
    // The overlay has already loaded the device list and stands on its first page, so showing it
    // later is enough to go on.
    QCOMPARE(guide->bubble()->Pages(), AppGuideViews::DevicePages());
    QCOMPARE(TextOf(guide->bubble(), "labelPage"), QString("1/2"));
    // Carries out waiting deletions, then checks the guarded pointer: ending the home tour keeps
    // the overlay. Ending the device tour deletes it, as the next test shows.
    RunDeferredDeletes();
    QVERIFY(host.guide);
}

void GuidedTourTest::closingOrFinishingTheDeviceTour_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("withDone");
    QTest::addColumn<bool>("miniSeen");
    // The last column is the mini mode flag: the camera and camera mini tours store it as well,
    // the plain device tour does not.
    QTest::newRow("device tour, close") << "device" << false << false;
    QTest::newRow("device tour, Done") << "device" << true << false;
    QTest::newRow("camera tour, close") << "camera" << false << true;
    QTest::newRow("camera tour, Done") << "camera" << true << true;
    QTest::newRow("camera mini tour, close") << "mini" << false << true;
}

void GuidedTourTest::closingOrFinishingTheDeviceTour()
{
    QFETCH(QString, variant);
    QFETCH(bool, withDone);
    QFETCH(bool, miniSeen);
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    // The variant comes before the start, because it decides which list the tour runs through.
    UseVariant(guide, variant);
    guide->StartGuide(AppGuideViews::DeviceTour);
    guide->show();
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::DeviceTour));
    if (withDone) {
        const GuidePageList pages = guide->bubble()->Pages();
        // The last type depends on the list: 2 for the device tour, 1 for the camera tour. On that
        // page the Next button acts as Done.
        NextUntil(guide, pages.last().first);
        QTest::mouseClick(ButtonOf(guide->bubble(), "btnNext"), Qt::LeftButton);
    } else {
        QTest::mouseClick(ButtonOf(guide->bubble(), "btnClose"), Qt::LeftButton);
    }
    // The overlay is deleted later, not within the click. After this call the raw pointer guide is
    // dangling; host.guide is a QPointer and has become null, which is what the check reads.
    RunDeferredDeletes();
    QVERIFY(!host.guide);
    const QJsonObject file = NormalConfigFile();
    // The home tour's flag is set too, although this test never started that tour.
    QCOMPARE(file.value("DontShowNoDevConGuidview").toBool(), true);
    QCOMPARE(file.value("DontShowDevConGuidview").toBool(), true);
    QCOMPARE(file.value("DontShowMiniModeGuidview").toBool(), miniSeen);
}

void GuidedTourTest::destroyingTheOverlayStoresWhatWasSeen_data()
{
    QTest::addColumn<int>("tour");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("deviceSeen");
    QTest::addColumn<bool>("miniSeen");
    // The rows show the rule: the device flag needs a device tour that is visible at the end, and
    // the mini flag also needs a camera variant. A hidden tour counts as not seen, so "camera tour
    // hidden" leaves both false. The home tour's flag is set in each case.
    QTest::newRow("no tour started") << int(AppGuideViews::NoTour) << "device" << true << false << false;
    QTest::newRow("home tour shown") << int(AppGuideViews::HomeTour) << "device" << false << false << false;
    QTest::newRow("device tour shown") << int(AppGuideViews::DeviceTour) << "device" << false << true << false;
    QTest::newRow("device tour hidden") << int(AppGuideViews::DeviceTour) << "device" << true << false << false;
    QTest::newRow("camera tour shown") << int(AppGuideViews::DeviceTour) << "camera" << false << true << true;
    QTest::newRow("camera mini tour shown") << int(AppGuideViews::DeviceTour) << "mini" << false << true << true;
    QTest::newRow("camera tour hidden") << int(AppGuideViews::DeviceTour) << "camera" << true << false << false;
}

void GuidedTourTest::destroyingTheOverlayStoresWhatWasSeen()
{
    QFETCH(int, tour);
    QFETCH(QString, variant);
    QFETCH(bool, hidden);
    QFETCH(bool, deviceSeen);
    QFETCH(bool, miniSeen);
    {
        // The inner block ends the host's life and with it that of the overlay, its child. The
        // file is read once inside the block and again after it.
        TourHost host;
        AppGuideViews* guide = host.MakeGuide();
        ShowHost(host);
        UseVariant(guide, variant);
        if (tour != AppGuideViews::NoTour)
            guide->StartGuide(tour);
        // Set last, since starting a tour may itself change the visibility through the host's
        // answer.
        guide->setVisible(!hidden);
        // Still false while the overlay lives, so the true found after the block comes from its
        // destruction.
        QCOMPARE(NormalConfigFile().value("DontShowNoDevConGuidview").toBool(), false);
    }
    const QJsonObject file = NormalConfigFile();
    QCOMPARE(file.value("DontShowNoDevConGuidview").toBool(), true);
    QCOMPARE(file.value("DontShowDevConGuidview").toBool(), deviceSeen);
    QCOMPARE(file.value("DontShowMiniModeGuidview").toBool(), miniSeen);
}

void GuidedTourTest::cameraToursLoadTheirLists()
{
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    guide->StartGuide(AppGuideViews::DeviceTour);
    guide->show();
    // Moves to page 2 first; otherwise the return to page 1 checked below would prove nothing.
    guide->bubble()->nextBtnClick();
    QSignalSpy sent(guide, &AppGuideViews::sigSendGuidePage);

    // Off still loads the camera list and goes to page 1.
    guide->SetCameraGuide(false);
    QVERIFY(!guide->IsCameraGuide());
    QCOMPARE(guide->bubble()->Pages(), AppGuideViews::CameraPages());
    QCOMPARE(guide->bubble()->GetCurrentPage(), 1);
    QCOMPARE(sent.count(), 1);
    // Type 4, the settings tabs, is the first page of the camera list. The bubble's position is 1
    // all the same, and the counter reads "1/4".
    QCOMPARE(Sent(sent, 0), QString("4 1 false"));
    QCOMPARE(TextOf(guide->bubble(), "labelPage"), QString("1/4"));

    // The camera-mini tour starts at once, without hiding the overlay.
    sent.clear();
    guide->SetCameraMiniGuide(true);
    QCOMPARE(guide->bubble()->Pages(), AppGuideViews::CameraMiniPages());
    // Choosing the list may announce a page by itself, so the spy is emptied to count the start
    // alone.
    sent.clear();
    guide->StartGuide(AppGuideViews::DeviceTour);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(Sent(sent, 0), QString("4 1 false"));
    // isDone was false, so the host had no cause to hide the overlay. The plain device tour that
    // follows the home tour sends true instead.
    QVERIFY(guide->isVisible());
}

void GuidedTourTest::hideAndShowTheGuide()
{
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    guide->StartGuide(AppGuideViews::HomeTour);
    QVERIFY(guide->Ring()->isVisible());
    guide->HideGuide();
    QVERIFY(guide->IsGuideClosed());
    QVERIFY(guide->bubble()->isHidden());
    QVERIFY(guide->Ring()->isHidden());
    guide->ShowGuide();
    QVERIFY(!guide->IsGuideClosed());
    QVERIFY(guide->bubble()->isVisible());
    // The ring comes back with the next placement.
    QVERIFY(guide->Ring()->isHidden());
    // On page 1 Previous announces the same page again. The host answers with its point, and that
    // placement brings the ring back without a page change.
    guide->bubble()->previousBtnClick();
    QVERIFY(guide->Ring()->isVisible());
}

void GuidedTourTest::overlayIsAChildCoveringItsWindow()
{
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    QVERIFY(!guide->isWindow());
    QCOMPARE(guide->parentWidget(), &host);
    QCOMPARE(guide->geometry(), QRect(0, 0, 1280, 800));
    QCOMPARE(guide->objectName(), QString("AppGuideViews"));
    QVERIFY(guide->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(guide->isHidden());
    QCOMPARE(guide->GetGuideType(), int(AppGuideViews::NoTour));
    // The initial anchor layout matters to the other tests: the host takes 0 as the device pages
    // and other values as the camera home when it answers page type 2.
    QCOMPARE(guide->GetAnchorLayout(), 2);
    QCOMPARE(guide->BubbleDirection(), int(AppGuideViews::NoSide));
    // The ring: a third of its 144 px picture.
    QCOMPARE(guide->Ring()->size(), QSize(48, 48));
    QVERIFY(!guide->Ring()->pixmap(Qt::ReturnByValue).isNull());
    QWidget* frame = guide->findChild<QWidget*>("btnLayoutHolder");
    QVERIFY(frame);
    // The frame's corner (102, 171) is the same point TourHost sends for the settings tabs, so
    // frame and bubble agree for page type 4.
    QCOMPARE(frame->geometry(), QRect(102, 171, 187, 50));
    QVERIFY(frame->isHidden());
}

void GuidedTourTest::placementOfBubbleRingAndFrame_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("tour");
    QTest::addColumn<int>("pageType");
    QTest::addColumn<int>("anchorLayout");
    // The offset runs from the target's top left corner to the bubble's. The message button at
    // (860, 8) with (-7, 45) puts the bubble at (853, 53); the settings tabs at (102, 171) with
    // (189, -35) put it at (291, 136), 2 px right of the 187 px wide frame.
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("ring");
    QTest::addColumn<bool>("frame");
    QTest::newRow("home, messages") << "plain" << 0 << 1 << 2 << QPoint(-7, 45) << true << false;
    QTest::newRow("home, help") << "plain" << 0 << 2 << 2 << QPoint(-7, 45) << true << false;
    QTest::newRow("home, solution") << "plain" << 0 << 3 << 2 << QPoint(52, -40) << false << false;
    QTest::newRow("device, device switch") << "plain" << 1 << 1 << 0 << QPoint(-7, 45) << true << false;
    // The firmware page has two placements, told apart by the anchor layout: with 0 the button at
    // (560, 120) gives a bubble at (570, 180), and with 2 the camera button at (300, 500) gives
    // (420, 445).
    QTest::newRow("device pages, firmware") << "plain" << 1 << 2 << 0 << QPoint(10, 60) << false << false;
    QTest::newRow("camera home, firmware") << "camera" << 1 << 2 << 2 << QPoint(120, -55) << false << false;
    QTest::newRow("camera, mini mode") << "camera" << 1 << 3 << 2 << QPoint(-7, 45) << true << false;
    QTest::newRow("camera, settings tabs") << "camera" << 1 << 4 << 2 << QPoint(189, -35) << false << true;
    QTest::newRow("camera, device switch") << "camera" << 1 << 1 << 2 << QPoint(-7, 45) << true << false;
}

void GuidedTourTest::placementOfBubbleRingAndFrame()
{
    QFETCH(QString, variant);
    QFETCH(int, tour);
    QFETCH(int, pageType);
    QFETCH(int, anchorLayout);
    QFETCH(QPoint, offset);
    QFETCH(bool, ring);
    QFETCH(bool, frame);
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    // Set before the tour starts, because both the host's answer and the overlay's placement
    // depend on it.
    guide->SetAnchorLayout(anchorLayout);
    UseVariant(guide, variant);
    guide->StartGuide(tour);
    guide->show();
    // Start from the settings-tab page, so that the frame must go where the table says.
    if (variant == "camera")
        NextUntil(guide, 4);
    NextUntil(guide, pageType);

    // Works out the point the host sent for this page, so the checks compare the overlay's result
    // with its own input, in screen coordinates.
    const QPoint target = host.TargetPoint(pageType, tour);
    QCOMPARE(guide->bubble()->mapToGlobal(QPoint(0, 0)) - target, offset);
    QCOMPARE(guide->Ring()->isVisible(), ring);
    // The 48 px ring is centred on a 32 px button: it starts 8 px before the button's corner and
    // ends 8 px beyond its far edge.
    if (ring)
        QCOMPARE(guide->Ring()->mapToGlobal(QPoint(0, 0)), target - QPoint(8, 8));
    QCOMPARE(guide->SettingsTabFrame()->isVisible(), frame);
    // This placement also stores the bubble's x, from which resizeFollowsTheFirmwareButton later
    // reckons its shifts.
    if (tour == AppGuideViews::DeviceTour && pageType == 2 && anchorLayout == 0)
        QCOMPARE(guide->StoredBubbleX(), guide->bubble()->x());

    // The same point again places the bubble in the same spot.
    const QPoint before = guide->bubble()->pos();
    // The position comes from the point alone and is not added to the last one, so repeated
    // answers from the window do not make the bubble drift.
    guide->onMoveGuideWidge(target.x(), target.y());
    QCOMPARE(guide->bubble()->pos(), before);
}

void GuidedTourTest::unknownPageLeavesTheBubble()
{
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    guide->StartGuide(AppGuideViews::HomeTour);
    const QPoint before = guide->bubble()->pos();
    // The bubble stays at position 1, whose type is now 9, one the placement does not know.
    guide->bubble()->SetPages({{9, "elsewhere"}});
    guide->onMoveGuideWidge(500, 500);
    QCOMPARE(guide->bubble()->pos(), before);
    // The ring, visible from the first home page, still follows the point: 500 - 8 = 492 on both
    // axes. Just the bubble needs a known type.
    QCOMPARE(guide->Ring()->mapToGlobal(QPoint(0, 0)), QPoint(492, 492));
}

void GuidedTourTest::resizeFollowsTheFirmwareButton()
{
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    // Layout 0 makes page type 2 the firmware button of the device pages, the case in which the
    // bubble shifts with the window's width.
    guide->SetAnchorLayout(0);
    guide->StartGuide(AppGuideViews::DeviceTour);
    guide->show();
    NextUntil(guide, 2);
    const int stored = guide->StoredBubbleX();
    const int y = guide->bubble()->y();
    host.resize(1920, 800);
    // The resize reaches the overlay through the host's resizeEvent, which may come later, so the
    // test waits for it before it looks at the bubble.
    QTRY_COMPARE(guide->geometry(), QRect(0, 0, 1920, 800));
    // The bubble moves by a quarter of the change in width: (1920 - 1280) / 4 = 160, so a stored x
    // of 570 becomes 730. The height has no part in it here.
    QCOMPARE(guide->bubble()->pos(), QPoint(stored + 160, y));
    // Truncated, not rounded: half a pixel to the right stays, three quarters to the left go.
    host.resize(1282, 800);
    QTRY_COMPARE(guide->width(), 1282);
    // Shifts are reckoned from the stored x and a width of 1280, not from the last size, so coming
    // back from 1920 leaves no error behind. With 570 stored, 1282 gives 570.5 and so 570, while
    // 1277 gives 569.25 and so 569.
    QCOMPARE(guide->bubble()->x(), stored);
    host.resize(1277, 800);
    QTRY_COMPARE(guide->width(), 1277);
    QCOMPARE(guide->bubble()->x(), stored - 1);

    // On the camera home the bubble follows the height instead.
    guide->SetAnchorLayout(2);
    host.resize(1280, 800);
    QTRY_COMPARE(guide->width(), 1280);
    // The host sends a point when a page is announced, not on a resize, so after the layout change
    // the test hands over the camera button's point itself.
    guide->onMoveGuideWidge(host.cameraFirmware->mapToGlobal(QPoint()).x(),
                            host.cameraFirmware->mapToGlobal(QPoint()).y());
    const QPoint onCamera = guide->bubble()->pos();
    host.resize(1280, 900);
    QTRY_COMPARE(guide->height(), 900);
    // The whole change in height is applied, 100 px for 800 to 900, and x stays: a bubble at (420,
    // 445) goes to (420, 545).
    QCOMPARE(guide->bubble()->pos(), onCamera + QPoint(0, 100));
    QCOMPARE(guide->geometry(), QRect(0, 0, 1280, 900));
}

void GuidedTourTest::eachBubbleSideDrawsItsPictureScaledDown()
{
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    guide->StartGuide(AppGuideViews::HomeTour);
    QLabel* background = guide->bubble()->BackgroundLabel();
    // What the bubble drew before: its nine-patch at three times its size in a label that scales
    // its contents down.
    const auto drawnAsBefore = [guide, background] {
        QLabel reference;
        reference.setStyleSheet(background->styleSheet());
        reference.setScaledContents(true);
        reference.resize(background->size());
        // Reads the bubble's current picture and size when it is called, so it has to run after
        // the side under test has been set. The picture is made at three times the size and then
        // scaled to the label, as a pixel-exact reference.
        reference.setPixmap(NinePatchPixmap(*guide->bubble()->BackgroundImage(), guide->bubble()->width() * 3,
                                            guide->bubble()->height() * 3));
        return reference.grab().toImage();
    };
    guide->SetBubbleDirection(AppGuideViews::TopRight);
    QCOMPARE(guide->BubbleDirection(), int(AppGuideViews::TopRight));
    // The background fills the whole bubble, so comparing its grab covers the entire drawn frame.
    QCOMPARE(background->geometry(), guide->bubble()->rect());
    const QImage topRight = background->grab().toImage();
    QCOMPARE(topRight, drawnAsBefore());
    // The large picture is not kept beside the one drawn.
    QVERIFY(background->pixmap(Qt::ReturnByValue).isNull());

    guide->SetBubbleDirection(AppGuideViews::TopRight);
    // Setting the same side a second time must leave the drawn picture as it was.
    QCOMPARE(background->grab().toImage(), topRight);

    // Another side brings its picture and margins; an unknown one is only stored.
    guide->SetBubbleDirection(AppGuideViews::LeftMiddle);
    // The margins belong to the side: LeftMiddle has its wide margin of 24 on the left, while
    // TopMiddle below has 16 at the top instead of 8.
    QCOMPARE(guide->bubble()->layout()->contentsMargins(), QMargins(24, 8, 16, 8));
    const QImage leftMiddle = background->grab().toImage();
    // Guards the comparisons that follow: if both sides drew the same picture, they could not tell
    // a change of side from none.
    QVERIFY(leftMiddle != topRight);
    QCOMPARE(leftMiddle, drawnAsBefore());
    guide->SetBubbleDirection(7);
    QCOMPARE(guide->BubbleDirection(), 7);
    // 7 is none of the known sides. The number is kept, but picture and margins stay those of
    // LeftMiddle, the last side that was drawn.
    QCOMPARE(background->grab().toImage(), leftMiddle);
    QCOMPARE(guide->bubble()->layout()->contentsMargins(), QMargins(24, 8, 16, 8));
    guide->SetBubbleDirection(AppGuideViews::TopMiddle);
    QCOMPARE(guide->bubble()->layout()->contentsMargins(), QMargins(16, 16, 16, 8));
    QCOMPARE(background->grab().toImage(), drawnAsBefore());
}

void GuidedTourTest::languageChangeReanchorsTheDeviceTour()
{
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    ShowHost(host);
    guide->StartGuide(AppGuideViews::DeviceTour);
    guide->show();
    // Goes to page 2, so that a language change which reset the bubble to page 1 would be noticed.
    guide->bubble()->nextBtnClick();
    QSignalSpy sent(guide, &AppGuideViews::sigSendGuidePage);

    QTranslator german;
    QVERIFY(german.load(":/Language/Helmix_de_DE.qm"));
    QCoreApplication::installTranslator(&german);
    // Installing a translator leads to LanguageChange events for the widgets; running the event
    // loop lets them arrive before the texts are read.
    QCoreApplication::processEvents();
    QCOMPARE(guide->bubble()->GetCurrentPage(), 2);
    QCOMPARE(TextOf(guide->bubble(), "labelGuide"),
             QCoreApplication::translate("AppGuideViews",
                                         "Click here to view the firmware information and check if there is a new "
                                         "firmware version."));
    QCOMPARE(TextOf(guide->bubble(), "btnNext"), QCoreApplication::translate("BaseAppGuideViews", "Done"));
    QCOMPARE(TextOf(guide->bubble(), "btnPrevious"), QCoreApplication::translate("BaseAppGuideViews", "Previous"));
    // The comparisons above would also hold if no translation were found, since translate then
    // returns its source text. This line rules that out.
    QVERIFY(TextOf(guide->bubble(), "btnPrevious") != "Previous");
    // Not at once: the window re-anchors once the new texts are laid out.
    QVERIFY(sent.isEmpty());
    // Waits for the one delayed signal; the check just before has shown that it was not sent along
    // with the language change.
    QTRY_COMPARE(sent.count(), 1);
    // The signal names page type 1 of the device tour while the bubble remains on page 2. isDone
    // is false, so the host does not hide the overlay.
    QCOMPARE(Sent(sent, 0), QString("1 1 false"));

    // Later tests compare with English texts such as "Done", so the translator goes and the
    // widgets get the change back before the test ends.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
}

void GuidedTourTest::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // The codes are written with an underscore because they go straight into the resource names.
    for (const char* code : {"en_US", "de_DE", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
        QTest::newRow(code) << QString(code);
}

void GuidedTourTest::textsInEveryLanguage()
{
    QFETCH(QString, code);
    // Loaded but not installed: the page lists therefore return their English source texts, which
    // serve as the keys for the lookups below.
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + code + ".qm"));
    // These three lists together hold each type the camera tour uses too (1, 2, 3 and 4), so
    // adding CameraPages would only repeat texts. The third home page is included because init
    // sets en-US and US.
    GuidePageList all = AppGuideViews::HomePages() + AppGuideViews::DevicePages() + AppGuideViews::CameraMiniPages();
    QStringList missing;
    for (const GuidePage& page : all) {
        const QString translated = translator.translate("AppGuideViews", page.second.toUtf8().constData());
        // An empty result means the file has no entry. In the other five languages a text equal to
        // the English one counts as missing too; for en_US equality is expected.
        if (translated.isEmpty() || (code != "en_US" && translated == page.second))
            missing.append(page.second);
    }
    for (const char* text : {"Previous", "Next", "Done"}) {
        const QString translated = translator.translate("BaseAppGuideViews", text);
        if (translated.isEmpty() || (code != "en_US" && translated == text))
            missing.append(text);
    }
    // Checked once at the end, so a failure names all the untranslated texts of the language
    // together.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));
}

// The generated code included below needs the full class, so it has to come after the declaration.
HX_QTEST_MAIN(GuidedTourTest)
#include "GuidedTourTest.moc"
