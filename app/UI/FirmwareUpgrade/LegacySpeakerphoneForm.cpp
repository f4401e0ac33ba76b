/*
 * Runs the speakerphone part of a legacy update on top of LegacyUpgradeForm: it starts the
 * download, guards it with m_watchdog, reports its failure, and closes a confirmed installation
 * with a success tip and a new check. A running watchdog also marks a download failure as not yet
 * reported. The stall, the network error and the failed finish each leave it stopped, so whichever
 * comes first shows the network tip and the later ones stay silent. Texts and the installation
 * itself come from the derived dialog.
 */
#include "UI/FirmwareUpgrade/LegacySpeakerphoneForm.h"

#include "Camera/multiDevInf.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/HXDeviceInfo.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"
#include "AppUpdate/SparkDeal.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"
#include "UI/FirmwareUpgrade/SharedFormStates.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/Models/AsrModels.h"

#include <QDebug>
#include <QLabel>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

// The tips are made empty because text() is pure virtual and cannot be called from this
// constructor. retranslateSpeakerphoneTips() has to fill them before they are shown, except the
// success tip, whose text succeed() sets.
LegacySpeakerphoneForm::LegacySpeakerphoneForm(const char* objectName, QWidget* parent)
    : LegacyUpgradeForm(objectName, parent)
{
    // Shown only once an update has failed: the user may leave the page then.
    m_ui.closeButton->hide();
    connect(m_ui.closeButton, &QPushButton::clicked, this, [this] {
        if (m_upgrading)
            return;
        LegacyUpgrade::UpdateDeviceButtons();
        LegacyUpgrade::SetGlobalPage(0);
    });

    QWidget* top = LegacyUpgrade::TopWindow();
    m_leaveAppTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), false);
    m_leaveAppTip->setObjectName("leaveAppTip");
    m_leaveAppTip->setMaskParent(top, true);
    m_switchTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_switchTip->setObjectName("deviceSwitchTip");
    m_networkErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_networkErrorTip->setObjectName("networkErrorTip");
    m_installErrorTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), true);
    m_installErrorTip->setObjectName("installErrorTip");
    m_installErrorTip->setRightButtonVisible(false);
    m_successTip = LegacyUpgrade::MakeTip(this, QString(), QString(), QString(), false);
    m_successTip->setObjectName("successTip");
    m_successTip->setMaskParent(top, true);

    connect(multiDevInf::GetInstance(), &multiDevInf::s_devicePlugIn, this, &LegacySpeakerphoneForm::onDevicePlugIn);
    // slot_install is virtual, so this connection runs the derived dialog's installation.
    connect(this, &LegacySpeakerphoneForm::install, this, &LegacySpeakerphoneForm::slot_install);
}

void LegacySpeakerphoneForm::retranslateSpeakerphoneTips()
{
    retranslateTips();
    m_networkErrorTip->setContent(text(Text::NetworkErrorTip), text(Text::GotIt), QString());
}

// Name and product code come from the device multiDevInf reports at this moment, so sn and version
// must belong to that same device.
void LegacySpeakerphoneForm::SaveConnectedDevice(const QString& sn, const QString& version)
{
    HXDeviceInfo info;
    info.Name = multiDevInf::GetInstance()->getDeviceName();
    info.ProductCode = ProductCodeFromName(info.Name);
    info.SN = sn;
    info.FWVersion = version;
    AppConfig::SaveConnectedDeviceInfo(info);
}

void LegacySpeakerphoneForm::slotcheckFirmwareUpdate(QString sn, QString version)
{
    SaveConnectedDevice(sn, version);
    checkDevice(sn, version);
}

void LegacySpeakerphoneForm::checkDevice(const QString& sn, const QString& version)
{
    qDebug().noquote() << "device info:" << sn << version << multiDevInf::GetInstance()->getModelCode();
    showDevice(sn, version);
    sendCheck(sn, version, true);
    update();
}

void LegacySpeakerphoneForm::on_btn_copy_clicked()
{
    LegacyUpgradeForm::on_btn_copy_clicked();
    HXToastControl::ShowToast(this, text(Text::Copied), 2000);
}

// m_upgrading stays up until installed(), so a window close that arrives before ShowModal()
// returns is still handled as leaving a running update. The flags are down before the new check
// starts and cancel is emitted.
void LegacySpeakerphoneForm::succeed()
{
    m_ui.progressBar->setValue(100);
    m_successTip->setContent(text(Text::Success), QString(), text(Text::Ok));
    LegacyUpgrade::TrackOta(HXEventTrackType::OTA_SUCCESS, 1, m_offer.currentVersion, m_offer.latestVersion, false);
    LegacyUpgrade::ShowModal(m_successTip);
    installed();
    startToCheckUpdate(true);
    emit cancel();
}

void LegacySpeakerphoneForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SparkDeal::GetInstance()->AutoCheckUpdate();
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->queryInvitePopUp();
}

// onUpdateClicked() has already raised the upgrading flags, so a start that fails must lower them
// through resetAfterFailure(). The watchdog starts only after the download did, which leaves
// nothing ticking after a refused start.
void LegacySpeakerphoneForm::pushButton_clicked()
{
    m_ui.closeButton->hide();
    if (m_download->start(m_offer.packageUrl, false) != LegacyPackageDownload::StartResult::Started) {
        resetAfterFailure();
        return;
    }
    m_watchdog.start();
    setStatus(3);
    m_ui.progressBar->setValue(0);
    m_ui.progressBar->show();
}

// The watchdog has stopped itself before this call. An error reported because of the abort
// therefore finds it inactive and shows no second tip, and once the reset has lowered m_upgrading,
// httpFinished() drops a late finish.
void LegacySpeakerphoneForm::onDownloadStalled()
{
    m_download->abort();
    resetAfterFailure();
    LegacyUpgrade::ShowModal(m_networkErrorTip);
}

void LegacySpeakerphoneForm::handleHttpError(QNetworkReply::NetworkError code)
{
    qDebug().noquote() << "download request error:" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    if (!m_watchdog.isActive())
        return;
    // Stopped before the tip is shown, so that neither a stall nor downloadFailed() reports the
    // same failure again. The form itself is reset by downloadFailed() when the download finishes.
    m_watchdog.stop();
    LegacyUpgrade::ShowModal(m_networkErrorTip);
}

// The form is reset in either case; the tip is added only when no network error or stall has
// stopped the watchdog before.
void LegacySpeakerphoneForm::downloadFailed()
{
    resetAfterFailure();
    if (m_watchdog.isActive()) {
        m_watchdog.stop();
        LegacyUpgrade::ShowModal(m_networkErrorTip);
    }
}

void LegacySpeakerphoneForm::downloadDone()
{
    // The package check and the installation receive no download bytes, so a watchdog left running
    // would take them for a stall.
    m_watchdog.stop();
}

void LegacySpeakerphoneForm::installed()
{
    endUpgrading();
    m_ui.labelLatestDes->hide();
}

// Does the base version's steps itself and adds the empty bar and the close button, which the next
// pushButton_clicked() hides again.
void LegacySpeakerphoneForm::resetAfterFailure()
{
    endUpgrading();
    m_ui.progressBar->setValue(0);
    SharedFormStates::ShowFailed(m_ui);
    m_ui.closeButton->show();
}
