#pragma once
// A camera's identity as its pages show it, read once through the page's command queue.

#include <QString>

class IHXDevice;

struct CameraIdentity {
    QString name;
    QString productCode;
    QString firmwareVersion;
    QString serialNumber;

    // On the queue's thread.
    static CameraIdentity Read(IHXDevice& device);
};
