#pragma once
// A serial update device on the device end of an emulated USB serial port, and a recorder of
// the controllers' results.
#include "SerialOtaBed.h"

#include "Camera/multiDevInf.h"
#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5240.h"
#include "UI/FirmwareUpgrade/SerialOta/OTACtrlBase.h"

#include <hxemu/LegacyOtaDevice.h>
#include <hxemu/LegacyOtaLine.h>

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace hxtest {

// Port 0 of the bed is the device's (unless the ports say otherwise); the emulator sits on
// the port named by devicePort.
struct SerialOtaRig {
    SerialOtaRig(int base, const std::vector<SerialOtaPort>& ports, hxemu::LegacyOtaDevice::Config config,
                 hxemu::LegacyOtaLine::Faults lineFaults = hxemu::LegacyOtaLine::Faults(), int devicePort = 0, bool recordFrames = true)
        : bed(base, ports), device(config), line(bed.deviceFd(devicePort), device, lineFaults, recordFrames)
    {
    }
    SerialOtaBed bed;
    hxemu::LegacyOtaDevice device;
    hxemu::LegacyOtaLine line;
};

// A package of size bytes with a pattern that shows misplaced frames.
inline QByteArray PackageBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 498) & 0xFF);
    return bytes;
}

inline QString WritePackage(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Every result signal of a controller (or of the worker) as a short text, in order.
class OtaSignalLog : public QObject {
public:
    template <class Source>
    explicit OtaSignalLog(Source* source)
    {
        connect(source, &Source::s_checkOTAFileResult, this, [this](bool ok) { add(QStringLiteral("check:%1").arg(ok)); });
        connect(source, &Source::s_transfError, this, [this] { add(QStringLiteral("transferError")); });
        connect(source, &Source::s_transfProgress, this, [this](int s) { add(QStringLiteral("transferProgress:%1").arg(s)); });
        connect(source, &Source::s_intsallProgress, this, [this](int p) { add(QStringLiteral("installProgress:%1").arg(p)); });
        connect(source, &Source::s_installResult, this, [this](bool ok) { add(QStringLiteral("installResult:%1").arg(ok)); });
        connect(source, &Source::s_serialNoFond, this, [this] { add(QStringLiteral("serialNotFound")); });
        connect(source, &Source::s_receiveDeivceResponse, this, [this] { add(QStringLiteral("response")); });
        connect(source, &Source::s_installResultCode, this, [this](QMap<QString, unsigned char> codes) {
            add(QStringLiteral("codes:%1,%2").arg(codes.value("NN[0]")).arg(codes.value("NN[1]")));
        });
    }
    void watchFrame5(LegacyOta::OTACtrl5240* ctrl)
    {
        connect(ctrl, &LegacyOta::OTACtrl5240::s_receiveDeviceFrame5, this,
                [this](bool ok) { add(QStringLiteral("frame5:%1").arg(ok)); });
    }
    template <class Source>
    void watchFrame5Of(Source* source)
    {
        connect(source, &Source::s_receiveDeviceFrame5, this, [this](bool ok) { add(QStringLiteral("frame5:%1").arg(ok)); });
    }
    QStringList entries;

private:
    void add(const QString& entry) { entries.append(entry); }
};

} // namespace hxtest
