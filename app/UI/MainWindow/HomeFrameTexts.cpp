// The camera frame's texts after a language change or a device switch: the hosted pages, the
// pop-ups and guides of the frame, the left buttons' tooltips and the Solution button's
// visibility; and the two guides the side panel opens.

#include "UI/MainWindow/HXHomeWindow.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/HXTipWidget.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "UI/Help/FeedBack.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/Settings/HXSettingWidget.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/Account/hxLogin.h"
#include "UI/Account/hxLoginInf.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QDebug>
#include <QToolButton>

namespace {

// The older usage record of the scene-mode guide.
constexpr int kModeGuideEvent = 8;
// The guides' pictures are made at three times their display size.
constexpr int kGuideScale = 3;

// Runs a guide modally over the dimmed main window; without a registered main window the
// guide runs without the mask.
void RunGuide(HXTipPictureWidget* guide)
{
    // The pointer is read once, so the mask is taken off the same window that showed it. The steps
    // after Exec run once the guide has closed.
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (window)
        window->showMask(guide, true);
    guide->Exec();
    if (window)
        window->hidMask(guide);
    guide->hide();
}

} // namespace

// Retranslates what exists without creating the rest: made() and ExistingInstance() give null for
// a widget that is not there yet. Guides made later catch up through tr() in their makers and the
// values stored in m_guideTexts.
void HXHomeWindow::onRetranslateUi()
{
    m_ui->retranslateUi(this);
    if (HXSettingWidget* settings = m_ui->widSettingGlobal.made())
        settings->onRetranslateUi();
    if (FeedBack* help = m_ui->widgetHelpGlo.made())
        help->retranslateUi();
    if (FirmwareUpgrade* page = m_ui->page_update.made())
        page->retranslateUi();
    if (HXHomeSettingWidget* panel = madeHomeSettingPanel())
        panel->onRetranslateUi();
    if (m_titleBar)
        m_titleBar->RetranslateUi();

    retranslateFovGuide();
    retranslateGuides();
    retranslateTips();

    m_frameTexts.firmwareUpgrade = tr("Firmware Upgrade");
    m_frameTexts.upgrade = tr("Upgrade");
    m_frameTexts.cancel = tr("Cancel");
    m_frameTexts.device = tr("Device");
    m_frameTexts.image = tr("Image");
    m_frameTexts.light = tr("Light");
    m_frameTexts.solution = tr("Solution");
    m_ui->buttonDevice->setToolTip(m_frameTexts.device);
    m_ui->buttonImage->setToolTip(m_frameTexts.image);
    m_ui->buttonLight->setToolTip(m_frameTexts.light);
    m_ui->buttonSolution->setToolTip(m_frameTexts.solution);

    if (m_newDeviceTip)
        m_newDeviceTip->setContent(
            tr("A new device has been detected as being connected. Do you want to make a device switch?"),
            tr("Not Now"), tr("Yes"));
    // Reloading the device information depends on a started worker, so a language change before
    // that skips it.
    if (QCameraSettingSyn::GetInstance()->IsStart())
        loadDeviceInfo();
    // The sign-in dialog is made when first asked for, in the language current then.
    if (hxLogin* signIn = hxLogin::ExistingInstance())
        signIn->RetranslateUi();
    else
        hxLogin::RetranslateWithoutDialog();
    // The account dialog takes the language when it is made: not made here just to translate it.
    if (hxLoginInf* account = hxLoginInf::ExistingInstance())
        account->RetranslateUi();
    // The language is one half of the Solution rule, so the button's visibility is worked out
    // again here.
    applySolutionRule(AppConfig::GetCountry());
}

bool HXHomeWindow::SolutionOffered(const QString& language, const QString& region)
{
    // One match is enough: en-US with region JP gives false, and so does zh-TW with region US,
    // while en-US with US gives true. The comparison is exact, so a bare "ja" would not match.
    return !(language == "ja-JP" || region == "JP" || region == "CN" || language == "zh-CN" || language == "zh-TW");
}

void HXHomeWindow::applySolutionRule(const QString& region)
{
    if (SolutionOffered(AppConfig::GetLanguage(), region)) {
        m_ui->buttonSolution->show();
        return;
    }
    // Hiding a checked button does not uncheck it, so a Solution button that was on needs the
    // extra call below, or the hidden entry would stay the selected one.
    const bool wasOn = m_ui->buttonSolution->isChecked();
    m_ui->buttonSolution->hide();
    if (wasOn && m_controlCenter)
        m_controlCenter->ClickDeviceButton();
}

// Works out the field-of-view guide's page count, angle text and page order from the device type,
// stores them for a guide made later and refills one that exists. The defaults are three pages,
// the 115 text and Self-Frame on page 2; type 3, for instance, gives one page with the 95 text.
void HXHomeWindow::retranslateFovGuide()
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
        if (m_upgradeViews.videoBar5244())
            selfFramePage = 1;
        break;
    case 5:
        // -1 means no count of its own: the test below then keeps the stored count, while the
        // angle and page order are still overwritten.
        pages = -1;
        break;
    default:
        break;
    }
    // A guide not made yet takes these when it is.
    if (m_guideTexts.wired) {
        // The flag tells the guide's maker to run fillFovGuide. Nothing is stored before
        // createGuides has set wired.
        m_guideTexts.retranslated = true;
        if (pages > 0)
            m_guideTexts.fovPages = pages;
        m_guideTexts.fov95 = fov95;
        m_guideTexts.fovSelfFramePage = selfFramePage;
    }
    m_upgradeViews.retranslateUi();
    if (HXTipPictureWidget* guide = m_fovGuide.made())
        fillFovGuide(guide);
}

