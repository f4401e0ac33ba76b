/*
 * Asks the service for an image notice and a review invitation, shows what it answers and reports
 * the user's choices back. The notice is loaded, marked pending and shown by a timer check; the
 * invitation appears after a delay and leads on to the rating dialog or the feedback offer. The
 * choice handlers read the buttons and the state number from the last answer kept by
 * QInviteReviewSyn, not from the dialogs. Separately, a failed camera start brings up a message
 * and then leaves the camera frame.
 */
#include "UI/MainWindow/HomePopUps.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/MachineCodeReader.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXInviteReviewWid.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipPicWid.h"
#include "Controls/HXTipWidget.h"
#include "Controls/ImgNotificationWindow.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "PopUps/QInviteReviewSyn.h"
#include "AppUpdate/SparkDeal.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/MainWindow/QTitleBar.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QStackedWidget>
#include <QUrl>

#include <array>

namespace {

const char* const kReviewPicture = ":/icon/review@3x.png";
const char* const kFeedbackPicture = ":/icon/feedback@3x.png";

// A button of a fixed-size answer array; an index outside it reads as an empty button.
template <size_t N>
stBtnInf ButtonAt(const std::array<stBtnInf, N>& buttons, int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? buttons[static_cast<size_t>(index)] : stBtnInf();
}

} // namespace

// The notice is a child of the window, which therefore destroys it. The timer is only connected
// here; it runs once startNotificationCheck is called.
HomePopUps::HomePopUps(HXHomeWindow& window) : m_window(window), m_notification(new ImgNotificationWindow(&window))
{
    m_notification->hide();
    connect(m_notification, &ImgNotificationWindow::popStateReported, this, &HomePopUps::reportPopState);
    connect(&m_notificationTimer, &QTimer::timeout, this, &HomePopUps::onNotificationCheck);
}

HXTipPicWid* HomePopUps::reviewDialog() const { return m_reviewDialog.get(); }
HXTipPicWid* HomePopUps::feedbackOffer() const { return m_feedbackOffer.get(); }
HXInviteReviewWid* HomePopUps::ratingDialog() const { return m_ratingDialog.get(); }
HXPanelTip* HomePopUps::panelTip() const { return m_panelTip.get(); }

void HomePopUps::createPopUps()
{
    // Each is made when first asked for: a due invitation, its follow-up or the thanks. Set up
    // once, also when a pop-up is due before the window's start-up.
    if (m_makersSet)
        return;
    m_makersSet = true;
    // The makers only describe how to build each dialog; every one is hidden or left unshown, and
    // has the window as its parent.
    m_ratingDialog.setMaker([this] {
        auto* dialog = new HXInviteReviewWid(&m_window);
        dialog->setObjectName("RatingDialog");
        dialog->hide();
        // The direct connection runs onReviewScore inside the dialog's signal, before the emit
        // returns. With the dialog as context, the connection ends with it.
        connect(dialog, &HXInviteReviewWid::s_submit, dialog, [this](int index) { onReviewScore(index); },
                Qt::DirectConnection);
        return dialog;
    });
    m_panelTip.setMaker([this] {
        auto* tip = new HXPanelTip(&m_window);
        tip->setObjectName("PanelTip");
        return tip;
    });
    m_feedbackOffer.setMaker([this] {
        auto* offer = new HXTipPicWid(&m_window);
        offer->setObjectName("FeedbackOffer");
        offer->hide();
        // Declining feedback is only tracked: the service already got the dislike from
        // onReviewDisliked.
        connect(offer, &HXTipPicWid::s_clickedLBtn, this,
                [] { TrackEvent(HXEventTrackType::INVITE_COMMENT_FEEDBACK_NO, 0, QString()); });
        connect(offer, &HXTipPicWid::s_clickedRBtn, &m_window, &HXHomeWindow::showHelpFromReview);
        return offer;
    });
    m_reviewDialog.setMaker([this] {
        auto* dialog = new HXTipPicWid(&m_window);
        dialog->setObjectName("ReviewDialog");
        dialog->hide();
        connect(dialog, &HXTipPicWid::s_clickedLBtn, this, &HomePopUps::onReviewDisliked);
        connect(dialog, &HXTipPicWid::s_clickedRBtn, this, &HomePopUps::onReviewLiked);
        connect(dialog, &HXTipPicWid::s_closeBtn, this, &HomePopUps::onReviewClosed);
        return dialog;
    });
}

// --- Queries ---

