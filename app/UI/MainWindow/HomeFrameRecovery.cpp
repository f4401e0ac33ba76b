/*
 * Steers a camera in recovery mode to the upgrade view that fits its model, and drives the switch
 * into that mode for an install. startInstall sets the tries, install sends a switch request under
 * a new id, and onInstallResult either waits for the camera or schedules install again. The help
 * page's switch runs beside this with an id of its own, and an answer carrying a different id is
 * dropped. The window and the layout are held by reference and have to outlive this object.
 */
#include "UI/MainWindow/HomeFrameRecovery.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include <QDebug>
#include <QFrame>
#include <QStackedWidget>
#include <QTimer>
#include <QUuid>

namespace {

int CurrentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

} // namespace

HomeFrameRecovery::HomeFrameRecovery(HXHomeWindow& window, HomeFrameLayout& frameLayout)
    : m_window(window), m_frameLayout(frameLayout)
{
}

void HomeFrameRecovery::checkAtStart()
{
    if (!CUtility::checkIsRecovery() || CurrentType() == 5)
        return;
    qDebug().noquote() << "recovery mode" << CurrentType();
    Ui_HXHomeWindow* form = m_window.form();
    form->stackedWidget_main->setCurrentWidget(form->page_update);
    CUtility::GetInstance()->setRecovery(true);
    m_window.resetLeftBtnSytle(2);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    form->frameSetting->hide();
    form->page_update->startToCheckUpdate();
}

void HomeFrameRecovery::enterIfNeeded()
{
    if (!CUtility::checkIsRecovery())
        return;
    m_window.setTitleBarCtrlEnabled(true);
    qDebug().noquote() << "recovery mode";
    const int type = CurrentType();
    // This model gets its title bar controls enabled and keeps its current page.
    if (type == DEVICE_5110)
        return;
    Ui_HXHomeWindow* form = m_window.form();
    const LegacyUpgradeViews& dialogs = m_window.upgradeViews();
    form->stackedWidget_main->setCurrentWidget(form->page_update);
    // These models use a dialog of their own on global page 4 with the buttons left usable, so
    // page_update is made current above but hidden again. The others go on to page_update with a
    // forced update and locked buttons.
    if (type == DEVICE_5244 || type == DEVICE_5240 || type == DEVICE_5238) {
        m_window.resetLeftBtnSytle(1);
        if (QWidget* bar = m_frameLayout.bottomBar())
            bar->hide();
        form->frameSetting->hide();
        m_window.setGlobalPage(4);
        // The dialog checks after its delay.
        if (type == DEVICE_5244) {
            if (HXFirmwareUpgrade5244* dialog = dialogs.videoBar5244())
                dialog->startToCheckUpdate(true);
        } else if (auto* dialog = static_cast<HXFirmwareUpgrade5240*>(dialogs.dialogOf(type))) {
            dialog->startToCheckUpdate(true);
        }
        form->page_update->hide();
        return;
    }
    CUtility::GetInstance()->setForcedUpdate(true);
    m_window.resetLeftBtnSytle(2);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    form->frameSetting->hide();
    form->page_update->startToCheckUpdate();
}

void HomeFrameRecovery::startInstall()
{
    m_installRetries = 3;
    install();
}

void HomeFrameRecovery::install()
{
    // The count drops before the test, so 3 gives tries at 2, 1 and 0; a fourth call finds -1 and
    // reports sigNotInRecovery.
    if (--m_installRetries < 0) {
        emit m_window.windowSignals()->sigNotInRecovery();
        return;
    }
    const int type = CurrentType();
    qDebug().noquote() << "[devType]" << type;
    const LegacyUpgradeViews& dialogs = m_window.upgradeViews();
    // No switch request is sent in this case. A model whose own dialog does not exist falls to
    // page_update, like the models that have none.
    if (CUtility::checkIsRecovery()) {
        // The camera is in its update mode already: its dialog waits for it to come back.
        if (type == DEVICE_5244 && dialogs.videoBar5244())
            dialogs.videoBar5244()->startWaitToReloadDevice();
        else if (type == DEVICE_5240 && dialogs.camera5240())
            dialogs.camera5240()->startWaitToReloadDevice();
        else if (type == DEVICE_5238 && dialogs.camera5238())
            dialogs.camera5238()->startWaitToReloadDevice();
        else
            m_window.form()->page_update->startWaitToReloadDevice();
        return;
    }
    if (type == DEVICE_5230 || type == DEVICE_5232 || type == DEVICE_5240 || type == DEVICE_5238 ||
        type == DEVICE_5244) {
        // A new id for each try makes a late answer to an earlier one fail the comparison in
        // onInstallResult.
        m_installRequestId = QUuid::createUuid().toString();
        QCameraSettingSyn::GetInstance()->switchToRecoveryMode(m_installRequestId);
        return;
    }
    emit m_window.windowSignals()->sigNotInRecovery();
}

void HomeFrameRecovery::onInstallResult(bool ok, const QString& tag)
{
    // The id is empty before the first request; without the first test an answer with an empty tag
    // would match it.
    if (m_installRequestId.isEmpty() || tag != m_installRequestId)
        return;
    qDebug().noquote() << "uuid.......3";
    if (!ok) {
        qDebug().noquote() << "go recovery failed";
        // The retry goes through install, not startInstall, so the count keeps falling. With this
        // object as the context, the call is dropped if the object is destroyed first.
        QTimer::singleShot(1000, this, &HomeFrameRecovery::install);
        return;
    }
    m_window.resetLeftBtnSytle(2);
    // The stop signal for the video follows 2 s after the successful switch, while the wait for
    // the camera starts at once below.
    QTimer::singleShot(2000, Qt::PreciseTimer, this, [] { emit QCameraSettingSyn::GetInstance()->s_stopVideo(true); });
    const LegacyUpgradeViews& dialogs = m_window.upgradeViews();
    switch (CurrentType()) {
    case DEVICE_5230:
    case DEVICE_5232:
        m_window.form()->page_update->startWaitToReloadDevice();
        break;
    case DEVICE_5240:
    case DEVICE_5238:
        // The cast is unchecked: dialogOf has to give an HXFirmwareUpgrade5240 for both models. A
        // null result skips the wait.
        if (auto* dialog = static_cast<HXFirmwareUpgrade5240*>(dialogs.dialogOf(CurrentType())))
            dialog->startWaitToReloadDevice();
        break;
    case DEVICE_5244:
        if (HXFirmwareUpgrade5244* dialog = dialogs.videoBar5244())
            dialog->startWaitToReloadDevice();
        break;
    default:
        break;
    }
}

void HomeFrameRecovery::switchForHelp()
{
    m_helpRequestId = QUuid::createUuid().toString();
    const int type = CurrentType();
    // The 5240 and 5238 cameras give their log in a mode of their own.
    if (type == DEVICE_5240 || type == DEVICE_5238)
        QCameraSettingSyn::GetInstance()->switchToDeviceLogMode(m_helpRequestId);
    else
        QCameraSettingSyn::GetInstance()->switchToRecoveryMode(m_helpRequestId);
}

void HomeFrameRecovery::onHelpSwitchResult(bool ok, const QString& tag)
{
    if (m_helpRequestId.isEmpty() || tag != m_helpRequestId)
        return;
    qDebug().noquote() << "uuid.......2";
    // Cleared before the signal, so a slot that asks for another switch keeps its new id and a
    // repeated answer is ignored.
    m_helpRequestId.clear();
    emit m_window.sigSwitchedToRecoveryMode(ok);
}
