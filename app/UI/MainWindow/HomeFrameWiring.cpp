// The camera frame's wiring: its panels, pop-ups and the connections of the camera frame, and
// the remembered sign-in that runs while they are made.

#include "UI/MainWindow/HXHomeWindow.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QtCamera.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXTipDoublePictureWidget.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/HXTipWidget.h"
#include "UI/Account/AccountRecords.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeForm.h"
#include "UI/CameraHome/HXHomeBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include <QDebug>
#include <QFrame>

// Makes the panel if needed, so code that should just update an existing one uses
// madeHomeSettingPanel. The result is null before a maker is set.
HXHomeSettingWidget* HXHomeWindow::homeSettingPanel() const
{
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
}

HXHomeSettingWidget* HXHomeWindow::madeHomeSettingPanel() const
{
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.madeSidePanel());
}

// Each of the two floating widgets is set up in a block guarded by the layout's own flag, so the
// connections inside are not made twice if this runs again. createGuides has a guard of its own
// for its makers.
void HXHomeWindow::onConnect()
{
    if (!m_frameLayout.hasSidePanel()) {
        // Hidden until a camera's frame opens: made when first asked for or when its frame shows.
        m_frameLayout.setSidePanelMaker([this] { return makeSidePanel(); }, m_ui->frameSetting);
        // The device signals come from the capture view's watcher, so they work while the panel
        // itself has not been made.
        QtCamera* watcher = m_ui->widget_captureView->watcher();
        connect(watcher, &QtCamera::deviceListChanged, this, &HXHomeWindow::onDeviceListChanged);
        connect(watcher, &QtCamera::sigCameraIsOccupied, this, &HXHomeWindow::onCameraIsOccupied);
        m_cameraSettings->connectWorker();
        m_ui->frameSetting->move(70, 0);
        m_ui->frameSetting->hide();
        update();
    }
    // Made when the camera frame's preview first shows it, at this place in the window's stack:
    // under the tour's bubbles and the pop-ups made after it.
    if (!m_frameLayout.hasBottomBar()) {
        // An empty hidden child marks the bar's place among its siblings, and makeBottomBar later
        // puts the bar directly under it. Without it, a bar made late would lie on top of the
        // widgets created before it.
        m_bottomBarPlace = new QWidget(this);
        m_bottomBarPlace->hide();
        m_frameLayout.setBottomBarMaker([this] { return makeBottomBar(); });
    }

    connectFirmwareCheck();
    connectPopUps();

    signInRemembered();
    connectSignIn();
    createGuides();
}

void HXHomeWindow::wireFirmwarePage(FirmwareUpgrade* page)
{
    connect(page, &FirmwareUpgrade::download, this, &HXHomeWindow::lockForDownload);
    connect(page, &FirmwareUpgrade::restarted, this, &HXHomeWindow::onRestarted);
    connectInstall(page);
    connect(page, &FirmwareUpgrade::cancel, this, &HXHomeWindow::backToMainPage);
    // Made later than the window: it takes the current language as a retranslation would.
    page->retranslateUi();
}

// Builds the bar for HomeFrameLayout, whose wrapper around this maker sets the geometry and whose
// showBottomBar shows it; that is why neither is done here.
HXHomeBottomWidget* HXHomeWindow::makeBottomBar()
{
    m_homeBottom = new HXHomeBottomWidget(this);
    if (m_bottomBarPlace)
        m_homeBottom->stackUnder(m_bottomBarPlace);
    // Qt needs the type registered if this signal is ever delivered through a queued connection.
    qRegisterMetaType<HXHomeBottomWidget::Bottom_Status>("Bottom_Status");
    connect(m_homeBottom, &HXHomeBottomWidget::sigBottomStatus, this, &HXHomeWindow::onBottomStatus);
    m_homeBottom->setButtonStates(true, false, true, false);
    // setFullScreen can reach just a bar that exists, so one made during full screen gets its icon
    // here.
    if (isFullScreen())
        m_homeBottom->setFullScreenIcon(true);
    qDebug().noquote() << "m_homeBottom init.";
    return m_homeBottom;
}

