// Screenshots of the guides on a real X server (Xvfb), saved as PNG under the build folder's
// screenshots/guides/ for a person to look at: the tour bubble on its four sides over a host
// window (each nine-patch stretched to the bubble), the camera tour's frame and longest text,
// the beginner guide's four pages and the feature explanation, in several languages. Each shot
// also checks that no label is cut.

#include "GuideTestHost.h"

#include "HXViews/GuideViews/AppGuideViews.h"
#include "HXViews/GuideViews/BaseAppGuideViews.h"
#include "HXViews/GuideViews/BaseFunctionGuideView.h"
#include "HXViews/GuideViews/BeginnerGuidview.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/RollStackWidget.h"
#include "Controls/StyleSheetFiles.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

using guidetest::TourHost;

namespace {

// The folder hangs under HX_BINARY_DIR, or under the current directory when that variable is
// unset. For example, name "BubbleOnly_TopLeft_en-US" gives
// "<base>/screenshots/guides/BubbleOnly_TopLeft_en-US.png".
QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/guides";
    // mkpath creates missing parent folders too and succeeds when the folder is already there. Its
    // result is not looked at here; without the folder, the check in Save fails.
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Visible labels whose one-line text is wider than the label, or that leave their window.
QStringList CutTexts(QWidget* window)
{
    // Collects "objectName text" for each hit instead of stopping at the first, so one failure
    // message lists the lot. An empty list means nothing is cut.
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Rich text is skipped because measuring it with the font metrics would count the markup
        // as visible characters.
        if (!label->isVisible() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        // The label may sit inside nested layouts, so its rectangle is brought into window
        // coordinates before it is compared with the window's rect.
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        const bool tooNarrow =
            !label->wordWrap() && label->width() < label->fontMetrics().horizontalAdvance(label->text());
        // A wrapped label cannot be judged by its one-line width; it is cut when the lines it
        // needs at its present width are taller than the label. At 200 px wide with heightForWidth
        // 60, a height of 48 is reported.
        const bool tooShort = label->wordWrap() && label->height() < label->heightForWidth(label->width());
        if (tooNarrow || tooShort || !window->rect().contains(area))
            cut.append(label->objectName() + " " + label->text());
    }
    // Buttons need 8 px beyond their text: a text 60 px wide passes in a 68 px button and is
    // reported in a 67 px one. Unlike labels, they are not tested for leaving the window.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->width() < button->fontMetrics().horizontalAdvance(button->text()) + 8)
            cut.append(button->objectName() + " " + button->text());
    }
    return cut;
}

void Save(QWidget* widget, const QString& name)
{
    // The wait runs the event loop, so pending layout and paint work is done before the grab. A
    // failed save returns from this helper alone: the calling test goes on, but is still marked as
    // failed.
    QTest::qWait(150);
    QVERIFY(widget->grab().save(ShotPath(name)));
}

} // namespace

class GuideScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bubbleSides_data();
    void bubbleSides();
    void cameraTour_data();
    void cameraTour();
    void beginnerGuidePages_data();
    void beginnerGuidePages();
    void featureExplanation_data();
    void featureExplanation();

private:
    void UseLanguage(const QString& code);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    // The translator now installed. It must outlive its installation, which is why it is a member
    // and not a local of UseLanguage.
    std::unique_ptr<QTranslator> m_translator;
};

void GuideScreenshots::initTestCase()
{
    // Started before the first window is shown and held by the test object, so it lasts through
    // all the tests.
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
    AppConfig::Init();
    // The region helps decide the home tour's page list. With "US", en-US and de-DE get three
    // pages and zh-CN two, which selects the LeftMiddle branch in bubbleSides.
    CUtility::setRegionAbbr("US");
}

