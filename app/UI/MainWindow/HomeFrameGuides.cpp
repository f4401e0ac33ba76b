/*
 * Makes the camera frame's help guides and tips on demand and keeps their texts in step with the
 * language and the device type. wire() gives each holder a maker that runs when the widget is
 * first needed. retranslate() then works on two fronts: it rewrites the widgets that made()
 * reports as existing, and it stores the page count, angle and page order that later makers read.
 * Texts therefore live both in the makers and in the fill or retranslate methods, and a change to
 * one usually needs the other. A retranslation before wire() leaves nothing stored.
 */
#include "UI/MainWindow/HomeFrameGuides.h"

#include "Camera/multiDevInf.h"
#include "Common/CoreLinks.h"
#include "Controls/HXTipDoublePictureWidget.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QDebug>

namespace {

// The older usage record of the scene-mode guide.
constexpr int kModeGuideEvent = 8;
// The guides' pictures are made at three times their display size.
constexpr int kGuideScale = 3;

// Runs a guide modally over the dimmed main window; without a registered main window the
// guide runs without the mask.
void RunGuide(HXTipPictureWidget* guide)
{
    // The pointer is fetched once, so the mask is removed by the same window that showed it, even
    // if the registration changes while the guide is open.
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (window)
        window->showMask(guide, true);
    // Blocks until the user closes the guide. The mask must come off after this, and the guide is
    // then hidden rather than deleted, so the next request reuses it.
    guide->Exec();
    if (window)
        window->hidMask(guide);
    guide->hide();
}

} // namespace

// Makes no widgets yet. The window becomes the Qt parent of every guide and tip and deletes them
// with itself.
HomeFrameGuides::HomeFrameGuides(QWidget& window, HXEventTrackManager& eventTrack)
    : m_window(window), m_eventTrack(eventTrack)
{
}

// These accessors hand out the widget itself and so may make it, which is why the holders are
// mutable behind const methods. Code that must not create a widget uses made() instead, as the
// retranslation does.
HXTipPictureWidget* HomeFrameGuides::sceneModeGuide() const { return m_sceneModeGuide; }
HXTipPictureWidget* HomeFrameGuides::fovGuide() const { return m_fovGuide; }
HXTipPictureWidget* HomeFrameGuides::pickUpGuide() const { return m_pickUpGuide; }
HXTipDoublePictureWidget* HomeFrameGuides::doublePictureTip() const { return m_doublePictureTip; }
HXTipTextWidget* HomeFrameGuides::hdrTip() const { return m_hdrTip; }
HXTipTextWidget* HomeFrameGuides::wdrTip() const { return m_wdrTip; }
HXTipTextWidget* HomeFrameGuides::antiFlickerTip() const { return m_antiFlickerTip; }

