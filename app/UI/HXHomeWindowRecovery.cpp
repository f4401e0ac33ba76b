// The main window's part in the help page's log reading: the camera goes into recovery mode
// on the page's request, and the outcome of that request goes back to the page.

#include "UI/HXHomeWindow.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"

#include <QDebug>
#include <QUuid>

void HXHomeWindow::onSwitchToRecoveryMode()
{
    m_helpRecoveryRequestId = QUuid::createUuid().toString();
    const int type = multiDevInf::GetInstance()->getDeviceType();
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
    m_helpRecoveryRequestId.clear();
    emit sigSwitchedToRecoveryMode(ok);
}
