#pragma once
// The camera frame's side panel: the camera in use with its serial number and firmware version,
// the firmware-update entry, and the camera's settings on four pages (0 device: scene mode, mode
// section and device information; 1 image: image values, gestures, brightening, white balance,
// focus, flip and reset; 2 sound; 3 light). The panel sends no camera command of its own: every
// user action leaves it as one of its signals, its sections' signals relayed under its own names,
// and the window's controller feeds values back through the setters.

#include "UI/CameraHome/HXHomeSettingMode.h"

#include <QString>
#include <QWidget>

#include <memory>

class BrighteningMode;
class FocusSettingWidget;
class HXHomeSettingBottomWidget;
class HXHomeSettingButton;
class HXHomeSettingDeviceWidget;
class HXHomeSettingImageWidget;
class HXHomeSettingModeWidget;
class HXPickSoundWidget;
class HxGestureCtrlSetting;
class HxLightCtrlSetting;
class ImageSwitch;
class whiteBalanceSettingWidget;

class HXHomeSettingWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXHomeSettingWidget(QWidget* parent = nullptr);
    ~HXHomeSettingWidget() override;

    void setCurrentPage(int index);
    void setDeviceInfo(const QString& sn, const QString& version);
    void setNewFirmware(bool has);
    bool hasNewFirmware() const { return m_hasNewFirmware; }
    void setUpdateButtonVisible(bool visible);
    void setUpdateButtonHighlighted(bool on);
    QPoint updateButtonGlobalPos() const;
    void setModeControlsDisabled(bool disabled);
    void scrollToBottom();
    void toggleBottomPage();
    void setSceneMode(int mode);
    void setModeValues(int height, int fps, int fovIndex, bool hdr, bool antiFlicker, bool presetMode, int sixtyHz);
    void setBrightness(int value);
    void setContrast(int value);
    void setSaturation(int value);
    void setSharpness(int value);
    // The image value Reset gives the property: 50 on a 0-100 range, the middle of another.
    int imageResetValue(enum_property property) const;
    void setWhiteBalance(int value);
    void setAutoWhiteBalance(bool on);
    void setFocusValue(int value);
    void setAutoFocus(bool on);
    // 0 turns brightening on, any other value off.
    void setBrighteningMode(int value);
    void setHorizontalFlip(bool on);
    void setLightLuminance(int step);
    void setLightTemperature(int preset);
    void setBrighteningModeVisible(bool visible);
    void setFocusVisible(bool visible);
    void setGestureVisible(bool visible);
    // Also lets the worker apply (or ignore) white-balance and focus writes.
    void setWhiteBalanceVisible(bool on);

    HXHomeSettingMode* modeSection() const;
    HXHomeSettingModeWidget* sceneModePopup() const { return m_modeWidget; }
    HXHomeSettingDeviceWidget* devicePopup() const { return m_deviceWidget; }
    HXHomeSettingBottomWidget* bottomPopup() const { return m_bottomWidget; }
    QString cameraName() const { return m_cameraName; }

signals:
    void sigExit();
    void sigModeHelp();
    void sigModeStatus(HXHomeSettingMode::ModeStatus status);
    void sigSettingPage();
    void sigHelpPage();
    void sigBottomPage();
    void sigCustom();
    void sigPersonal();
    void sigLive();
    void sigConference();
    void sigDevice1();
    void sigDevice2();
    void sigDevice3();
    void sigHFlip(bool on);
    void sigReset();
    void sigBrightnessValueChanged(int value);
    void sigSharpnessValueChanged(int value);
    void sigSaturationValueChanged(int value);
    void sigContrastValueChanged(int value);
    void sigWhiteBalanceValueChanged(int value);
    void sigAutoWhiteBalanceChanged(bool on);
    void sigFocusValueChanged(int value);
    void sigAutoFocusChanged(bool on);
    void sigUpdate();
    void sigLightTempValueChanged(int value);
    void sigPickUpGuide();
    void sigBrighteningModeChanged(bool on);

public slots:
    void onRetranslateUi();
    void onRestore();
    void onDeviceTypeChg();
    void on_pushButton_camera_clicked();
    void on_pushButton_exit_clicked();
    void on_pushButton_copy_clicked();
    void on_updateBtn_clicked();
    void onModeClicked();
    void onDeviceClicked();
    void onCustom();
    void onConference();
    void onPersonal();
    void onLive();
    void onDevice1();
    void onDevice2();
    void onDevice3();
    void onModeStatus(HXHomeSettingMode::ModeStatus status);
    void on_pushButton_reset_clicked();
    void onHFlipClicked(bool on);
    void onSettingPage();
    void onHelpPage();
    // The window's relays.
    void switchWheelConfirm();
    void disableGestures();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Form;
    void buildForm();
    void hidePopups();
    void retranslateForm();
    void fitUpdateButton();

    std::unique_ptr<Form> m_form;
    HXHomeSettingModeWidget* m_modeWidget = nullptr;
    HXHomeSettingDeviceWidget* m_deviceWidget = nullptr;
    HXHomeSettingBottomWidget* m_bottomWidget = nullptr;
    ImageSwitch* m_flipSwitch = nullptr;
    bool m_hasNewFirmware = false;
    QString m_upgradeNowText;
    QString m_checkUpdateText;
    QString m_copySuccessText;
    QString m_deviceSn;
    QString m_firmwareVersion;
    QString m_cameraName;
    QString m_savedUpdateStyle;
    bool m_updateStyleSaved = false;
};
