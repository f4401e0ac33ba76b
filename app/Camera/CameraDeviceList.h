#pragma once
// The cameras of the computer as the camera home sees them: one entry per video4linux capture
// node (uvcvideo's metadata nodes are left out), named by its interface path.

#include <Vexlen/IVideoSystem.h>

#include <QList>
#include <QString>

#include <memory>

struct CameraListEntry {
    // The interface path: "/dev/video0#vid_4b5d&pid_5230&mi_00#{...}\global" (lower-case ids).
    QString deviceName;
    // The V4L2 card name, or the USB product string when the card is empty.
    QString description;
    vexlen::VideoNodeFacts facts;
};

class CameraDeviceList {
public:
    // The capture nodes of the system (the installed video system when none is given), in node
    // order.
    static QList<CameraListEntry> availableCameras(std::shared_ptr<vexlen::IVideoSystem> system = {});
    static CameraListEntry entryOf(const vexlen::VideoNodeFacts& facts);
};
