/*
 * Helpers that the microphone set's pages call for small widgets, a deferred warning, version
 * comparison and storage figures. Whatever reads the device is handed to a DeviceCommandQueue as a
 * work function, and a second function receives the result as an optional and updates the page.
 * The comparison itself is plain code over shared pointers, so the queued work only collects the
 * peers and passes them on. Two replaceable functions, one for free space and one for trackers,
 * are kept as file-level state.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"

#include "Controls/HXMessageBoxEx.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/BaseFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "WebApi/HXEventTrackCommon.h"

#include <HXDevice/IHXDevice.h>
#include <HXDevice/WirelessMicDevice5126.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QStorageInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <mutex>

namespace MicSetPageSupport {

namespace {
// A standard mutex: ThreadSanitizer sees its order (a QMutex only when uncontended).
std::mutex g_probeMutex;
FreeSpaceProbe g_probe;
// Has no lock, unlike g_probe, so setting and using it must stay on one thread.
TrackerFactory g_trackers;

struct SetVersions {
    QStringList versions;
    // Keyed by role name: if two units report the same name, the later one's serial replaces the
    // earlier, while versions keeps an entry for both.
    QMap<QString, QString> serials;
};

SetVersions ReadSetVersions(WirelessMicDevice5126& unit)
{
    SetVersions set;
    auto add = [&set](WirelessMicDevice5126& mic) {
        set.versions << QString::fromStdString(mic.GetRoleVersionText());
        set.serials.insert(QString::fromStdString(mic.GetRoleName()), QString::fromStdString(mic.SN()));
    };
    // The cast yields null for a null peer as well as for another device type, so both are
    // skipped.
    for (const auto& [name, peer] : unit.PeerDevice())
        if (auto* mic = dynamic_cast<WirelessMicDevice5126*>(peer.get()))
            add(*mic);
    add(unit);
    return set;
}
} // namespace

void SetTrackerFactory(TrackerFactory factory)
{
    g_trackers = std::move(factory);
}

std::shared_ptr<IEventTrack> CreateTracker(const QString& productCode, const QString& sn)
{
    if (g_trackers)
        return g_trackers(productCode, sn);
    return CreateEventTrack(productCode, sn, QString(), QString());
}

void SetFreeSpaceProbe(FreeSpaceProbe probe)
{
    std::lock_guard<std::mutex> lock(g_probeMutex);
    g_probe = std::move(probe);
}

qint64 FreeBytes(const QString& path)
{
    FreeSpaceProbe probe;
    {
        // Only the copy is made under the lock. The probe then runs outside it, so a slow one does
        // not hold up other threads and one that calls SetFreeSpaceProbe does not deadlock.
        std::lock_guard<std::mutex> lock(g_probeMutex);
        probe = g_probe;
    }
    // QStorageInfo gives -1 for a path with no valid volume, so callers must expect a negative
    // figure.
    return probe ? probe(path) : QStorageInfo(path).bytesAvailable();
}

QWidget* Separator(QWidget* parent, int top, int bottom)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("ContentPlaceholder"));
    // The margins take top + bottom, which leaves exactly the line's one pixel: 8 and 8 give a
    // height of 17.
    holder->setFixedHeight(top + bottom + 1);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(16, top, 16, bottom);
    auto* line = new QLabel(holder);
    line->setObjectName(QStringLiteral("LineLabel"));
    line->setFixedHeight(1);
    layout->addWidget(line);
    return holder;
}

// The widgets belong to the parent through Qt; the struct only points at them. The caller still
// has to place the row in a layout.
VersionRow MakeVersionRow(QWidget* parent)
{
    VersionRow version;
    version.row = new QWidget(parent);
    version.row->setObjectName(QStringLiteral("ContentPlaceholder"));
    // The 17 is the top margin below, so the labels keep 40 of the 57 pixels.
    version.row->setFixedHeight(40 + 17);
    auto* layout = new QHBoxLayout(version.row);
    layout->setContentsMargins(16, 17, 16, 0);
    version.title = new QLabel(version.row);
    version.title->setObjectName(QStringLiteral("ItemTitle"));
    layout->addWidget(version.title);
    layout->addStretch(1);
    version.value = new QLabel(version.row);
    version.value->setObjectName(QStringLiteral("contentStr"));
    layout->addWidget(version.value);
    return version;
}

void ShowSetupFailed(QWidget* page, const QString& title, const QString& text)
{
    QPointer<QWidget> guard(page);
    // With the page as context, Qt drops the call if the page is destroyed first. The texts are
    // captured by value because the caller's strings may be gone by then.
    QTimer::singleShot(0, page, [guard, title, text] {
        if (guard)
            HXMessageBoxEx::Exec(guard, title, text, 4);
    });
}

QString NameWithout(QString name, const QStringList& letters)
{
    // Only the letters go, not the spaces around them: "Mic A" without "A" becomes "Mic " with its
    // trailing space.
    for (const QString& part : letters)
        name.remove(part, Qt::CaseSensitive);
    return name;
}

std::shared_ptr<IHXDevice> UnitBehind(const std::shared_ptr<IHXDevice>& own,
                                      const std::vector<std::shared_ptr<IHXDevice>>& peers)
{
    if (!own)
        return nullptr;
    const QString ownVersion = QString::fromStdString(own->FirmwareVersion());
    for (const auto& peer : peers) {
        if (!peer)
            continue;
        const QString peerVersion = QString::fromStdString(peer->FirmwareVersion());
        if (peerVersion == ownVersion)
            continue;
        // With own 1.2.0 and peers 1.2.0, 1.3.0 and 1.1.0, the first peer is skipped and the
        // second is above, so own is returned and 1.1.0 is not looked at.
        return FirmwareVersionRule::IsVersionAbove(peerVersion, ownVersion) ? own : peer;
    }
    return nullptr;
}

std::vector<std::shared_ptr<IHXDevice>> PeersOf(const std::shared_ptr<IHXDevice>& unit)
{
    std::vector<std::shared_ptr<IHXDevice>> peers;
    if (!unit)
        return peers;
    for (const auto& [name, peer] : unit->PeerDevice())
        if (peer)
            peers.push_back(peer);
    return peers;
}

void ListSetVersions(DeviceCommandQueue& commands, QObject* page, QPointer<BaseFirmwareInfoView> firmware)
{
    commands.Call<WirelessMicDevice5126>(
        page, [](WirelessMicDevice5126& unit) { return ReadSetVersions(unit); },
        [firmware](std::optional<SetVersions> set) {
            if (!set || !firmware)
                return;
            firmware->SetFirmwareVersionList(set->versions);
            firmware->SetSNList(set->serials);
        });
}

void OfferUpdateOfUnitBehind(DeviceCommandQueue& commands, IHXDeviceView* page,
                             std::weak_ptr<WirelessMicDevice5126> unit, std::function<void()> checked)
{
    commands.Call<WirelessMicDevice5126>(
        page,
        [unit](WirelessMicDevice5126&) {
            // The result may be the unit itself as a shared pointer, which the reference argument
            // cannot supply. If the unit has gone, own is null and so is the result.
            const std::shared_ptr<IHXDevice> own = unit.lock();
            return UnitBehind(own, PeersOf(own));
        },
        [page, checked](std::optional<std::shared_ptr<IHXDevice>> behind) {
            if (checked)
                checked();
            // Two separate checks: the optional is empty when there is no result, and the pointer
            // inside is null when no unit is behind.
            if (behind && *behind)
                emit page->showDeviceUpdateView(*behind);
        });
}

} // namespace MicSetPageSupport
