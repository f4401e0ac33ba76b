// The camera frame's wiring: its panels, pop-ups and the connections of the camera frame.

#include "UI/HXHomeWindow.h"

#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/HXHomeBottomWidget.h"
#include "UI/HXHomeSettingWidget.h"
#include "UI/Ui_HXHomeWindow.h"

#include <QDebug>
#include <QFrame>

void HXHomeWindow::onConnect()
{
    if (!m_frameLayout.sidePanel()) {
        auto* panel = new HXHomeSettingWidget(m_ui->frameSetting);
        // 360p at 30 fps, the first field of view, HDR on, anti-flicker off, no preset scene, 60 Hz.
        panel->setModeValues(360, 30, 0, true, false, false, 1);
        m_frameLayout.setPanels(panel, m_homeBottom);
        connectCameraSettings();
        connect(m_ui->page_update, &FirmwareUpgrade::download, this, &HXHomeWindow::lockForDownload);
        panel->resize(HomeFrameLayout::kSidePanelWidth, height() - (m_titleBar ? m_titleBar->height() : 0));
        m_ui->frameSetting->move(70, 0);
        m_ui->frameSetting->hide();
        update();
    }
    if (!m_homeBottom) {
        m_homeBottom = new HXHomeBottomWidget(this);
        qRegisterMetaType<HXHomeBottomWidget::Bottom_Status>("Bottom_Status");
        connect(m_homeBottom, &HXHomeBottomWidget::sigBottomStatus, this, &HXHomeWindow::onBottomStatus);
        m_homeBottom->setButtonStates(true, false, true, false);
        m_frameLayout.setPanels(m_frameLayout.sidePanel(), m_homeBottom);
        qDebug().noquote() << "m_homeBottom init.";
        m_homeBottom->show();
    }
    connectFirmwareCheck();
}

void HXHomeWindow::onBottomStatus(HXHomeBottomWidget::Bottom_Status status)
{
    qDebug().noquote() << "status:" << int(status);
}