void HomePopUps::connectPopUps()
{
    createPopUps();
    // The unique connection keeps a repeated call from handling each start result twice.
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_startResult, this,
            &HomePopUps::onCameraStartResult, Qt::UniqueConnection);
}

// Serves both the queries and the reports, so by default they name the device by the same rule.
void HomePopUps::popUpDevice(QString& productCode, QString& serialNumber) const
{
    HXControlCenterView* centre = m_window.controlCenter();
    if (centre && centre->GetCurrentDeviceView()) {
        serialNumber = AppConfig::GetLastDeviceSN();
        productCode = AppConfig::GetLastProductCode();
    } else {
        serialNumber = CUtility::GetInstance()->deviceSn();
        productCode = multiDevInf::GetInstance()->getModelCode();
    }
}

stInviteStateQue HomePopUps::popUpQuery(int kind, const QString& productCode, const QString& serialNumber) const
{
    stInviteStateQue query;
    query.kind = kind;
    query.appVersion = AppConfig::GetAppVersion();
    query.timestamp = CUtility::getTimestamp();
    // The token is made from the very timestamp that is sent, so the timestamp has to be set first
    // and not read again.
    query.token = CUtility::getSignToken(query.timestamp);
    query.userAgent = CUtility::getUserAgent();
    query.language = AppConfig::GetLanguage();
    // The image notice uses the configured country as its area, the invitation the RegionAbbr
    // value of user.ini.
    if (kind == 2) {
        query.area = AppConfig::GetCountry();
    } else {
        QString region;
        CUtility::readUserValue("user.ini", "RegionAbbr", region);
        query.area = region;
    }
    // Fills in the current device first, so that an empty argument keeps its value and a non-empty
    // one replaces it.
    popUpDevice(query.productCode, query.device);
    if (!productCode.isEmpty())
        query.productCode = productCode;
    if (!serialNumber.isEmpty())
        query.device = serialNumber;
    query.appUser = MachineCodeReader::GetMachineCode();
    return query;
}

void HomePopUps::checkInvReviewAndNotif()
{
    if (m_started)
        return;
    // Set before the work starts, so a call arriving during it returns at once.
    m_started = true;
    SparkDeal::GetInstance()->AutoCheckUpdate();
    queryNotification(QString(), QString());
    queryInvitePopUp();
}

void HomePopUps::queryNotification(const QString& productCode, const QString& serialNumber)
{
    if (m_notificationQueried)
        return;
    // Set before the answer is known: an empty answer is not asked for again. This flag is
    // separate from m_started, so if another caller asks first for a given device, the start-up
    // check skips its own query.
    m_notificationQueried = true;
    const stRtnIvMsg answer =
        QInviteReviewSyn::GetInstance()->queryInviteStateAsync(popUpQuery(2, productCode, serialNumber));
    qDebug().noquote() << "[notification]" << answer.type << answer.imageUrl << answer.webUrl;
    // Without a picture the notice never becomes pending, and the timer check has nothing to show.
    if (answer.imageUrl.isEmpty())
        return;
    m_notification->LoadImage(answer.imageUrl);
    m_notification->SetLinkUrl(QUrl(answer.webUrl));
    m_notification->raise();
    m_notification->setPending(true);
    // An id that is not a number becomes 0.
    m_notification->setPopupId(answer.id.toInt());
}

void HomePopUps::queryInvitePopUp()
{
    // The launch count first: the version check waits for the update feed.
    if (m_invitationQueried || m_window.launchCount() < 3 || QInviteReviewSyn::GetInstance()->querySrvVer())
        return;
    // Set only after the checks above, so a run turned away by them, for example at launch 2, may
    // still ask in a later call. From here on there is no second query, whatever the answer.
    m_invitationQueried = true;
    const stInviteState answer = QInviteReviewSyn::GetInstance()->queryInviteState(popUpQuery(1, {}, {}));
    if (!answer.answered || !answer.need || answer.invitationType != 1 || !answer.followUp.hasButtons)
        return;
    // The delay comes in seconds: 30 gives 30000 ms, and a negative value such as -5 gives 0.
    const int delayMs = qMax(0, answer.delay) * 1000;
    // Captures the answer by value, because the local one is gone by the time the delay ends. The
    // default timer has this object as its context and so does not fire after its destruction.
    const auto show = [this, answer] { reviewInvitationPopUp(answer); };
    if (m_delay)
        m_delay(delayMs, show);
    else
        QTimer::singleShot(delayMs, this, show);
}

