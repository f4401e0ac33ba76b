// The camera frame's recovery mode: a camera whose update failed comes back as a serial port and
// gets its upgrade dialog at once; an install's switch into recovery mode waits for the camera
// to come back, or tries again; the help page's own switch goes back to the page.

#include "UI/MainWindow/HXHomeWindow.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "UI/Help/FeedBack.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace {

int CurrentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

// Fixed at two decimals, so 12.5 becomes "12.50M".
QString SizeText(float mebibytes)
{
    return QString::number(mebibytes, 'f', 2) + QStringLiteral("M");
}

} // namespace

// Does nothing unless checkIsRecovery() reports recovery mode. The model then picks the way: the
// 5110 only gets its title bar controls enabled, the 5244, 5240 and 5238 check in a dialog of
// their own, and the rest check on page_update with the update marked as forced.
void HXHomeWindow::enterRecoveryIfNeeded()
{
    if (!CUtility::checkIsRecovery())
        return;
    setTitleBarCtrlEnabled(true);
    qDebug().noquote() << "recovery mode";
    const int type = CurrentType();
    if (type == DEVICE_5110)
        return;
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_update);
    if (type == DEVICE_5244 || type == DEVICE_5240 || type == DEVICE_5238) {
        resetLeftBtnSytle(1);
        if (QWidget* bar = m_frameLayout.bottomBar())
            bar->hide();
        m_ui->frameSetting->hide();
        setGlobalPage(4);
        // The dialog checks after its delay.
        if (type == DEVICE_5244) {
            if (HXFirmwareUpgrade5244* dialog = m_upgradeViews.videoBar5244())
                dialog->startToCheckUpdate(true);
        } else if (auto* dialog = static_cast<HXFirmwareUpgrade5240*>(m_upgradeViews.dialogOf(type))) {
            // The cast above is unchecked, so for the 5240 and 5238 dialogOf() must give an
            // HXFirmwareUpgrade5240 or null.
            dialog->startToCheckUpdate(true);
        }
        // page_update was made the current page above, but here the dialog does the checking, so
        // the page itself is hidden.
        m_ui->page_update->hide();
        return;
    }
    CUtility::GetInstance()->setForcedUpdate(true);
    resetLeftBtnSytle(2);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    m_ui->frameSetting->hide();
    m_ui->page_update->startToCheckUpdate();
}

// Takes only the answer to the install's current request; an empty id or another tag means the
// answer is not for it. A failure runs onInstall again after one second, a success hands over to
// the model's view that waits for the camera.
void HXHomeWindow::onInstallRecoveryResult(bool ok, QString tag)
{
    if (m_installRequestId.isEmpty() || tag != m_installRequestId)
        return;
    qDebug().noquote() << "uuid.......3";
    if (!ok) {
        qDebug().noquote() << "go recovery failed";
        QTimer::singleShot(1000, this, &HXHomeWindow::onInstall);
        return;
    }
    resetLeftBtnSytle(2);
    // The stop signal goes out two seconds later from the event loop, after the waiting view below
    // has been started. With the window as context, the call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(2000, Qt::PreciseTimer, this, [] { emit QCameraSettingSyn::GetInstance()->s_stopVideo(true); });
    switch (CurrentType()) {
    case DEVICE_5230:
    case DEVICE_5232:
        m_ui->page_update->startWaitToReloadDevice();
        break;
    case DEVICE_5240:
    case DEVICE_5238:
        if (auto* dialog = static_cast<HXFirmwareUpgrade5240*>(m_upgradeViews.dialogOf(CurrentType())))
            dialog->startWaitToReloadDevice();
        break;
    case DEVICE_5244:
        if (HXFirmwareUpgrade5244* dialog = m_upgradeViews.videoBar5244())
            dialog->startWaitToReloadDevice();
        break;
    default:
        break;
    }
}

void HXHomeWindow::onSwitchToRecoveryMode()
{
    // The id is kept before the request goes out, so that even a prompt answer finds it. A second
    // call replaces it, and the answer to the first is then ignored.
    m_helpRecoveryRequestId = QUuid::createUuid().toString();
    const int type = CurrentType();
    // The 5240 and 5238 cameras give their log in a mode of their own.
    if (type == DEVICE_5240 || type == DEVICE_5238)
        QCameraSettingSyn::GetInstance()->switchToDeviceLogMode(m_helpRecoveryRequestId);
    else
        QCameraSettingSyn::GetInstance()->switchToRecoveryMode(m_helpRecoveryRequestId);
}

void HXHomeWindow::ononSwitchToRecoveryModeFin(bool ok, QString tag)
{
    if (m_helpRecoveryRequestId.isEmpty() || tag != m_helpRecoveryRequestId)
        return;
    qDebug().noquote() << "uuid.......2";
    // Cleared before the signal: a slot that asks for the switch again stores a new id, which a
    // later clear would wipe. A repeated answer also stops at the check above.
    m_helpRecoveryRequestId.clear();
    emit sigSwitchedToRecoveryMode(ok);
}

void HXHomeWindow::on_updateFirmwareFinished()
{
    qDebug().noquote() << "FAQ REQUEST finished";
    QNetworkReply* reply = m_firmwareReply;
    if (!reply || reply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << "REQUEST ERROR" << (reply ? reply->errorString() : QStringLiteral("no reply"));
        emit sigUpdateRecoveryFirmwareState(false);
        if (reply)
            reply->deleteLater();
        return;
    }
    if (!reply->isFinished()) {
        qDebug().noquote() << "REQUEST ERROR" << "the firmware query still runs";
        return;
    }
    const QByteArray text = reply->readAll();
    qDebug().noquote() << "contents:"
                       << LegacyFirmwareCheck::ReplyForLog(
                              reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), text);
    qDebug().noquote() << "FAQ REQUEST success";
    // Unreadable JSON, a missing lastPackage and one that is not an object all end as an empty
    // object, so the single isEmpty() test below covers them.
    const QJsonObject package =
        QJsonDocument::fromJson(text).object().value(QStringLiteral("lastPackage")).toObject();
    reply->deleteLater();
    if (package.isEmpty() || !storePackage(package))
        return;
    m_currentUpgradeView = m_ui->page_update;
    m_ui->page_update->setPackage(QUrl(m_packageUrl), m_packageMd5);
    m_ui->page_update->setInfo(m_firmwareVersion, m_packageVersion, SizeText(m_packageSizeMb), m_packageChangeLog,
                               m_packageSize);
    // Sent last, so a slot that shows the page finds the package and its texts already set.
    emit sigUpdateRecoveryFirmwareState(true);
}

void HXHomeWindow::showRecoveryFirmware(bool ok)
{
    if (!ok)
        return;
    // The page is filled from the stored package before it becomes current, and its spinner stops
    // last.
    m_ui->page_update->setInfo(m_firmwareVersion, m_packageVersion, SizeText(m_packageSizeMb), m_packageChangeLog,
                               m_packageSize);
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_update);
    m_ui->page_update->stopWaitingSpinner();
}
