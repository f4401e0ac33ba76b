/*
 * Builds a content page and an empty settings page, both hidden and without a parent, and hands
 * them to the base view; the pictures come from fixed resource paths.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110View.h"

#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110ContentView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110ControlView.h"

#include <HXDevice/Speakerphone5110.h>

// The base class is initialised before the member, so it gets a copy of the pointer before the
// move empties the parameter.
Speakerphone5110View::Speakerphone5110View(std::shared_ptr<Speakerphone5110> device)
    : IHXDeviceView(device, IHXDeviceView::HiddenView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Speakerphone5110View"));
    m_content = new Speakerphone5110ContentView(nullptr);
    m_control = new Speakerphone5110ControlView(nullptr);
    m_content->hide();
    m_control->hide();
    // Without a device the content page keeps its default title.
    if (m_typedDevice)
        m_content->SetTitle(QString::fromStdString(m_typedDevice->Name()));
    SetContentView(m_content.data());
    SetControlView(m_control.data());
}

QPixmap Speakerphone5110View::GetDeviceMiniImage()
{
    return QPixmap(QString::fromLatin1(kMiniImage));
}

QPixmap Speakerphone5110View::GetDeviceImage()
{
    return QPixmap(QString::fromLatin1(kImage));
}

QString Speakerphone5110View::GetDeviceImagePath()
{
    return QString::fromLatin1(kImage);
}

// Null once the page has been deleted, since a QPointer tracks it.
Speakerphone5110ContentView* Speakerphone5110View::ContentPage() const
{
    return m_content.data();
}

Speakerphone5110ControlView* Speakerphone5110View::ControlPage() const
{
    return m_control.data();
}
