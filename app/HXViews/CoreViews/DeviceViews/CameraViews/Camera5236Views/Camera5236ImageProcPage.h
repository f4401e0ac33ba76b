#pragma once
// The 5236 camera's Image tab: the generic four image sliders and Reset, arranged in three
// cards with the webcam's own controls: auto focus with the focus slider and face focus, area
// metering, auto exposure and face exposure with their compensation, HDR, automatic white
// balance in a simple (colour temperature) and an advanced (red, green, blue gains) mode, and
// the grey histogram. Slider changes are deferred: every control changed within a 500 ms
// window is written once, with its latest value, when the window ends; switches write at once.
// Every camera call goes through the page's command queue.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraImageProcPage.h"

#include <QPointer>

class CheckBoxSettingItem;
class HXButton;
class HXCardControl;
class HXHelpTipDiolog;

class Camera5236ImageProcPage : public CameraImageProcPage {
    Q_OBJECT
public:
    static constexpr int kPendingDelayMs = 500;
    // Deferred controls; 0 to 3 are the four image sliders.
    enum Pending { ExposureCompensation = 4, Focus = 5, ColourTemperature = 6, Gains = 7, FaceCompensation = 8 };

    Camera5236ImageProcPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                            std::shared_ptr<DeviceCommandQueue> commands = nullptr);

    void RetranslateUi() override;
    void InitUi() override;
    void LoadDeviceValues() override;
    void InitConnections() override;
    void InitPictureProcessWidget() override;
    void ReportChangedValues() override;

    void RefreshFocus();
    void SetHdrChecked(bool checked);
    void ResetAll();
    // Writes every pending control once (the 500 ms tick).
    void ApplyPendingValue();

    // Exposure compensation text of a slider position: (position − offset) / 10 as "%.2fEV".
    static QString CompensationText(int position, int offset);

    CheckBoxSettingItem* AreaMeteringRow() const { return m_areaMeteringRow; }
    CheckBoxSettingItem* HdrRow() const { return m_hdrRow; }
    CheckBoxSettingItem* AutoExposureRow() const { return m_autoExposureRow; }
    CheckBoxSettingItem* FaceExposureRow() const { return m_faceExposureRow; }
    CheckBoxSettingItem* AutoFocusRow() const { return m_autoFocusRow; }
    CheckBoxSettingItem* FaceFocusRow() const { return m_faceFocusRow; }
    CheckBoxSettingItem* AutoWhiteBalanceRow() const { return m_autoWhiteBalanceRow; }
    CheckBoxSettingItem* GrayHistogramRow() const { return m_grayHistogramRow; }
    HXSlider* ExposureSlider() const { return m_exposureSlider; }
    HXSlider* FaceSlider() const { return m_faceSlider; }
    HXSlider* FocusSlider() const { return m_focusSlider; }
    QLabel* TemperatureValue() const { return m_temperatureValue; }
    QList<QLabel*> TemperatureRangeLabels() const { return m_rangeLabels; }
    HXSlider* TemperatureSlider() const { return m_temperatureSlider; }
    QList<HXSlider*> GainSliders() const { return m_gainSliders; }
    HXButton* ExposurePlus() const { return m_exposurePlus; }
    HXButton* ExposureMinus() const { return m_exposureMinus; }
    QWidget* FaceExposureWidget() const { return m_faceExposureWidget; }
    QWidget* SimpleWhiteBalanceWidget() const { return m_simpleWidget; }
    QWidget* AdvancedWhiteBalanceWidget() const { return m_advancedWidget; }
    QTimer* PendingTimer() const { return m_pendingTimer; }
    uint32_t PendingControls() const { return m_pendingControls; }

signals:
    void s_areaMeteringEnabledChange(bool enabled);
    void s_HDRStateChange(bool on);
    void s_grayHistogramStateChange(bool visible);