void HomeFrameGuides::wire()
{
    // Hidden until a camera frame's help asks for one: each is made then, with the texts the
    // retranslations since this wiring would have given it.
    if (m_wired)
        return;
    // Set before any maker can run; from here on retranslations are remembered for widgets not
    // made yet.
    m_wired = true;
    // The makers run long after wire() returns and reach this object through its pointer, so it
    // must still exist when a guide is first asked for.
    m_sceneModeGuide.setMaker([this] {
        auto* guide = new HXTipPictureWidget(&m_window);
        guide->setObjectName("SceneModeGuide");
        // The page count comes before the page texts, which fill indexes 0 to 3.
        guide->setIndexCount(4);
        guide->setIndexCountext(0, HXHomeWindow::tr("Custom Mode"), QStringLiteral("://icon3/imgCustom2x.png"),
                                HXHomeWindow::tr("You can choose the parametes you need"), 3);
        guide->setIndexCountext(
            1, HXHomeWindow::tr("Personal Mode"), QStringLiteral("://icon3/imgPersonal2x.png"),
            HXHomeWindow::tr("Suitable for personal entertainment activities, such as video chat, etc."), 3);
        guide->setIndexCountext(2, HXHomeWindow::tr("Live streamer Mode"), QStringLiteral("://icon3/imgZhibo2x.png"),
                                HXHomeWindow::tr("Suitable for better live streaming"), 3);
        guide->setIndexCountext(3, HXHomeWindow::tr("Conference room Mode"), QStringLiteral("://icon3/imgHuiyi2x.png"),
                                HXHomeWindow::tr("Ideal for traditional meeting rooms"), 3);
        guide->hide();
        // After a retranslation the texts come from fillGuides instead. Page 0 has a different
        // source string there, so the flag decides which wording a newly made guide shows.
        if (m_retranslated)
            fillGuides(guide, nullptr);
        return guide;
    });
    m_fovGuide.setMaker([this] {
        auto* guide = new HXTipPictureWidget(&m_window);
        guide->setObjectName("FovGuide");
        guide->setIndexCount(3);
        guide->hide();
        // Page texts come solely from fillFovGuide, using the stored values of the last
        // retranslation. Until there has been one, the guide has its three pages but no texts from
        // here.
        if (m_retranslated)
            fillFovGuide(guide);
        return guide;
    });
    // Gets no text here, and retranslate() leaves it alone.
    m_doublePictureTip.setMaker([this] {
        auto* tip = new HXTipDoublePictureWidget(&m_window);
        tip->setObjectName("DoublePictureTip");
        tip->hide();
        return tip;
    });
    // Shared maker for the three text tips. The holder is taken by reference but used at once,
    // while the inner lambda copies the character pointers, which is sound because they point to
    // string literals that live as long as the program.
    const auto textTip = [this](OnDemandWidget<HXTipTextWidget>& tip, const char* name, const char* title,
                                const char* text, const char* picture) {
        tip.setMaker([this, name, title, text, picture] {
            auto* made = new HXTipTextWidget(&m_window);
            made->setObjectName(name);
            // Translated when the tip is made, not when it is wired, so it comes out in the
            // language of that moment. That is why the tips need no check of m_retranslated.
            made->setTipText(HXHomeWindow::tr(title), HXHomeWindow::tr(text));
            made->setPicture(QString::fromLatin1(picture));
            made->hide();
            return made;
        });
    };
    // QT_TRANSLATE_NOOP marks the texts for extraction, since tr() with a variable is invisible to
    // the translation tools. Lookup goes by the source text, so each string must match its twin in
    // retranslateTips exactly, or one of the two loses its translation.
    textTip(m_hdrTip, "HdrTip", QT_TRANSLATE_NOOP("HXHomeWindow", "HDR"),
            QT_TRANSLATE_NOOP("HXHomeWindow",
                              "HDR refers to contrast between the brightest and darkest parts of an image. Your eyes "
                              "can perceive whites that are brighter and blacks that are darker than traditional SDR "
                              "TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically "
                              "adjusted to 30."),
            "://icon3/imgHdr2x.png");
    textTip(m_wdrTip, "WdrTip", QT_TRANSLATE_NOOP("HXHomeWindow", "WDR"),
            QT_TRANSLATE_NOOP("HXHomeWindow",
                              "WDR helps you to present yourself in the best light, even if some parts of the image "
                              "are brighter or darker than others. Under backlit conditions, you'll still look "
                              "well-lit and clear.Note: Recommended for use in high-contrast environments."),
            "://icon3/wdr_guide.png");
    textTip(m_antiFlickerTip, "AntiFlickerTip", QT_TRANSLATE_NOOP("HXHomeWindow", "Anti-Flicker"),
            QT_TRANSLATE_NOOP("HXHomeWindow",
                              "Helps reduce the flicker of recorded images in environments lit by artificial light "
                              "as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or "
                              "60Hz can be selected to avoid video flicker."),
            "://icon3/imgAntiFlicker@3x.png");
    m_pickUpGuide.setMaker([this] {
        auto* guide = new HXTipPictureWidget(&m_window);
        guide->setObjectName("PickUpGuide");
        guide->setIndexCount(1);
        guide->setIndexCountext(
            0, HXHomeWindow::tr("Directional Pick-Up"), QStringLiteral("://icon3/5240_pick_sound_guide.png"),
            HXHomeWindow::tr("Directional pickup can select the angle range of the device microphone pickup"), 3);
        guide->hide();
        // As with the scene modes, a retranslation swaps in the wording of fillGuides, whose title
        // has another source string, "Direction Pick-Up".
        if (m_retranslated)
            fillGuides(nullptr, guide);
        return guide;
    });
}

