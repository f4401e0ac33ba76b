/*
 * Builds the camera list by asking the video system for its nodes, keeping those that report
 * capture and turning each into an entry in the order listed.
 */
#include "Camera/CameraDeviceList.h"

#include <Vexlen/CameraDisplayName.h>
#include <Vexlen/VideoSystem.h>

QList<CameraListEntry> CameraDeviceList::availableCameras(std::shared_ptr<vexlen::IVideoSystem> system)
{
    // Without an argument the installed system is used; if there is none either, the list is
    // empty.
    if (!system)
        system = vexlen::VideoSystem::current();
    QList<CameraListEntry> cameras;
    if (!system)
        return cameras;
    for (const vexlen::VideoNodeFacts& facts : system->listNodes()) {
        if (facts.isCapture())
            cameras.append(entryOf(facts));
    }
    return cameras;
}

CameraListEntry CameraDeviceList::entryOf(const vexlen::VideoNodeFacts& facts)
{
    CameraListEntry entry;
    entry.deviceName = QString::fromStdString(vexlen::CameraDisplayName::interfacePath(facts));
    // Stays empty when both the card and the product are empty.
    entry.description = QString::fromStdString(facts.card.empty() ? facts.product : facts.card);
    entry.facts = facts;
    return entry;
}
