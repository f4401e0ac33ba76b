// The camera frame's texts over the real window: the field-of-view guide's pages by catalogue
// type, the guides' texts before and after the first retranslation, the Solution button by
// language and region, the language event's form, and the guides' mask once the main window is
// registered.

#include "CameraFrameFixture.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Controls/HXMaskControl.h"
#include "Controls/HXTipPictureWidget.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "UI/MainWindow/HXNotifyToolButton.h"

#include <HXEventBus/EventBus.h>
#include <HXEventBus/EventHandler.h>

#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using cameraframe::EnterCameraFrame;
using uitest::WindowRig;

namespace {

// A guide by its object name, made if it was not yet.
HXTipPictureWidget* Guide(HXHomeWindow& window, const QString& name)
{
    // The three accessors make their guide on demand, and the chain calls just the one that
    // matches, so asking for one guide leaves the other two unmade. An unknown name gives nullptr,
    // which Label and VisibleTitles would dereference.
    HXTipPictureWidget* guide = name == "FovGuide" ? window.fovGuide()
                                : name == "SceneModeGuide" ? window.sceneModeGuide()
                                : name == "PickUpGuide" ? window.pickUpGuide() : nullptr;
    return guide;
}

// Index counts pages from zero while the labels' object names count from one: Label(guide,
// "title", 0) reads label_title_1. A missing label gives a marker text, so a comparison fails with
// a readable message instead of crashing.
QString Label(HXTipPictureWidget* guide, const char* kind, int index)
{
    auto* label = guide->findChild<QLabel*>(QStringLiteral("label_%1_%2").arg(kind).arg(index + 1));
    return label ? label->text() : QStringLiteral("<no label>");
}

// The titles of the pages the arrows step through, from the first page on.
QStringList VisibleTitles(HXTipPictureWidget* guide)
{
    auto* right = guide->findChild<QPushButton*>("pushButton_right");
    // The list starts at the page the guide is on, so it begins with the first page only if the
    // guide stands there. Callers that care check currentIndex() before this call, because the
    // clicks below leave the guide on the last page it could reach.
    QStringList titles{Label(guide, "title", guide->currentIndex())};
    // isHidden() is asked instead of isVisible(), since the guide itself is not on screen here and
    // its children would all count as invisible. The cap of five titles ends the loop if the
    // button never hides, and the longest expected list has four.
    while (!right->isHidden() && titles.size() < 5) {
        right->click();
        titles << Label(guide, "title", guide->currentIndex());
    }
    return titles;
}

const QString kFov95 = "The field of view (FoV) is the total observable area the camera can see at any given "
                       "moment. The maximum FoV is 95.";
// The number in brackets is part of the label's text and is compared as it stands. The rows for
// 5232 and 5110 expect it too, not just those for 5230.
const QString kFov115 = "(5230)The field of view (FoV) is the total observable area the camera can see at any "
                        "given moment. The maximum FoV is 115.";

// Keeps the languages in the order of their events, so comparing the whole list also checks how
// many events came.
class LanguageRecorder : public EventHandler<EventModels::LanguageChangedEvent> {
public:
    QStringList languages;
    void onEvent(EventModels::LanguageChangedEvent& event) override { languages << event.Language; }
};

} // namespace

// Each test builds its own WindowRig, and the fake cloud is started once for them all. Language
// and region are set through static functions and outlive a window, which is why init() puts them
// back before each row.
class CameraFrameTextsTest : public QObject, private cameraframe::CloudFixture {
    Q_OBJECT
private slots:
    void initTestCase() { StartCloud(); }
    void init()
    {
        // A failure here keeps the row's test function from running, so no row works with a cloud
        // that still holds older requests.
        QVERIFY(Cloud().Clear());
        // The expected texts are English, and the Solution button is offered for en-US in US. Rows
        // that need something else change it themselves, mostly after the window has started.
        AppConfig::SetLanguage("en-US");
        CUtility::setRegionAbbr("US");
    }

    void fovGuideFollowsTheCatalogueType_data();
    void fovGuideFollowsTheCatalogueType();
    void guidesChangeTextsAtTheFirstRetranslation_data();
    void guidesChangeTextsAtTheFirstRetranslation();
    void solutionButtonByLanguageAndRegion_data();
    void solutionButtonByLanguageAndRegion();
    void hidingTheCheckedSolutionButtonShowsTheDevicePage_data();
    void hidingTheCheckedSolutionButtonShowsTheDevicePage();
    void membersAndTooltipsFollowTheLanguage();
    void theLanguageEventCarriesTheFileForm_data();
    void theLanguageEventCarriesTheFileForm();
    void guidesDimTheWindowOnceItIsRegistered_data();
    void guidesDimTheWindowOnceItIsRegistered();
};

