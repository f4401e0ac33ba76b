// Screenshots of the camera frame on a real X server (Xvfb) with openbox, with the
// program's style sheets, saved under <build>/screenshots/camera-frame/ for a person to look at:
// the frame with its preview, with the device and the image panel open, and in full screen.
// The side panel's labels and buttons are checked for cut texts, and the bar for its place. The scene-mode
// guide's pages and the HDR and WDR tips are shown with their pictures, each checked to be
// loaded, at a third of its size and inside its pop-up, clear of the title and the text.
// In English, German and Japanese: the frame with its side panel and the field-of-view and
// scene-mode guides, each page checked to be translated and its texts to fit. In the six
// languages: the side panel's firmware row with either text of its update button.

#include "CameraFrameFixture.h"

#include "Camera/HXHomeCaptureView.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/StyleSheetFiles.h"
#include "ConfigManager/AppConfig.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "HXViews/GuideViews/BaseAppGuideViews.h"
#include "UI/MainWindow/QTitleBar.h"

#include "ScreenshotChecks.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using cameraframe::BottomBar;
using cameraframe::EnterCameraFrame;
using cameraframe::SidePanel;

namespace {

// A stand-in for a camera picture: a 16:9 gradient with a few shapes.
QImage PreviewPicture()
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(70, 120, 180));
    sky.setColorAt(1, QColor(200, 170, 120));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(90, 70, 60));
    painter.drawEllipse(QPoint(640, 330), 130, 160);
    painter.drawRect(470, 480, 340, 240);
    return image;
}

void SaveScreen(const QString& name)
{
    QTest::qWait(300);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(screenshots::ShotPath("camera-frame", name)));
}

// Why the picture label does not show its whole picture inside `tip`, clear of the other
// labels; empty when it does.
QString PictureFault(QWidget* tip, QLabel* picture)
{
    if (!picture || !picture->isVisible())
        return "picture label not shown";
    const QPixmap pixmap = picture->pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return "no picture loaded";
    if (picture->size() != pixmap.size() / 3)
        return QString("shown at %1x%2").arg(picture->width()).arg(picture->height());
    const QRect place(picture->mapTo(tip, QPoint(0, 0)), picture->size());
    if (!tip->rect().contains(place))
        return "cut by the pop-up";
    for (QLabel* label : tip->findChildren<QLabel*>()) {
        if (label == picture || !label->isVisible() || label->text().isEmpty())
            continue;
        const QRect other(label->mapTo(tip, QPoint(0, 0)), label->size());
        if (other.intersects(place))
            return "overlaps " + label->objectName();
    }
    return QString();
}

// A guide's page texts that are not translated (the English text shows) or do not fit their
// label; empty when every page is right.
QStringList GuidePageFaults(HXTipPictureWidget* guide, int page, bool english)
{
    QStringList faults;
    for (const char* kind : {"title", "text"}) {
        auto* label = guide->findChild<QLabel*>(QString("label_%1_%2").arg(kind).arg(page + 1));
        if (!label || label->text().isEmpty()) {
            faults << QString("page %1 %2 empty").arg(page + 1).arg(kind);
            continue;
        }
        const QString source = label->property("englishText").toString();
        if (!english && label->text() == source)
            faults << QString("page %1 %2 untranslated: %3").arg(page + 1).arg(kind, source);
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(),
                                                               Qt::TextWordWrap | label->alignment(), label->text());
        if (needed.height() > label->contentsRect().height() || needed.width() > label->contentsRect().width())
            faults << QString("page %1 %2 cut: %3").arg(page + 1).arg(kind, label->text());
    }
    return faults;
}

// Steps through a modal guide's pages from inside its loop, saving each and collecting faults.
QStringList RunGuidePages(HXTipPictureWidget* guide, int pages, const QString& name, bool english,
                          const std::function<void()>& open)
{
    struct Run {
        QStringList faults;
        int shown = 0;
    };
    auto run = std::make_shared<Run>();
    QTimer::singleShot(0, guide, [=] {
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                guide->findChild<QPushButton*>("pushButton_right")->click();
            SaveScreen(QString("%1-%2").arg(name).arg(page + 1));
            const bool onPage = guide->isVisible() && guide->currentIndex() == page;
            if (onPage)
                ++run->shown;
            else
                run->faults << QString("%1 page %2: index %3, visible %4").arg(name).arg(page + 1).arg(guide->currentIndex()).arg(guide->isVisible());
            run->faults << GuidePageFaults(guide, guide->currentIndex(), english);
            const QString picture = PictureFault(
                guide, guide->findChild<QLabel*>(QString("label_pic_%1").arg(guide->currentIndex() + 1)));
            if (!picture.isEmpty())
                run->faults << QString("%1 page %2: %3").arg(name).arg(page + 1).arg(picture);
        }
        guide->on_closeButton_clicked();
    });
    open();
    if (run->shown != pages)
        run->faults << QString("%1 of %2 pages shown").arg(run->shown).arg(pages);
    return run->faults;
}