HXHomeSettingWidget* HXHomeWindow::makeSidePanel()
{
    auto* panel = new HXHomeSettingWidget(m_ui->frameSetting);
    // 360p at 30 fps, the first field of view, HDR on, anti-flicker off, no preset scene, 60 Hz.
    panel->setModeValues(360, 30, 0, true, false, false, 1);
    // The start values are set before the handlers are connected, so a signal they cause is not
    // taken for the user's choice.
    connectSidePanel(panel);
    m_cameraSettings->connectPanel(panel);
    connect(panel, &HXHomeSettingWidget::sigUpdate, this, &HXHomeWindow::onSideUpdateClicked);
    // The same size rule as in updateFloatingPanels, which skips a panel not made yet. A window
    // 720 high with a 40 px title bar gives 385 by 680.
    panel->resize(HomeFrameLayout::kSidePanelWidth, height() - (m_titleBar ? m_titleBar->height() : 0));
    // Made while its frame shows: a child added to a shown widget stays hidden until shown.
    if (m_ui->frameSetting->isVisible())
        panel->show();
    return panel;
}

// sigExit and sigBottomPage share onHideLeftSetting, so a change to that slot affects both.
// sigModeHelp and sigPickUpGuide lead to the modal guides.
void HXHomeWindow::connectSidePanel(HXHomeSettingWidget* panel)
{
    connect(panel, &HXHomeSettingWidget::sigExit, this, &HXHomeWindow::onHideLeftSetting);
    connect(panel, &HXHomeSettingWidget::sigSettingPage, this, &HXHomeWindow::onShowSettingPage);
    connect(panel, &HXHomeSettingWidget::sigHelpPage, this, &HXHomeWindow::onShowHelpPage);
    connect(panel, &HXHomeSettingWidget::sigBottomPage, this, &HXHomeWindow::onHideLeftSetting);
    connect(panel, &HXHomeSettingWidget::sigModeHelp, this, &HXHomeWindow::onModeHelp);
    connect(panel, &HXHomeSettingWidget::sigDevice1, this, &HXHomeWindow::onSelectDevice1);
    connect(panel, &HXHomeSettingWidget::sigDevice2, this, &HXHomeWindow::onSelectDevice2);
    connect(panel, &HXHomeSettingWidget::sigDevice3, this, &HXHomeWindow::onSelectDevice3);
    connect(panel, &HXHomeSettingWidget::sigPickUpGuide, this, &HXHomeWindow::slot_pickUpGuide);
}

// Takes either kind of upgrade view as a QObject and finds the real type with qobject_cast,
// because the two install signals belong to different classes. An object of neither type, or null,
// gets no connection.
void HXHomeWindow::connectInstall(QObject* dialog)
{
    // Each install request gets three tries to reach the update mode.
    const auto install = [this] {
        m_installRetries = 3;
        onInstall();
    };
    if (auto* page = qobject_cast<FirmwareUpgrade*>(dialog))
        connect(page, &FirmwareUpgrade::install, this, install);
    else if (auto* form = qobject_cast<LegacyUpgradeForm*>(dialog))
        connect(form, &LegacyUpgradeForm::install, this, install);
}

void HXHomeWindow::signInRemembered()
{
    QString status;
    bool isNumber = false;
    // Goes on for a stored value that parses as the number 1; a failed read, "0" or plain text
    // stops here, since toInt gives 0 for text that is no number.
    if (!CUtility::readUserValue("user.ini", "pcStatus", status) || status.toInt(&isNumber) != 1 || !isNumber)
        return;
    // The secrets come from the Secret Service, which may be slow to answer (an unlock prompt, a
    // stuck daemon): the window starts signed out and signs in once they are there.
    CUtility::readUserSecret("user.ini", "pcdata", this, [this](bool ok, const QString& password) {
        if (!ok) {
            qWarning().noquote() << "remembered sign-in: the Secret Service did not answer; signed out";
            return;
        }
        // An empty result is passed on too: signInWithPassword then turns to the token.
        signInWithPassword(CUtility::decryptText(password));
    });
}