void CameraFrameTextsTest::fovGuideFollowsTheCatalogueType_data()
{
    // 0 means that no other type comes before the tested one.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("upgradeDialog");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("fixedAngle");
    // true: the guide is first asked for after the retranslations, and made then.
    QTest::addColumn<bool>("askedAfter");

    const QStringList all{"Fixed Angle", "Auto-Frame", "Self-Frame"};
    for (const bool after : {false, true}) {
        // The lambda returns a pointer because a deduced return type would drop the reference that
        // newRow gives, and QTestData cannot be copied. The suffix keeps the names of the two
        // rounds apart, as in "5230, made before".
        const auto row = [after](const char* name) {
            return &QTest::newRow(qPrintable(QString("%1, %2").arg(name, after ? "made when asked" : "made before")));
        };
        *row("5230") << 0 << 1 << false << all << kFov115 << after;
        *row("5232") << 0 << 2 << false << all << kFov115 << after;
        *row("5240") << 0 << 3 << false << QStringList{"Fixed Angle"} << kFov95 << after;
        *row("5238") << 0 << 4 << false << QStringList{"Fixed Angle"} << kFov95 << after;
        *row("5244 before its dialog") << 0 << 6 << false << QStringList{"Fixed Angle", "Auto-Frame"} << kFov95
                                       << after;
        *row("5244 with its dialog") << 0 << 6 << true << QStringList{"Fixed Angle", "Self-Frame"} << kFov95 << after;
        // The speakerphone keeps the page count of the type before it.
        *row("5110 after a 5240") << 3 << 5 << false << QStringList{"Fixed Angle"} << kFov115 << after;
        *row("5110 after a 5230") << 1 << 5 << false << all << kFov115 << after;
    }
}

void CameraFrameTextsTest::fovGuideFollowsTheCatalogueType()
{
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(bool, upgradeDialog);
    QFETCH(QStringList, titles);
    QFETCH(QString, fixedAngle);
    QFETCH(bool, askedAfter);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // When the guide is to be asked for later, its accessor must not be called here, since the
    // call itself would make it.
    HXTipPictureWidget* guide = askedAfter ? nullptr : Guide(window, "FovGuide");
    QVERIFY(guide || askedAfter);
    // The earlier type gets a retranslation of its own, so its page count is in place when the
    // tested type follows. For 5110 this decides the result: after type 3 one page can be reached,
    // after type 1 all three.
    if (before) {
        multiDevInf::GetInstance()->setDeviceType(before);
        window.onRetranslateUi();
    }
    // The type and, where the row wants it, the upgrade dialog have to be there before the
    // retranslation, which picks the pages from both. For type 6 the dialog changes the second
    // page from Auto-Frame to Self-Frame.
    multiDevInf::GetInstance()->setDeviceType(type);
    if (upgradeDialog)
        window.initUpgradeView(type);
    // A guide left on a later page starts again at the first.
    if (guide)
        guide->setCurrentIndex(2);
    window.onRetranslateUi();
    if (askedAfter) {
        // Back to a type of its own pages: the guide made now keeps what the retranslation gave.
        multiDevInf::GetInstance()->setDeviceType(type == 1 ? 3 : 1);
        // In the 5240 row the type has just gone from 3 to 1. A guide that looked at the current
        // type when made would show three pages and the 115 text, but one page and the 95 text are
        // expected.
        guide = Guide(window, "FovGuide");
        QVERIFY(guide);
    }
    // This has to come before VisibleTitles, whose clicks move the guide to a later page.
    QCOMPARE(guide->currentIndex(), 0);
    QCOMPARE(Label(guide, "text", 0), fixedAngle);
    QCOMPARE(VisibleTitles(guide), titles);
    // The pages behind the visible ones are filled as well.
    const int selfFrame = type == 6 && upgradeDialog ? 1 : 2;
    // With the 5244's dialog Self-Frame is page 1 and Auto-Frame page 2, otherwise it is the other
    // way round. 3 - selfFrame gives the other of the two: 3 - 1 = 2 and 3 - 2 = 1. The labels are
    // found by name, so this works for a 5240 too, whose arrows stop at the first page.
    QCOMPARE(Label(guide, "text", selfFrame), QString("The camera follows the foremost person in the image."));
    QCOMPARE(Label(guide, "text", 3 - selfFrame),
             QString("The camera always keeps you in frame, allowing you to move and talk freely, whether you are "
                     "alone or there are multiple people are in frame."));
}

