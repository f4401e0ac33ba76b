/*
 * Offers two microphone settings of a camera: the pick-up direction and a noise reduction switch.
 * InitUi builds both blocks, and LoadDeviceValues reads both values in one queued call and shows
 * them with signals blocked. After InitConnections, a user's change is sent to the camera through
 * the queue and reported as a usage event; the event goes out even without a device.
 * RefreshSoundMode reads the sound mode alone again.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraSoundPage.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXHelpTipDiolog.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const char* const kPicture = "://icon3/5240_pick_sound_guide.png";
const char* const kHelpText =
    QT_TRANSLATE_NOOP("CameraSoundPage", "Directional pickup can select the angle range of the device microphone pickup");

// Each value has its own success flag, so a failed read of one does not keep the other from being
// shown.
struct SoundValues {
    bool angleRead = false;
    uint16_t angle = 0;
    bool modeRead = false;
    unsigned char mode = 0;
};

} // namespace

CameraSoundPage::CameraSoundPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                 std::shared_ptr<DeviceCommandQueue> commands)
    : CameraPageView(std::move(device), parent, std::move(commands))
{
}

void CameraSoundPage::InitUi()
{
    InitDirectionItem();
    m_soundModeBlock = new QWidget(this);
    m_soundModeBlock->setObjectName(QStringLiteral("SoundModeWidget"));
    auto* layout = new QVBoxLayout(m_soundModeBlock);
    layout->setContentsMargins(0, 0, 0, 16);
    m_aiSwitch = new CheckBoxSettingItem(m_soundModeBlock);
    m_aiSwitch->SetLineVisible(false);
    m_aiSwitch->SetTitle(tr("AI Noise Reduction"));
    layout->addWidget(m_aiSwitch);
    AddItem(m_soundModeBlock);
}

void CameraSoundPage::InitDirectionItem()
{
    m_directionBlock = new QWidget(this);
    m_directionBlock->setObjectName(QStringLiteral("DirectPickUpWidget"));
    auto* layout = new QVBoxLayout(m_directionBlock);
    layout->setContentsMargins(0, 0, 0, 8);
    m_directionItem = new ToggleButtonGroupSettingItem(m_directionBlock);
    m_directionItem->SetTitle(tr("Direction Pick-Up"));
    m_directionItem->SetIssueButtonVisible(true);
    m_helpDialog = MakeHelpDialog(tr("Direction Pick-Up"), QString::fromLatin1(kPicture), tr(kHelpText));
    ApplyDirectionStyle();
    // The order of the buttons matters: index 0 stands for angle 0 and index 1 for angle 90 in the
    // load, the click handler and RetranslateUi.
    m_directionItem->AddButton(tr("Omni-Directional"));
    m_directionItem->AddButton(tr("Directional Pick-Up"));
    layout->addWidget(m_directionItem);
    AddItem(m_directionBlock);
}

// Picks the button font size by language, 11px for German and 14px otherwise. RetranslateUi calls
// it again because the language may have changed since the row was built.
void CameraSoundPage::ApplyDirectionStyle()
{
    if (!m_directionItem)
        return;
    const bool german = AppConfig::GetLanguage() == QLatin1String("de-DE");
    m_directionItem->setStyleSheet(german ? QStringLiteral("HXButton{font-size:11px;}")
                                          : QStringLiteral("HXButton{font-size:14px;}"));
}

void CameraSoundPage::LoadDeviceValues()
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            SoundValues values;
            values.angleRead = camera.getDirectionalPickUp(values.angle);
            values.modeRead = camera.getSoundMode(values.mode);
            return values;
        },
        [this](std::optional<SoundValues> values) {
            // Only 0 and 90 have a button; another angle leaves the selection as it is.
            if (values && values->angleRead && m_directionItem && (values->angle == 0 || values->angle == 90)) {
                // Keeps the selection made here from reaching the click handler, which would write
                // the angle back and count a user event.
                const QSignalBlocker blocker(m_directionItem);
                m_directionItem->SetChecked(values->angle == 0 ? 0 : 1, true);
            }
            if (values && values->modeRead && m_aiSwitch) {
                const QSignalBlocker blocker(m_aiSwitch);
                // Mode 0 means noise reduction is on, so the switch is the inverse of the number.
                // The Toggled handler maps it back the same way.
                m_aiSwitch->SetChecked(values->mode == 0);
            }
            emit DeviceValuesShown();
        });
}

void CameraSoundPage::RefreshSoundMode()
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            unsigned char mode = 0;
            // A mode is never negative, so -1 can mark a failed read; the callback then leaves the
            // switch alone.
            return camera.getSoundMode(mode) ? int(mode) : -1;
        },
        [this](std::optional<int> mode) {
            if (mode && *mode >= 0 && m_aiSwitch)
                m_aiSwitch->SetChecked(*mode == 0);
        });
}

void CameraSoundPage::InitConnections()
{
    if (m_directionItem) {
        connect(m_directionItem, &ToggleButtonGroupSettingItem::ButtonClicked, this, [this](int id, bool) {
            // An id without an angle is dropped before anything is written or reported.
            if (id != 0 && id != 1)
                return;
            const uint16_t angle = id == 0 ? 0 : 90;
            if (m_device)
                m_commands->Set<CameraDevice>(
                    QStringLiteral("pickUp"), this,
                    [angle](CameraDevice& camera) { return camera.setDirectionalPickUp(angle); },
                    [](std::optional<bool>) {});
            // Reports the angle, not the button id: the second button gives "90".
            Track(HXEventTrackType::CAM_SOUND_DIRE_CONFIG, QString::number(angle));
        });
        connect(m_directionItem, &ToggleButtonGroupSettingItem::TipBtnClicked, this, [this] {
            Track(HXEventTrackType::CAM_SOUND_PICK_HELP_CLICK);
            RunHelpDialog(m_helpDialog);
        });
    }
    if (m_aiSwitch) {
        connect(m_aiSwitch, &CheckBoxSettingItem::Toggled, this, [this](bool on) {
            Track(HXEventTrackType::APP_AUDIO_MODULE_SOUND_MODE_CLICK,
                  on ? QStringLiteral("ai_noise_reduction") : QStringLiteral("pure"));
            // Checked writes mode 0 and unchecked mode 1, matching how LoadDeviceValues reads it.
            const unsigned char mode = on ? 0 : 1;
            if (m_device)
                m_commands->Set<CameraDevice>(
                    QStringLiteral("soundMode"), this,
                    [mode](CameraDevice& camera) { return camera.setSoundMode(mode); }, [](std::optional<bool>) {});
        });
        connect(m_aiSwitch, &SettingItemBase::toolTipShow, this,
                [] { Track(HXEventTrackType::APP_AUDIO_MODULE_SOUND_MODE_QUESTION_CLICK); });
    }
}

// Renews the texts and the language-dependent font size. The null checks let it run before InitUi
// has built the rows.
void CameraSoundPage::RetranslateUi()
{
    ApplyDirectionStyle();
    if (m_directionItem) {
        m_directionItem->SetTitle(tr("Direction Pick-Up"));
        m_directionItem->SetButtonText(0, tr("Omni-Directional"));
        m_directionItem->SetButtonText(1, tr("Directional Pick-Up"));
    }
    if (m_aiSwitch)
        m_aiSwitch->SetTitle(tr("AI Noise Reduction"));
    if (m_helpDialog)
        m_helpDialog->SetPage(0, tr("Direction Pick-Up"), QString::fromLatin1(kPicture), tr(kHelpText));
}