void HomeFrameGuides::retranslate(bool videoBarDialogMade)
{
    retranslateFovGuide(videoBarDialogMade);
    if (m_wired)
        m_retranslated = true;
    // made() gives null for a guide that doesn't exist yet, which fillGuides skips, so a language
    // change creates no widgets.
    fillGuides(m_sceneModeGuide.made(), m_pickUpGuide.made());
    retranslateTips();
}

// Picks page count, viewing angle and page order from the device type. Types 3 and 4 get the
// fixed-angle page alone and type 6 gets two pages, all with the 95 degree text; other types get
// the 115 degree text, with three pages except for type 5.
void HomeFrameGuides::retranslateFovGuide(bool videoBarDialogMade)
{
    const int type = multiDevInf::GetInstance()->getDeviceType();
    bool fov95 = false;
    int selfFramePage = 2;
    int pages = 3;
    switch (type) {
    case 3:
    case 4:
        pages = 1;
        fov95 = true;
        break;
    case 6:
        pages = 2;
        fov95 = true;
        // With its upgrade dialog the video bar's second page is Self-Frame.
        if (videoBarDialogMade)
            selfFramePage = 1;
        break;
    case 5:
        // Means no count of its own: the stored one stays. After type 3 that is 1; with no earlier
        // retranslation it is the initial 3. The angle and page order are still overwritten with
        // the defaults.
        pages = -1;
        break;
    default:
        break;
    }
    // A guide not made yet takes these when it is.
    if (m_wired) {
        m_retranslated = true;
        if (pages > 0)
            m_fovPages = pages;
        m_fov95 = fov95;
        m_fovSelfFramePage = selfFramePage;
    }
    // Must follow the storing above, because fillFovGuide reads the members and not the local
    // values.
    if (HXTipPictureWidget* guide = m_fovGuide.made())
        fillFovGuide(guide);
}

void HomeFrameGuides::fillFovGuide(HXTipPictureWidget* guide)
{
    // Back to the first page before the count changes: a guide left on index 2 would otherwise
    // point past the end when the count drops to 1.
    guide->setCurrentIndex(0);
    guide->setIndexCount(m_fovPages);
    // The "(5230)" prefix belongs to the source string by which the translation is found, so
    // removing it here would break the lookup.
    const QString fixedAngle = m_fov95
        ? HXHomeWindow::tr("The field of view (FoV) is the total observable area the camera can see "
                           "at any given moment. The maximum FoV is 95.")
        : HXHomeWindow::tr("(5230)The field of view (FoV) is the total observable area the camera "
                           "can see at any given moment. The maximum FoV is 115.");
    const int selfFramePage = m_fovSelfFramePage;
    guide->setIndexCountext(0, HXHomeWindow::tr("Fixed Angle"), QStringLiteral("://icon3/imgFov2x.png"), fixedAngle,
                            kGuideScale);
    // Auto-Frame takes whichever of indexes 1 and 2 Self-Frame leaves free. Normally Self-Frame is
    // 2 and this gives 1; for type 6 with its upgrade dialog Self-Frame is 1 and this gives 2,
    // which lies past that type's two pages, so Self-Frame is the second page there.
    guide->setIndexCountext(
        3 - selfFramePage, HXHomeWindow::tr("Auto-Frame"), QStringLiteral("://icon3/imgAuto2x.png"),
        HXHomeWindow::tr("The camera always keeps you in frame, allowing you to move and talk freely, "
                         "whether you are alone or there are multiple people are in frame."),
        kGuideScale);
    guide->setIndexCountext(selfFramePage, HXHomeWindow::tr("Self-Frame"), QStringLiteral("://icon3/soloFrame.png"),
                            HXHomeWindow::tr("The camera follows the foremost person in the image."), kGuideScale);
}