// Keeps each guide label's English text, to tell a translated one from it.
void RememberEnglish(HXTipPictureWidget* guide)
{
    for (QLabel* label : guide->findChildren<QLabel*>())
        label->setProperty("englishText", label->text());
}

} // namespace

class CameraFrameScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void normalWithPanelsAndFullScreen();
    void guideAndTipPictures();
    void textsInThreeLanguages_data();
    void textsInThreeLanguages();
    void toursInThreeLanguages_data();
    void toursInThreeLanguages();
    void updateButtonInSixLanguages_data();
    void updateButtonInSixLanguages();

private:
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
};

void CameraFrameScreenshots::initTestCase()
{
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    qApp->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    AppConfig::Init();
}

void CameraFrameScreenshots::normalWithPanelsAndFullScreen()
{
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EnterCameraFrame(window);
    HXHomeCaptureView* preview = window.form()->widget_captureView;
    preview->setViewSize(1280, 720);
    // The worker scales its frames into the picture label.
    const auto showFrame = [preview] {
        QTest::qWait(200);
        preview->slot_setImage(PreviewPicture().scaled(preview->pictureLabel()->size()));
    };
    showFrame();
    QTRY_VERIFY(BottomBar(window)->isVisible());
    SaveScreen("camera-frame");
    QCOMPARE(BottomBar(window)->geometry().bottom(), window.height() - 1);

    window.form()->buttonDevice->click();
    QVERIFY(window.form()->frameSetting->isVisible());
    showFrame();
    SaveScreen("camera-frame-device-panel");
    {
        const QStringList cut = screenshots::CutTexts(SidePanel(window));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    window.form()->buttonImage->click();
    QCOMPARE(window.leftPanelState(), 4);
    SaveScreen("camera-frame-image-panel");
    {
        const QStringList cut = screenshots::CutTexts(SidePanel(window));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }
    window.form()->buttonImage->click();

    emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_FullScreen);
    QTRY_COMPARE(window.windowState(), Qt::WindowFullScreen);
    QTRY_COMPARE(window.size(), QGuiApplication::primaryScreen()->size());
    QTRY_COMPARE(BottomBar(window)->width(), window.width() - 10);
    showFrame();
    SaveScreen("camera-frame-full-screen");
    QVERIFY(window.titleBar()->isHidden());
    emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_ExitFullScreen);
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
}

