/*
 * Prints one block of debug messages: Qt's own facts between two rules, then the readings of the
 * reader classes below them. Those readings are taken while the block is written, so the files
 * behind them are read during this call.
 */
#include "Common/LogSystemInformation.h"

#include "Common/CUtility.h"
#include "Common/MachineCodeReader.h"
#include "Common/ProcessLister.h"
#include "Common/SystemInfo.h"

#include <QDebug>
#include <QSysInfo>

void LogSystemInformation()
{
    const QString rule(96, '-');
    qDebug().noquote() << rule;
    qDebug() << CUtility::GetInstance()->appVersion();
    qDebug() << "";
    qDebug() << "";
    qDebug() << "Linux Version: " << QSysInfo::kernelVersion();
    qDebug() << "buildAbi: " << QSysInfo::buildAbi();
    qDebug() << "buildCpuArchitecture: " << QSysInfo::buildCpuArchitecture();
    qDebug() << "currentCpuArchitecture: " << QSysInfo::currentCpuArchitecture();
    qDebug() << "kernelType: " << QSysInfo::kernelType();
    qDebug() << "kernelVersion: " << QSysInfo::kernelVersion();
    qDebug() << "machineHostName: " << QSysInfo::machineHostName();
    qDebug() << "prettyProductName: " << QSysInfo::prettyProductName();
    qDebug() << "productType: " << QSysInfo::productType();
    qDebug() << "productVersion: " << QSysInfo::productVersion();
    qDebug().noquote() << rule;
    SystemInfo* info = SystemInfo::GetInstance();
    qDebug() << "machcode:" << MachineCodeReader::GetMachineCode();
    qDebug() << "cpu:" << info->getCpuName();
    qDebug() << "getSystemVersion:" << info->getSystemVersion();
    // getGpuNames() writes its own adapter lines while this message is still being built, so they
    // appear in the log above the "gpu:" line, which goes out when the statement ends.
    qDebug() << "gpu:" << info->getGpuNames();
    qDebug() << "Memory:" << info->getTotalMemory();
    qDebug() << "processlist:" << ProcessLister::GetInstance()->GetProcessList();
}
