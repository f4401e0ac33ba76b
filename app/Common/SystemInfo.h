#pragma once
// Processor, operating system, graphics adapters and memory of this computer for the
// system-information header of the log, read from /proc, /etc/os-release and /sys/class/drm
// (under the system root). Each getter reads anew and keeps its last answer.

#include <QMutex>
#include <QObject>
#include <QString>

class SystemInfo : public QObject {
    Q_OBJECT
public:
    static SystemInfo* GetInstance();

    // "model name" of the first processor in /proc/cpuinfo; empty when absent.
    QString getCpuName();
    // "<os-release PRETTY_NAME> <the program's word size> bit".
    QString getSystemVersion();
    // The PRETTY_NAME (else NAME) of os-release; empty when absent.
    QString getProductName();
    // The adapters with dedicated video memory, joined by " / ". Logs every adapter with its
    // memory, listed or not.
    QString getGpuNames();
    // The total memory as "<GiB with two decimals> GB"; empty when unknown.
    QString getTotalMemory();

private:
    SystemInfo() = default;

    QMutex m_lock;
    QString m_systemVersion;
    QString m_cpuName;
    QString m_gpuNames;
    QString m_productName;
};
