#include "UI/FirmwareUpgrade/LegacyUpgradeForm.h"

#include "UI/FirmwareUpgrade/LegacyPackageDownload.h"
#include "UI/FirmwareUpgrade/SharedFormStates.h"

#include <QDebug>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>

LegacyUpgradeForm::LegacyUpgradeForm(const char* objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    m_ui.setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_network = new QNetworkAccessManager(this);
    m_download = new LegacyPackageDownload(m_network, this);
    m_checkMovie = SharedFormStates::SetUp(m_ui, this);
}

LegacyUpgradeForm::~LegacyUpgradeForm()
{
    if (m_checkReply)
        m_checkReply->abort();
}

void LegacyUpgradeForm::setRate(int minimum, int maximum)
{
    m_ui.progressBar->setRange(minimum, maximum);
}

void LegacyUpgradeForm::setRateValue(int value)
{
    m_ui.progressBar->setValue(value);
}

void LegacyUpgradeForm::error(QSerialPort::SerialPortError code)
{
    qDebug().noquote() << QString::asprintf("serialPortError : %d", int(code));
}

void LegacyUpgradeForm::setStatus(int state)
{
    m_statusState = state;
    m_ui.labelLatestDes->setText(statusText(state));
    m_ui.labelLatestDes->show();
}

void LegacyUpgradeForm::startToNOCHEKUpdate() {}
void LegacyUpgradeForm::onPreviousPushButton_clicked() {}
