#pragma once
// What the microphone set's pages share: the setup-failed warning, a setting the unit may refuse,
// the firmware name without the unit's letters, the set's version list on the firmware page, and the peer firmware check that
// sends the user to the unit behind, and the rows both settings pages build alike.

#include "HXViews/CoreViews/DeviceCommandQueue.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class BaseFirmwareInfoView;
class IEventTrack;
class IHXDevice;
class IHXDeviceView;
class QLabel;
class QObject;
class WirelessMicDevice5126;

namespace MicSetPageSupport {

// A card's 1-pixel "LineLabel" with top and bottom space, in a "ContentPlaceholder".
QWidget* Separator(QWidget* parent, int top, int bottom);

// The firmware row of a settings card: its "ItemTitle" on the left, its "contentStr" value on
// the right.
struct VersionRow {
    QWidget* row = nullptr;
    QLabel* title = nullptr;
    QLabel* value = nullptr;
};
VersionRow MakeVersionRow(QWidget* parent);

// Shows the modal "Warning" of a refused setting on the page, once the current event is done.
void ShowSetupFailed(QWidget* page, const QString& title, const QString& text);

// A setting of the unit through the page's queue (Set: a later call to the same setting that has
// not started replaces it): accepted() once the unit took it, otherwise refused(), which puts the
// page's control back to the value held before and warns.
template <typename Device = WirelessMicDevice5126, typename Work, typename Accepted, typename Refused>
void ApplySetting(DeviceCommandQueue& commands, const QString& setting, QObject* page, Work work, Accepted accepted,
                  Refused refused)
{
    commands.Set<Device>(setting, page, std::move(work),
                         [accepted = std::move(accepted), refused = std::move(refused)](std::optional<bool> ok) {
                             if (ok && *ok)
                                 accepted();
                             else
                                 refused();
                         });
}

// The name with every occurrence of the unit letters removed (case-sensitive).
QString NameWithout(QString name, const QStringList& letters);

// The unit to update first: walks the peers in their order and stops at the first whose
// version differs from the own one; the unit with the lower version (compared as numbers) is
// returned. Null when every peer runs the own version.
std::shared_ptr<IHXDevice> UnitBehind(const std::shared_ptr<IHXDevice>& own,
                                      const std::vector<std::shared_ptr<IHXDevice>>& peers);

// The peers of a unit as the device reports them, in its order.
std::vector<std::shared_ptr<IHXDevice>> PeersOf(const std::shared_ptr<IHXDevice>& unit);

// Reads through the page's queue the firmware versions of the set (the unit's peers in their
// order, then the unit) and the serial numbers by unit name, and lists them on the firmware
// page while it is alive. A failed read lists nothing.
void ListSetVersions(DeviceCommandQueue& commands, QObject* page, QPointer<BaseFirmwareInfoView> firmware);

// Looks for the unit behind (UnitBehind over the unit and its peers) through the page's queue.
// On the reply, checked runs first (whatever the outcome), then the page asks for the update of
// the unit behind when there is one.
void OfferUpdateOfUnitBehind(DeviceCommandQueue& commands, IHXDeviceView* page,
                             std::weak_ptr<WirelessMicDevice5126> unit, std::function<void()> checked = {});

// Bytes available on the volume of a path (QStorageInfo). The one seam of the storage figures:
// tests replace it, an empty function restores the system's figure. Any thread.
using FreeSpaceProbe = std::function<qint64(const QString& path)>;
void SetFreeSpaceProbe(FreeSpaceProbe probe);
qint64 FreeBytes(const QString& path);

// The usage tracker of a unit's page: the web layer's (CreateEventTrack) unless replaced; tests
// install a recorder, an empty function restores the web layer's. GUI thread.
using TrackerFactory = std::function<std::shared_ptr<IEventTrack>(const QString& productCode, const QString& sn)>;
void SetTrackerFactory(TrackerFactory factory);
std::shared_ptr<IEventTrack> CreateTracker(const QString& productCode, const QString& sn);

} // namespace MicSetPageSupport