void CameraFrameTextsTest::guidesChangeTextsAtTheFirstRetranslation_data()
{
    // true: the guides are asked for (and made) between the wiring and the retranslation; false:
    // made when first asked for after it.
    QTest::addColumn<bool>("madeBefore");
    QTest::newRow("made before the retranslation") << true;
    QTest::newRow("made after it") << false;
}

void CameraFrameTextsTest::guidesChangeTextsAtTheFirstRetranslation()
{
    QFETCH(bool, madeBefore);
    // The texts are copied out here because the lambda runs while the rig is being built, and the
    // retranslation that follows replaces them in the same labels.
    QString customBefore;
    QString pickUpBefore;
    WindowRig rig(false, [&] {
        // The frame's wiring sets the guides up; the start-up retranslates them afterwards.
        auto* window = dynamic_cast<HXHomeWindow*>(CoreLinks::MainWindow());
        // A failed check returns from the lambda alone. The failure is recorded, but the rig goes
        // on starting the window.
        QVERIFY(window);
        window->onConnect();
        if (!madeBefore)
            return;
        customBefore = Label(Guide(*window, "SceneModeGuide"), "text", 0);
        pickUpBefore = Label(Guide(*window, "PickUpGuide"), "title", 0);
    });
    if (madeBefore) {
        // The wiring's texts differ from those of the retranslation: "Directional Pick-Up" here
        // becomes "Direction Pick-Up" below. That difference is what shows that the retranslation
        // reached guides which already existed.
        QCOMPARE(customBefore, QString("You can choose the parametes you need"));
        QCOMPARE(pickUpBefore, QString("Directional Pick-Up"));
    }
    HXTipPictureWidget* sceneModes = Guide(rig.window(), "SceneModeGuide");
    HXTipPictureWidget* pickUp = Guide(rig.window(), "PickUpGuide");
    // Both rows must end with the same texts, whether the guide was made early and changed or made
    // afterwards.
    QCOMPARE(Label(sceneModes, "text", 0), QString("You can choose the parameter configuration you need"));
    QCOMPARE(Label(pickUp, "title", 0), QString("Direction Pick-Up"));
    // The list stands in parentheses because the preprocessor would otherwise take the commas
    // between its braces as separators of macro arguments. A list with one entry, as below, needs
    // none.
    QCOMPARE(VisibleTitles(sceneModes),
             (QStringList{"Custom Mode", "Personal Mode", "Live streamer Mode", "Conference room Mode"}));
    QCOMPARE(VisibleTitles(pickUp), QStringList{"Direction Pick-Up"});
}

void CameraFrameTextsTest::solutionButtonByLanguageAndRegion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("region");
    // true: the region comes with a region event; false: from the configuration at a retranslation.
    QTest::addColumn<bool>("regionEvent");
    QTest::addColumn<bool>("shown");

    // Both ways of learning the region must give the same answer, so the same ten pairs are run
    // through each.
    for (const bool event : {false, true}) {
        const char* via = event ? "event" : "retranslation";
        QTest::addRow("%s en-US in US", via) << "en-US" << "US" << event << true;
        QTest::addRow("%s de-DE in DE", via) << "de-DE" << "DE" << event << true;
        QTest::addRow("%s ko-KR in KR", via) << "ko-KR" << "KR" << event << true;
        // Either value is enough to hide the button: the region JP or CN with an English
        // interface, or one of ja-JP, zh-CN and zh-TW in the US. Korean in Korea is not affected.
        QTest::addRow("%s en-US in JP", via) << "en-US" << "JP" << event << false;
        QTest::addRow("%s en-US in CN", via) << "en-US" << "CN" << event << false;
        QTest::addRow("%s ja-JP in US", via) << "ja-JP" << "US" << event << false;
        QTest::addRow("%s zh-CN in US", via) << "zh-CN" << "US" << event << false;
        QTest::addRow("%s zh-TW in US", via) << "zh-TW" << "US" << event << false;
        // Exact comparisons.
        QTest::addRow("%s ja-jp in jp", via) << "ja-jp" << "jp" << event << true;
        QTest::addRow("%s zh-tw in cn", via) << "zh-tw" << "cn" << event << true;
    }
}

