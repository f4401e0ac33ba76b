// Gallery page of the compact device switcher: four device pages, one checked, and the notice
// of a device without software settings.

#include "Gallery.h"

#include "Controls/DeviceSwitch/HXDeviceSelectMiniControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include <HXDevice/IHXDevice.h>

#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

namespace {

class GalleryDevice : public IHXDevice {
public:
    GalleryDevice(HXDeviceType::DeviceType type, std::string name) : m_type(type), m_name(std::move(name)) {}
    std::string Name() override { return m_name; }
    std::string ProductCode() override { return std::string(); }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::UsbHid; }
    HXDeviceType::DeviceType DeviceType() override { return m_type; }
    std::string FirmwareVersion() override { return std::string(); }
    std::string SN() override { return std::string(); }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }

private:
    HXDeviceType::DeviceType m_type;
    std::string m_name;
};

// A page whose small picture is a simple drawing: a bar, a disc or a headband.
class SwitcherPage : public IHXDeviceView {
    Q_OBJECT
public:
    SwitcherPage(std::shared_ptr<IHXDevice> device, int viewKind, int shape)
        : IHXDeviceView(std::move(device), viewKind), m_shape(shape)
    {
    }
    QPixmap GetDeviceMiniImage() override
    {
        QPixmap picture(144, 144);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 8));
        painter.setBrush(QColor(0x55, 0x55, 0x55));
        if (m_shape == 0) {
            painter.drawRoundedRect(QRectF(16, 56, 112, 32), 14, 14);
        } else if (m_shape == 1) {
            painter.drawEllipse(QRectF(28, 28, 88, 88));
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(QRectF(32, 24, 80, 96), 0, 180 * 16);
            painter.setBrush(QColor(0x55, 0x55, 0x55));
            painter.drawRoundedRect(QRectF(24, 72, 24, 40), 8, 8);
            painter.drawRoundedRect(QRectF(96, 72, 24, 40), 8, 8);
        }
        return picture;
    }
    QPixmap GetDeviceImage() override { return QPixmap(); }
    QString GetDeviceImagePath() override { return QString(); }

private:
    int m_shape;
};

std::shared_ptr<IHXDeviceView> Page(HXDeviceType::DeviceType type, const char* name, int viewKind, int shape)
{
    return IHXDeviceView::Create<SwitcherPage>(std::make_shared<GalleryDevice>(type, name), viewKind, shape);
}

} // namespace

HX_GALLERY_PAGE(deviceswitch)
{
    QWidget* stage = gallery.Stage(QSize(560, 160));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* control = new HXDeviceSelectMiniControl(stage);
    control->setFixedHeight(56);
    const auto camera = Page(HXDeviceType::Camera5236, "Video Bar 5236", 0, 0);
    const auto speaker = Page(HXDeviceType::Speakerphone5102, "Speakerphone 5102", 2, 1);
    const auto headset = Page(HXDeviceType::Headset6154, "Headset 6154", 0, 2);
    const auto dongle = Page(HXDeviceType::Dongle6160, "Dongle 6160", 0, 1);
    control->SetDevices({camera, speaker, headset, dongle});
    control->SetCurrentDevice(headset);
    layout->addWidget(control);
    layout->addStretch();
    Gallery::Settle();
    gallery.Shoot("default", stage);

    control->Buttons()[1]->click();
    Gallery::Settle(100);
    gallery.Shoot("no-settings-notice", stage, {control->Buttons()[1]->findChild<HXToastControl*>()});
}

#include "KitDeviceSwitchPage.moc"
