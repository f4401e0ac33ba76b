#pragma once
// A device page's identity of its device: read through the page's device-call queue, then the
// serial number joins the page's usage tracker and the whole identity goes to its firmware page.

#include "HXViews/CoreViews/DeviceCommandQueue.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class IEventTrack;
class IHXDevice;
class SimpleFirmwareInfoView;

struct DeviceIdentity {
    // Models without a MAC address of their own to show leave it empty.
    enum class Mac { NotShown, Shown };

    QString name;
    QString productCode;
    QString firmwareVersion;
    QString serialNumber;
    QString mac;

    // Queues the reads of name, product code, firmware version and serial number, in that order,
    // then of the MAC address where shown. The reply hands the serial number to the tracker and
    // then the identity to the firmware page, each while it is alive; a failed read hands nothing.
    template <typename Device, Mac kMac = Mac::NotShown>
    static void ReadInto(DeviceCommandQueue& commands, QObject* page, std::weak_ptr<IEventTrack> tracker,
                         QPointer<SimpleFirmwareInfoView> firmware)
    {
        commands.Call<Device>(
            page,
            [](Device& device) {
                DeviceIdentity identity = Read(device);
                if constexpr (kMac == Mac::Shown)
                    identity.mac = QString::fromStdString(device.MacAddressString());
                return identity;
            },
            [tracker, firmware](std::optional<DeviceIdentity> identity) {
                if (identity)
                    identity->HandTo(tracker, firmware);
            });
    }

private:
    // Device thread.
    static DeviceIdentity Read(IHXDevice& device);
    // GUI thread.
    void HandTo(const std::weak_ptr<IEventTrack>& tracker, const QPointer<SimpleFirmwareInfoView>& firmware) const;
};