void CameraFrameTextsTest::solutionButtonByLanguageAndRegion()
{
    QFETCH(QString, language);
    QFETCH(QString, region);
    QFETCH(bool, regionEvent);
    QFETCH(bool, shown);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    HXNotifyToolButton* solution = window.form()->buttonSolution;
    // From the opposite state, so each way of the rule is seen.
    if (shown)
        solution->hide();
    else
        solution->show();
    AppConfig::SetLanguage(language);
    if (regionEvent) {
        EventModels::RegionChangedEvent event;
        // The configured region is left at the US that init() set. The row en-US in JP can
        // therefore hide the button only through the region the event carries.
        event.Region = region;
        EventBus::Global().Publish(event);
    } else {
        CUtility::setRegionAbbr(region);
        window.onRetranslateUi();
    }
    // isHidden() tells the button's own state, whatever page of the window is on screen. The
    // static rule is then asked directly with the same pair, so the button and the rule cannot
    // drift apart.
    QCOMPARE(!solution->isHidden(), shown);
    QCOMPARE(HXHomeWindow::SolutionOffered(language, region), shown);
}

void CameraFrameTextsTest::hidingTheCheckedSolutionButtonShowsTheDevicePage_data()
{
    QTest::addColumn<bool>("regionEvent");
    QTest::addColumn<bool>("checked");
    QTest::newRow("retranslation, checked") << false << true;
    QTest::newRow("retranslation, not checked") << false << false;
    // The control centre leaves its solutions page at the event by its own rule.
    QTest::newRow("region event, checked") << true << true;
}

void CameraFrameTextsTest::hidingTheCheckedSolutionButtonShowsTheDevicePage()
{
    QFETCH(bool, regionEvent);
    QFETCH(bool, checked);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    HXControlCenterView* centre = window.controlCenter();
    // The solutions page is opened directly and the button's state is set by hand, so the page and
    // the checked state can be combined freely, including the page shown with the button
    // unchecked.
    centre->ShowSolutionPage();
    QVERIFY(centre->IsSolutionPageShown());
    window.form()->buttonSolution->setChecked(checked);
    if (regionEvent) {
        EventModels::RegionChangedEvent event;
        // One value is enough to take the button away: here the region changes and the language
        // stays en-US, while in the other branch the language changes and the region stays US.
        event.Region = "JP";
        EventBus::Global().Publish(event);
    } else {
        AppConfig::SetLanguage("ja-JP");
        window.onRetranslateUi();
    }
    QVERIFY(window.form()->buttonSolution->isHidden());
    // The button is hidden in all three rows, but the page is left only where the button was
    // checked. With an unchecked button the retranslation keeps the solutions page.
    QCOMPARE(centre->IsSolutionPageShown(), !checked);
}

void CameraFrameTextsTest::membersAndTooltipsFollowTheLanguage()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    // The order is that of the last four entries of members(), so mid(3) of that list can be
    // compared with the tooltips. The first three texts belong to none of these buttons.
    const auto tooltips = [&] {
        QStringList texts;
        // The elements of a braced list in a range-for must share one type, hence the cast of the
        // Solution button to its base class.
        for (QToolButton* button : {window.form()->buttonDevice, window.form()->buttonImage,
                                    window.form()->buttonLight,
                                    static_cast<QToolButton*>(window.form()->buttonSolution)})
            texts << button->toolTip();
        return texts;
    };
    const auto members = [&] {
        const HXHomeWindow::FrameTexts& t = window.frameTexts();
        return QStringList{t.firmwareUpgrade, t.upgrade, t.cancel, t.device, t.image, t.light, t.solution};
    };
    const QStringList english{"Firmware Upgrade", "Upgrade", "Cancel", "Device", "Image", "Light", "Solution"};
    QCOMPARE(tooltips(), english.mid(3));
    QCOMPARE(members(), english);
    // The guides are made before the language changes, so the checks below show that existing
    // guides get new texts and not just those made later.
    HXTipPictureWidget* fov = Guide(window, "FovGuide");
    HXTipPictureWidget* sceneModes = Guide(window, "SceneModeGuide");
    const QStringList englishGuides{Label(fov, "title", 0), Label(fov, "text", 0), Label(sceneModes, "text", 0)};

    window.onChangeLanguage("de-DE");
    const QStringList german = members();
    // The German wording is not fixed here. Each text must be non-empty and differ from the
    // English one, which fails if the translation is not loaded or misses one of the seven texts.
    for (int i = 0; i < german.size(); ++i)
        QVERIFY2(!german.at(i).isEmpty() && german.at(i) != english.at(i), qPrintable(german.at(i)));
    QCOMPARE(tooltips(), german.mid(3));
    const QStringList germanGuides{Label(fov, "title", 0), Label(fov, "text", 0), Label(sceneModes, "text", 0)};
    for (int i = 0; i < germanGuides.size(); ++i)
        QVERIFY2(germanGuides.at(i) != englishGuides.at(i), qPrintable(germanGuides.at(i)));

    window.onChangeLanguage("en-US");
    // Going back must restore all seven texts exactly, so nothing German may be left over.
    QCOMPARE(members(), english);
}

