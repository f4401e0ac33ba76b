#include "UI/FirmwareUpgrade/LegacyCameraForm.h"

#include "AppUpdate/SparkDeal.h"
#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QLabel>
#include <QShowEvent>

LegacyCameraForm::LegacyCameraForm(const char* objectName, QWidget* parent) : LegacyUpgradeForm(objectName, parent)
{
    // The stall timer ends with the download, whether the update still runs or not.
    connect(m_download, &LegacyPackageDownload::finished, this, [this] { m_stallTimer.stop(); });
}

void LegacyCameraForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SparkDeal::GetInstance()->AutoCheckUpdate();
}

void LegacyCameraForm::on_btn_copy_clicked()
{
    qDebug().noquote() << "copy sn:" << m_ui.lDeviceSn->text();
    QApplication::clipboard()->setText(m_ui.lDeviceSn->text());
}

void LegacyCameraForm::stopCheckOnLine()
{
    m_onlineTimer.stop();
}

void LegacyCameraForm::slot_install() {}
void LegacyCameraForm::slot_onLine() {}
