#pragma once
// Device pages for the widgets that hold them: a device object that only tells its type and
// name, and a page over it whose small picture the test gives.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <HXDevice/IHXDevice.h>

#include <QPixmap>

#include <memory>
#include <string>

namespace kittest {

class FakeDevice : public IHXDevice {
public:
    FakeDevice(HXDeviceType::DeviceType type, std::string name) : m_type(type), m_name(std::move(name)) {}
    std::string Name() override { return m_name; }
    std::string ProductCode() override { return "A0000"; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::UsbHid; }
    HXDeviceType::DeviceType DeviceType() override { return m_type; }
    std::string FirmwareVersion() override { return "1.0.0"; }
    std::string SN() override { return "SN0"; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }

private:
    HXDeviceType::DeviceType m_type;
    std::string m_name;
};

class PicturePage : public IHXDeviceView {
    Q_OBJECT
public:
    PicturePage(std::shared_ptr<IHXDevice> device, int viewKind, QPixmap miniPicture)
        : IHXDeviceView(std::move(device), viewKind), m_miniPicture(std::move(miniPicture))
    {
    }
    QPixmap GetDeviceMiniImage() override { return m_miniPicture; }
    QPixmap GetDeviceImage() override { return QPixmap(); }
    QString GetDeviceImagePath() override { return QString(); }

private:
    QPixmap m_miniPicture;
};

// A page over a FakeDevice, deleted later on the GUI thread as the shell's pages are.
inline std::shared_ptr<IHXDeviceView> MakePage(HXDeviceType::DeviceType type, const char* name, int viewKind,
                                               const QPixmap& miniPicture)
{
    return IHXDeviceView::Create<PicturePage>(std::make_shared<FakeDevice>(type, name), viewKind, miniPicture);
}

} // namespace kittest
