/*
 * Builds the right-hand button group and turns a click on the orientation switch into a read, a
 * decision and a signal. The click has already flipped the checkable button when onScreenSwitchBtn
 * queues the camera read; the reply then reaches DecideScreenSwitch, which either puts the button
 * back or confirms it and emits s_ScreenSwitchBtnClick. The orientation itself is not written to
 * the camera here, so whoever receives the signal has to act on it.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayCtrlToolbar.h"

#include "Controls/HXButton.h"
#include "Controls/HXMessageBoxEx.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>
#include <HXUtils/Common.h>

#include <QHBoxLayout>

// Carries one camera read from the queue's work function to the decision. A value its getter
// leaves untouched keeps the default, and fov 0 without HDR blocks no switch.
struct Camera5236DisplayCtrlToolbar::SwitchFacts {
    short fov = 0;
    unsigned char fovMode = 0;
    bool hdr = false;
    std::string firmwareVersion;
};

Camera5236DisplayCtrlToolbar::Camera5236DisplayCtrlToolbar(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                                           std::shared_ptr<DeviceCommandQueue> commands)
    : CameraDisplayCtrlToolbar(device, parent), m_commands(std::move(commands))
{
    setObjectName(QStringLiteral("Camera5236DisplayCtrlToolbar"));
    // With neither a queue nor a device m_commands stays null, which onScreenSwitchBtn tests
    // before use.
    if (!m_commands && device)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), device);
    InitUi();
    InitConnections();
    RetranslateUi();
}

Camera5236DisplayCtrlToolbar::~Camera5236DisplayCtrlToolbar() = default;

void Camera5236DisplayCtrlToolbar::InitCenterButtons()
{
    InitEmptyCenter();
}

void Camera5236DisplayCtrlToolbar::InitRightButtons()
{
    QHBoxLayout* row = AddRightGroup();
    m_screenSwitchButton = new HXButton(row->parentWidget());
    m_screenSwitchButton->setObjectName(QStringLiteral("screenSwitchButton"));
    m_screenSwitchButton->setCheckable(true);
    m_screenSwitchButton->SetToolTip(tr("vertical screen"), -1, true);
    m_screenSwitchButton->SetToolTipDirection(2);
    m_screenSwitchButton->SetToolTipEnabled(true);
    row->addWidget(m_screenSwitchButton, 0, Qt::AlignRight);
    AddFullScreenButton(row);
}

void Camera5236DisplayCtrlToolbar::InitConnections()
{
    CameraDisplayCtrlToolbar::InitConnections();
    connect(m_screenSwitchButton, &QPushButton::clicked, this, &Camera5236DisplayCtrlToolbar::onScreenSwitchBtn);
}

void Camera5236DisplayCtrlToolbar::OnFullScreenClicked(bool checked)
{
    // No tips over the picture in full screen.
    m_fullScreenButton->SetToolTipEnabled(!checked);
    m_screenSwitchButton->SetToolTipEnabled(!checked);
    CameraDisplayCtrlToolbar::OnFullScreenClicked(checked);
}

void Camera5236DisplayCtrlToolbar::onScreenSwitchBtn(bool portrait)
{
    TrackEvent(HXEventTrackType::CAM_DEVICE_SWITCH_CLCK, 0, QString::fromLatin1(portrait ? "1" : "0"));
    if (!m_commands)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            SwitchFacts facts;
            camera.getFov(facts.fov);
            camera.getFovMode(facts.fovMode);
            camera.getHdr(facts.hdr);
            facts.firmwareVersion = camera.FirmwareVersion();
            return facts;
        },
        [this, portrait](std::optional<SwitchFacts> facts) {
            // An empty reply means the read failed. The click has already changed the button, so
            // the opposite of the requested state restores it: a failed switch to portrait (true)
            // unchecks it.
            if (facts)
                DecideScreenSwitch(portrait, *facts);
            else
                m_screenSwitchButton->setChecked(!portrait);
        });
}

void Camera5236DisplayCtrlToolbar::DecideScreenSwitch(bool portrait, const SwitchFacts& facts)
{
    // The limits hold for portrait at fovMode 0. There fov 78 is refused, and so is fov 90 with
    // HDR on; fov 78 at fovMode 1 passes, as does every return to landscape.
    if (portrait && facts.fovMode == 0 && (facts.fov == 65 || facts.fov == 78 || facts.hdr)) {
        // setChecked emits toggled but not clicked, so restoring the button does not start another
        // switch.
        m_screenSwitchButton->setChecked(false);
        HXMessageBoxEx::Exec(
            nullptr, QString(),
            tr("You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on."), 4,
            HXMessageBoxEx::ButtonTexts{{4, tr("Got it")}});
        return;
    }
    bool accepted = true;
    if (Common::compareVersion(facts.firmwareVersion.c_str(), "2.18") >= 0)
        accepted = HXMessageBoxEx::Exec(nullptr, QString(), tr("switch_horizontal_need_restart_asking"), 12) ==
                   HXMessageBoxEx::OK;
    if (!accepted) {
        m_screenSwitchButton->setChecked(!portrait);
        return;
    }
    // Set again because the slot can be called without a click, when the button still shows the
    // old state. The tooltip reads that state, so it follows.
    m_screenSwitchButton->setChecked(portrait);
    UpdateSwitchToolTip();
    emit s_ScreenSwitchBtnClick(portrait);
}

void Camera5236DisplayCtrlToolbar::SetScreenSwitchHidden(bool hidden)
{
    if (m_screenSwitchButton)
        m_screenSwitchButton->setHidden(hidden);
}

void Camera5236DisplayCtrlToolbar::SetScreenSwitchChecked(bool portrait)
{
    if (!m_screenSwitchButton)
        return;
    m_screenSwitchButton->setChecked(portrait);
    UpdateSwitchToolTip();
}

// Names the orientation the next click leads to, so a checked (portrait) button offers the
// horizontal screen. Call it after each setChecked.
void Camera5236DisplayCtrlToolbar::UpdateSwitchToolTip()
{
    m_screenSwitchButton->SetToolTip(m_screenSwitchButton->isChecked() ? tr("horizontal screen")
                                                                       : tr("vertical screen"),
                                     -1, true);
}

void Camera5236DisplayCtrlToolbar::RetranslateUi()
{
    CameraDisplayCtrlToolbar::RetranslateUi();
    if (m_screenSwitchButton)
        UpdateSwitchToolTip();
}