// Either guide may be null. The makers pass just the guide they are making, while retranslate()
// passes both, so the pick-up part has to come before the early return for missing scene modes.
void HomeFrameGuides::fillGuides(HXTipPictureWidget* sceneModes, HXTipPictureWidget* pickUp)
{
    if (pickUp)
        pickUp->setIndexCountext(
            0, HXHomeWindow::tr("Direction Pick-Up"), QStringLiteral("://icon3/5240_pick_sound_guide.png"),
            HXHomeWindow::tr("Directional pickup can select the angle range of the device microphone pickup"),
            kGuideScale);
    if (!sceneModes)
        return;
    sceneModes->setIndexCountext(0, HXHomeWindow::tr("Custom Mode"), QStringLiteral("://icon3/imgCustom2x.png"),
                                 HXHomeWindow::tr("You can choose the parameter configuration you need"), kGuideScale);
    sceneModes->setIndexCountext(
        1, HXHomeWindow::tr("Personal Mode"), QStringLiteral("://icon3/imgPersonal2x.png"),
        HXHomeWindow::tr("Suitable for personal entertainment activities, such as video chat, etc."), kGuideScale);
    sceneModes->setIndexCountext(2, HXHomeWindow::tr("Live streamer Mode"), QStringLiteral("://icon3/imgZhibo2x.png"),
                                 HXHomeWindow::tr("Suitable for better live streaming"), kGuideScale);
    sceneModes->setIndexCountext(3, HXHomeWindow::tr("Conference room Mode"), QStringLiteral("://icon3/imgHuiyi2x.png"),
                                 HXHomeWindow::tr("Ideal for traditional meeting rooms"), kGuideScale);
}

// Rewrites text only; the pictures set by the makers stay. A tip not made yet needs nothing
// stored, as its maker translates the same strings later.
void HomeFrameGuides::retranslateTips()
{
    if (HXTipTextWidget* tip = m_hdrTip.made())
        tip->setTipText(
            HXHomeWindow::tr("HDR"),
            HXHomeWindow::tr(
                "HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive "
                "whites that are brighter and blacks that are darker than traditional SDR TVs had been able to "
                "display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30."));
    if (HXTipTextWidget* tip = m_wdrTip.made())
        tip->setTipText(
            HXHomeWindow::tr("WDR"),
            HXHomeWindow::tr(
                "WDR helps you to present yourself in the best light, even if some parts of the image are brighter or "
                "darker than others. Under backlit conditions, you'll still look well-lit and clear.Note: Recommended "
                "for use in high-contrast environments."));
    if (HXTipTextWidget* tip = m_antiFlickerTip.made())
        tip->setTipText(
            HXHomeWindow::tr("Anti-Flicker"),
            HXHomeWindow::tr(
                "Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent "
                "lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid "
                "video flicker."));
}

void HomeFrameGuides::runSceneModeGuide()
{
    qDebug().noquote() << "onModeHelp";
    // With no guide to run, neither the mask nor the usage record follows.
    if (!m_sceneModeGuide)
        return;
    RunGuide(m_sceneModeGuide);
    // RunGuide returns once the guide is closed, so the record is sent at closing, not at opening.
    m_eventTrack.SendEvent(HXEventTrack_5230(kModeGuideEvent), QString());
}

void HomeFrameGuides::runPickUpGuide()
{
    if (!m_pickUpGuide)
        return;
    // Same order as the scene-mode guide: the click is recorded after the user has closed the
    // guide.
    RunGuide(m_pickUpGuide);
    TrackEvent(HXEventTrackType::CAM_SOUND_PICK_HELP_CLICK, 0, QString());
}
