/*
 * Turns a device object into its page by looking up the device type in a constant table of builder
 * functions. Most rows are instances of one template that casts, builds the page and optionally
 * reads the MAC; the 6154 has its own builder, which runs that template first and then reports the
 * connection. An unknown type, a null device or a failed cast yields an empty result, so callers
 * must check the view before using it.
 */
#include "HXViews/CoreViews/DeviceViewFactory.h"

#include "HXViews/CoreViews/DeviceUsageTracking.h"
#include "WebApi/HXEventTrackType.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5248View.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154View.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5102View.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110View.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120View.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxView.h"

#include <HXDevice/BtDevice5102.h>
#include <HXDevice/BtDevice6150.h>
#include <HXDevice/CameraDevice5236.h>
#include <HXDevice/CameraDevice5244.h>
#include <HXDevice/CameraDevice5248.h>
#include <HXDevice/Dongle6160.h>
#include <HXDevice/HXDeviceType.h>
#include <HXDevice/Headphone6154.h>
#include <HXDevice/SpeakerDevice5120.h>
#include <HXDevice/Speakerphone5110.h>
#include <HXDevice/WirelessMicDevice5126.h>

#include <functional>
#include <map>

namespace {

using Builder = std::function<CreatedDeviceView(const std::shared_ptr<IHXDevice>&, IEventTrack&)>;

// A template argument of Row, so a model marked None needs no MacAddressString method: the call is
// compiled only for FromDevice.
enum class Mac { None, FromDevice };

// One row of the table: cast to Device, build Page around it, take the MAC where the row says so.
template <typename Device, typename Page, Mac mac>
CreatedDeviceView Row(const std::shared_ptr<IHXDevice>& device, IEventTrack&)
{
    CreatedDeviceView created;
    // The cast fails when the reported device type and the object's real class disagree; the
    // result then has neither view nor MAC.
    auto typed = std::dynamic_pointer_cast<Device>(device);
    if (!typed)
        return created;
    created.view = IHXDeviceView::Create<Page>(typed);
    if constexpr (mac == Mac::FromDevice)
        created.mac = QString::fromStdString(typed->MacAddressString());
    return created;
}

// The 6154 also reports how it is connected: 0 Bluetooth only, 1 with its USB part.
CreatedDeviceView Headset6154(const std::shared_ptr<IHXDevice>& device, IEventTrack& tracker)
{
    CreatedDeviceView created = Row<Headphone6154, Headphone6154View, Mac::FromDevice>(device, tracker);
    if (!created.view)
        return created;
    // The product code and serial number must be on the tracker before Track, so that the event is
    // sent under this headset's identity. A failed cast has already returned above, so no event is
    // sent for a page that doesn't exist.
    tracker.SetProductCode(QString::fromStdString(device->ProductCode()));
    tracker.SetSn(QString::fromStdString(device->SN()));
    const int value = device->TransferType() == HXDeviceType::Bluetooth ? 0 : 1;
    tracker.Track(HXEventTrackType::CONNECT_BLUETOOTH_SUCCESS, 1, value);
    return created;
}

// Built once, on the first lookup. A new model needs a row here; both 5126 rows cast to the same
// device class and differ only in their page.
const std::map<int, Builder>& Rows()
{
    static const std::map<int, Builder> rows = {
        {HXDeviceType::Speakerphone5102, &Row<BtDevice5102, Speakerphone5102View, Mac::FromDevice>},
        {HXDeviceType::Speakerphone5110, &Row<Speakerphone5110, Speakerphone5110View, Mac::FromDevice>},
        {HXDeviceType::Headset6150, &Row<BtDevice6150, Headphone6150View, Mac::FromDevice>},
        {HXDeviceType::Dongle6160, &Row<Dongle6160, Dongle6160View, Mac::None>},
        {HXDeviceType::Headset6154, &Headset6154},
        {HXDeviceType::WirelessMicReceiver5126, &Row<WirelessMicDevice5126, WirelessMic5126RxView, Mac::None>},
        {HXDeviceType::WirelessMicTransmitter5126, &Row<WirelessMicDevice5126, WirelessMic5126TxView, Mac::None>},
        {HXDeviceType::Speakerphone5120, &Row<SpeakerDevice5120, Speakerphone5120View, Mac::None>},
        {HXDeviceType::Camera5248, &Row<CameraDevice5248, Camera5248View, Mac::None>},
        {HXDeviceType::VideoBar5244, &Row<CameraDevice5244, Camera5244View, Mac::None>},
        {HXDeviceType::Camera5236, &Row<CameraDevice5236, Camera5236View, Mac::None>},
    };
    return rows;
}

} // namespace

namespace DeviceViewFactory {

CreatedDeviceView CreateDeviceView(const std::shared_ptr<IHXDevice>& device, IEventTrack& tracker)
{
    if (!device)
        return {};
    // For a Dongle6160 the lookup finds the row with Mac::None, so the result has a Dongle6160View
    // and an empty MAC text.
    const auto row = Rows().find(static_cast<int>(device->DeviceType()));
    if (row == Rows().end())
        return {};
    return row->second(device, tracker);
}

} // namespace DeviceViewFactory