private:
    struct FocusState;
    struct Values;
    void InitAutoFocusWidget();
    void InitExposureCard();
    QWidget* MakeCompensationWidget(const char* name, CheckBoxSettingItem*& row, QLabel*& title,
                                    QLabel*& value, HXButton*& minus, HXButton*& plus, HXSlider*& slider,
                                    const char* titleName, const char* valueName);
    void InitHdrItem();
    void InitWhiteBalanceAdvancedWidget();
    void InitWhiteBalanceSimpleWidget();
    void AddCardSeparator(HXCardControl* card, int top, int bottom);
    void ShowValues(const Values& values);
    void ShowFocus(const FocusState& focus);
    void Schedule(int code);
    void Step(HXSlider* slider, int direction);
    void OnAreaMeteringToggled(bool checked);
    void OnHdrToggled(bool checked);
    void SwitchHdr(bool checked);
    void OnAutoExposureToggled(bool on);
    void OnFaceExposureToggled(bool on);
    void OnAutoFocusToggled(bool on);
    void OnAutoWhiteBalanceToggled(bool on);
    void ShowAdvancedWhiteBalance(bool clicked);
    void ShowSimpleWhiteBalance(bool clicked);
    void ShowExposureState(bool autoExposure);
    void ShowFaceExposureState(bool faceExposure);
    void ShowWhiteBalanceState(bool automatic);
    // Puts the slider on a value its control takes (at or below its position); returns it.
    static long OnStep(HXSlider* slider, const SliderRange& range);
    // The focus and the colour temperature on a step of their ranges, shown and written (their
    // ranges known); the three gains of the advanced white balance written.
    void WriteFocus();
    void WriteTemperature();
    void WriteGains();
    // Shows the colour temperature's range under its slider.
    void ShowTemperatureRange();
    template <typename Work>
    void Write(const QString& setting, Work work);

    HXCardControl* m_focusCard = nullptr;
    QWidget* m_autoFocusWidget = nullptr;
    CheckBoxSettingItem* m_autoFocusRow = nullptr;
    HXSlider* m_focusSlider = nullptr;
    QLabel* m_focusValue = nullptr;
    CheckBoxSettingItem* m_faceFocusRow = nullptr;
    HXCardControl* m_exposureCard = nullptr;
    CheckBoxSettingItem* m_areaMeteringRow = nullptr;
    QWidget* m_exposureWidget = nullptr;
    CheckBoxSettingItem* m_autoExposureRow = nullptr;
    QLabel* m_compensationTitle = nullptr;
    QLabel* m_compensationValue = nullptr;
    HXButton* m_exposureMinus = nullptr;
    HXButton* m_exposurePlus = nullptr;
    HXSlider* m_exposureSlider = nullptr;
    QWidget* m_faceExposureWidget = nullptr;
    CheckBoxSettingItem* m_faceExposureRow = nullptr;
    QLabel* m_faceCompensationTitle = nullptr;
    QLabel* m_faceCompensationValue = nullptr;
    HXButton* m_faceMinus = nullptr;
    HXButton* m_facePlus = nullptr;
    HXSlider* m_faceSlider = nullptr;
    HXCardControl* m_colourCard = nullptr;
    CheckBoxSettingItem* m_hdrRow = nullptr;
    QPointer<HXHelpTipDiolog> m_hdrHelp;
    CheckBoxSettingItem* m_autoWhiteBalanceRow = nullptr;
    QWidget* m_simpleWidget = nullptr;
    HXSlider* m_temperatureSlider = nullptr;
    QLabel* m_temperatureValue = nullptr;
    QList<QLabel*> m_rangeLabels;
    HXButton* m_advancedButton = nullptr;
    QWidget* m_advancedWidget = nullptr;
    QList<QLabel*> m_gainNames;
    QList<QLabel*> m_gainValues;
    QList<HXSlider*> m_gainSliders;
    HXButton* m_simpleButton = nullptr;
    CheckBoxSettingItem* m_grayHistogramRow = nullptr;
    long m_focusStep = 0;
    long m_whiteBalanceStep = 0;
    SliderRange m_focusRange;
    SliderRange m_whiteBalanceRange;
    long m_whiteBalanceDefault = 0;
    QTimer* m_pendingTimer = nullptr;
    uint32_t m_pendingControls = 0;
};