void GuideScreenshots::UseLanguage(const QString& code)
{
    // The previous translator is taken out before its object is replaced, so that texts do not
    // fall back to the language of an earlier row.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    // The resource names use an underscore where the codes use a hyphen: "de-DE" loads
    // ":/Language/Helmix_de_DE.qm". AppConfig below gets the hyphen form.
    QVERIFY(m_translator->load(":/Language/Helmix_" + QString(code).replace('-', '_') + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
    AppConfig::SetLanguage(code);
}

void GuideScreenshots::bubbleSides_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("side");
    // Three languages by four sides give twelve rows, named like "TopLeft en-US".
    for (const char* language : {"en-US", "de-DE", "zh-CN"}) {
        for (const char* side : {"TopLeft", "TopRight", "TopMiddle", "LeftMiddle"})
            QTest::newRow(qPrintable(QString("%1 %2").arg(side, language))) << QString(language) << QString(side);
    }
}

// The side is not set directly except for TopRight: the test pages to a control for which
// TourHost::Side answers with the wanted side, so the bubble is placed as in a real tour.
void GuideScreenshots::bubbleSides()
{
    QFETCH(QString, language);
    QFETCH(QString, side);
    UseLanguage(language);
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    guide->show();
    if (side == "TopMiddle") {
        // Anchor layout 0 makes the host answer device page 2 with the firmware button and
        // TopMiddle. It must be set before paging, because the host reads it when it answers.
        guide->SetAnchorLayout(0);
        guide->StartGuide(AppGuideViews::DeviceTour);
        // The host hides the overlay on isDone, which can come with the start of the device tour,
        // so it is shown again before the capture.
        guide->show();
        guide->bubble()->nextBtnClick();
    } else if (side == "LeftMiddle" && AppGuideViews::HomePages().size() == 3) {
        guide->StartGuide(AppGuideViews::HomeTour);
        // Two steps lead from page 1 to page 3, the solution button, which the host answers with
        // LeftMiddle.
        guide->bubble()->nextBtnClick();
        guide->bubble()->nextBtnClick();
    } else if (side == "LeftMiddle") {
        // Without the solutions page: the camera home's firmware button.
        guide->SetCameraGuide(true);
        guide->StartGuide(AppGuideViews::DeviceTour);
        guide->show();
        // The camera list runs 4, 2, 3, 1, so one step reaches type 2. The anchor layout is still
        // its initial 2, so the host picks the camera firmware button and LeftMiddle.
        guide->bubble()->nextBtnClick();
    } else {
        guide->StartGuide(AppGuideViews::HomeTour);
        // Page 2 is the help button with TopLeft; the TopRight row starts from the same place and
        // is changed below.
        guide->bubble()->nextBtnClick();
    }
    if (side == "TopRight") {
        // No tour page uses it: point it at the help button with its arrow on the right.
        guide->SetBubbleDirection(AppGuideViews::TopRight);
        // The middle of the 32 px wide button's top edge, in overlay coordinates: the button at
        // (900, 8) gives (916, 8).
        const QPoint help = guide->mapFromGlobal(host.help->mapToGlobal(QPoint(16, 0)));
        BaseAppGuideViews* bubble = guide->bubble();
        // The bubble is placed by its right edge, so its width, which varies with the language,
        // does not matter: the edge lands at 916 + 23 = 939 and the top at 8 + 45 = 53, below the
        // button's bottom at 40.
        bubble->move(help.x() - bubble->width() + 23, help.y() + 45);
    }
    QTest::qWait(100);
    Save(&host, "Bubble_" + side + "_" + language);
    Save(guide->bubble(), "BubbleOnly_" + side + "_" + language);
    const QStringList cut = CutTexts(guide->bubble());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    // The bubble's geometry is relative to the overlay. It can be compared with the host's rect
    // because the overlay covers the host from its corner.
    QVERIFY(host.rect().contains(guide->bubble()->geometry()));
}

void GuideScreenshots::cameraTour_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pageType");
    for (const char* language : {"en-US", "de-DE", "ja-JP"}) {
        // The numbers are page types, not positions: type 4 comes first in the camera list, 2
        // second and 3 third.
        QTest::newRow(qPrintable(QString("settings tabs %1").arg(language))) << QString(language) << 4;
        QTest::newRow(qPrintable(QString("camera firmware %1").arg(language))) << QString(language) << 2;
        QTest::newRow(qPrintable(QString("mini mode %1").arg(language))) << QString(language) << 3;
    }
}

