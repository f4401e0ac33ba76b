/*
 * Builds the focus, exposure, colour and histogram controls, fills them from one combined camera
 * read and sends the user's changes back. Switches queue their write at once. Sliders set a bit in
 * m_pendingControls, and ApplyPendingValue later writes the values the sliders hold by then, so a
 * drag does not cause a write per movement. ShowValues and ShowFocus fill the switch rows with
 * signals blocked, otherwise showing a camera value would write it back. Written sliders are also
 * marked in m_changedRows for the usage report. ResetAll goes through the same handlers and must
 * clear the pending bits at its end.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ImageProcPage.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXHelpTipDiolog.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXSlider.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>
#include <HXUtils/Common.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantMap>

#include <optional>

namespace {

// The step buttons stay enabled and clickable in either state; the icon alone shows whether they
// act, and their click handlers test the switch.
const char* const kActiveMinus = ":/Images/Images/Camera/minimum.png";
const char* const kActivePlus = ":/Images/Images/Camera/add.png";
const char* const kInactiveMinus = ":/Images/Images/Camera/minimumNotActive.png";
const char* const kInactivePlus = ":/Images/Images/Camera/addNotActive.png";
const char* const kHdrPicture = ":/Images/Images/Camera/HDR.png";
// The macro only marks the text for the translation tools and leaves the constant in the source
// language. The tr() calls of this class look it up at run time, so the context given here has to
// stay equal to the class name.
const char* const kAreaMeteringTip =
    QT_TRANSLATE_NOOP("Camera5236ImageProcPage", "The global exposure is adjusted according to the average brightness "
                                                 "of the frame selection picture.");
const char* const kGrayHistogramTip = QT_TRANSLATE_NOOP(
    "Camera5236ImageProcPage",
    "The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright "
    "from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the "
    "screen.");
const char* const kHdrText = QT_TRANSLATE_NOOP(
    "Camera5236ImageProcPage",
    "HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong "
    "sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help "
    "capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better "
    "picture quality in high-contrast scenarios.");
const char* const kHdrNote = QT_TRANSLATE_NOOP(
    "Camera5236ImageProcPage", "Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.");

// Qt does not re-evaluate style sheet rules that depend on a dynamic property when the property
// changes. Removing and applying the style again forces it.
void Polish(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// Stores the text On or Off rather than a bool, so style rules have to compare with these words.
// Only the given widget is polished; children whose look depends on the property need their own
// Polish call.
void SetProperty(QWidget* widget, const char* name, bool on)
{
    if (!widget)
        return;
    widget->setProperty(name, on ? "On" : "Off");
    Polish(widget);
}

HXSlider* MakeSlider(QWidget* parent, int width, const char* name = nullptr)
{
    auto* slider = new HXSlider(parent);
    slider->setOrientation(Qt::Horizontal);
    if (name)
        slider->setObjectName(QString::fromLatin1(name));
    slider->SetHandleOffsets(10, 1);
    slider->setFixedWidth(width);
    slider->setCursor(Qt::PointingHandCursor);
    return slider;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

HXButton* MakeStepButton(QWidget* parent, const char* icon)
{
    auto* button = new HXButton(parent);
    button->setFixedSize(16, 16);
    button->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0)"));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Focus values as read in one go, shared by the full load and RefreshFocus. The range fields count
// only when rangeRead is true and step is not 0.
struct Camera5236ImageProcPage::FocusState {
    bool aiFocus = false;
    unsigned char autoFocus = 0;
    bool rangeRead = false;
    long value = 0, minimum = 0, maximum = 0, step = 0, defaultValue = 0;
};

// Everything the page shows from the camera, filled by the queue's work function and handed to
// ShowValues as one object. The face fields keep their defaults when faceSupported is false, and
// the white balance range is used only after a successful read with a step other than 0.
struct Camera5236ImageProcPage::Values {
    bool metering = false;
    bool hdr = false;
    bool autoExposure = false;
    unsigned char exposureLevel = 0;
    bool faceSupported = false;
    bool faceExposure = false;
    unsigned char faceLevel = 0;
    FocusState focus;
    unsigned char autoWhiteBalance = 0;
    unsigned char red = 0, green = 0, blue = 0;
    bool advanced = false;
    bool whiteBalanceRead = false;
    long whiteBalance = 0, whiteBalanceMin = 0, whiteBalanceMax = 0, whiteBalanceStep = 0, whiteBalanceDefault = 0;
    bool grayHistogram = false;
};

Camera5236ImageProcPage::Camera5236ImageProcPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                                 std::shared_ptr<DeviceCommandQueue> commands)
    : CameraImageProcPage(std::move(device), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5236ImageProcPage"));
    // Created before BuildPage, because the slider connections end in Schedule, which uses this
    // timer.
    m_pendingTimer = new QTimer(this);
    m_pendingTimer->setSingleShot(true);
    m_pendingTimer->setInterval(kPendingDelayMs);
    connect(m_pendingTimer, &QTimer::timeout, this, &Camera5236ImageProcPage::ApplyPendingValue);
    BuildPage();
}

// Queues one camera write under the given setting name and ignores its result; the generic reply
// lambda fits whatever type the work returns. Without a device nothing is queued, so callers can
// update the page without testing for one. The work runs later, so it has to capture plain values
// and not read widgets.
template <typename Work>
void Camera5236ImageProcPage::Write(const QString& setting, Work work)
{
    if (!m_device)
        return;
    m_commands->Set<CameraDevice>(setting, this, std::move(work), [](auto) {});
}

// --- building --------------------------------------------------------------------------------

void Camera5236ImageProcPage::InitUi()
{
    // The card has to exist before InitAutoFocusWidget, which uses it as parent and adds its
    // widget to it.
    m_focusCard = new HXCardControl(this);
    m_focusCard->SetTitle(tr("AI Foucusing"));
    InitAutoFocusWidget();
    AddItem(m_focusCard);
    InitExposureCard();
    // Also needed first: the HDR row, both white balance panels and the picture controls below
    // take this card as their parent or add themselves to it. The order of these calls is their
    // order in the card.
    m_colourCard = new HXCardControl(this);
    m_colourCard->SetTitle(tr("Color"));
    InitHdrItem();
    AddCardSeparator(m_colourCard, 16, 0);
    m_autoWhiteBalanceRow = new CheckBoxSettingItem(m_colourCard);
    m_autoWhiteBalanceRow->SetLineVisible(false);
    m_colourCard->AddWidget(m_autoWhiteBalanceRow);
    InitWhiteBalanceAdvancedWidget();
    InitWhiteBalanceSimpleWidget();
    AddCardSeparator(m_colourCard, 16, 0);
    InitPictureProcessWidget();
    AddItem(m_colourCard);
    InitResetWidget();
    m_grayHistogramRow = new CheckBoxSettingItem(this);
    // The margins are set only if the row has a layout, since layout() returns null for a widget
    // without one.
    if (QLayout* layout = m_grayHistogramRow->layout())
        layout->setContentsMargins(16, 16, 16, 16);
    m_grayHistogramRow->setStyleSheet(QStringLiteral("CheckBoxSettingItem{background:#333333;border-radius: 8px;}"));
    m_grayHistogramRow->SetLineVisible(false);
    m_grayHistogramRow->SetIssueButtonVisible(true);
    m_grayHistogramRow->SetIssueToolTipDirection(2);
    AddItem(m_grayHistogramRow);
    // Added after the histogram row although it was built before it, which puts the reset part at
    // the end of the page.
    AddItem(m_resetWidget);
}

void Camera5236ImageProcPage::InitPictureProcessWidget()
{
    // The base class builds the picture sliders; this override then changes the margins and moves
    // the finished widget into the colour card. Both steps are skipped if no widget came out of
    // it.
    CameraImageProcPage::InitPictureProcessWidget();
    if (auto* grid = m_pictureProcessWidget ? m_pictureProcessWidget->layout() : nullptr)
        grid->setContentsMargins(16, 16, 16, 0);
    if (m_colourCard && m_pictureProcessWidget)
        m_colourCard->AddWidget(m_pictureProcessWidget);
}

void Camera5236ImageProcPage::InitAutoFocusWidget()
{
    // Holds the switch, the slider row and the face focus row together, so that one AutoFocus
    // property on it can drive the style of them all and OnAutoFocusToggled can hide them at once.
    m_autoFocusWidget = new QWidget(m_focusCard);
    m_autoFocusWidget->setObjectName(QStringLiteral("AutoFocusWidget"));
    auto* column = new QVBoxLayout(m_autoFocusWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_autoFocusRow = new CheckBoxSettingItem(m_autoFocusWidget);
    m_autoFocusRow->SetLineVisible(false);
    column->addWidget(m_autoFocusRow);
    auto* sliderRow = new QWidget(m_autoFocusWidget);
    auto* row = new QHBoxLayout(sliderRow);
    row->setContentsMargins(0, 10, 16, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addSpacing(16);
    m_focusSlider = MakeSlider(sliderRow, 360);
    row->addWidget(m_focusSlider);
    // Placeholder text until ShowFocus puts the camera's value here.
    m_focusValue = MakeLabel(sliderRow, "FocusValue", QStringLiteral("450"));
    row->addWidget(m_focusValue, 0, Qt::AlignRight);
    column->addWidget(sliderRow);
    m_faceFocusRow = new CheckBoxSettingItem(m_autoFocusWidget);
    m_faceFocusRow->SetLineVisible(false);
    m_faceFocusRow->SetIssueButtonVisible(true);
    m_faceFocusRow->SetIssueToolTipDirection(2);
    column->addWidget(m_faceFocusRow);
    m_focusCard->AddWidget(m_autoFocusWidget);
}

// Builds a switch with a compensation slider below it and hands the parts back through the
// reference parameters. It serves both normal and face exposure, which is why the object names are
// passed in. m_exposureCard has to exist, as the widget is parented and added to it. The slider's
// range is left to ShowValues.
QWidget* Camera5236ImageProcPage::MakeCompensationWidget(const char* name, CheckBoxSettingItem*& row, QLabel*& title,
                                                         QLabel*& value, HXButton*& minus, HXButton*& plus,
                                                         HXSlider*& slider, const char* titleName,
                                                         const char* valueName)
{
    auto* widget = new QWidget(m_exposureCard);
    widget->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row = new CheckBoxSettingItem(widget);
    row->SetLineVisible(false);
    column->addWidget(row);
    title = MakeLabel(widget, titleName, tr("Compensation"));
    title->setContentsMargins(16, 16, 16, 0);
    column->addWidget(title);
    auto* line = new QWidget(widget);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(16, 8, 16, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value = MakeLabel(line, valueName, QStringLiteral("0.00EV"));
    // A fixed width keeps the slider in place while the text changes length, for example from
    // 0.00EV to -3.00EV.
    value->setFixedSize(123, 20);
    layout->addWidget(value);
    minus = MakeStepButton(line, kActiveMinus);
    layout->addWidget(minus);
    layout->addSpacing(10);
    slider = MakeSlider(line, 230);
    layout->addWidget(slider);
    plus = MakeStepButton(line, kActivePlus);
    layout->addWidget(plus, 0, Qt::AlignRight);
    column->addWidget(line);
    m_exposureCard->AddWidget(widget);
    return widget;
}

void Camera5236ImageProcPage::InitExposureCard()
{
    m_exposureCard = new HXCardControl(this);
    m_exposureCard->SetTitle(tr("Exposure"));
    m_areaMeteringRow = new CheckBoxSettingItem(m_exposureCard);
    m_areaMeteringRow->SetLineVisible(false);
    m_areaMeteringRow->SetIssueButtonVisible(true);
    m_areaMeteringRow->SetIssueToolTipDirection(2);
    m_areaMeteringRow->SetIcon(QStringLiteral(":/Images/Images/Camera/areaMetering.png"), 8);
    m_exposureCard->AddWidget(m_areaMeteringRow);
    AddCardSeparator(m_exposureCard, 16, 0);
    // The member pointers are filled by this call, so nothing may use them before it returns.
    m_exposureWidget = MakeCompensationWidget("ExposureWidget", m_autoExposureRow, m_compensationTitle,
                                              m_compensationValue, m_exposureMinus, m_exposurePlus, m_exposureSlider,
                                              "CompensationTitle", "CompensationValue");
    m_faceExposureWidget = MakeCompensationWidget("ExposureFaceWidget", m_faceExposureRow, m_faceCompensationTitle,
                                                  m_faceCompensationValue, m_faceMinus, m_facePlus, m_faceSlider,
                                                  "CompensationFaceTitle", "CompensationFaceValue");
    m_faceExposureRow->SetIssueButtonVisible(true);
    m_faceExposureRow->SetIssueToolTipDirection(2);
    AddItem(m_exposureCard);
}

void Camera5236ImageProcPage::InitHdrItem()
{
    m_hdrRow = new CheckBoxSettingItem(m_colourCard);
    m_hdrRow->SetLineVisible(false);
    m_hdrRow->SetIssueButtonVisible(true);
    m_hdrRow->SetTitle(QStringLiteral("HDR"));
    m_colourCard->AddWidget(m_hdrRow);
    // Made with the plain text; RetranslateUi later replaces the page with the text and its note.
    m_hdrHelp = MakeHelpDialog(QStringLiteral("HDR"), QString::fromLatin1(kHdrPicture), tr(kHdrText));
}

void Camera5236ImageProcPage::InitWhiteBalanceAdvancedWidget()
{
    m_advancedWidget = new QWidget(m_colourCard);
    m_advancedWidget->setObjectName(QStringLiteral("WhiteBanlanceAdvancedSetWidget"));
    auto* grid = new QGridLayout(m_advancedWidget);
    grid->setVerticalSpacing(25);
    grid->setContentsMargins(16, 16, 16, 0);
    // The order red, green, blue fixes indexes 0, 1 and 2 of the three gain lists, on which
    // ShowValues, WriteGains and the usage report rely. The same word also ends the slider's
    // object name, as in ColorSliderRed.
    const char* names[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i) {
        QLabel* name = MakeLabel(m_advancedWidget, "ColorLabel", tr(names[i]));
        name->setFixedWidth(140);
        // The temporary string lives until the call has returned, and MakeSlider copies the name
        // into a QString, so the pointer is not kept.
        HXSlider* slider = MakeSlider(m_advancedWidget, 220, (std::string("ColorSlider") + names[i]).c_str());
        QLabel* value = MakeLabel(m_advancedWidget, "ColorValue", QStringLiteral("50"));
        grid->addWidget(name, i, 0);
        grid->addWidget(slider, i, 1);
        grid->addWidget(value, i, 2, Qt::AlignRight);
        m_gainNames << name;
        m_gainSliders << slider;
        m_gainValues << value;
    }
    m_simpleButton = new HXButton(tr("Simple Setup"), m_advancedWidget);
    m_simpleButton->setObjectName(QStringLiteral("SimpleSetupBtn"));
    m_simpleButton->setContentsMargins(16, 0, 16, 0);
    m_simpleButton->setIcon(QIcon(QStringLiteral(":/Images/Images/Camera/change.png")));
    m_simpleButton->setIconSize(QSize(16, 16));
    grid->addWidget(m_simpleButton, 3, 0, 3, 3, Qt::AlignCenter);
    m_colourCard->AddWidget(m_advancedWidget);
    // Both white balance panels start hidden; ShowValues shows the one that matches the camera's
    // mode.
    m_advancedWidget->hide();
}

void Camera5236ImageProcPage::InitWhiteBalanceSimpleWidget()
{
    m_simpleWidget = new QWidget(m_colourCard);
    m_simpleWidget->setObjectName(QStringLiteral("WhiteBalanceSimpleSetWidget"));
    auto* column = new QVBoxLayout(m_simpleWidget);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(8);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(0, 0, 0, 0);
    m_temperatureSlider = MakeSlider(m_simpleWidget, 350, "WhiteBalanceSlider");
    sliderRow->addWidget(m_temperatureSlider);
    sliderRow->addStretch(1);
    m_temperatureValue = MakeLabel(m_simpleWidget, "ColorValue", QStringLiteral("2000k"));
    sliderRow->addWidget(m_temperatureValue);
    column->addLayout(sliderRow);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->setContentsMargins(0, 0, 55, 0);
    // Index 0 is the lower end and index 1 the upper. The texts are placeholders until
    // ShowTemperatureRange fills in the camera's limits.
    m_rangeLabels << MakeLabel(m_simpleWidget, "ColorValue", QStringLiteral("2000k"))
                  << MakeLabel(m_simpleWidget, "ColorValue", QStringLiteral("8000k"));
    rangeRow->addWidget(m_rangeLabels.at(0));
    rangeRow->addStretch(1);
    rangeRow->addWidget(m_rangeLabels.at(1));
    column->addLayout(rangeRow);
    m_advancedButton = new HXButton(tr("Advanced Settings"), m_simpleWidget);
    m_advancedButton->setObjectName(QStringLiteral("AdvancedSettingBtn"));
    m_advancedButton->setContentsMargins(16, 0, 16, 0);
    m_advancedButton->setIcon(QIcon(QStringLiteral(":/Images/Images/Camera/change.png")));
    m_advancedButton->setIconSize(QSize(16, 16));
    column->addWidget(m_advancedButton, 0, Qt::AlignCenter);
    m_colourCard->AddWidget(m_simpleWidget);
    m_simpleWidget->hide();
}

void Camera5236ImageProcPage::AddCardSeparator(HXCardControl* card, int top, int bottom)
{
    card->AddWidget(MakeSeparatorLine(card, top, bottom));
}

// --- loading ---------------------------------------------------------------------------------

void Camera5236ImageProcPage::LoadDeviceValues()
{
    CameraImageProcPage::LoadDeviceValues();
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            Values values;
            uint16_t x = 0, y = 0, width = 0, height = 0;
            // Of the metering data the page needs only the switch; the rectangle is read because
            // the getter returns them together.
            camera.getAreaMetering(values.metering, x, y, width, height);
            camera.getAiFoucing(values.focus.aiFocus);
            camera.getHdr(values.hdr);
            camera.getAutoExposure(values.autoExposure, values.exposureLevel);
            // Face exposure needs firmware 2.12 or newer. On older firmware its getter is not
            // called, and ShowValues hides the widget.
            values.faceSupported = Common::compareVersion(camera.FirmwareVersion().c_str(), "2.12") >= 0;
            if (values.faceSupported)
                camera.getAutoFaceExposure(values.faceExposure, values.faceLevel);
            camera.getAutoFocus(values.focus.autoFocus);
            values.focus.rangeRead = camera.getFocus(values.focus.value, values.focus.minimum, values.focus.maximum,
                                                     values.focus.step, values.focus.defaultValue);
            camera.getAutoWhiteBalance(values.autoWhiteBalance);
            camera.getWhiteBalanceWithRGB(values.red, values.green, values.blue, values.advanced);
            values.whiteBalanceRead = camera.getWhiteBalance(values.whiteBalance, values.whiteBalanceMin,
                                                             values.whiteBalanceMax, values.whiteBalanceStep,
                                                             values.whiteBalanceDefault);
            values.grayHistogram = camera.getGrayHistogramState();
            return values;
        },
        [this](std::optional<Values> values) {
            if (values)
                ShowValues(*values);
        });
}

// Puts a complete camera read into the controls. Each row's signals are blocked while it is set,
// because its Toggled handler would otherwise write the value back and count it as a click. The
// inner scopes end each blocker as soon as its control is filled.
void Camera5236ImageProcPage::ShowValues(const Values& values)
{
    {
        const QSignalBlocker blocker(m_areaMeteringRow);
        m_areaMeteringRow->SetChecked(values.metering);
    }
    {
        const QSignalBlocker blocker(m_hdrRow);
        m_hdrRow->SetChecked(values.hdr);
    }
    {
        const QSignalBlocker rowBlocker(m_autoExposureRow);
        // Blocked before setRange, which may already move the value into the new range and emit
        // valueChanged, scheduling a write the user did not ask for.
        const QSignalBlocker sliderBlocker(m_exposureSlider);
        // A level outside the range counts as 0.00EV, for the handle as for the text.
        const int level = values.exposureLevel > 60 ? 30 : values.exposureLevel;
        m_exposureSlider->setRange(0, 60);
        m_exposureSlider->setValue(level);
        m_exposureSlider->setSingleStep(1);
        m_autoExposureRow->SetChecked(values.autoExposure);
        m_compensationValue->setText(CompensationText(level, 30));
        ShowExposureState(values.autoExposure);
    }
    // ResetAll asks this widget whether it is hidden to learn if face exposure exists, so the
    // visibility carries meaning beyond the display.
    m_faceExposureWidget->setVisible(values.faceSupported);
    if (values.faceSupported) {
        const QSignalBlocker rowBlocker(m_faceExposureRow);
        const QSignalBlocker sliderBlocker(m_faceSlider);
        // A level above 100 is shown as 35, the zero point of this scale. Positions 0 to 100
        // therefore stand for -3.50EV to 6.50EV, while the normal slider covers -3.00EV to 3.00EV.
        const int level = values.faceLevel > 100 ? 35 : values.faceLevel;
        m_faceSlider->setRange(0, 100);
        m_faceSlider->setValue(level);
        m_faceSlider->setSingleStep(1);
        m_faceExposureRow->SetChecked(values.faceExposure);
        m_faceCompensationValue->setText(CompensationText(level, 35));
        ShowFaceExposureState(values.faceExposure);
    }
    ShowFocus(values.focus);
    {
        const QSignalBlocker rowBlocker(m_autoWhiteBalanceRow);
        // Only the value 1 counts as automatic; any other value shows the switch off and leaves
        // the sliders usable.
        m_autoWhiteBalanceRow->SetChecked(values.autoWhiteBalance == 1);
        const unsigned char gains[] = {values.red, values.green, values.blue};
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker blocker(m_gainSliders.at(i));
            m_gainSliders.at(i)->setRange(0, 255);
            m_gainSliders.at(i)->setValue(gains[i]);
            m_gainSliders.at(i)->setSingleStep(1);
            m_gainValues.at(i)->setText(QString::number(gains[i]));
        }
        // A failed read or a step of 0 leaves the former range in place. If no usable range has
        // ever been shown, m_whiteBalanceStep is still what marks this, and the temperature is
        // then not written from the slider.
        if (values.whiteBalanceRead && values.whiteBalanceStep != 0) {
            m_whiteBalanceStep = values.whiteBalanceStep;
            m_whiteBalanceDefault = values.whiteBalanceDefault;
            m_whiteBalanceRange = {values.whiteBalanceMin, values.whiteBalanceMax, values.whiteBalanceStep};
            m_whiteBalanceRange.Show(*m_temperatureSlider, values.whiteBalance);
            // Taken from the slider rather than from the value read, so that text and handle agree
            // if the range has adjusted the value.
            m_temperatureValue->setText(QString::number(m_temperatureSlider->value()) + QStringLiteral("k"));
            ShowTemperatureRange();
        }
        ShowWhiteBalanceState(values.autoWhiteBalance == 1);
        // Exactly one of the two panels is shown. OnAutoWhiteBalanceToggled later derives the mode
        // from which one is hidden.
        m_advancedWidget->setVisible(values.advanced);
        m_simpleWidget->setVisible(!values.advanced);
    }
    const QSignalBlocker blocker(m_grayHistogramRow);
    m_grayHistogramRow->SetChecked(values.grayHistogram);
}

// Shows a focus read, from the full load or from RefreshFocus. Face focus is offered only while
// auto focus is on, so its row appears and disappears with it.
void Camera5236ImageProcPage::ShowFocus(const FocusState& focus)
{
    {
        const QSignalBlocker blocker(m_faceFocusRow);
        m_faceFocusRow->SetChecked(focus.aiFocus);
    }
    const bool on = focus.autoFocus == 1;
    {
        const QSignalBlocker blocker(m_autoFocusRow);
        m_autoFocusRow->SetChecked(on);
    }
    // The slider needs exactly 0, whereas the switch needs exactly 1. A value of 2 would show the
    // switch off and the slider disabled too.
    m_focusSlider->setEnabled(focus.autoFocus == 0);
    SetProperty(m_autoFocusWidget, "AutoFocus", on);
    m_faceFocusRow->setVisible(on);
    // Without a usable range the slider and m_focusStep stay as they are, and the text shows the
    // number as it was read.
    if (focus.rangeRead && focus.step != 0) {
        m_focusStep = focus.step;
        m_focusRange = {focus.minimum, focus.maximum, focus.step};
        m_focusRange.Show(*m_focusSlider, focus.value);
        m_focusValue->setText(QString::number(m_focusSlider->value()));
        return;
    }
    m_focusValue->setText(QString::number(focus.value));
}

// Reads the focus part again without touching the other controls. A failed read changes nothing on
// the page.
void Camera5236ImageProcPage::RefreshFocus()
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            FocusState focus;
            camera.getAiFoucing(focus.aiFocus);
            camera.getAutoFocus(focus.autoFocus);
            focus.rangeRead = camera.getFocus(focus.value, focus.minimum, focus.maximum, focus.step, focus.defaultValue);
            return focus;
        },
        [this](std::optional<FocusState> focus) {
            if (!focus)
                return;
            ShowFocus(*focus);
            // ShowFocus polishes only the surrounding widget when it sets the AutoFocus property,
            // so the slider and its text are polished here to follow the new state.
            Polish(m_focusSlider);
            Polish(m_focusValue);
        });
}

// Ten positions make 1 EV and offset is the position of zero. Position 45 with offset 30 gives 15
// / 10 = 1.50EV; position 0 gives -3.00EV.
QString Camera5236ImageProcPage::CompensationText(int position, int offset)
{
    return QString::asprintf("%.2fEV", double(position - offset) / 10.0);
}

// Brings the slider onto a value its range allows and returns that value for the write. The
// signals are blocked while the handle moves, since valueChanged would schedule the same control
// again.
long Camera5236ImageProcPage::OnStep(HXSlider* slider, const SliderRange& range)
{
    const long value = range.Snap(slider->value());
    if (value != slider->value()) {
        const QSignalBlocker blocker(slider);
        slider->setValue(static_cast<int>(value));
    }
    return value;
}

// Reads the limits from m_whiteBalanceRange, so that has to be set first.
void Camera5236ImageProcPage::ShowTemperatureRange()
{
    if (m_rangeLabels.size() < 2)
        return;
    m_rangeLabels.at(0)->setText(QString::number(m_whiteBalanceRange.minimum) + QStringLiteral("k"));
    m_rangeLabels.at(1)->setText(QString::number(m_whiteBalanceRange.maximum) + QStringLiteral("k"));
}

// Manual compensation is open only while automatic exposure is off, so the icons and the slider
// follow the inverse of the switch. The title, value and slider are polished one by one because
// SetProperty refreshes only the surrounding widget.
void Camera5236ImageProcPage::ShowExposureState(bool autoExposure)
{
    m_exposureMinus->setIcon(QIcon(QString::fromLatin1(autoExposure ? kInactiveMinus : kActiveMinus)));
    m_exposurePlus->setIcon(QIcon(QString::fromLatin1(autoExposure ? kInactivePlus : kActivePlus)));
    SetProperty(m_exposureWidget, "AutoExposure", autoExposure);
    m_exposureSlider->setEnabled(!autoExposure);
    for (QWidget* widget : {static_cast<QWidget*>(m_compensationTitle), static_cast<QWidget*>(m_compensationValue),
                            static_cast<QWidget*>(m_exposureSlider)})
        Polish(widget);
}

// The logic is the reverse of ShowExposureState: the level can be changed while face exposure is
// on. The property is therefore set to the negated switch, so that On means locked here as well
// and the same style rules can serve both widgets.
void Camera5236ImageProcPage::ShowFaceExposureState(bool faceExposure)
{
    m_faceMinus->setIcon(QIcon(QString::fromLatin1(faceExposure ? kActiveMinus : kInactiveMinus)));
    m_facePlus->setIcon(QIcon(QString::fromLatin1(faceExposure ? kActivePlus : kInactivePlus)));
    SetProperty(m_faceExposureWidget, "AutoExposure", !faceExposure);
    m_faceSlider->setEnabled(faceExposure);
    for (QWidget* widget : {static_cast<QWidget*>(m_faceCompensationTitle),
                            static_cast<QWidget*>(m_faceCompensationValue), static_cast<QWidget*>(m_faceSlider)})
        Polish(widget);
}

// Updates both panels, including the hidden one, so that switching between them later needs no
// state change. Automatic mode locks the gains and the temperature alike.
void Camera5236ImageProcPage::ShowWhiteBalanceState(bool automatic)
{
    SetProperty(m_simpleWidget, "AutoWhiteBalance", automatic);
    SetProperty(m_advancedWidget, "AutoWhiteBalance", automatic);
    for (HXSlider* slider : m_gainSliders)
        slider->setEnabled(!automatic);
    m_temperatureSlider->setEnabled(!automatic);
    for (QWidget* widget : m_gainSliders)
        Polish(widget);
    for (QWidget* widget : m_gainValues)
        Polish(widget);
    for (QWidget* widget : m_gainNames)
        Polish(widget);
    Polish(m_temperatureSlider);
    Polish(m_temperatureValue);
    for (QWidget* widget : m_rangeLabels)
        Polish(widget);
}

// --- connections and deferred writes ---------------------------------------------------------

void Camera5236ImageProcPage::InitConnections()
{
    // The row number is captured by value and doubles as the pending code, so the picture sliders
    // occupy the codes below kRows.
    for (int row = 0; row < m_sliders.size(); ++row)
        connect(m_sliders.at(row), &QSlider::valueChanged, this, [this, row] { Schedule(row); });
    if (m_resetButton && m_pictureProcessWidget)
        connect(m_resetButton, &QPushButton::clicked, this, [this] {
            Track(HXEventTrackType::CAM_IMG_RESET_CLICK);
            ResetAll();
        });
    connect(m_areaMeteringRow, &CheckBoxSettingItem::Toggled, this, &Camera5236ImageProcPage::OnAreaMeteringToggled);
    connect(m_areaMeteringRow, &SettingItemBase::toolTipShow, this,
            [] { Track(HXEventTrackType::APP_IMAGE_MODULE_AREA_METERING_QUESTION_CLICIK); });
    connect(m_faceFocusRow, &CheckBoxSettingItem::Toggled, this, [this](bool on) {
        Track(HXEventTrackType::APP_IMAGE_MODULE_AI_FOCUSING_CLICK, Flag(on));
        Write(QStringLiteral("aiFocus"), [on](CameraDevice& camera) { return camera.setAiFoucing(on); });
    });
    connect(m_faceFocusRow, &SettingItemBase::toolTipShow, this,
            [] { Track(HXEventTrackType::APP_IMAGE_MODULE_AI_FOCUSING_QUESTION_CLICK); });
    connect(m_hdrRow, &CheckBoxSettingItem::Toggled, this, &Camera5236ImageProcPage::OnHdrToggled);
    connect(m_hdrRow, &CheckBoxSettingItem::TipBtnClicked, this, [this] {
        Track(HXEventTrackType::APP_IMAGE_MODULE_HDR_QUESTION_CLICK);
        RunHelpDialog(m_hdrHelp);
    });
    // Tracked here and not in OnAutoExposureToggled, because ResetAll also calls that method
    // directly and such a call is not a click on the switch.
    connect(m_autoExposureRow, &CheckBoxSettingItem::Toggled, this, [this](bool on) {
        Track(HXEventTrackType::APP_IMAGE_MODULE_AUTIO_EXPOSURE_SWITCH_CLICK, Flag(on));
        OnAutoExposureToggled(on);
    });
    connect(m_exposureSlider, &QSlider::valueChanged, this, [this] { Schedule(ExposureCompensation); });
    // A disabled slider still accepts setValue, so the button has to test the switch itself.
    // Without that a click would move the level and schedule a write that turns automatic exposure
    // off.
    connect(m_exposurePlus, &QPushButton::clicked, this, [this] {
        if (!m_autoExposureRow->IsChecked())
            Step(m_exposureSlider, 1);
    });
    connect(m_exposureMinus, &QPushButton::clicked, this, [this] {
        if (!m_autoExposureRow->IsChecked())
            Step(m_exposureSlider, -1);
    });
    connect(m_faceExposureRow, &CheckBoxSettingItem::Toggled, this, [this](bool on) {
        Track(HXEventTrackType::APP_IMAGE_MODULE_FACE_EXPOSURE_SWITCH_CLICK, Flag(on));
        OnFaceExposureToggled(on);
    });
    connect(m_faceSlider, &QSlider::valueChanged, this, [this] { Schedule(FaceCompensation); });
    // The opposite condition to the exposure buttons: the face level can be stepped while its
    // switch is on.
    connect(m_facePlus, &QPushButton::clicked, this, [this] {
        if (m_faceExposureRow->IsChecked())
            Step(m_faceSlider, 1);
    });
    connect(m_faceMinus, &QPushButton::clicked, this, [this] {
        if (m_faceExposureRow->IsChecked())
            Step(m_faceSlider, -1);
    });
    connect(m_autoFocusRow, &CheckBoxSettingItem::Toggled, this, [this](bool on) {
        Track(HXEventTrackType::APP_IMAGE_MODULE_SWITCH_CLICK, Flag(on));
        OnAutoFocusToggled(on);
    });
    connect(m_focusSlider, &QSlider::valueChanged, this, [this] { Schedule(Focus); });
    connect(m_autoWhiteBalanceRow, &CheckBoxSettingItem::Toggled, this, [this](bool on) {
        Track(HXEventTrackType::APP_IMAGE_MODULE_AUTO_WHITE_BALANCE_CLICK, Flag(on));
        OnAutoWhiteBalanceToggled(on);
    });
    // Every change the user makes, a click that jumps the handle as well as a drag.
    for (HXSlider* slider : m_gainSliders)
        connect(slider, &QSlider::valueChanged, this, [this] { Schedule(Gains); });
    connect(m_temperatureSlider, &QSlider::valueChanged, this, [this] { Schedule(ColourTemperature); });
    connect(m_advancedButton, &QPushButton::clicked, this, &Camera5236ImageProcPage::ShowAdvancedWhiteBalance);
    connect(m_simpleButton, &QPushButton::clicked, this, &Camera5236ImageProcPage::ShowSimpleWhiteBalance);
    connect(m_grayHistogramRow, &CheckBoxSettingItem::Toggled, this, [this](bool checked) {
        // Emitted before the write is queued, so the listener does not wait for the camera.
        emit s_grayHistogramStateChange(checked);
        Write(QStringLiteral("grayHistogram"), [checked](CameraDevice& camera) { return camera.setGrayHistogramState(checked); });
    });
}

// Marks a control as changed; code 2, for instance, sets the bit 1 << 2 = 4, and further changes
// to it set the same bit. A running timer is not restarted, so a long drag is written at intervals
// of kPendingDelayMs instead of only after it ends. Codes have to stay below 32 to fit the mask.
void Camera5236ImageProcPage::Schedule(int code)
{
    m_pendingControls |= 1u << code;
    if (!m_pendingTimer->isActive())
        m_pendingTimer->start(kPendingDelayMs);
}

void Camera5236ImageProcPage::Step(HXSlider* slider, int direction)
{
    // A step that would leave the range is dropped, not shortened: at 60 of 60 a further plus
    // gives 61 and does nothing. An accepted step emits valueChanged and so takes the same
    // deferred path as a drag.
    const int next = slider->value() + direction * slider->singleStep();
    if (next <= slider->maximum() && next >= slider->minimum())
        slider->setValue(next);
}

// Writes each control marked since the last run, with the value it has now rather than the one
// that marked it. The loop ends at FaceCompensation, so that code has to remain the highest.
void Camera5236ImageProcPage::ApplyPendingValue()
{
    const uint32_t pending = m_pendingControls;
    // Cleared before the writes, so a change that arrives while they are being made sets its bit
    // for the next run instead of being lost.
    m_pendingControls = 0;
    for (int code = 0; code <= FaceCompensation; ++code) {
        if (!(pending & (1u << code)))
            continue;
        bool written = true;
        if (code < kRows) {
            if (code < m_sliders.size())
                WriteSlider(code, m_sliders.at(code)->value());
        } else if (code == ExposureCompensation) {
            const auto level = static_cast<unsigned char>(m_exposureSlider->value());
            // Moving the level implies manual exposure, hence the false. ResetAll has to discard
            // this bit, or a late run would undo the automatic mode it has just set.
            Write(QStringLiteral("autoExposure"), [level](CameraDevice& camera) { return camera.setAutoExposure(false, level); });
            m_compensationValue->setText(CompensationText(level, 30));
        } else if (code == Focus) {
            // A step of 0 means no usable range is known. The handle's position then has no
            // meaning for the camera, so it is neither written nor marked for the report.
            written = m_focusStep != 0;
            if (written)
                WriteFocus();
        } else if (code == ColourTemperature) {
            written = m_whiteBalanceStep != 0;
            if (written)
                WriteTemperature();
        } else if (code == Gains) {
            // The three gains share one code and are written together, so all three texts are
            // refreshed even if one slider moved.
            WriteGains();
            for (int i = 0; i < 3; ++i)
                m_gainValues.at(i)->setText(QString::number(m_gainSliders.at(i)->value()));
        } else if (code == FaceCompensation) {
            const auto level = static_cast<unsigned char>(m_faceSlider->value());
            // The level is adjustable only with face exposure on, so the write keeps it switched
            // on.
            Write(QStringLiteral("faceExposure"), [level](CameraDevice& camera) { return camera.setAutoFaceExposure(true, level); });
            m_faceCompensationValue->setText(CompensationText(level, 35));
        }
        // Bits collect here over several runs until ReportChangedValues clears them, so a control
        // changed many times is reported once.
        if (written)
            m_changedRows |= 1u << code;
    }
    RestartReport();
}

// Sends one usage event per changed control with the value it has at this moment, then forgets the
// marks. Intermediate values of a drag do not appear.
void Camera5236ImageProcPage::ReportChangedValues()
{
    // Indexed by slider row, so the order has to match the picture sliders and there must be an
    // entry for each row below kRows.
    const int imageEvents[] = {HXEventTrackType::CAM_IMG_LIGHT_CONFIG, HXEventTrackType::CAM_IMG_SHARP_CONFIG,
                               HXEventTrackType::CAM_IMG_SATURATION_CONFIG, HXEventTrackType::CAM_IMG_CONTRAST_CONFIG};
    for (int code = 0; code <= FaceCompensation; ++code) {
        if (!(m_changedRows & (1u << code)))
            continue;
        if (code < kRows && code < m_sliders.size())
            Track(imageEvents[code], QString::number(m_sliders.at(code)->value()));
        else if (code == ExposureCompensation)
            Track(HXEventTrackType::APP_IMAGE_MODULE_AUTIO_EXPOSURE_EV_CLICK, m_compensationValue->text());
        else if (code == Focus)
            Track(HXEventTrackType::APP_IMAGE_MODULE_AUTO_FOCUS_CLICK, m_focusValue->text());
        else if (code == ColourTemperature && m_whiteBalanceStep != 0)
            Track(HXEventTrackType::APP_IMAGE_MODULE_BALANCE_CLICK,
                  QString::number(m_whiteBalanceRange.Snap(m_temperatureSlider->value())));
        else if (code == Gains)
            TrackEvent(HXEventTrackType::APP_IMAGE_MODULE_BALANCE_CLOSE_VALUE_CLICK, 0,
                       QVariantMap{{"R", QString::number(m_gainSliders.at(0)->value())},
                                   {"G", QString::number(m_gainSliders.at(1)->value())},
                                   {"B", QString::number(m_gainSliders.at(2)->value())}});
    }
    m_changedRows = 0;
}

// --- switches --------------------------------------------------------------------------------

void Camera5236ImageProcPage::OnAreaMeteringToggled(bool checked)
{
    // This page does not write the metering switch itself; the signal passes the change on to the
    // part that holds the rectangle.
    emit s_areaMeteringEnabledChange(checked);
    // Area metering and HDR exclude each other: switching one on switches the other off, here and
    // in SwitchHdr. The row's signals stay unblocked, so its own handler can carry the change to
    // the camera.
    if (checked && m_hdrRow->IsChecked())
        m_hdrRow->SetChecked(false);
    Track(HXEventTrackType::APP_IMAGE_MODULE_AREA_METERING_CLICK, Flag(checked));
}

// Signals are not blocked, so a change made through this method is handled like one made on the
// row.
void Camera5236ImageProcPage::SetHdrChecked(bool checked)
{
    if (m_hdrRow)
        m_hdrRow->SetChecked(checked);
}

// Switches HDR without asking. When switching on, the write is queued before listeners hear of it;
// when switching off, the signal goes first. Commands a directly connected listener queues
// therefore come after the switch-on but before the switch-off.
void Camera5236ImageProcPage::SwitchHdr(bool checked)
{
    if (checked) {
        Write(QStringLiteral("hdr"), [](CameraDevice& camera) { return camera.setHdr(true); });
        m_areaMeteringRow->SetChecked(false);
        emit s_HDRStateChange(true);
    } else {
        emit s_HDRStateChange(false);
        Write(QStringLiteral("hdr"), [](CameraDevice& camera) { return camera.setHdr(false); });
    }
}

void Camera5236ImageProcPage::OnHdrToggled(bool checked)
{
    // Locks the row for two seconds so that it cannot be toggled again while the change is still
    // being carried out. The timer is tied to the page and does not fire after its destruction.
    m_hdrRow->setEnabled(false);
    QTimer::singleShot(2000, this, [this] { m_hdrRow->setEnabled(true); });
    if (!m_device) {
        Track(HXEventTrackType::APP_IMAGE_MODULE_HDR_CLICK, Flag(checked));
        return;
    }
    // The stored resolution decides whether HDR can be switched directly, so the rest waits for
    // this read.
    m_commands->Call<CameraDevice>(
        this, &StoredSize,
        [this, checked](std::optional<QSize> stored) {
            // A failed read gives an invalid size of -1 × -1. That is neither 4K nor narrower than
            // high, so the switch goes ahead without a question.
            const QSize size = stored.value_or(QSize());
            const bool fourK = size == QSize(3840, 2160);
            // 1920 × 1080 passes straight through. 3840 × 2160 and a portrait size such as 1080 ×
            // 1920 conflict with HDR and need the user's consent, though only for switching on.
            if (!(fourK || size.width() < size.height())) {
                SwitchHdr(checked);
            } else if (!checked) {
                emit s_HDRStateChange(false);
                Write(QStringLiteral("hdr"), [](CameraDevice& camera) { return camera.setHdr(false); });
            } else {
                Track(HXEventTrackType::APP_IMAGE_MODULE_HRD_POPU_UP_CLICK);
                const QString text =
                    fourK ? tr("HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust "
                               "the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?")
                          : tr("HDR and portrait mode cannot be turned on at the same time. Do you want to switch to "
                               "landscape mode and turn on HDR?");
                // The message box runs its own event loop, in which the page may be deleted. The
                // guarded pointer turns null then, and the handler returns before it touches a
                // member.
                QPointer<Camera5236ImageProcPage> self = this;
                const auto answer = HXMessageBoxEx::Exec(this, QString(), text, 12,
                                                         HXMessageBoxEx::ButtonTexts{{4, tr("YES")}, {8, tr("NO")}});
                if (!self)
                    return;
                if (answer == HXMessageBoxEx::OK) {
                    Write(QStringLiteral("hdr"), [](CameraDevice& camera) { return camera.setHdr(true); });
                    m_areaMeteringRow->SetChecked(false);
                    // The signal follows 50 ms later, after this handler has returned and the
                    // write has been queued.
                    QTimer::singleShot(50, this, [this] { emit s_HDRStateChange(true); });
                } else {
                    m_hdrRow->SetChecked(false);
                }
            }
            Track(HXEventTrackType::APP_IMAGE_MODULE_HDR_CLICK, Flag(checked));
        });
}

void Camera5236ImageProcPage::OnAutoExposureToggled(bool on)
{
    if (!m_exposureWidget || !m_exposureSlider)
        return;
    // The level goes along with the switch in both directions, since the camera call takes them
    // together. ResetAll relies on this: it sets the slider first and then calls here to send the
    // new level.
    const auto level = static_cast<unsigned char>(m_exposureSlider->value());
    Write(QStringLiteral("autoExposure"), [on, level](CameraDevice& camera) { return camera.setAutoExposure(on, level); });
    ShowExposureState(on);
}

void Camera5236ImageProcPage::OnFaceExposureToggled(bool on)
{
    if (!m_faceExposureWidget || !m_faceSlider)
        return;
    // As with normal exposure, the slider's level is sent along even when the switch goes off.
    const auto level = static_cast<unsigned char>(m_faceSlider->value());
    Write(QStringLiteral("faceExposure"), [on, level](CameraDevice& camera) { return camera.setAutoFaceExposure(on, level); });
    ShowFaceExposureState(on);
}

void Camera5236ImageProcPage::OnAutoFocusToggled(bool on)
{
    if (!m_autoFocusWidget || !m_focusSlider)
        return;
    const auto value = static_cast<unsigned char>(on ? 1 : 0);
    Write(QStringLiteral("autoFocus"), [value](CameraDevice& camera) { return camera.setAutoFocus(value); });
    // Hidden while the rows and styles change and shown again at the end, so the changes appear in
    // one step.
    m_autoFocusWidget->hide();
    if (on) {
        SetProperty(m_autoFocusWidget, "AutoFocus", true);
    } else {
        // Face focus depends on auto focus and is switched off with it. Its write is queued here,
        // so the row below is set with signals blocked to avoid a second write and a tracked
        // click.
        Write(QStringLiteral("aiFocus"), [](CameraDevice& camera) { return camera.setAiFoucing(false); });
        {
            const QSignalBlocker blocker(m_faceFocusRow);
            m_faceFocusRow->SetChecked(false);
        }
        SetProperty(m_autoFocusWidget, "AutoFocus", false);
        // Manual focus then starts from the slider's position. The value is queued after auto
        // focus has been switched off, and left out when no range is known.
        if (m_focusStep != 0)
            WriteFocus();
    }
    m_focusSlider->setEnabled(!on);
    m_faceFocusRow->setVisible(on);
    m_autoFocusWidget->show();
    Polish(m_focusValue);
    Polish(m_focusSlider);
}

void Camera5236ImageProcPage::OnAutoWhiteBalanceToggled(bool on)
{
    if (!m_advancedWidget)
        return;
    if (on) {
        Write(QStringLiteral("autoWhiteBalance"), [](CameraDevice& camera) { return camera.setAutoWhiteBalance(1); });
        ShowWhiteBalanceState(true);
        return;
    }
    // Read now on the GUI thread, because the work function below may not touch widgets.
    const int temperature = m_temperatureSlider->value();
    // isHidden looks at the widget's own state and not at its parents, so the mode is right even
    // while the page itself is not on screen.
    const bool advanced = m_simpleWidget->isHidden();
    // The gains as the camera has them, then manual white balance with the page's values.
    m_commands->Call<CameraDevice>(
        this,
        [temperature, advanced](CameraDevice& camera) {
            unsigned char r = 0, g = 0, b = 0;
            bool enable = false;
            // The gains are read before anything is changed and written back last, after the
            // temperature. One queued call keeps these steps together and in this order.
            camera.getWhiteBalanceWithRGB(r, g, b, enable);
            camera.setAutoWhiteBalance(0);
            camera.setWhiteBalance(static_cast<unsigned long>(temperature));
            camera.setWhiteBalanceWithRGB(r, g, b, advanced);
            return std::make_tuple(r, g, b);
        },
        [this](std::optional<std::tuple<unsigned char, unsigned char, unsigned char>> gains) {
            if (gains) {
                const int values[] = {std::get<0>(*gains), std::get<1>(*gains), std::get<2>(*gains)};
                for (int i = 0; i < 3; ++i) {
                    // The gains are already in the camera, so the sliders follow with signals
                    // blocked and schedule no write.
                    const QSignalBlocker blocker(m_gainSliders.at(i));
                    m_gainSliders.at(i)->setValue(values[i]);
                    m_gainValues.at(i)->setText(QString::number(values[i]));
                }
            }
        });
    // Unlocks the sliders at once, without waiting for the camera's reply.
    ShowWhiteBalanceState(false);
}

void Camera5236ImageProcPage::ShowAdvancedWhiteBalance(bool clicked)
{
    Track(HXEventTrackType::APP_IMAGE_MODULE_ADVANCED_CLICK, Flag(clicked));
    m_simpleWidget->hide();
    m_advancedWidget->show();
    // Opening the panel also activates its values, because WriteGains sends the gains with the
    // advanced flag set. In automatic mode just the panel changes and the camera is left alone.
    if (!m_autoWhiteBalanceRow->IsChecked())
        WriteGains();
}

void Camera5236ImageProcPage::ShowSimpleWhiteBalance(bool clicked)
{
    Track(HXEventTrackType::APP_IMAGE_MODULE_SIMPLE_CLICK, Flag(clicked));
    m_advancedWidget->hide();
    m_simpleWidget->show();
    // Sends the temperature of the panel now shown, provided that white balance is manual and a
    // range is known.
    if (!m_autoWhiteBalanceRow->IsChecked() && m_whiteBalanceStep != 0)
        WriteTemperature();
}

void Camera5236ImageProcPage::WriteFocus()
{
    // The adjusted value is used for the text and the write alike, so handle, text and camera
    // agree. Callers test m_focusStep first, as the range is unusable without a step.
    const long focus = OnStep(m_focusSlider, m_focusRange);
    m_focusValue->setText(QString::number(focus));
    Write(QStringLiteral("focus"), [focus](CameraDevice& camera) { return camera.setFocus(static_cast<unsigned long>(focus)); });
}

void Camera5236ImageProcPage::WriteTemperature()
{
    // Works like WriteFocus, and likewise expects the caller to have tested the step, here
    // m_whiteBalanceStep.
    const long temperature = OnStep(m_temperatureSlider, m_whiteBalanceRange);
    m_temperatureValue->setText(QString::number(temperature) + QStringLiteral("k"));
    Write(QStringLiteral("whiteBalance"), [temperature](CameraDevice& camera) {
        return camera.setWhiteBalance(static_cast<unsigned long>(temperature));
    });
}

void Camera5236ImageProcPage::WriteGains()
{
    const auto r = static_cast<unsigned char>(m_gainSliders.at(0)->value());
    const auto g = static_cast<unsigned char>(m_gainSliders.at(1)->value());
    const auto b = static_cast<unsigned char>(m_gainSliders.at(2)->value());
    // The final true marks the gains as the white balance in use. The slider range of 0 to 255
    // fits the unsigned char.
    Write(QStringLiteral("gains"), [r, g, b](CameraDevice& camera) { return camera.setWhiteBalanceWithRGB(r, g, b, true); });
}

// --- reset and texts -------------------------------------------------------------------------

void Camera5236ImageProcPage::ResetAll()
{
    if (m_areaMeteringRow->IsChecked())
        m_areaMeteringRow->SetChecked(false);
    if (m_hdrRow->IsChecked()) {
        m_hdrRow->SetChecked(false);
        Write(QStringLiteral("hdr"), [](CameraDevice& camera) { return camera.setHdr(false); });
    }
    // Position 30 is 0.00EV, since (30 - 30) / 10 = 0.
    m_exposureSlider->setValue(30);
    m_compensationValue->setText(CompensationText(30, 30));
    // A switch that is already on has no change to announce, so its handler is called directly to
    // send the new level. Otherwise checking the row is what triggers it. Focus and white balance
    // below follow the same pattern.
    if (m_autoExposureRow->IsChecked())
        OnAutoExposureToggled(true);
    else
        m_autoExposureRow->SetChecked(true);
    // Hidden means the firmware has no face exposure, so nothing is sent for it.
    if (!m_faceExposureWidget->isHidden()) {
        m_faceSlider->setValue(35);
        m_faceCompensationValue->setText(CompensationText(35, 35));
        m_faceExposureRow->SetChecked(false);
        OnFaceExposureToggled(false);
    }
    if (!m_faceFocusRow->IsChecked())
        m_faceFocusRow->SetChecked(true);
    // 128, or the nearest value a focus of another range takes.
    const long focus = m_focusStep != 0 ? m_focusRange.Snap(128) : 128;
    m_focusSlider->setValue(int(focus));
    m_focusValue->setText(QString::number(focus));
    // Queued ahead of the auto focus switch, so the manual value is already set when the camera
    // goes automatic.
    Write(QStringLiteral("focus"), [focus](CameraDevice& camera) { return camera.setFocus(static_cast<unsigned long>(focus)); });
    if (m_autoFocusRow->IsChecked())
        OnAutoFocusToggled(true);
    else
        m_autoFocusRow->SetChecked(true);
    for (int row = 0; row < m_sliders.size(); ++row) {
        const int value = static_cast<int>(ResetValueOf(row));
        // The control type falls back to -1 for a row that has none recorded.
        SetDeviceValue(row, m_controlTypes.value(row, -1), value);
        m_sliders.at(row)->setValue(value);
        m_valueLabels.value(row)->setText(QString::number(value));
    }
    m_advancedWidget->hide();
    m_simpleWidget->show();
    m_temperatureSlider->setValue(int(m_whiteBalanceDefault));
    const long defaultTemperature = m_whiteBalanceDefault;
    // Uses the default from the last successful range read, copied to a local because the work
    // runs on another thread.
    Write(QStringLiteral("whiteBalance"), [defaultTemperature](CameraDevice& camera) {
        return camera.setWhiteBalance(static_cast<unsigned long>(defaultTemperature));
    });
    m_temperatureValue->setText(QString::number(m_whiteBalanceDefault) + QStringLiteral("k"));
    if (m_autoWhiteBalanceRow->IsChecked())
        OnAutoWhiteBalanceToggled(true);
    else
        m_autoWhiteBalanceRow->SetChecked(true);
    // Drops what the setValue calls above have scheduled. If the timer still ran,
    // ApplyPendingValue would write the exposure level with automatic exposure off and switch face
    // exposure back on, undoing the reset.
    m_pendingControls = 0;
    m_pendingTimer->stop();
    m_pendingTimer->setInterval(kPendingDelayMs);
    m_grayHistogramRow->SetChecked(false);
}

// Sets all texts in the current language and can run again whenever it changes. The marked
// constants are translated here, at the moment of use.
void Camera5236ImageProcPage::RetranslateUi()
{
    CameraImageProcPage::RetranslateUi();
    m_areaMeteringRow->SetTitle(tr("Area Metering"));
    m_areaMeteringRow->SetIssueToolTip(tr(kAreaMeteringTip), 232, true);
    m_faceFocusRow->SetTitle(tr("Face Focus"));
    m_faceFocusRow->SetIssueToolTip(tr("v35_focus_on_face_to_clarity"), 232, true);
    m_autoExposureRow->SetTitle(tr("Auto Exposure"));
    m_compensationTitle->setText(tr("Compensation"));
    m_autoFocusRow->SetTitle(tr("Auto Focus"));
    m_autoWhiteBalanceRow->SetTitle(tr("Auto White Balance"));
    const QString names[] = {tr("Red"), tr("Green"), tr("Blue")};
    // Follows the red, green, blue order in which the labels were added, and relies on there being
    // no more than three.
    for (int i = 0; i < m_gainNames.size(); ++i)
        m_gainNames.at(i)->setText(names[i]);
    m_focusCard->SetTitle(tr("AI Focusing"));
    m_colourCard->SetTitle(tr("Color"));
    m_exposureCard->SetTitle(tr("Exposure"));
    // Replaces page 0 instead of building a new dialog, so a language change keeps the same one.
    // The note is appended below the text as an undecorated coloured link.
    if (m_hdrHelp)
        m_hdrHelp->SetPage(0, QStringLiteral("HDR"), QString::fromLatin1(kHdrPicture),
                           tr(kHdrText) + QStringLiteral("<br/><br/>") +
                               QStringLiteral("<a style=\"text-decoration:none;color:") + QStringLiteral("#EB4F00") +
                               QStringLiteral(";\" href=\"") + QStringLiteral("1") + QStringLiteral("\">") +
                               tr(kHdrNote) + QStringLiteral("</a>"));
    m_simpleButton->setText(tr("Simple Setup"));
    m_advancedButton->setText(tr("Advanced Settings"));
    m_grayHistogramRow->SetTitle(tr("Gray Histogram"));
    m_grayHistogramRow->SetIssueToolTip(tr(kGrayHistogramTip), -1, true);
    m_faceExposureRow->SetTitle(tr("Face Exposure"));
    m_faceExposureRow->SetIssueToolTip(tr("faceae_tooltip"), -1, true);
    m_faceCompensationTitle->setText(tr("Compensation"));
}