void HXHomeWindow::fillFovGuide(HXTipPictureWidget* guide)
{
    // Back to the first page, since a refill can leave fewer pages than the one being shown.
    guide->setCurrentIndex(0);
    guide->setIndexCount(m_guideTexts.fovPages);
    const QString fixedAngle = m_guideTexts.fov95
                                   ? tr("The field of view (FoV) is the total observable area the camera can see at "
                                        "any given moment. The maximum FoV is 95.")
                                   : tr("(5230)The field of view (FoV) is the total observable area the camera can "
                                        "see at any given moment. The maximum FoV is 115.");
    const int selfFramePage = m_guideTexts.fovSelfFramePage;
    guide->setIndexCountext(0, tr("Fixed Angle"), QStringLiteral("://icon3/imgFov2x.png"), fixedAngle, kGuideScale);
    // Auto-Frame and Self-Frame share pages 1 and 2, and 3 - selfFramePage is the other one: 2
    // gives 1, and 1 gives 2. These calls run whatever page count was set above.
    guide->setIndexCountext(3 - selfFramePage, tr("Auto-Frame"), QStringLiteral("://icon3/imgAuto2x.png"),
                            tr("The camera always keeps you in frame, allowing you to move and talk freely, "
                               "whether you are alone or there are multiple people are in frame."),
                            kGuideScale);
    guide->setIndexCountext(selfFramePage, tr("Self-Frame"), QStringLiteral("://icon3/soloFrame.png"),
                            tr("The camera follows the foremost person in the image."), kGuideScale);
}

void HXHomeWindow::retranslateGuides()
{
    // The flag makes a guide created later take the texts of fillGuides in place of those in its
    // maker, some of which are worded differently.
    if (m_guideTexts.wired)
        m_guideTexts.retranslated = true;
    fillGuides(m_sceneModeGuide.made(), m_pickUpGuide.made());
}

// Either pointer may be null, and that guide is then skipped; the makers pass their own guide and
// null for the other. Page counts are not set here: the makers give the scene modes four pages and
// the pick-up guide one.
void HXHomeWindow::fillGuides(HXTipPictureWidget* sceneModes, HXTipPictureWidget* pickUp)
{
    if (pickUp)
        pickUp->setIndexCountext(0, tr("Direction Pick-Up"), QStringLiteral("://icon3/5240_pick_sound_guide.png"),
                                 tr("Directional pickup can select the angle range of the device microphone pickup"),
                                 kGuideScale);
    if (!sceneModes)
        return;
    sceneModes->setIndexCountext(0, tr("Custom Mode"), QStringLiteral("://icon3/imgCustom2x.png"),
                                 tr("You can choose the parameter configuration you need"), kGuideScale);
    sceneModes->setIndexCountext(1, tr("Personal Mode"), QStringLiteral("://icon3/imgPersonal2x.png"),
                                 tr("Suitable for personal entertainment activities, such as video chat, etc."),
                                 kGuideScale);
    sceneModes->setIndexCountext(2, tr("Live streamer Mode"), QStringLiteral("://icon3/imgZhibo2x.png"),
                                 tr("Suitable for better live streaming"), kGuideScale);
    sceneModes->setIndexCountext(3, tr("Conference room Mode"), QStringLiteral("://icon3/imgHuiyi2x.png"),
                                 tr("Ideal for traditional meeting rooms"), kGuideScale);
}

// A tip not made yet needs no flag, because its maker calls tr() at that moment. The same source
// strings stand in createGuides, so a new wording belongs in both places, or a tip would change
// its text at the first language switch.
void HXHomeWindow::retranslateTips()
{
    if (HXTipTextWidget* tip = m_hdrTip.made())
        tip->setTipText(
            tr("HDR"),
            tr("HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive "
               "whites that are brighter and blacks that are darker than traditional SDR TVs had been able to "
               "display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30."));
    if (HXTipTextWidget* tip = m_wdrTip.made())
        tip->setTipText(
            tr("WDR"),
            tr("WDR helps you to present yourself in the best light, even if some parts of the image are brighter or "
               "darker than others. Under backlit conditions, you'll still look well-lit and clear.Note: Recommended "
               "for use in high-contrast environments."));
    if (HXTipTextWidget* tip = m_antiFlickerTip.made())
        tip->setTipText(
            tr("Anti-Flicker"),
            tr("Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent "
               "lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid "
               "video flicker."));
    m_cameraSettings->retranslateTips();
}

void HXHomeWindow::onModeHelp()
{
    qDebug().noquote() << "onModeHelp";
    if (!m_sceneModeGuide)
        return;
    // Returns once the guide is closed, so the usage event is sent afterwards, and not at all when
    // there is no guide.
    RunGuide(m_sceneModeGuide);
    m_eventTrack->SendEvent(HXEventTrack_5230(kModeGuideEvent), QString());
}

void HXHomeWindow::slot_pickUpGuide()
{
    if (!m_pickUpGuide)
        return;
    RunGuide(m_pickUpGuide);
    TrackEvent(HXEventTrackType::CAM_SOUND_PICK_HELP_CLICK, 0, QString());
}