void HomePopUps::onNotificationCheck()
{
    // Nothing pending leaves the timer running, so a notice that is loaded later is still found.
    if (!m_notification->isPending())
        return;
    CUtility::moveToParentCenter(m_notification, &m_window);
    m_notification->SetMaskParent(&m_window, true);
    // The timer is stopped and the pending mark cleared before exec: exec runs its own event loop,
    // in which another tick would otherwise open the notice a second time.
    m_notificationTimer.stop();
    m_notification->setPending(false);
    m_notification->exec();
}

// --- The invitation and its choices ---

void HomePopUps::execOverWindow(QDialog* dialog)
{
    // Only frameless dialogs have a mask to lay over the window; others are just made modal.
    if (auto* frameless = qobject_cast<framelessWid*>(dialog)) {
        frameless->maskWin()->attachTo(&m_window);
        frameless->setMaskEnabled(true);
    }
    dialog->setModal(true);
    CUtility::moveToParentCenter(dialog, &m_window);
    // Blocks until the dialog closes. Its button handlers run inside this call, so a dialog opened
    // by one of them nests in it.
    dialog->exec();
}

void HomePopUps::reviewInvitationPopUp(const stInviteState& answer)
{
    // Needed here because the invitation may come due before connectPopUps has set the makers.
    createPopUps();
    if (!m_window.isVisible())
        m_window.show();
    // During a device update the invitation is dropped, not postponed: nothing here sets another
    // delay.
    if (CUtility::GetInstance()->isUpdating()) {
        qDebug().noquote() << "ota is runing, no yp widget";
        return;
    }
    TrackEvent(HXEventTrackType::INVITE_COMMENT_SHOW, 2, QString());
    m_reviewDialog->setText(answer.content);
    m_reviewDialog->setPicture(kReviewPicture);
    // Slot 1 is the dislike and slot 0 the like. The handlers report the values of the same slots,
    // and slot 2 for closing, so texts and handlers must change together.
    m_reviewDialog->setButtonTexts(ButtonAt(answer.buttons, 1).name, ButtonAt(answer.buttons, 0).name);
    execOverWindow(m_reviewDialog);
}

void HomePopUps::reportInvitationChoice(const QString& buttonValue)
{
    // The state number of the last invitation serves as the pop-up id, so it is read when the user
    // chooses.
    reportPopState(QInviteReviewSyn::GetInstance()->lastInviteState().stateNumber, buttonValue);
}

void HomePopUps::onReviewClosed()
{
    createPopUps();
    TrackEvent(HXEventTrackType::INVITE_COMMENT_CLOSE, 0, QString());
    reportInvitationChoice(ButtonAt(QInviteReviewSyn::GetInstance()->lastInviteState().buttons, 2).value);
    m_reviewDialog->close();
}

void HomePopUps::onReviewLiked()
{
    createPopUps();
    // A copy, so the report and the follow-up dialog use one and the same answer even if the
    // stored one changes meanwhile.
    const stInviteState answer = QInviteReviewSyn::GetInstance()->lastInviteState();
    TrackEvent(HXEventTrackType::INVITE_COMMENT_LIKE, 0, QString());
    reportInvitationChoice(ButtonAt(answer.buttons, 0).value);
    // Closed before the next dialog opens, since this handler still runs inside the review
    // dialog's exec and both would otherwise be on screen.
    m_reviewDialog->close();
    m_ratingDialog->setText(answer.followUp.content);
    // The follow-up's slots 0 to 4 hold the star values and 5 and 6 the button texts;
    // onReviewScore indexes the same array.
    m_ratingDialog->setButtonTexts(ButtonAt(answer.followUp.buttons, 6).name, ButtonAt(answer.followUp.buttons, 5).name);
    // The dialog is kept and reused, so an earlier score has to be cleared.
    m_ratingDialog->resetScore();
    execOverWindow(m_ratingDialog);
}

void HomePopUps::onReviewDisliked()
{
    createPopUps();
    TrackEvent(HXEventTrackType::INVITE_COMMENT_DISLIKE, 0, QString());
    reportInvitationChoice(ButtonAt(QInviteReviewSyn::GetInstance()->lastInviteState().buttons, 1).value);
    m_reviewDialog->close();
    // These texts come from the application, not from the service's answer, and are looked up in
    // HXHomeWindow's translation context.
    m_feedbackOffer->setText(HXHomeWindow::tr("Let us Help?"));
    m_feedbackOffer->setPicture(kFeedbackPicture);
    m_feedbackOffer->setButtonTexts(HXHomeWindow::tr("No,thanks"), HXHomeWindow::tr("Feedback"));
    execOverWindow(m_feedbackOffer);
}

