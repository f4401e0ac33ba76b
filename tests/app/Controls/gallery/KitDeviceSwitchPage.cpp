// Gallery page of the compact device switcher: four device pages, one checked, and the notice
// of a device without software settings.

#include "Gallery.h"

#include "Controls/DeviceSwitch/HXDeviceSelectMiniControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "../TestDevicePages.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A small picture: a bar, a disc or a headband, at three times its size.
QPixmap MiniPicture(int shape)
{
    QPixmap picture(144, 144);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 8));
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    if (shape == 0) {
        painter.drawRoundedRect(QRectF(16, 56, 112, 32), 14, 14);
    } else if (shape == 1) {
        painter.drawEllipse(QRectF(28, 28, 88, 88));
    } else {
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0
        // to 180 * 16 is the upper half of the ellipse. It ends at y = 72 on both sides, at x = 32
        // and x = 112, which is where the two ear pads start.
        painter.drawArc(QRectF(32, 24, 80, 96), 0, 180 * 16);
        painter.setBrush(QColor(0x55, 0x55, 0x55));
        painter.drawRoundedRect(QRectF(24, 72, 24, 40), 8, 8);
        painter.drawRoundedRect(QRectF(96, 72, 24, 40), 8, 8);
    }
    return picture;
}

std::shared_ptr<IHXDeviceView> Page(HXDeviceType::DeviceType type, const char* name, int viewKind, int shape)
{
    return kittest::MakePage(type, name, viewKind, MiniPicture(shape));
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
    // The speakerphone differs from the other pages in its view kind, 2 instead of 0. It stands
    // second in the list, so the click on Buttons()[1] below lands on it; keep the two in step
    // when the order changes.
    const auto speaker = Page(HXDeviceType::Speakerphone5102, "Speakerphone 5102", 2, 1);
    const auto headset = Page(HXDeviceType::Headset6154, "Headset 6154", 0, 2);
    const auto dongle = Page(HXDeviceType::Dongle6160, "Dongle 6160", 0, 1);
    control->SetDevices({camera, speaker, headset, dongle});
    control->SetCurrentDevice(headset);
    layout->addWidget(control);
    layout->addStretch();
    Gallery::Settle();
    gallery.Shoot("default", stage);

    // The toast is searched for after the click, among the descendants of the clicked button. A
    // toast parented elsewhere would not be found, and a null pointer would go into the list for
    // Shoot.
    control->Buttons()[1]->click();
    Gallery::Settle(100);
    gallery.Shoot("no-settings-notice", stage, {control->Buttons()[1]->findChild<HXToastControl*>()});
}