// Chooses among three requests. A password with a name, or with neither name nor mobile, uses
// login; a password with a mobile number alone uses mobilelogin. Without a password the token is
// read from the secret store and sent through updatauser.
void HXHomeWindow::signInWithPassword(const QString& password)
{
    // Captures nothing, so the copy held by the token callback can still be called after this
    // function has returned.
    const auto read = [](const char* key) {
        QString value;
        CUtility::readUserValue("user.ini", key, value);
        return CUtility::decryptText(value);
    };
    const QString name = read("pcName");
    const QString mobile = read("pcMobile");
    stLogin request;
    request.country = AppConfig::GetCountry().toStdString();
    request.language = AppConfig::GetLanguage().toStdString();
    request.str1 = name.toStdString();
    request.str2 = password.toStdString();
    if (!password.isEmpty()) {
        if (!name.isEmpty() || mobile.isEmpty()) {
            QLoginSyn::GetInstance()->login(request);
        } else {
            request.str4 = mobile.toStdString();
            QLoginSyn::GetInstance()->mobilelogin(request);
        }
        // The token is left unread once a password request has gone out, or two sign-ins would run
        // side by side.
        return;
    }
    CUtility::readUserSecret("user.ini", "pcToken", this, [this, read](bool ok, const QString& scrambled) {
        if (!ok) {
            qWarning().noquote() << "remembered sign-in: the Secret Service did not answer; signed out";
            return;
        }
        const QString token = CUtility::decryptText(scrambled);
        if (token.isEmpty()) {
            // Nothing to refresh with (no Secret Service, or nothing kept in it): an empty token
            // would only be refused as expired and open the sign-in dialog at start.
            qDebug().noquote() << "remembered sign-in: no token";
            return;
        }
        stUpdataUser refresh;
        refresh.token = token.toStdString();
        refresh.uid = read("pcUID").toStdString();
        QLoginSyn::GetInstance()->updatauser(refresh);
    });
}

// These accessors use the holder's own conversion to a pointer; the retranslations call made()
// instead, which leaves an unmade guide unmade.
HXTipPictureWidget* HXHomeWindow::sceneModeGuide() const { return m_sceneModeGuide; }
HXTipPictureWidget* HXHomeWindow::fovGuide() const { return m_fovGuide; }
HXTipPictureWidget* HXHomeWindow::pickUpGuide() const { return m_pickUpGuide; }
HXTipDoublePictureWidget* HXHomeWindow::doublePictureTip() const { return m_doublePictureTip; }
HXTipTextWidget* HXHomeWindow::hdrTip() const { return m_hdrTip; }
HXTipTextWidget* HXHomeWindow::wdrTip() const { return m_wdrTip; }
HXTipTextWidget* HXHomeWindow::antiFlickerTip() const { return m_antiFlickerTip; }

