#include "UI/FirmwareUpgrade/LegacyCameraForm.h"

#include "SparkDeal.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QLabel>
#include <QShowEvent>

LegacyCameraForm::LegacyCameraForm(const char* objectName, QWidget* parent) : LegacyUpgradeForm(objectName, parent) {}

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