void HomePopUps::onReviewScore(int index)
{
    createPopUps();
    // Four stars arrive as index 3: tracked as "4", with the value of slot 3 reported. Declining,
    // index 6, is tracked as "7" and reported as well, but gets no thanks.
    TrackEvent(HXEventTrackType::INVITE_COMMENT_SCORE, 0, QString::number(index + 1));
    reportInvitationChoice(ButtonAt(QInviteReviewSyn::GetInstance()->lastInviteState().followUp.buttons, index).value);
    if (index == HXInviteReviewWid::kDeclined)
        return;
    m_panelTip->setContent(HXHomeWindow::tr("Thanks for your review!"), kReviewPicture);
    CUtility::moveToParentCenter(m_panelTip, &m_window);
    m_panelTip->showTip();
}

// Reached both from the invitation's choices and from the image notice's own signal; the caller
// supplies the id that tells them apart.
void HomePopUps::reportPopState(int popUpId, const QString& buttonValue)
{
    stInviteStateChg report;
    report.appVersion = AppConfig::GetAppVersion();
    report.timestamp = CUtility::getTimestamp();
    report.token = CUtility::getSignToken(report.timestamp);
    report.userAgent = CUtility::getUserAgent();
    report.buttonValue = buttonValue;
    report.popUpId = popUpId;
    popUpDevice(report.productCode, report.device);
    report.machineCode = MachineCodeReader::GetMachineCode();
    QInviteReviewSyn::GetInstance()->chgPopState(report);
}

// --- The camera that cannot start ---

void HomePopUps::onCameraStartResult(int code)
{
    // Done for every result, before the code is looked at, so a failed start does not leave the
    // control bar disabled.
    if (QTitleBar* titleBar = m_window.titleBar())
        titleBar->controlBar()->setEnabled(true);
    if (code == 2002) {
        m_cameraMessageShown = false;
        return;
    }
    // One message at a time: further failures while it is up, or while a speakerphone without
    // a camera is current, add nothing until a start succeeds.
    if (m_cameraMessageShown || (m_cameraMessageTip && m_cameraMessageTip->isVisible()))
        return;
    // Set before the type test, so types 5, 7 and 8 stay silent until a 2002. The visibility test
    // above covers a success that clears this flag while the message is still open: a new failure
    // then doesn't open it again.
    m_cameraMessageShown = true;
    const int type = multiDevInf::GetInstance()->getDeviceType();
    if (type == 5 || type == 7 || type == 8)
        return;
    // No per-application camera permission on Linux: a camera node that another program holds
    // is the usual cause.
    const QString text = HXHomeWindow::tr(
        "The camera may be being used by another application. If you are using a third-party application, to "
        "ensure that the screen is displayed properly, please close the third-party application that is using the "
        "camera first and try to restart Helmix.");
    // Made at the first failure and reused afterwards; the window owns it as its parent.
    if (!m_cameraMessageTip) {
        m_cameraMessageTip = new HXTipWidget(&m_window);
        m_cameraMessageTip->setObjectName("CameraMessageTip");
    }
    m_cameraMessageTip->setContent(text, QString(), HXHomeWindow::tr("OK"));
    m_cameraMessageTip->setMaskParent(CUtility::getTopWindow(), true);
    CUtility::moveToScreenCenter(m_cameraMessageTip);
    m_cameraMessageTip->exec();
    // Cleared once the user has closed the message, so the next failure shows it again without a
    // successful start in between.
    m_cameraMessageShown = false;
    leaveCameraFrame();
}

void HomePopUps::leaveCameraFrame()
{
    // The video is stopped and the device type reset to 0 before anything is redrawn; the title
    // bar and the floating panels are refreshed last, when page 0 is already in front.
    emit QCameraSettingSyn::GetInstance()->s_stopVideo(true);
    multiDevInf::GetInstance()->setDeviceType(0);
    if (MultiDevSel* selection = m_window.deviceSelectionView())
        selection->updateDeviceButtons();
    m_window.form()->stackedWidgetGlobal->setCurrentIndex(0);
    if (HXControlCenterView* centre = m_window.controlCenter())
        centre->ClickDeviceButton();
    m_window.RefreshTitleBarButtonEnableStatus();
    m_window.updateFloatingPanels();
}