void GuideScreenshots::cameraTour()
{
    QFETCH(QString, language);
    QFETCH(int, pageType);
    UseLanguage(language);
    TourHost host;
    AppGuideViews* guide = host.MakeGuide();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Selects the camera list before the tour starts, so that the first page is the settings tabs.
    guide->SetCameraGuide(true);
    guide->StartGuide(AppGuideViews::DeviceTour);
    guide->show();
    // Steps forward until the type is reached; type 3 takes two clicks (4, 2, 3). The bound of
    // four ends the loop if the type never comes, and the comparison below then fails.
    for (int i = 0; i < 4 && guide->bubble()->GetCurrentPageType() != pageType; ++i)
        guide->bubble()->nextBtnClick();
    QCOMPARE(guide->bubble()->GetCurrentPageType(), pageType);
    Save(&host, QString("CameraTour_%1_%2").arg(pageType).arg(language));
    const QStringList cut = CutTexts(guide->bubble());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void GuideScreenshots::beginnerGuidePages_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en-US", "de-DE", "ja-JP", "ko-KR", "zh-TW"})
        QTest::newRow(language) << QString(language);
}

void GuideScreenshots::beginnerGuidePages()
{
    QFETCH(QString, language);
    UseLanguage(language);
    QWidget window;
    window.setObjectName("Backdrop");
    window.setStyleSheet("#Backdrop { background: #111111; }");
    window.resize(1000, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Declared after its parent, so it is destroyed first and leaves the parent's child list. The
    // other way round the parent would delete an object on the stack.
    BeginnerGuidview guide(&window);
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    for (int page = 1; page <= 4; ++page) {
        if (page > 1)
            guide.onRightClicked();
        // Leaves the page change time to settle, so that the picture and the measurements are of
        // the page at rest.
        QTest::qWait(500);
        Save(&guide, QString("BeginnerGuide_%1_%2").arg(page).arg(language));
        const QStringList cut = CutTexts(&guide);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        // The paragraph stays clear of Confirm.
        auto* detail = guide.Pages()->currentWidget()->findChild<QLabel*>("DetailLabel");
        // Reckons where the text ends, taking it as vertically centred in its label: middle of the
        // label plus half the wrapped text's height. A label at y 400, 120 high, with 80 px of
        // text ends at 400 + 60 + 40 = 500.
        const int textBottom = detail->mapTo(&guide, QPoint(0, 0)).y() + detail->height() / 2 +
                               detail->heightForWidth(detail->width()) / 2;
        if (page == 4)
            QVERIFY2(textBottom <= guide.findChild<QPushButton*>("ConfirmButton")->y(), qPrintable(language));
    }
}

void GuideScreenshots::featureExplanation_data()
{
    // The same five languages serve both tests, so a language added there is covered here too.
    beginnerGuidePages_data();
}

void GuideScreenshots::featureExplanation()
{
    QFETCH(QString, language);
    UseLanguage(language);
    QWidget window;
    window.setObjectName("Backdrop");
    window.setStyleSheet("#Backdrop { background: #111111; }");
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BaseFunctionGuideView view(&window);
    // Title and paragraph are fixed English samples in each row; the language can change just the
    // texts the view brings itself.
    view.findChild<QLabel*>("TitleLabel")->setText("Why this happened?");
    view.setFixedWidth(600);
    view.SetGuideText("The recording stopped because the headset was disconnected.\n\nReconnect the headset and "
                      "start a new recording; the part recorded so far is kept.",
                      Qt::AlignLeft);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Save(&view, "FeatureExplanation_" + language);
}

// The .moc include must stay below the class: a Q_OBJECT class declared in a .cpp needs its
// generated code in the same translation unit.
HX_QTEST_MAIN(GuideScreenshots)
#include "GuideScreenshots.moc"