void HXHomeWindow::createGuides()
{
    // Hidden until a camera frame's help asks for one: each is made then, with the texts the
    // retranslations since this wiring would have given it.
    if (!m_guideTexts.wired) {
        // From here on the retranslations store their values for the guides, and a second call
        // does not replace the makers.
        m_guideTexts.wired = true;
        m_sceneModeGuide.setMaker([this] {
            auto* guide = new HXTipPictureWidget(this);
            guide->setObjectName("SceneModeGuide");
            guide->setIndexCount(4);
            guide->setIndexCountext(0, tr("Custom Mode"), QStringLiteral("://icon3/imgCustom2x.png"),
                                    tr("You can choose the parametes you need"), 3);
            guide->setIndexCountext(1, tr("Personal Mode"), QStringLiteral("://icon3/imgPersonal2x.png"),
                                    tr("Suitable for personal entertainment activities, such as video chat, etc."), 3);
            guide->setIndexCountext(2, tr("Live streamer Mode"), QStringLiteral("://icon3/imgZhibo2x.png"),
                                    tr("Suitable for better live streaming"), 3);
            guide->setIndexCountext(3, tr("Conference room Mode"), QStringLiteral("://icon3/imgHuiyi2x.png"),
                                    tr("Ideal for traditional meeting rooms"), 3);
            guide->hide();
            // The flag means the texts were retranslated since the wiring, so those of fillGuides
            // replace the ones above. The null leaves the pick-up guide alone.
            if (m_guideTexts.retranslated)
                fillGuides(guide, nullptr);
            return guide;
        });
        m_fovGuide.setMaker([this] {
            auto* guide = new HXTipPictureWidget(this);
            guide->setObjectName("FovGuide");
            // A starting count: after a retranslation fillFovGuide replaces it with the stored
            // one, such as 2 for device type 6, and writes the page texts.
            guide->setIndexCount(3);
            guide->hide();
            if (m_guideTexts.retranslated)
                fillFovGuide(guide);
            return guide;
        });
        m_doublePictureTip.setMaker([this] {
            auto* tip = new HXTipDoublePictureWidget(this);
            tip->setObjectName("DoublePictureTip");
            tip->hide();
            return tip;
        });
        // Sets the maker of a text tip. The inner function keeps copies of the character pointers,
        // which stay valid because the callers pass string literals, and it does not capture the
        // reference to the holder.
        const auto textTip = [this](OnDemandWidget<HXTipTextWidget>& tip, const char* name, const char* title,
                                    const char* text, const char* picture) {
            tip.setMaker([this, name, title, text, picture] {
                auto* made = new HXTipTextWidget(this);
                made->setObjectName(name);
                made->setTipText(tr(title), tr(text));
                made->setPicture(QString::fromLatin1(picture));
                made->hide();
                return made;
            });
        };
        // QT_TR_NOOP marks a literal for extraction and returns it unchanged; the lookup happens
        // in tr(title) and tr(text) when the tip is made, in the language current then. With tr()
        // on the variables alone, the strings would be missing from the translation files.
        textTip(m_hdrTip, "HdrTip", QT_TR_NOOP("HDR"),
                QT_TR_NOOP("HDR refers to contrast between the brightest and darkest parts of an image. Your eyes "
                           "can perceive whites that are brighter and blacks that are darker than traditional SDR "
                           "TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically "
                           "adjusted to 30."),
                "://icon3/imgHdr2x.png");
        textTip(m_wdrTip, "WdrTip", QT_TR_NOOP("WDR"),
                QT_TR_NOOP("WDR helps you to present yourself in the best light, even if some parts of the image are "
                           "brighter or darker than others. Under backlit conditions, you'll still look well-lit and "
                           "clear.Note: Recommended for use in high-contrast environments."),
                "://icon3/wdr_guide.png");
        textTip(m_antiFlickerTip, "AntiFlickerTip", QT_TR_NOOP("Anti-Flicker"),
                QT_TR_NOOP("Helps reduce the flicker of recorded images in environments lit by artificial light as "
                           "fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can "
                           "be selected to avoid video flicker."),
                "://icon3/imgAntiFlicker@3x.png");
        m_pickUpGuide.setMaker([this] {
            auto* guide = new HXTipPictureWidget(this);
            guide->setObjectName("PickUpGuide");
            guide->setIndexCount(1);
            guide->setIndexCountext(0, tr("Directional Pick-Up"),
                                    QStringLiteral("://icon3/5240_pick_sound_guide.png"),
                                    tr("Directional pickup can select the angle range of the device microphone pickup"),
                                    3);
            guide->hide();
            // Rewrites the title, picture and text of the single page set above; the page count
            // stays 1.
            if (m_guideTexts.retranslated)
                fillGuides(nullptr, guide);
            return guide;
        });
    }
    // The upgrade prompt is the window's upgrade tip, made with the window.
    m_upgradeTip->setContent(QString(), tr("Got it"), tr("Upgrade Now"));
    m_upgradeTip->close();
    // The tip is also the context object, so the connection ends with it. Being direct, it runs
    // showFirmwarePage inside the signal, before the emitting call returns.
    connect(m_upgradeTip, &HXTipWidget::sigRight, m_upgradeTip, [this] { showFirmwarePage(); },
            Qt::DirectConnection);
}
