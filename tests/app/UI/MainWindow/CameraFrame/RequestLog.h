#pragma once
// The requests the window asks of the camera-settings worker, as short texts in the order asked
// ("fov 2", "selfFrame 1", "res 1920 1080 30", "hdr 0", "anti 0 60", "prop 1 50 2", "flip 1",
// "restore"). The wrappers emit them on the caller's thread, so the log is complete when the call
// returns.

#include "Camera/QCameraSettingSyn.h"

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

namespace cameraframe {

class RequestLog : public QObject {
public:
    explicit RequestLog(QCameraSettingSyn* worker)
    {
        const auto add = [this](const QString& text) { lines.append(text); };
        connect(worker, &QCameraSettingSyn::s_fovChanged, this, [add](int i) { add(QString("fov %1").arg(i)); },
                Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setAutoFrame, this,
                [add](bool on) { add(QString("autoFrame %1").arg(int(on))); }, Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setSelfFrame, this,
                [add](bool on) { add(QString("selfFrame %1").arg(int(on))); }, Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setHdr, this, [add](bool on) { add(QString("hdr %1").arg(int(on))); },
                Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setAntiFlicker, this,
                [add](bool on, int hz) { add(QString("anti %1 %2").arg(int(on)).arg(hz)); }, Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setResolutionAndFPS, this,
                [add](int w, int h, int fps) { add(QString("res %1 %2 %3").arg(w).arg(h).arg(fps)); },
                Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setProperty, this,
                [add](enum_property p, long v, int f) { add(QString("prop %1 %2 %3").arg(int(p)).arg(v).arg(f)); },
                Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setHorizalFlip, this,
                [add](bool on) { add(QString("flip %1").arg(int(on))); }, Qt::DirectConnection);
        connect(worker, &QCameraSettingSyn::s_setRestoreFactory, this, [add] { add("restore"); },
                Qt::DirectConnection);
    }

    QStringList take()
    {
        QStringList taken = lines;
        lines.clear();
        return taken;
    }
    // The requests of one kind ("res", "prop", ...).
    QStringList of(const QString& kind) const { return lines.filter(QRegularExpression("^" + kind + " ")); }

    QStringList lines;
};

} // namespace cameraframe