void CameraFrameTextsTest::theLanguageEventCarriesTheFileForm_data()
{
    // A supported language is published with an underscore, as de-DE becomes de_DE. An unsupported
    // one is passed on unchanged, with its hyphen.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("published");
    QTest::newRow("de-DE") << "de-DE" << "de_DE";
    QTest::newRow("zh-TW") << "zh-TW" << "zh_TW";
    QTest::newRow("unsupported fr-FR") << "fr-FR" << "fr-FR";
}

void CameraFrameTextsTest::theLanguageEventCarriesTheFileForm()
{
    QFETCH(QString, language);
    QFETCH(QString, published);
    WindowRig rig;
    LanguageRecorder recorder;
    // The recorder joins after the window has started, so events from the start are not in its
    // list. It is declared before its registration and thus destroyed after it.
    HandlerRegistration registration = EventBus::Global().AddHandler(recorder);
    rig.window().onChangeLanguage(language);
    // The configuration keeps the hyphenated form that was asked for, even for fr-FR, while the
    // event carries the published form. One entry in the list means one event for one change.
    QCOMPARE(recorder.languages, QStringList{published});
    QCOMPARE(AppConfig::GetLanguage(), language);
    rig.window().onChangeLanguage("en-US");
}

void CameraFrameTextsTest::guidesDimTheWindowOnceItIsRegistered_data()
{
    QTest::addColumn<bool>("pickUp");
    QTest::addColumn<bool>("registered");
    QTest::newRow("scene modes, registered") << false << true;
    QTest::newRow("scene modes, before") << false << false;
    QTest::newRow("pick-up, registered") << true << true;
    QTest::newRow("pick-up, before") << true << false;
}

void CameraFrameTextsTest::guidesDimTheWindowOnceItIsRegistered()
{
    QFETCH(bool, pickUp);
    QFETCH(bool, registered);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    if (!registered)
        CoreLinks::SetMainWindow(nullptr);
    // The guide is asked for after the registration has been settled, so in the "before" rows it
    // is made, at the latest, with no main window registered.
    HXTipPictureWidget* guide = Guide(window, pickUp ? "PickUpGuide" : "SceneModeGuide");
    HXMaskControl* mask = window.GetMaskControl();
    QVERIFY(mask);
    bool shown = false;
    bool dimmed = false;
    // The signals below return only when the modal guide closes. This timer is set first, so that
    // it fires inside the guide's event loop, notes what is visible and closes the guide. Without
    // it the test would hang there.
    QTimer::singleShot(0, guide, [&] {
        shown = guide->isVisible();
        dimmed = mask->isVisible();
        guide->on_closeButton_clicked();
    });
    if (pickUp)
        emit cameraframe::SidePanel(window)->sigPickUpGuide();
    else
        emit cameraframe::SidePanel(window)->sigModeHelp();
    // The flag is set by the timer alone, so it also proves that the guide ran its own event loop
    // before the signal returned.
    QVERIFY(shown);
    QCOMPARE(dimmed, registered);
    QVERIFY(guide->isHidden());
    QVERIFY(!mask->isVisible());
    // The rows without a registered window took the link away. It is put back before the rig is
    // destroyed.
    CoreLinks::SetMainWindow(&window);
}

HX_QTEST_MAIN(CameraFrameTextsTest)
#include "CameraFrameTextsTest.moc"