void CameraFrameScreenshots::guideAndTipPictures()
{
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EnterCameraFrame(window);

    // The scene-mode guide runs modally: its pages are stepped through with the right arrow and
    // saved from inside its loop.
    HXTipPictureWidget* guide = window.sceneModeGuide();
    QVERIFY(guide);
    const QStringList faults =
        RunGuidePages(guide, 4, "scene-mode-guide", true, [&] { emit SidePanel(window)->sigModeHelp(); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    // The HDR and WDR tips (the mode panel's HDR help shows them while the camera runs; the
    // settings tests cover that), centred over the window as it places them.
    for (const char* name : {"HdrTip", "WdrTip"}) {
        HXTipTextWidget* tip = QByteArray(name) == "HdrTip" ? window.hdrTip() : window.wdrTip();
        QVERIFY(tip);
        tip->move(window.geometry().center() - tip->rect().center());
        tip->show();
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        SaveScreen(QString(name).toLower());
        const QString fault = PictureFault(tip, tip->findChild<QLabel*>("label_pic"));
        QVERIFY2(fault.isEmpty(), qPrintable(QString(name) + ": " + fault));
        tip->on_closeButton_clicked();
        QVERIFY(tip->isHidden());
    }
}

void CameraFrameScreenshots::textsInThreeLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en-US";
    QTest::newRow("German") << "de-DE";
    QTest::newRow("Japanese") << "ja-JP";
}

void CameraFrameScreenshots::textsInThreeLanguages()
{
    QFETCH(QString, language);
    const bool english = language == "en-US";
    const QString tag = language.left(2);
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EnterCameraFrame(window);
    HXTipPictureWidget* fov = window.fovGuide();
    HXTipPictureWidget* sceneModes = window.sceneModeGuide();
    QVERIFY(fov && sceneModes);
    RememberEnglish(fov);
    RememberEnglish(sceneModes);
    window.onChangeLanguage(language);
    // What the change asks for comes back through the event loop, and a retranslation shows a
    // guide's first page again: let it arrive before the guides open (a slow build saw the
    // field-of-view guide go back to its first page while it was read).
    QTest::qWait(1500);

    window.form()->buttonDevice->click();
    QVERIFY(window.form()->frameSetting->isVisible());
    SaveScreen("texts-" + tag + "-side-panel");
    {
        const QStringList cut = screenshots::CutTexts(SidePanel(window));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }
    window.form()->buttonDevice->click();

    QStringList faults = RunGuidePages(fov, 3, "texts-" + tag + "-fov-guide", english,
                                       [&] {
                                           // As the mode panel's help opens it while the camera runs.
                                           window.showMask(fov, true);
                                           fov->Exec();
                                           window.hidMask(fov);
                                       });
    faults << RunGuidePages(sceneModes, 4, "texts-" + tag + "-scene-mode-guide", english,
                            [&] { emit SidePanel(window)->sigModeHelp(); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    window.onChangeLanguage("en-US");
}

void CameraFrameScreenshots::toursInThreeLanguages_data()
{
    textsInThreeLanguages_data();
}

// The home tour over the device selection and the camera tour over the camera frame, each page
// of the bubble in turn, as a first start shows them.
void CameraFrameScreenshots::toursInThreeLanguages()
{
    QFETCH(QString, language);
    const QString tag = language.left(2);
    uitest::WindowRig::keepTourSettings(true);
    for (const bool cameraTour : {false, true}) {
        AppConfig::SetDontShowNoDevConGuidview(cameraTour);
        AppConfig::SetDontShowDevConGuidview(false);
        AppConfig::SetDontShowMiniModeGuidview(true);
        uitest::WindowRig rig;
        HXHomeWindow& window = rig.window();
        window.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.onChangeLanguage(language);
        // The overlay is made at start; choosing the camera anchors the tour at the camera frame.
        window.guidePageDisplay(true);
        QPointer<AppGuideViews> guide = window.guideOverlay();
        QVERIFY(guide);
        if (cameraTour)
            EnterCameraFrame(window);
        QVERIFY(QTest::qWaitFor([guide] { return guide->GetGuideType() != AppGuideViews::NoTour; }, 3000));
        // The tour starts itself half a second after the overlay is made.
        QTest::qWait(700);
        QVERIFY(guide);
        guide->show();
        const QString name = QString("tour-%1-%2").arg(tag, cameraTour ? "camera" : "home");
        // Each page until the last one's button ends the tour (the overlay then hides or goes).
        int page = 0;
        while (guide && page < 6) {
            QTest::qWait(200);
            if (!guide || !guide->isVisible())
                break;
            SaveScreen(QString("%1-%2").arg(name).arg(++page));
            const QStringList cut = screenshots::CutTexts(guide->bubble());
            QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join("; ")));
            guide->bubble()->nextBtnClick();
        }
        QVERIFY2(page >= 2, qPrintable(name));
        window.onChangeLanguage("en-US");
    }
    uitest::WindowRig::keepTourSettings(false);
}

void CameraFrameScreenshots::updateButtonInSixLanguages_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en-US", "de-DE", "ja-JP", "ko-KR", "zh-CN", "zh-TW"})
        QTest::newRow(language) << QString(language);
}

// The side panel's firmware row with either text of its update button: the button holds its
// text, stays clear of the version label and inside the panel's list.
void CameraFrameScreenshots::updateButtonInSixLanguages()
{
    QFETCH(QString, language);
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EnterCameraFrame(window);
    HXHomeSettingWidget* panel = SidePanel(window);
    auto* update = panel->findChild<QPushButton*>("updateBtn");
    auto* version = panel->findChild<QLabel*>("label_version");
    auto* list = panel->findChild<QScrollArea*>("scrollArea");
    QVERIFY(update && version && list);
    window.onChangeLanguage(language);
    if (language != "en-US")
        QTRY_VERIFY(version->text() != "Firmware Version");
    window.form()->buttonDevice->click();
    QVERIFY(window.form()->frameSetting->isVisible());
    for (const bool newer : {false, true}) {
        panel->setNewFirmware(newer);
        list->ensureWidgetVisible(update);
        QVERIFY(update->isVisible());
        const QString name = QString("update-button-%1-%2").arg(language, newer ? "upgrade" : "check");
        SaveScreen(name);
        const QStringList cut = screenshots::CutTexts(panel);
        QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join("; ")));
        const QRect button(update->mapTo(list->viewport(), QPoint(0, 0)), update->size());
        const QRect text(version->mapTo(list->viewport(), QPoint(0, 0)),
                         QSize(version->fontMetrics().horizontalAdvance(version->text()), version->height()));
        QVERIFY2(!button.intersects(text), qPrintable(name + ": over the version label"));
        QVERIFY2(list->viewport()->rect().contains(button), qPrintable(name + ": outside the list"));
    }
    panel->setNewFirmware(false);
    window.onChangeLanguage("en-US");
}

HX_QTEST_MAIN(CameraFrameScreenshots)
#include "CameraFrameScreenshots.moc"
