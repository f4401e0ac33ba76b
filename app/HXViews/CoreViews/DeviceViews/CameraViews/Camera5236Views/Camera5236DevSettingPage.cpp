/*
 * Builds the camera's video settings page and keeps its option buttons consistent with what the
 * camera has stored. Button clicks queue a camera write first and then a read or a stream start,
 * so what follows sees the new value. Replies to those reads feed the rule methods, which enable,
 * disable or silently re-check buttons. Framing drags and zoom moves only set flags, which a timer
 * and the destructor flush through SendPending. The framing mode decides which half of the card is
 * live: the value 1 means the zoom and drag tool, and 0 means the fixed angles.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DevSettingPage.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXSlider.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDraggableFramingWidget.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>
#include <HXUtils/Common.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>
#include <optional>
#include <tuple>

namespace {

// Indexed by the frame rate button id, so the order must match kFps20 to kFps60: InitFpsItem adds
// the buttons from this list, and clicks and loads translate through it. For example, id 1 is 24.
const unsigned kRates[] = {20, 24, 30, 60};

// A rule's effect on a button: enabled, or disabled with its tooltip explaining why.
void Allow(HXButton* button, bool enabled)
{
    // Lookups such as FovButton return null when there is no such button, so callers can pass the
    // result straight in.
    if (!button)
        return;
    button->setEnabled(enabled);
    button->SetToolTipEnabled(!enabled);
}

// Prepares a button that the rules may later disable. The tooltip starts enabled, the next Allow
// on the button overrides that, and its text is set in RetranslateUi.
void TipAbove(HXButton* button)
{
    if (!button)
        return;
    button->SetToolTipDirection(2);
    button->SetToolTipEnabled(true);
}

// A row of the framing tool: its name, 80 wide and wrapped, then 24 pixels before the control.
QHBoxLayout* NamedRow(QWidget* row, QLabel*& name, const QString& text, Qt::Alignment alignment)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(0);
    // The label goes back through the reference, so the caller's member points at it while the row
    // owns it as parent.
    name = new QLabel(text, row);
    name->setFixedWidth(80);
    name->setWordWrap(true);
    layout->addWidget(name, 0, alignment);
    layout->addSpacing(24);
    return layout;
}

// Snapshot of what the camera has stored, as opposed to what the buttons show. A field that its
// getter leaves untouched keeps the zero or false given here.
struct StoredStream {
    unsigned width = 0, height = 0, fps = 0;
    unsigned char outputMode = 0;
    bool hdr = false;
};

// Handed to the command queue as a single call, so the four values arrive together in one reply.
// The getters' results are not passed on.
StoredStream ReadStream(CameraDevice& camera)
{
    StoredStream stream;
    camera.getResolution(stream.width, stream.height);
    camera.getFps(stream.fps);
    camera.getOutputmode(stream.outputMode);
    camera.getHdr(stream.hdr);
    return stream;
}

} // namespace

Camera5236DevSettingPage::Camera5236DevSettingPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                                   std::shared_ptr<DeviceCommandQueue> commands,
                                                   int commandIntervalMs)
    : CameraDevSettingPage(std::move(device), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5236DevSettingPage"));
    // Called from this constructor because virtual calls made here reach this class's overrides,
    // which they would not do during the base constructor.
    BuildPage();
    m_commandTimer = new QTimer(this);
    m_commandTimer->setInterval(commandIntervalMs);
    connect(m_commandTimer, &QTimer::timeout, this, &Camera5236DevSettingPage::SendPending);
    // Without a device there is nothing to send, so the timer exists but stays stopped.
    if (m_device)
        m_commandTimer->start();
}

Camera5236DevSettingPage::~Camera5236DevSettingPage()
{
    m_commandTimer->stop();
    // What is still pending goes to the camera: the queue outlives the page.
    SendPending();
}

void Camera5236DevSettingPage::InitUi()
{
    InitFovItem();
    InitResolutionItem();
    InitFpsItem();
    InitOutputQualityItem();
    InitAntiFlickerItem();
}

void Camera5236DevSettingPage::InitFovItem()
{
    m_card = new HXCardControl(this);
    m_card->SetTitle(tr("Angle And Frame"));
    InitFovBlock(m_card);
    m_card->AddWidget(m_fovBlock);
    AddItem(m_card);
}

// Needs m_fovBlock as the parent and m_fovLayout to hold the result, so both must exist before
// this runs. The offset and zoom rows share one block.
void Camera5236DevSettingPage::InitWheelTool()
{
    m_wheelBlock = new QWidget(m_fovBlock);
    m_wheelBlock->setObjectName(QStringLiteral("wheelToolWidget"));
    auto* column = new QVBoxLayout(m_wheelBlock);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    InitFrameOffsetRow();
    column->addWidget(m_frameOffsetRow);
    InitZoomRow();
    column->addWidget(m_zoomRow);
    m_fovLayout->addWidget(m_wheelBlock);
}

void Camera5236DevSettingPage::InitFrameOffsetRow()
{
    m_frameOffsetRow = new QWidget(m_wheelBlock);
    QHBoxLayout* row = NamedRow(m_frameOffsetRow, m_frameOffsetLabel, tr("frame offset"), Qt::AlignLeft | Qt::AlignTop);
    m_framingArea = new QWidget(m_frameOffsetRow);
    m_framingArea->setObjectName(QStringLiteral("AdjustiveFramingWidget"));
    // Stands for the 3840 by 2160 frame used in the offset conversions. One pixel is 3840 / 300 =
    // 12.8 units across and 2160 / 168, about 12.86, down.
    m_framingArea->setFixedSize(300, 168);
    // Being a child of the area, the rectangle has its geometry in the area's own coordinates,
    // which the conversions to and from frame units rely on.
    m_framingWidget = new CameraDraggableFramingWidget(m_framingArea);
    row->addWidget(m_framingArea, 0, Qt::AlignRight | Qt::AlignTop);
}

void Camera5236DevSettingPage::InitZoomRow()
{
    m_zoomRow = new QWidget(m_wheelBlock);
    QHBoxLayout* row = NamedRow(m_zoomRow, m_zoomLabel, tr("Zoom in/out"), Qt::AlignLeft);
    auto* left = new QLabel(QStringLiteral("1x"), m_zoomRow);
    left->setObjectName(QStringLiteral("farLeftLabel"));
    row->addWidget(left);
    m_zoomSlider = new HXSlider(m_zoomRow);
    m_zoomSlider->setOrientation(Qt::Horizontal);
    m_zoomSlider->SetHandleOffsets(10, 1);
    m_zoomSlider->setFixedWidth(242);
    m_zoomSlider->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_zoomSlider);
    auto* right = new QLabel(QStringLiteral("4x"), m_zoomRow);
    right->setObjectName(QStringLiteral("farRightLabel"));
    row->addWidget(right, 0, Qt::AlignRight);
}

void Camera5236DevSettingPage::InitResolutionItem()
{
    // Listed in the order of the ids k360P to k4K, by which the rules look the buttons up. Only 4K
    // and 360P get a tooltip below, as these are the two sizes the rules disable.
    const ResolutionButton buttons[] = {{"360P", R360P}, {"720P", R720P}, {"1080P", R1080P}, {"4K", R4K}};
    InitResolutionBlock(tr("Resolution"), buttons, int(std::size(buttons)));
    TipAbove(m_resolutionItem->Button(k4K));
    TipAbove(m_resolutionItem->Button(k360P));
}

void Camera5236DevSettingPage::InitFpsItem()
{
    m_fpsItem = AddToggleBlock(QStringLiteral("FpsWidget"), tr("FPS"), m_fpsBlock);
    for (unsigned rate : kRates)
        m_fpsItem->AddButton(QString::number(rate));
    TipAbove(m_fpsItem->Button(kFps60));
}

void Camera5236DevSettingPage::InitOutputQualityItem()
{
    m_outputItem = AddToggleBlock(QStringLiteral("OutputModeWidget"), tr("Output Quality"), m_outputBlock);
    m_outputItem->AddButton(tr("General"));
    m_outputItem->AddButton(tr("Lossless"));
    TipAbove(m_outputItem->Button(kLossless));
}

// Returns null before the group exists, for an unknown id, or if the button is not an HXButton.
HXButton* Camera5236DevSettingPage::FovButton(int id) const
{
    return m_fovGroup ? qobject_cast<HXButton*>(m_fovGroup->button(id)) : nullptr;
}

bool Camera5236DevSettingPage::NarrowFovChecked() const
{
    HXButton* fov65 = FovButton(kFov65);
    HXButton* fov78 = FovButton(kFov78);
    return (fov65 && fov65->isChecked()) || (fov78 && fov78->isChecked());
}

void Camera5236DevSettingPage::CheckWideFov()
{
    if (HXButton* fov95 = FovButton(kFov95)) {
        // Silences the group only for this change. A caller that wants the camera to take the new
        // angle has to call OnFovChanged itself.
        const QSignalBlocker blocker(m_fovGroup);
        fov95->setChecked(true);
    }
}

// A missing item or button counts as not checked.
bool Camera5236DevSettingPage::IsChecked(ToggleButtonGroupSettingItem* item, int id) const
{
    HXButton* button = item ? item->Button(id) : nullptr;
    return button && button->isChecked();
}

// Changes only what is shown. With the item's signals blocked, ButtonClicked cannot reach
// OnOutputChanged or OnFpsChanged, so no camera write or stream start follows. Callers that also
// need the camera changed queue that write themselves.
void Camera5236DevSettingPage::Check(ToggleButtonGroupSettingItem* item, int id)
{
    if (!item)
        return;
    const QSignalBlocker blocker(item);
    item->SetChecked(id, true);
}

// --- loading ---------------------------------------------------------------------------------

void Camera5236DevSettingPage::LoadDeviceValues()
{
    CameraDevSettingPage::LoadDeviceValues();
    if (!m_device)
        return;
    // Behind the generic load, whose reply has cleared the USB 3 flag on USB 2.0.
    m_commands->Call<CameraDevice>(this, &ReadStream, [this](std::optional<StoredStream> stream) {
        // An empty reply means there are no stored values, so the buttons stay as they are.
        if (!stream)
            return;
        const QSize stored(int(stream->width), int(stream->height));
        if (m_outputItem) {
            int mode = stream->outputMode;
            // Lossless needs USB 3. On USB 2.0 a stored mode 1 is turned into 0 both on the camera
            // and on the page, and the button stays disabled, because ApplyOrientationRules
            // re-enables it only when m_usb3 is set.
            if (!m_usb3) {
                mode = 0;
                m_commands->Set<CameraDevice>(
                    QStringLiteral("outputMode"), this, [](CameraDevice& camera) { return camera.setOutputmode(0); },
                    [](std::optional<bool>) {});
                Allow(m_outputItem->Button(kLossless), false);
            }
            Check(m_outputItem, mode);
            // Keeps the device's stream format in step with the mode. This has to happen before
            // ApplyOrientationRules, whose landscape branch offers 4K only if the format reads
            // MJPG. Other mode values leave the format alone.
            if (mode == 0 || mode == 1)
                m_device->setStreamFormat(mode == 0 ? "MJPG" : "YUV");
            ApplyOutputRules(mode, stored, stream->hdr);
        }
        // Runs after the output rules so that a portrait stream has the last word: it forces the
        // general mode and opens 20 and 24 fps again. A square or unread size counts as landscape.
        ApplyOrientationRules(stored.width() < stored.height());
        if (m_fpsItem) {
            // A stored rate that is not in kRates leaves the checked button unchanged.
            for (int id = 0; id < 4; ++id)
                if (kRates[id] == stream->fps)
                    Check(m_fpsItem, id);
            // Has to follow ApplyOrientationRules, whose landscape branch enables 60 fps without
            // looking at the size.
            if (stored == QSize(3840, 2160))
                Allow(m_fpsItem->Button(kFps60), false);
        }
        if (m_framingWidget)
            LoadFrameOffset();
    });
}

void Camera5236DevSettingPage::InitConnections()
{
    CameraDevSettingPage::InitConnections();
    // A direct connection runs the slot inside the emit, so its read is already queued when the
    // emitter continues.
    connect(this, &CameraDevSettingPage::s_resolutionHasChange, this,
            &Camera5236DevSettingPage::OnResolutionHasChanged, Qt::DirectConnection);
    connect(m_outputItem, &ToggleButtonGroupSettingItem::ButtonClicked, this,
            [this](int id, bool) { OnOutputChanged(id); });
    connect(m_outputItem, &SettingItemBase::toolTipShow, this,
            [] { Track(HXEventTrackType::APP_VIDEO_MODULE_OUTPUT_QUESTION_CLICK); });
    connect(m_fpsItem, &ToggleButtonGroupSettingItem::ButtonClicked, this, [this](int id, bool) { OnFpsChanged(id); });
    connect(m_fpsItem, &SettingItemBase::toolTipShow, this,
            [] { Track(HXEventTrackType::APP_VIDEO_MODULE_FPS_QUESTION_CLICK); });
    connect(m_framingWidget, &HXMouseDraggableBase::posChangeEvent, this, &Camera5236DevSettingPage::OnFramingMoved);
}

// --- the option rules ------------------------------------------------------------------------

void Camera5236DevSettingPage::ApplyOutputModeRules(int mode)
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(this, &ReadStream, [this, mode](std::optional<StoredStream> stream) {
        if (stream)
            ApplyOutputRules(mode, QSize(int(stream->width), int(stream->height)), stream->hdr);
        // Emitted even if the read came back empty. It follows the rules so that any resolution or
        // rate they correct is queued ahead of what the start reads.
        emit startStreaming();
    });
}

// Mode 0 reopens choices and mode 1 closes them; any other value changes nothing. The stored size
// and HDR state matter only for reopening 4K in mode 0.
void Camera5236DevSettingPage::ApplyOutputRules(int mode, const QSize& stored, bool hdr)
{
    if (!m_resolutionItem || !m_fpsItem)
        return;
    if (mode == 0) {
        // 4K is only ever enabled here, not disabled. With 1920 by 1080 stored, USB 3 and HDR off
        // it opens; with 1080 by 1920 it is left as it was.
        if (stored.width() >= stored.height() && m_usb3 && !hdr)
            Allow(m_resolutionItem->Button(k4K), true);
        Allow(m_fpsItem->Button(kFps20), true);
        Allow(m_fpsItem->Button(kFps24), true);
        return;
    }
    if (mode != 1)
        return;
    if (m_usb3) {
        // Moves off choices that lossless cannot take before they are disabled below, so that no
        // disabled button stays checked. Check is silent, so the camera write is queued
        // separately. A page showing 4K at 20 fps ends up at 1080P and 60 fps.
        if (IsChecked(m_resolutionItem, k4K)) {
            m_commands->Set<CameraDevice>(
                QStringLiteral("resolution"), this,
                [](CameraDevice& camera) { return camera.setResolution(1920, 1080); }, [](std::optional<bool>) {});
            Check(m_resolutionItem, k1080P);
        }
        if (IsChecked(m_fpsItem, kFps20) || IsChecked(m_fpsItem, kFps24)) {
            m_commands->Set<CameraDevice>(
                QStringLiteral("fps"), this, [](CameraDevice& camera) { return camera.setFps(60); },
                [](std::optional<bool>) {});
            Check(m_fpsItem, kFps60);
        }
    }
    Allow(m_fpsItem->Button(kFps20), false);
    Allow(m_fpsItem->Button(kFps24), false);
    Allow(m_fpsItem->Button(kFps60), true);
    Allow(m_resolutionItem->Button(k4K), false);
}

// Adjusts the output, rate and size buttons without writing those values to the camera;
// OnScreenSwitch has already written its own before it calls this. Only the angle may be applied
// from here, through OnFovChanged.
void Camera5236DevSettingPage::ApplyOrientationRules(bool portrait)
{
    if (!m_resolutionItem || !m_fpsItem || !m_outputItem)
        return;
    if (portrait) {
        Check(m_outputItem, kGeneral);
        Allow(m_outputItem->Button(kLossless), false);
        if (IsChecked(m_fpsItem, kFps60))
            Check(m_fpsItem, kFps30);
        Allow(m_fpsItem->Button(kFps20), true);
        Allow(m_fpsItem->Button(kFps24), true);
        Allow(m_fpsItem->Button(kFps60), false);
        // 720P survives the turn to portrait. Anything else, including 360P and 4K, becomes 1080P.
        if (!IsChecked(m_resolutionItem, k720P))
            Check(m_resolutionItem, k1080P);
        Allow(m_resolutionItem->Button(k360P), false);
        Allow(m_resolutionItem->Button(k4K), false);
        // The wide angle is checked before the two narrow ones are disabled. In framing mode 1 the
        // zoom and drag tool is in use, so the angle is only marked on the button and not applied.
        if (NarrowFovChecked()) {
            CheckWideFov();
            if (m_framingMode != 1)
                OnFovChanged(m_fovGroup->checkedId());
        }
        Allow(FovButton(kFov65), false);
        Allow(FovButton(kFov78), false);
        return;
    }
    // Back in landscape, 60 fps and 360P open at once. The 20 and 24 fps buttons are not touched,
    // since they depend on the output mode.
    Allow(m_fpsItem->Button(kFps60), true);
    Allow(m_resolutionItem->Button(k360P), true);
    if (m_usb3 && m_device) {
        Allow(m_outputItem->Button(kLossless), true);
        // 4K also depends on HDR and the stream format, so it opens only in the reply, when HDR is
        // off and the format is MJPG. Otherwise the button keeps its state.
        m_commands->Call<CameraDevice>(
            this,
            [](CameraDevice& camera) {
                bool hdr = false;
                camera.getHdr(hdr);
                return std::make_pair(hdr, camera.streamFormat() == "MJPG");
            },
            [this](std::optional<std::pair<bool, bool>> state) {
                if (state && !state->first && state->second && m_resolutionItem)
                    Allow(m_resolutionItem->Button(k4K), true);
            });
    }
    Allow(FovButton(kFov65), true);
    Allow(FovButton(kFov78), true);
}

void Camera5236DevSettingPage::OnOutputChanged(int id)
{
    Track(HXEventTrackType::APP_VIDEO_OUTPUT_CLICK, id != 0 ? QStringLiteral("lossless") : QStringLiteral("general"));
    if (!m_device)
        return;
    // The button id doubles as the camera's mode value: kGeneral is 0 and kLossless is 1.
    const auto mode = static_cast<unsigned char>(id);
    m_commands->Set<CameraDevice>(
        QStringLiteral("outputMode"), this, [mode](CameraDevice& camera) { return camera.setOutputmode(mode); },
        [](std::optional<bool>) {});
    // Queued behind the write. The rules get the clicked id rather than the mode read back, and
    // both signals go out even if the read fails.
    m_commands->Call<CameraDevice>(this, &ReadStream, [this, id](std::optional<StoredStream> stream) {
        if (stream)
            ApplyOutputRules(id, QSize(int(stream->width), int(stream->height)), stream->hdr);
        emit startStreaming();
        emit s_outputModeChange();
    });
}

void Camera5236DevSettingPage::OnFpsChanged(int id)
{
    // Guards the index into kRates. The stream start is still requested, just without a rate
    // change.
    if (id < 0 || id > 3 || !m_device) {
        emit startStreaming();
        return;
    }
    const unsigned rate = kRates[id];
    Track(HXEventTrackType::APP_VIDEO_MODULE_FPS_CLICK, QString::number(rate));
    m_commands->Set<CameraDevice>(
        QStringLiteral("fps"), this, [rate](CameraDevice& camera) { return camera.setFps(rate); },
        [](std::optional<bool>) {});
    // The start reads the stored rate behind this write, on the same queue.
    emit startStreaming();
}

void Camera5236DevSettingPage::OnResolutionHasChanged(bool is4K)
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(
        this, &StoredSize,
        [this, is4K](std::optional<QSize> stored) {
            if (!stored || !m_fpsItem)
                return;
            // Shows 20 fps for 4K before 60 fps is disabled, so the checked button is one that
            // remains usable. The rate is not written to the camera here.
            if (is4K)
                Check(m_fpsItem, kFps20);
            // 60 fps needs a size that is not 4K and is strictly wider than high: 1920 by 1080
            // allows it, 1080 by 1920 does not.
            Allow(m_fpsItem->Button(kFps60), !is4K && stored->width() > stored->height());
        });
}

void Camera5236DevSettingPage::onCameraBusy(bool busy)
{
    // Disables whole items rather than single buttons. In Qt a child disabled on its own stays
    // disabled when its parent is enabled again, so the choices made by Allow survive a busy
    // spell.
    for (QWidget* item : {static_cast<QWidget*>(m_fpsItem), static_cast<QWidget*>(m_outputItem),
                          static_cast<QWidget*>(m_resolutionItem)})
        if (item)
            item->setEnabled(!busy);
}

// --- framing ---------------------------------------------------------------------------------

void Camera5236DevSettingPage::OnFramingMoved(const QPoint& position)
{
    const int areaWidth = m_framingArea->width();
    const int areaHeight = m_framingArea->height();
    // Both sizes are divisors below.
    if (areaWidth <= 0 || areaHeight <= 0)
        return;
    // Scales area pixels to frame units: in the 300 by 168 area, position (75, 42) gives (960,
    // 540). Negative positions are clamped to 0 first, because converting a negative
    // floating-point value to an unsigned type is undefined. Width and height keep their last
    // values from ShowFrameOffset.
    m_offset.x = uint16_t(std::max(0.0, float(position.x()) / float(areaWidth) * 3840.0));
    m_offset.y = uint16_t(std::max(0.0, float(position.y()) / float(areaHeight) * 2160.0));
    m_offsetPending = true;
}

// The position is not stored; the flag only tells the next SendPending that the slider has moved.
void Camera5236DevSettingPage::OnZoomChanged(int)
{
    m_zoomPending = true;
}

void Camera5236DevSettingPage::SendPending()
{
    if (!m_device)
        return;
    if (m_offsetPending) {
        m_offsetPending = false;
        // Copied because the command may run later, when another drag has already changed
        // m_offset.
        const FrameOffset offset = m_offset;
        m_commands->Set<CameraDevice>(
            QStringLiteral("frameOffset"), this,
            [offset](CameraDevice& camera) {
                return camera.setFrameOffset(offset.x, offset.y, offset.width, offset.height);
            },
            [](std::optional<bool>) {});
    }
    // Without a known zoom range the slider's position stands for nothing.
    if (m_zoomPending && m_zoomSlider && m_zoom.step > 0) {
        // Cleared only once the zoom can be sent. A move made before the range is known stays
        // pending until a tick finds a step above 0.
        m_zoomPending = false;
        SendZoom();
        // Read back after the zoom is sent, so that the rectangle shows the frame the camera then
        // reports.
        LoadFrameOffset();
    }
}

void Camera5236DevSettingPage::LoadFrameOffset()
{
    ReadFrameOffset(false);
}

// Reads the camera's frame and shows it. With sendBack the same values are written back within the
// same call, so no other queued command can come between the read and the write.
void Camera5236DevSettingPage::ReadFrameOffset(bool sendBack)
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [sendBack](CameraDevice& camera) {
            FrameOffset offset;
            camera.getFrameOffset(offset.x, offset.y, offset.width, offset.height);
            if (sendBack)
                camera.setFrameOffset(offset.x, offset.y, offset.width, offset.height);
            return offset;
        },
        [this](std::optional<FrameOffset> offset) {
            if (offset)
                ShowFrameOffset(*offset);
        });
}

void Camera5236DevSettingPage::ShowFrameOffset(const FrameOffset& offset)
{
    // Updated even without a widget, since the next drag sends this width and height along with
    // its new position.
    m_offset = offset;
    if (!m_framingWidget || !m_framingArea)
        return;
    const int areaWidth = m_framingArea->width();
    const int areaHeight = m_framingArea->height();
    // The reverse of OnFramingMoved: an offset of (960, 540) sized 1920 by 1080 becomes a
    // rectangle at (75, 42) sized 150 by 84. Integer division truncates, so a round trip can lose
    // a pixel: 1 pixel becomes 12 units, which maps back to 0.
    m_framingWidget->setGeometry(int(areaWidth * offset.x / 3840), int(areaHeight * offset.y / 2160),
                                 int(areaWidth * offset.width / 3840), int(areaHeight * offset.height / 2160));
}

void Camera5236DevSettingPage::StoreFramingMode()
{
    if (!m_device)
        return;
    const auto mode = static_cast<unsigned char>(m_framingMode);
    m_commands->Set<CameraDevice>(
        QStringLiteral("fovMode"), this, [mode](CameraDevice& camera) { return camera.setFovMode(mode); },
        [](std::optional<bool>) {});
}

void Camera5236DevSettingPage::OnSwitchFovMode()
{
    if (!m_fovRow || !m_wheelBlock || !m_device)
        return;
    // Toggles between the two modes: 1 goes to the fixed angles, anything else goes to the zoom
    // and drag tool.
    if (m_framingMode == 1) {
        ShowFraming(0);
        m_commands->Call<CameraDevice>(
            this,
            [](CameraDevice& camera) {
                unsigned width = 0, height = 0;
                camera.getResolution(width, height);
                return width < height;
            },
            [this](std::optional<bool> portrait) {
                // A portrait stream cannot take 65° or 78°, so the wide angle is checked before
                // OnFovChanged applies whichever button is checked.
                if (portrait && *portrait && NarrowFovChecked())
                    CheckWideFov();
                OnFovChanged(m_fovGroup->checkedId());
            });
    } else {
        ShowFraming(1);
        ReloadZoom();
        // Drag mode is queued before the offset is read, so the rectangle shows the frame as it is
        // with dragging on.
        m_commands->Set<CameraDevice>(
            QStringLiteral("dragMode"), this, [](CameraDevice& camera) { return camera.setDragMode(true); },
            [](std::optional<bool>) {});
        LoadFrameOffset();
    }
    // Writes whatever m_framingMode holds at this point, so it comes after ShowFraming in both
    // branches.
    StoreFramingMode();
}

void Camera5236DevSettingPage::OnResetFraming()
{
    CheckWideFov();
    OnFovChanged(kFov95);
    if (!m_device)
        return;
    // Carries the zoom reading out of the camera call to the reply that updates the slider.
    struct Reset {
        bool zoomRead = false;
        long zoom = 0, zoomMin = 0, zoomMax = 0, zoomStep = 0, zoomDefault = 0;
    };
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            Reset reset;
            reset.zoomRead = camera.getZoom(reset.zoom, reset.zoomMin, reset.zoomMax, reset.zoomStep, reset.zoomDefault);
            if (reset.zoomRead && reset.zoomStep > 0)
                camera.setZoom(static_cast<unsigned long>(reset.zoom), true);
            long value = 0, minimum = 0, maximum = 0, step = 0, defaultValue = 0;
            // The default is used only if the read succeeded, so an unfilled zero is not sent as a
            // position. The tilt read below reuses the same variables.
            if (camera.getPan(value, minimum, maximum, step, defaultValue))
                camera.setPan(static_cast<unsigned long>(defaultValue), true);
            if (camera.getTilt(value, minimum, maximum, step, defaultValue))
                camera.setTilt(static_cast<unsigned long>(defaultValue), true);
            camera.setDragMode(true);
            return reset;
        },
        [this](std::optional<Reset> reset) {
            // The slider takes the reading only if it forms a usable range, with a positive step
            // and a minimum not above the maximum. The frame offset is reloaded either way.
            if (reset && reset->zoomRead && reset->zoomStep > 0 && reset->zoomMin <= reset->zoomMax && m_zoomSlider)
                ShowZoom({int(reset->zoom), int(reset->zoomMin), int(reset->zoomMax), int(reset->zoomStep),
                          int(reset->zoomDefault)});
            LoadFrameOffset();
        });
}

// --- orientation and refresh -----------------------------------------------------------------

void Camera5236DevSettingPage::OnScreenSwitch(bool portrait)
{
    if (!m_device)
        return;
    // Taken from the buttons now, because the call works on captured copies and the buttons may
    // change before it runs.
    const bool lossless = IsChecked(m_outputItem, kLossless);
    const bool small = IsChecked(m_resolutionItem, k720P);
    m_commands->Call<CameraDevice>(
        this,
        [portrait, lossless, small](CameraDevice& camera) {
            bool outputChanged = false;
            if (portrait) {
                // Portrait swaps the sides: 720P gives 720 by 1280, and any other checked size
                // gives 1080 by 1920.
                const unsigned width = small ? 720 : 1080, height = small ? 1280 : 1920;
                // Lossless cannot be used in portrait, so the camera goes back to mode 0 before
                // the size and the rate of 30 are set. The flag makes the reply announce the mode
                // change.
                if (lossless) {
                    camera.setOutputmode(0);
                    camera.setResolution(width, height);
                    camera.setFps(30);
                    outputChanged = true;
                } else {
                    camera.setFPSAndResolution(width, height, 30);
                }
            } else {
                // Returning to landscape writes only the size; the rate and the output mode stay
                // as stored.
                camera.setResolution(small ? 1280 : 1920, small ? 720 : 1080);
            }
            camera.setEnableVerticalScreen(portrait);
            return std::make_pair(outputChanged, camera.FirmwareVersion());
        },
        [this, portrait](std::optional<std::pair<bool, std::string>> done) {
            if (!done)
                return;
            if (done->first)
                emit s_outputModeChange();
            // Only firmware that compares below 2.18 gets the button rules and the stream start
            // from here.
            if (Common::compareVersion(done->second.c_str(), "2.18") < 0) {
                ApplyOrientationRules(portrait);
                emit startStreaming();
            }
        });
}

void Camera5236DevSettingPage::RefreshFraming()
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            unsigned width = 0, height = 0;
            camera.getResolution(width, height);
            return height;
        },
        [this](std::optional<unsigned> height) {
            if (!height)
                return;
            const unsigned h = *height;
            // The height alone identifies the size in either orientation: 720 and 1280 both mean
            // 720P, 1080 and 1920 both mean 1080P. Any height not listed, including 0, shows as
            // 360P.
            Check(m_resolutionItem, h == 720 || h == 1280 ? k720P : h == 1080 || h == 1920 ? k1080P
                                                                    : h == 2160             ? k4K
                                                                                            : k360P);
            // With fixed angles the checked angle is applied again. Otherwise the zoom range is
            // reloaded and the frame offset is read and written back.
            if (m_framingMode == 0) {
                OnFovChanged(m_fovGroup->checkedId());
            } else {
                ReloadZoom();
                ReadFrameOffset(true);
            }
        });
}

void Camera5236DevSettingPage::RetranslateUi()
{
    CameraDevSettingPage::RetranslateUi();
    auto tip = [](HXButton* button, const QString& text) {
        if (button)
            button->SetToolTip(text, -1, true);
    };
    if (m_outputItem) {
        m_outputItem->SetTitle(tr("Output Quality"));
        m_outputItem->SetButtonText(kGeneral, tr("General"));
        m_outputItem->SetButtonText(kLossless, tr("Lossless"));
        tip(m_outputItem->Button(kLossless),
            tr("Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with "
               "USB2.0 and in portrait mode."));
    }
    // The highest id is 3, so more than three buttons means that the lookups below have their
    // button.
    if (m_resolutionItem && m_resolutionItem->ButtonCount() > 3) {
        tip(m_resolutionItem->Button(k4K),
            tr("4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a "
               "USB 2.0 connection and in portrait mode."));
        tip(m_resolutionItem->Button(k360P), tr("360p cannot be used in portrait mode."));
    }
    if (m_fpsItem && m_fpsItem->ButtonCount() > 3)
        tip(m_fpsItem->Button(kFps60), tr("60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be "
                                          "used in portrait mode."));
    tip(FovButton(kFov65), tr("65 and 78 cannot be selected in portrait mode."));
    tip(FovButton(kFov78), tr("65 and 78 cannot be selected in portrait mode."));
    if (m_card)
        m_card->SetTitle(tr("Angle And Frame"));
}
