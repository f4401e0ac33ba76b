/*
 * Builds the rows for resolution, framing, flip and anti-flicker and keeps them in step with the
 * camera. A load describes the rows it needs, reads their values in one queued function and lets
 * the reply fill the widgets, with signals blocked so that showing a value does not write it back.
 * User input goes the other way: a slot turns a button id into a value through the id maps, queues
 * the write and reports an event. Rows that were not built leave null pointers, which the load's
 * reply and InitConnections check.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDevSettingPage.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXHelpTipDiolog.h"
#include "Controls/HXSlider.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>

#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <limits>

#include <algorithm>
#include <iterator>

namespace {

const char* const kFovPicture = "://icon3/imgFov2x.png";
const char* const kSoloPicture = "://icon3/soloFrame.png";
const char* const kAntiFlickerPicture = "://icon3/imgAntiFlicker@3x.png";
// QT_TRANSLATE_NOOP marks a text for the translation tools and leaves it as it is; the lookup is
// done later by tr(), when a help dialog is made or retranslated.
const char* const kFovTitle = QT_TRANSLATE_NOOP("CameraDevSettingPage", "Fixed Angle");
const char* const kFovText = QT_TRANSLATE_NOOP(
    "CameraDevSettingPage",
    "The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is "
    "95.");
const char* const kSoloTitle = QT_TRANSLATE_NOOP("CameraDevSettingPage", "Self-Frame");
const char* const kSoloText =
    QT_TRANSLATE_NOOP("CameraDevSettingPage", "The camera follows the foremost person in the image.");
const char* const kAntiFlickerTitle = QT_TRANSLATE_NOOP("CameraDevSettingPage", "Anti-Flicker");
const char* const kAntiFlickerText = QT_TRANSLATE_NOOP(
    "CameraDevSettingPage",
    "Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED "
    "screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.");

// A button's place in this array becomes its id, so k2KButton and k1080Button below have to follow
// any change of the order.
const CameraDevSettingPage::ResolutionButton kResolutionButtons[] = {{"360P", CameraDevSettingPage::R360P},
                                               {"720P", CameraDevSettingPage::R720P},
                                               {"1080P", CameraDevSettingPage::R1080P},
                                               {"2K", CameraDevSettingPage::R2K}};

constexpr int k2KButton = 3;
constexpr int k1080Button = 2;
// The id that InitFovButtons gives to Self-Frame, after 65° (0), 78° (1) and 95° (2).
constexpr int kSelfFrameButton = 3;

// One framing choice: the angle sent to the camera, whether it goes out as solo framing, and the
// text reported with the event.
struct FovKind {
    short angle;
    bool solo;
    const char* label;
};
// Indexed by the kinds stored in m_fovMap, not by button id: the 95° button has id 2 but kind 3.
// Kinds 2 and 4 have no button on the default page.
const FovKind kFovKinds[] = {{65, false, "65"}, {78, false, "78"}, {90, false, "90"},
                             {95, false, "95"}, {115, false, "115"}, {95, true, "Solo-Frame"}};

// Sorts a size by its height, after telling portrait from landscape. 1280x720 and 720x1280 both
// give R720P, and 1080x1920 gives the same kind as 1920x1080. A height that is not listed, such as
// 1440, gives R2K.
int KindOfSize(unsigned width, unsigned height)
{
    if (height > width) {
        if (height == 1280)
            return CameraDevSettingPage::R720P;
        if (height == 1920)
            return CameraDevSettingPage::R1080P;
        return CameraDevSettingPage::R2K;
    }
    switch (height) {
    case 360: return CameraDevSettingPage::R360P;
    case 640: return CameraDevSettingPage::R640P;
    case 720: return CameraDevSettingPage::R720P;
    case 1080: return CameraDevSettingPage::R1080P;
    case 2160: return CameraDevSettingPage::R4K;
    default: return CameraDevSettingPage::R2K;
    }
}

// One range as the camera reports it. The numbers count only while ok is true.
struct Axis5 {
    bool ok = false;
    long value = 0, minimum = 0, maximum = 0, step = 0, defaultValue = 0;
};

// What one load reads (and corrects) on the queue's thread.
struct VideoValues {
    // Resolution.
    bool resolutionBlock = false;
    bool hdr = false;
    // Set only when the protocol version was read and is 0, so a failed read does not bring the
    // USB 2 limits.
    bool usb2 = false;
    // Stays -1 when no button stands for the camera's size; the reply then leaves the checked
    // button alone.
    int kind = -1;
    // Field of view.
    bool fovRead = false;
    bool solo = false;
    // Filled only when solo framing is off, as solo framing has a button of its own.
    short fov = 0;
    unsigned char fovMode = 0;
    // Flip, zoom, pan, tilt, anti-flicker.
    bool flipRead = false;
    bool flip = false;
    Axis5 zoom, pan, tilt;
    bool antiFlickerRead = false;
    int antiFlicker = 0;
};

// A range is used only when it was read and makes sense: a positive step, minimum <= maximum,
// every value within int. Otherwise ok is false and the control is left unset.
Axis5 ReadAxis(CameraDevice& camera, bool (CameraDevice::*get)(long&, long&, long&, long&, long&))
{
    Axis5 axis;
    // The getter comes in as a member pointer, so one set of checks serves zoom, pan and tilt.
    axis.ok = (camera.*get)(axis.value, axis.minimum, axis.maximum, axis.step, axis.defaultValue);
    // long can be wider than int. AxisOf casts to int without a test and relies on this one.
    const auto fits = [](long v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); };
    if (axis.ok && (axis.step <= 0 || axis.minimum > axis.maximum || !fits(axis.minimum) || !fits(axis.maximum) ||
                    !fits(axis.step) || !fits(axis.defaultValue)))
        axis.ok = false;
    // A current value outside the range does not make the range unusable: it is pulled in, so 500
    // in a range of 100 to 400 becomes 400. After that it fits int as well.
    if (axis.ok)
        axis.value = std::clamp(axis.value, axis.minimum, axis.maximum);
    return axis;
}

// The page's range for what was read: unknown (step 0) when the read failed or made no sense.
template <typename Range>
Range AxisOf(const Axis5& read)
{
    if (!read.ok)
        return Range();
    return {int(read.value), int(read.minimum), int(read.maximum), int(read.step), int(read.defaultValue)};
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

HXButton* CheckableButton(const QString& text, QWidget* parent)
{
    auto* button = new HXButton(text, parent);
    button->setObjectName(QStringLiteral("cameraCheckableButton"));
    button->setFixedHeight(40);
    button->setCheckable(true);
    return button;
}

} // namespace

// The kind is the index into the table: 3 gives 1920x1080 and 6 the portrait 1080x1920. A kind
// outside 0 to 6 gives an invalid QSize.
QSize CameraDevSettingPage::KindSize(int kind)
{
    static const QSize sizes[] = {{640, 360},   {960, 640},   {1280, 720}, {1920, 1080},
                                  {2560, 1440}, {3840, 2160}, {1080, 1920}};
    return kind >= 0 && kind <= 6 ? sizes[kind] : QSize();
}

// Runs parallel to the table in KindSize, so both need the same order. Kinds 3 and 6 share one
// label; an unknown kind gives an empty text.
QString CameraDevSettingPage::KindLabel(int kind)
{
    static const char* const labels[] = {"360P", "640P", "720P", "1080P", "2K", "4K", "1080P"};
    return kind >= 0 && kind <= 6 ? QString::fromLatin1(labels[kind]) : QString();
}

// Leaves the page without rows. Camera5244DevSettingPage, for one, starts the load in its own
// constructor and then calls InitUi, InitConnections and RetranslateUi.
CameraDevSettingPage::CameraDevSettingPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                           std::shared_ptr<DeviceCommandQueue> commands)
    : CameraPageView(std::move(device), parent, std::move(commands))
{
}

// Each step passes one block to AddItem, so the order here is the order in which blocks are added.
// DefaultRows has to describe the same set of rows.
void CameraDevSettingPage::InitUi()
{
    InitResolutionItem();
    InitFovItem();
    InitAntiFlickerItem();
}

void CameraDevSettingPage::InitResolutionItem()
{
    InitResolutionBlock(tr("Resolution"), kResolutionButtons, int(std::size(kResolutionButtons)));
}

// Makes a titled row: the caller gets the outer widget through block, whose former value is
// overwritten, and the item that holds the buttons as the result.
ToggleButtonGroupSettingItem* CameraDevSettingPage::AddToggleBlock(const QString& objectName, const QString& title,
                                                                  QWidget*& block)
{
    block = new QWidget(this);
    block->setObjectName(objectName);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 8);
    auto* item = new ToggleButtonGroupSettingItem(block);
    item->SetTitle(title);
    layout->addWidget(item);
    AddItem(block);
    return item;
}

// Button ids are places in the array, from 0 to count - 1, and m_resolutionMap leads from them
// back to kinds. With the default buttons id 2 stands for R1080P. The item has to number its
// buttons the same way, because Button and SetChecked are later called with these ids.
void CameraDevSettingPage::InitResolutionBlock(const QString& title, const ResolutionButton* buttons, int count)
{
    m_resolutionItem = AddToggleBlock(QStringLiteral("ResolutionWidget"), title, m_resolutionBlock);
    for (int id = 0; id < count; ++id) {
        m_resolutionItem->AddButton(QString::fromLatin1(buttons[id].label));
        m_resolutionMap.insert(id, buttons[id].kind);
    }
}

void CameraDevSettingPage::InitFovItem()
{
    InitFovBlock(this);
    AddItem(m_fovBlock);
}

// Puts both ways of framing into one block, the angle buttons and the wheel with the zoom slider,
// of which ShowFraming shows one at a time. ShowFraming uses both widgets without a test, so they
// have to be made before it is called. The flip row belongs to this block too.
void CameraDevSettingPage::InitFovBlock(QWidget* parent)
{
    m_fovBlock = new QWidget(parent);
    m_fovBlock->setObjectName(QStringLiteral("AngelAndFrameWidget"));
    m_fovLayout = new QVBoxLayout(m_fovBlock);
    m_fovLayout->setContentsMargins(0, 0, 0, 0);
    m_fovLayout->setSpacing(0);
    InitFovTitle();
    InitFovButtons();
    InitWheelTool();
    // Framing by field of view until the stored mode is read.
    ShowFraming(0);
    AddSeparatorLine(16, 0);
    InitHorizontalFlipItem();
}

// Help and reset are connected here, the switch button in InitConnections.
void CameraDevSettingPage::InitFovTitle()
{
    m_titleRow = new QWidget(m_fovBlock);
    auto* row = new QHBoxLayout(m_titleRow);
    row->setContentsMargins(16, 16, 16, 8);
    row->setSpacing(0);
    m_titleLabel = new QLabel(tr("Field of View"), m_titleRow);
    m_titleLabel->setObjectName(QStringLiteral("AngelAndFrameTitleLabel"));
    m_helpButton = new HXButton(m_titleRow);
    m_helpButton->setObjectName(QStringLiteral("AngelAndFrameHelpBtn"));
    m_helpButton->setFixedSize(16, 16);
    m_resetButton = new HXButton(m_titleRow);
    m_resetButton->setObjectName(QStringLiteral("AngelAndFrameResetBtn"));
    m_resetButton->setFixedSize(24, 24);
    m_resetButton->SetToolTip(tr("Reset"), 200, false);
    m_resetButton->SetToolTipEnabled(true);
    m_switchButton = new HXButton(m_titleRow);
    m_switchButton->setObjectName(QStringLiteral("AngelAndFrameSwitchBtn"));
    m_switchButton->setFixedSize(24, 24);
    m_switchButton->SetToolTip(tr("Switch"), 200, false);
    m_switchButton->SetToolTipEnabled(true);
    row->addWidget(m_titleLabel);
    row->addSpacing(8);
    row->addWidget(m_helpButton);
    row->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_resetButton);
    row->addSpacing(8);
    row->addWidget(m_switchButton);
    m_fovLayout->addWidget(m_titleRow);

    connect(m_helpButton, &QPushButton::clicked, this, [this] {
        Track(HXEventTrackType::APP_VIDEO_MODULE_FILED_VIEW_CLICK);
        RunHelpDialog(FovHelp());
    });
    connect(m_resetButton, &QPushButton::clicked, this, [this] { OnResetFraming(); });
}

void CameraDevSettingPage::InitFovButtons()
{
    m_fovRow = new QWidget(m_fovBlock);
    auto* row = new QHBoxLayout(m_fovRow);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    m_fovGroup = new QButtonGroup(this);
    m_fovGroup->setExclusive(true);
    // The second number is a kind, an index into kFovKinds. It skips 2 and 4, the angles 90 and
    // 115, so id and kind differ from the third button on.
    const std::pair<QString, int> buttons[] = {{QStringLiteral("65°"), 0},
                                               {QStringLiteral("78°"), 1},
                                               {QStringLiteral("95°"), 3},
                                               {tr("Self-Frame"), 5}};
    for (int id = 0; id < 4; ++id) {
        HXButton* button = CheckableButton(buttons[id].first, m_fovRow);
        if (id < 2) {
            button->SetToolTipDirection(2);
            button->SetToolTipEnabled(true);
        }
        m_fovGroup->addButton(button, id);
        m_fovMap.insert(id, buttons[id].second);
        row->addWidget(button);
    }
    m_fovLayout->addWidget(m_fovRow);
}

// The two helpers create their columns as children of m_wheelBlock, so the block comes first; the
// columns are put into its row here.
void CameraDevSettingPage::InitWheelTool()
{
    m_wheelBlock = new QWidget(m_fovBlock);
    m_wheelBlock->setObjectName(QStringLiteral("wheelToolWidget"));
    auto* row = new QHBoxLayout(m_wheelBlock);
    row->setContentsMargins(32, 0, 32, 0);
    InitFrameOffset();
    row->addWidget(m_frameOffsetColumn);
    row->addSpacing(52);
    InitZoom();
    row->addWidget(m_zoomColumn);
    m_fovLayout->addWidget(m_wheelBlock);
}

void CameraDevSettingPage::InitFrameOffset()
{
    m_frameOffsetColumn = new QWidget(m_wheelBlock);
    auto* column = new QVBoxLayout(m_frameOffsetColumn);
    column->setContentsMargins(0, 0, 0, 0);
    m_frameOffsetLabel = new QLabel(tr("frame offset"), m_frameOffsetColumn);
    column->addWidget(m_frameOffsetLabel, 0, Qt::AlignTop | Qt::AlignHCenter);
    m_wheelTool = new CameraWheelTool(m_frameOffsetColumn);
    column->addWidget(m_wheelTool);
}

void CameraDevSettingPage::InitZoom()
{
    m_zoomColumn = new QWidget(m_wheelBlock);
    auto* column = new QVBoxLayout(m_zoomColumn);
    column->setContentsMargins(0, 0, 0, 0);
    m_zoomLabel = new QLabel(tr("Zoom in/out"), m_zoomColumn);
    column->addWidget(m_zoomLabel, 0, Qt::AlignTop | Qt::AlignHCenter);
    column->addSpacing(59);
    m_zoomSlider = new HXSlider(m_zoomColumn);
    m_zoomSlider->setOrientation(Qt::Horizontal);
    m_zoomSlider->SetHandleOffsets(10, 1);
    m_zoomSlider->setFixedHeight(20);
    m_zoomSlider->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_zoomSlider);
    auto* ends = new QHBoxLayout;
    // The end labels are fixed texts. The slider itself counts in the camera's units, and its
    // range arrives later through ShowZoom.
    auto* left = new QLabel(QStringLiteral("1x"), m_zoomColumn);
    left->setObjectName(QStringLiteral("farLeftLabel"));
    auto* right = new QLabel(QStringLiteral("4x"), m_zoomColumn);
    right->setObjectName(QStringLiteral("farRightLabel"));
    ends->addWidget(left);
    ends->addStretch(1);
    ends->addWidget(right);
    column->addLayout(ends);
    column->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void CameraDevSettingPage::AddSeparatorLine(int top, int bottom)
{
    // There is no layout before InitFovBlock has made it; a call that comes earlier adds nothing.
    if (m_fovLayout)
        m_fovLayout->addWidget(MakeSeparatorLine(m_fovBlock, top, bottom));
}

void CameraDevSettingPage::InitHorizontalFlipItem()
{
    m_flipBlock = new QWidget(m_fovBlock);
    m_flipBlock->setObjectName(QStringLiteral("HorezontalFlipWidget"));
    auto* layout = new QVBoxLayout(m_flipBlock);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    m_flipItem = new CheckBoxSettingItem(m_flipBlock);
    m_flipItem->SetLineVisible(false);
    m_flipItem->SetTitle(tr("Horizontal Flip"));
    layout->addWidget(m_flipItem);
    m_fovLayout->addWidget(m_flipBlock);
}

void CameraDevSettingPage::InitAntiFlickerItem()
{
    m_antiFlickerBlock = new QWidget(this);
    m_antiFlickerBlock->setObjectName(QStringLiteral("AntiFlickerWidget"));
    auto* layout = new QVBoxLayout(m_antiFlickerBlock);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(0);
    m_antiFlickerItem = new CheckBoxSettingItem(m_antiFlickerBlock);
    m_antiFlickerItem->SetTitle(tr("Anti-Flicker"));
    m_antiFlickerItem->SetLineVisible(false);
    m_antiFlickerItem->SetIssueButtonVisible(true);
    layout->addWidget(m_antiFlickerItem);
    m_frequencyRow = new QWidget(m_antiFlickerBlock);
    m_frequencyLayout = new QHBoxLayout(m_frequencyRow);
    m_frequencyLayout->setContentsMargins(16, 8, 16, 0);
    m_frequencyLayout->setSpacing(8);
    m_frequencyGroup = new QButtonGroup(this);
    m_frequencyGroup->setExclusive(true);
    const std::pair<const char*, int> frequencies[] = {{"50Hz", 50}, {"60Hz", 60}};
    for (int id = 0; id < 2; ++id) {
        HXButton* button = CheckableButton(QString::fromLatin1(frequencies[id].first), m_frequencyRow);
        m_frequencyGroup->addButton(button, id);
        m_frequencyMap.insert(id, frequencies[id].second);
        m_frequencyLayout->addWidget(button);
    }
    // With 60Hz preset, switching anti-flicker on has a frequency to send even if the camera has
    // not reported one. idClicked does not fire for setChecked, so the preset itself is not
    // written.
    m_frequencyGroup->button(1)->setChecked(true);
    layout->addWidget(m_frequencyRow);
    AddItem(m_antiFlickerBlock);
}

// The help dialogs are built on their first showing, in the language of that moment; the page's
// device reads start without waiting for them.
HXHelpTipDiolog* CameraDevSettingPage::FovHelp()
{
    if (!m_fovHelp) {
        m_fovHelp = MakeHelpDialog(tr(kFovTitle), QString::fromLatin1(kFovPicture), tr(kFovText));
        // Pages are numbered in the order they are added: 0 for the field of view, 1 for
        // Self-Frame. RetranslateUi relies on these numbers.
        m_fovHelp->AddPage(tr(kSoloTitle), QString::fromLatin1(kSoloPicture), tr(kSoloText));
    }
    return m_fovHelp;
}

HXHelpTipDiolog* CameraDevSettingPage::AntiFlickerHelp()
{
    if (!m_antiFlickerHelp)
        m_antiFlickerHelp = MakeHelpDialog(tr(kAntiFlickerTitle), QString::fromLatin1(kAntiFlickerPicture),
                                           tr(kAntiFlickerText));
    return m_antiFlickerHelp;
}

// Searches a map from kind to button id. QMap goes through its keys in rising order, so the lowest
// id wins if two buttons share a kind. The result is -1 when no button has the kind.
int CameraDevSettingPage::ButtonOfKind(const QMap<int, int>& map, int kind) const
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (it.value() == kind)
            return it.key();
    return -1;
}

// A field added to LoadedRows has to be compared here too, or the assertion in
// Camera5244DevSettingPage would miss a difference between the rows read and the rows built.
bool CameraDevSettingPage::LoadedRows::operator==(const LoadedRows& other) const
{
    return resolution == other.resolution && fov == other.fov && flip == other.flip && zoom == other.zoom &&
           wheel == other.wheel && antiFlicker == other.antiFlicker && resolutionKinds == other.resolutionKinds;
}

// Describes the rows InitUi builds without needing a widget, so their reads can be queued before
// the page exists. A row added to or taken from InitUi has to be changed here as well.
CameraDevSettingPage::LoadedRows CameraDevSettingPage::DefaultRows()
{
    LoadedRows rows;
    rows.resolution = rows.fov = rows.flip = rows.zoom = rows.wheel = rows.antiFlicker = true;
    for (const ResolutionButton& button : kResolutionButtons)
        rows.resolutionKinds.insert(button.kind);
    return rows;
}

// Gives the same description from the widgets that exist now; a null pointer means that the row
// was not built.
CameraDevSettingPage::LoadedRows CameraDevSettingPage::RowsShown() const
{
    LoadedRows rows;
    rows.resolution = m_resolutionItem != nullptr;
    rows.fov = m_fovGroup != nullptr;
    rows.flip = m_flipItem != nullptr;
    rows.zoom = m_zoomSlider != nullptr;
    rows.wheel = m_wheelTool != nullptr;
    rows.antiFlicker = m_antiFlickerItem != nullptr;
    // A loop over a QMap yields its values, here the kinds and not the button ids.
    for (int kind : m_resolutionMap)
        rows.resolutionKinds.insert(kind);
    return rows;
}

// Meant for a page whose rows exist. Before InitUi it would find none, and the framing mode would
// be all that is read.
void CameraDevSettingPage::LoadDeviceValues()
{
    LoadValuesOf(RowsShown());
}

// Queues one call that reads what the listed rows need, then shows the result in one go.
// DeviceValuesShown follows even when no result came back. Without a device nothing is queued and
// the signal is not sent.
void CameraDevSettingPage::LoadValuesOf(const LoadedRows& rows)
{
    if (!m_device)
        return;
    // Plain copies for the queued function: it runs on the queue's thread and must not reach for
    // the page or its widgets.
    const QSet<int> kindsWithButtons = rows.resolutionKinds;
    const bool resolutionBlock = rows.resolution;
    const bool fovRow = rows.fov;
    const bool flip = rows.flip;
    const bool zoom = rows.zoom;
    const bool wheel = rows.wheel;
    const bool antiFlicker = rows.antiFlicker;
    m_commands->Call<CameraDevice>(
        this,
        [=](CameraDevice& camera) {
            VideoValues values;
            values.resolutionBlock = resolutionBlock;
            if (resolutionBlock) {
                unsigned width = 0, height = 0;
                camera.getResolution(width, height);
                camera.getHdr(values.hdr);
                // HDR does not go with a portrait size or 2160 lines here: the camera is set to
                // 1920x1080 before the kind is worked out, so 3840x2160 ends as R1080P.
                if (values.hdr && (width < height || height == 2160)) {
                    width = 1920;
                    height = 1080;
                    camera.setResolution(width, height);
                }
                int kind = KindOfSize(width, height);
                // Starts at 1, and the call's result is tested too, so a version that could not be
                // read is not taken for USB 2.
                unsigned char usb = 1;
                if (camera.getUsbProtocolVersion(usb) && usb == 0) {
                    values.usb2 = true;
                    // On USB 2 a 4K picture comes down to 1080P; kind is changed along with the
                    // size, so that the matching button is checked later.
                    if (kind == R4K) {
                        width = 1920;
                        height = 1080;
                        kind = R1080P;
                        qDebug() << "use usb2.0, change to 1080P";
                    }
                    // A portrait size is turned on its side: 1080x1920 becomes 1920x1080. The kind
                    // is R1080P before and after the swap.
                    if (height > width) {
                        std::swap(width, height);
                        qDebug() << "use usb2.0, change to landscape";
                    }
                }
                // The size is written back here only if a button can show it. For 640P, which has
                // no default button, this step writes nothing and kind stays -1.
                if (kindsWithButtons.contains(kind)) {
                    camera.setResolution(width, height);
                    values.kind = kind;
                }
            }
            // Read whatever rows were asked for; the reply decides by the page's widgets whether
            // the mode is used.
            unsigned char mode = 0;
            camera.getFovMode(mode);
            values.fovMode = mode;
            if (fovRow) {
                values.fovRead = camera.getSoloFrame(values.solo);
                if (values.fovRead && !values.solo)
                    camera.getFov(values.fov);
            }
            if (flip)
                values.flipRead = camera.getHorizontalFlip(values.flip);
            if (zoom)
                values.zoom = ReadAxis(camera, &CameraDevice::getZoom);
            if (wheel) {
                values.pan = ReadAxis(camera, &CameraDevice::getPan);
                values.tilt = ReadAxis(camera, &CameraDevice::getTilt);
            }
            if (antiFlicker)
                values.antiFlickerRead = camera.getAntiFlicker(values.antiFlicker);
            return values;
        },
        [this](std::optional<VideoValues> values) {
            // No result leaves the widgets as they are, but whoever waits for the load still gets
            // the signal.
            if (!values) {
                emit DeviceValuesShown();
                return;
            }
            // Both tests are needed: the flag tells that the values were read, the pointer that
            // the row exists by now. The load may have been queued before the rows were built.
            if (values->resolutionBlock && m_resolutionItem) {
                // Kept for OnHdrChanged, which must not enable the 2K button again on a USB 2
                // connection.
                if (values->usb2)
                    m_usb3 = false;
                if (HXButton* button = m_resolutionItem->Button(k2KButton))
                    if (values->hdr || values->usb2)
                        button->setEnabled(false);
                const int id = ButtonOfKind(m_resolutionMap, values->kind);
                if (id >= 0) {
                    // With the item's signals blocked, showing the camera's size does not run the
                    // page's click slot, which would queue a resolution change.
                    const QSignalBlocker blocker(m_resolutionItem);
                    m_resolutionItem->SetChecked(id, true);
                }
            }
            // The camera's stored mode is taken over once, by the first reply that finds both
            // framing widgets. Later loads keep the mode the user has switched to. A mode of 1
            // shows the wheel, any other value the buttons.
            if (!m_framingModeLoaded && m_fovRow && m_wheelBlock) {
                m_framingModeLoaded = true;
                ShowFraming(values->fovMode == 1 ? 1 : 0);
            }
            if (m_fovGroup) {
                // Solo framing keeps this id. Otherwise the angle leads to a kind and the kind to
                // a button: 78 gives kind 1 and button 1, 95 gives kind 3 and button 2. An angle
                // without a button, such as 90, falls back to button 2.
                int id = kSelfFrameButton;
                if (values->fovRead && !values->solo) {
                    qDebug() << "Fov is " << values->fov;
                    // The kinds have to match the indexes of kFovKinds.
                    const std::pair<short, int> angles[] = {{65, 0}, {78, 1}, {90, 2}, {95, 3}, {115, 4}};
                    int kind = -1;
                    for (const auto& [angle, k] : angles)
                        if (angle == values->fov)
                            kind = k;
                    id = ButtonOfKind(m_fovMap, kind);
                    if (id < 0)
                        id = 2;
                }
                if (QAbstractButton* button = m_fovGroup->button(id)) {
                    const QSignalBlocker blocker(m_fovGroup);
                    button->setChecked(true);
                }
            }
            if (m_flipItem && values->flipRead) {
                // The camera gets the flip it reported again, and the load reports it.
                OnHorizontalFlipChanged(values->flip);
                // The call above has already queued the value; a Toggled signal from this change
                // would queue it again.
                const QSignalBlocker blocker(m_flipItem);
                m_flipItem->SetChecked(values->flip);
            }
            // Needs no flag of its own: a zoom that was not read arrives with step 0, and ShowZoom
            // disables the slider for it.
            if (m_zoomSlider)
                ShowZoom(AxisOf<Axis>(values->zoom));
            if (m_wheelTool) {
                // An axis whose range could not be read stays unknown (step 0) and is never written.
                m_pan = AxisOf<Axis>(values->pan);
                m_tilt = AxisOf<Axis>(values->tilt);
                // One usable axis is enough to enable the wheel; OnWheelClicked drops clicks on
                // the other.
                m_wheelTool->setEnabled(m_pan.step > 0 || m_tilt.step > 0);
            }
            if (m_antiFlickerItem && values->antiFlickerRead) {
                {
                    const QSignalBlocker blocker(m_antiFlickerItem);
                    m_antiFlickerItem->SetChecked(values->antiFlicker != 0);
                }
                // With anti-flicker off the value is 0, which no button has. The id is then -1,
                // the group gives null, and the frequency checked before stays for the next
                // switching on.
                const int id = ButtonOfKind(m_frequencyMap, values->antiFlicker);
                if (QAbstractButton* button = m_frequencyGroup->button(id)) {
                    const QSignalBlocker blocker(m_frequencyGroup);
                    button->setChecked(true);
                }
                m_frequencyRow->setVisible(values->antiFlicker != 0);
            }
            emit DeviceValuesShown();
        });
}

void CameraDevSettingPage::ShowZoom(const Axis& zoom)
{
    // Stored before anything else, as ZoomRange builds the slider's range from m_zoom.
    m_zoom = zoom;
    // Without a range the slider would stand for made-up values: it waits for the next read.
    m_zoomSlider->setEnabled(zoom.step > 0);
    if (zoom.step <= 0) {
        qDebug() << "zoom range not read: the zoom slider is disabled";
        return;
    }
    // The slider counts in the camera's zoom units.
    ZoomRange().Show(*m_zoomSlider, zoom.value);
}

SliderRange CameraDevSettingPage::ZoomRange() const
{
    return SliderRange{m_zoom.minimum, m_zoom.maximum, m_zoom.step};
}

// Brings the slider onto a step of the camera's range and returns the value to send, so that the
// handle and the camera agree.
long CameraDevSettingPage::ZoomOnStep()
{
    const long value = ZoomRange().Snap(m_zoomSlider->value());
    if (value != m_zoomSlider->value()) {
        // Without the blocker setValue would fire valueChanged, which leads through OnZoomChanged
        // and SendZoom back into this function.
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setValue(static_cast<int>(value));
    }
    return value;
}

// Reads the zoom range and value afresh; called when the wheel is shown and after a reset.
// DeviceCallDone follows whether or not the read succeeded.
void CameraDevSettingPage::ReloadZoom()
{
    if (!m_device || !m_zoomSlider)
        return;
    m_commands->Call<CameraDevice>(
        this, [](CameraDevice& camera) { return ReadAxis(camera, &CameraDevice::getZoom); },
        [this](std::optional<Axis5> zoom) {
            // A missing result becomes an Axis5 with ok false, which AxisOf turns into a range of
            // step 0, so the slider is disabled instead of keeping old limits.
            if (m_zoomSlider)
                ShowZoom(AxisOf<Axis>(zoom.value_or(Axis5())));
            emit DeviceCallDone();
        });
}

// Has to follow InitUi, since a row without widgets gets no connection, and has to run once, since
// a second run would call each slot twice per signal.
void CameraDevSettingPage::InitConnections()
{
    if (m_resolutionItem) {
        // An id that is not in the map becomes kind -1, which OnResolutionChanged drops.
        connect(m_resolutionItem, &ToggleButtonGroupSettingItem::ButtonClicked, this,
                [this](int id, bool) { OnResolutionChanged(m_resolutionMap.value(id, -1)); });
        connect(m_resolutionItem, &SettingItemBase::toolTipShow, this,
                [] { Track(HXEventTrackType::APP_VIDEO_MODULE_RESOLUTION_CLICK); });
    }
    if (m_flipItem)
        connect(m_flipItem, &CheckBoxSettingItem::Toggled, this, &CameraDevSettingPage::OnHorizontalFlipChanged);
    if (m_antiFlickerItem) {
        connect(m_antiFlickerItem, &CheckBoxSettingItem::Clicked, this, [this](bool on) {
            OnAntiFlickerSwitched(on);
            OpenFrequencyRow(on);
        });
        connect(m_antiFlickerItem, &CheckBoxSettingItem::TipBtnClicked, this, [this] { RunHelpDialog(AntiFlickerHelp()); });
        connect(m_antiFlickerItem, &SettingItemBase::toolTipShow, this,
                [] { Track(HXEventTrackType::APP_VIDEO_MODULE_ANTI_FLICKER_QUESTION_CLICK); });
    }
    // idClicked comes from clicks and not from setChecked, so a button checked by the load writes
    // nothing to the camera.
    if (m_frequencyGroup)
        connect(m_frequencyGroup, &QButtonGroup::idClicked, this, &CameraDevSettingPage::OnAntiFlickerFrequencyClicked);
    if (m_fovGroup)
        connect(m_fovGroup, &QButtonGroup::idClicked, this, [this](int id) { OnFovChanged(id); });
    if (m_wheelTool)
        connect(m_wheelTool, &CameraWheelTool::s_wheelClick, this, [this](btnType type) { OnWheelClicked(type); });
    // Unlike idClicked, valueChanged also fires when code moves the slider.
    if (m_zoomSlider)
        connect(m_zoomSlider, &QSlider::valueChanged, this, [this](int position) { OnZoomChanged(position); });
    if (m_switchButton)
        connect(m_switchButton, &QPushButton::clicked, this, [this] {
            OnSwitchFovMode();
            // Comes after the switch, so the flag tells the new mode: 1 for the wheel, 0 for the
            // angle buttons.
            Track(HXEventTrackType::CAM_DEVICE_ANGLE_MODE, Flag(m_framingMode == 1));
        });
}

// Opens or folds the frequency buttons. Folding hides the buttons and removes the margins but does
// not hide the row widget itself; the load, in contrast, hides the whole row.
void CameraDevSettingPage::OpenFrequencyRow(bool on)
{
    if (!m_frequencyRow)
        return;
    const QList<QAbstractButton*> buttons = m_frequencyGroup->buttons();
    if (on) {
        // The row is hidden while its buttons and margins come back, so it appears complete. The
        // show() at the end also brings back a row that the load had hidden.
        m_frequencyRow->hide();
        for (QAbstractButton* button : buttons)
            button->show();
        m_frequencyLayout->setContentsMargins(16, 8, 16, 0);
        m_frequencyRow->show();
    } else {
        for (QAbstractButton* button : buttons)
            button->hide();
        m_frequencyLayout->setContentsMargins(0, 0, 0, 0);
    }
}

// Compares the wanted size with the camera's on the queue's thread and writes only if they differ.
// Kinds outside 0 to 6 are dropped before KindSize is asked.
void CameraDevSettingPage::OnResolutionChanged(int kind)
{
    if (kind < 0 || kind > 6 || !m_device)
        return;
    const QSize size = KindSize(kind);
    struct Change {
        bool changed = false;
    };
    m_commands->Call<CameraDevice>(
        this,
        [kind, size](CameraDevice& camera) {
            Change change;
            unsigned width = 0, height = 0;
            camera.getResolution(width, height);
            const unsigned newWidth = unsigned(size.width()), newHeight = unsigned(size.height());
            // Sizes that differ only in orientation count as equal: a camera at 1080x1920 that is
            // asked for 1920x1080 is left as it is.
            if ((newWidth == width && newHeight == height) || (newWidth == height && newHeight == width))
                return change;
            change.changed = true;
            unsigned fps = 0;
            camera.getFps(fps);
            // 4K is set with output mode 0 and 20 frames per second in place of the rate just
            // read.
            if (kind == R4K) {
                camera.setOutputmode(0);
                fps = 20;
            }
            // Keeps a portrait camera in portrait: at 720x1280, a request for 1920x1080 is sent as
            // 1080x1920.
            if (width < height)
                camera.setFPSAndResolution(newHeight, newWidth, fps);
            else
                camera.setFPSAndResolution(newWidth, newHeight, fps);
            return change;
        },
        [this, kind](std::optional<Change> change) {
            // The event and the two stream signals belong to a size that was really sent.
            // DeviceCallDone follows in any case, so a waiting caller is released even when
            // nothing changed.
            if (change && change->changed) {
                Track(HXEventTrackType::CAM_DEVICE_RESOLUTION_CONFIG, KindLabel(kind));
                emit startStreaming();
                emit s_resolutionHasChange(kind == R4K);
            }
            emit DeviceCallDone();
        });
}

// Leads from button id to kind and queues the matching call. Id 2 has kind 3 and becomes setFov(2,
// 95); id 3 has kind 5 and becomes setSoloFrame(3, 95). An id without a kind, such as the -1 of a
// group with nothing checked, queues no write, and the event goes out with an empty text.
void CameraDevSettingPage::OnFovChanged(int id)
{
    if (!m_device)
        return;
    const int kind = m_fovMap.value(id, -1);
    QString value;
    if (kind >= 0 && kind <= 5) {
        const FovKind fov = kFovKinds[kind];
        value = QString::fromLatin1(fov.label);
        m_commands->Set<CameraDevice>(
            QStringLiteral("fov"), this,
            [fov, id](CameraDevice& camera) {
                return fov.solo ? camera.setSoloFrame(id, fov.angle) : camera.setFov(id, fov.angle);
            },
            [this](std::optional<bool>) { emit DeviceCallDone(); });
    }
    Track(HXEventTrackType::CAM_DEVICE_ANGLE_CONFIG, value);
}

// Serves the user's toggle and the load alike. The event is reported at once, without waiting for
// the camera's answer.
void CameraDevSettingPage::OnHorizontalFlipChanged(bool on)
{
    if (!m_device)
        return;
    m_commands->Set<CameraDevice>(
        QStringLiteral("flip"), this, [on](CameraDevice& camera) { return camera.setHorizontalFlip(on); },
        [](std::optional<bool>) {});
    Track(HXEventTrackType::CAM_IMG_OVERTURN_SWITCH, Flag(on));
}

void CameraDevSettingPage::OnAntiFlickerSwitched(bool on)
{
    if (!m_device)
        return;
    Track(HXEventTrackType::CAM_DEVICE_ANTI_SWITCH, Flag(on));
    // Off is sent as frequency 0. On takes the checked button's frequency, so id 1 gives 60.
    const int frequency = on ? m_frequencyMap.value(m_frequencyGroup->checkedId(), 0) : 0;
    m_commands->Set<CameraDevice>(
        QStringLiteral("antiFlicker"), this,
        [frequency](CameraDevice& camera) { return camera.setAntiFlicker(frequency); }, [](std::optional<bool>) {});
}

// Writes the same camera value as OnAntiFlickerSwitched, under the same key. An unknown id is
// dropped before the event; a missing device stops only the write.
void CameraDevSettingPage::OnAntiFlickerFrequencyClicked(int id)
{
    if (!m_frequencyMap.contains(id))
        return;
    const int frequency = m_frequencyMap.value(id);
    Track(HXEventTrackType::CAM_DEVICE_ANTI_CONFIG, QString::number(frequency) + QStringLiteral("HZ"));
    if (!m_device)
        return;
    m_commands->Set<CameraDevice>(
        QStringLiteral("antiFlicker"), this,
        [frequency](CameraDevice& camera) { return camera.setAntiFlicker(frequency); }, [](std::optional<bool>) {});
}

// Moves the stored pan or tilt by one step, keeps it within the axis range and sends it. Up and
// right add, down and left subtract: with tilt at 95, a step of 10 and a maximum of 100, up gives
// 100. The position is counted on the page from the last load and is not read back after a click.
void CameraDevSettingPage::OnWheelClicked(btnType type)
{
    Axis* axis = nullptr;
    bool tilt = false;
    switch (type) {
    case btn_up:
        m_tilt.value = std::min(m_tilt.maximum, m_tilt.value + m_tilt.step);
        axis = &m_tilt;
        tilt = true;
        break;
    case btn_left:
        m_pan.value = std::max(m_pan.minimum, m_pan.value - m_pan.step);
        axis = &m_pan;
        break;
    case btn_down:
        m_tilt.value = std::max(m_tilt.minimum, m_tilt.value - m_tilt.step);
        axis = &m_tilt;
        tilt = true;
        break;
    case btn_rignt:
        m_pan.value = std::min(m_pan.maximum, m_pan.value + m_pan.step);
        axis = &m_pan;
        break;
    default:
        return;
    }
    // Step 0 marks an axis whose range is unknown, so no position is sent for it.
    if (!m_device || axis->step <= 0)
        return;
    // A position below zero travels as its unsigned counterpart: -1 becomes the largest unsigned
    // long, which is -1 again once read as signed.
    const unsigned long value = static_cast<unsigned long>(static_cast<long>(axis->value));
    m_commands->Set<CameraDevice>(
        tilt ? QStringLiteral("tilt") : QStringLiteral("pan"), this,
        [tilt, value](CameraDevice& camera) { return tilt ? camera.setTilt(value, true) : camera.setPan(value, true); },
        [](std::optional<bool>) {});
}

// The position argument is not used: SendZoom takes the value from the slider through ZoomOnStep,
// which first puts it on a step. Without a known range there are no steps, so the change is
// dropped.
void CameraDevSettingPage::OnZoomChanged(int position)
{
    if (!m_device || m_zoom.step <= 0 || !m_zoomSlider)
        return;
    Q_UNUSED(position);
    SendZoom();
}

// Needs a slider and a range with a positive step; OnZoomChanged tests both before the call.
void CameraDevSettingPage::SendZoom()
{
    const auto value = static_cast<unsigned long>(ZoomOnStep());
    m_commands->Set<CameraDevice>(
        QStringLiteral("zoom"), this, [value](CameraDevice& camera) { return camera.setZoom(value, true); },
        [](std::optional<bool>) {});
}

// Switching to the wheel reads the zoom again, so the slider starts from the camera's present
// value. Switching back sends the checked button's framing again, so the camera matches what the
// buttons show.
void CameraDevSettingPage::OnSwitchFovMode()
{
    if (!m_fovRow || !m_wheelBlock)
        return;
    if (m_framingMode == 0) {
        ShowFraming(1);
        ReloadZoom();
    } else {
        ShowFraming(0);
        OnFovChanged(m_fovGroup->checkedId());
    }
}

// Mode 0 shows the angle buttons; mode 1 shows the wheel, the zoom and the reset button. The
// button row and the wheel block must exist, and OnSwitchFovMode and the load test for them before
// calling.
void CameraDevSettingPage::ShowFraming(int mode)
{
    m_framingMode = mode;
    m_fovRow->setVisible(mode == 0);
    m_wheelBlock->setVisible(mode == 1);
    if (m_resetButton)
        m_resetButton->setVisible(mode == 1);
}

// Goes back to 78°, which is button 1 and kind 1, and then reads the zoom again. Checking the
// button fires no idClicked, so the angle is sent by the direct call. The page stays in its
// present mode.
void CameraDevSettingPage::OnResetFraming()
{
    if (QAbstractButton* button = m_fovGroup ? m_fovGroup->button(1) : nullptr)
        button->setChecked(true);
    OnFovChanged(1);
    ReloadZoom();
}

// Fits the resolution row to HDR. Size and stream format are read from the camera first, so the
// buttons change in the reply and not in this call.
void CameraDevSettingPage::OnHdrChanged(bool on)
{
    if (!m_device || !m_resolutionItem)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            const QSize size = StoredSize(camera);
            const bool mjpg = camera.streamFormat() == "MJPG";
            return std::make_pair(size, mjpg);
        },
        [this, on](std::optional<std::pair<QSize, bool>> current) {
            if (!current || !m_resolutionItem)
                return;
            HXButton* button2K = m_resolutionItem->Button(k2KButton);
            const QSize size = current->first;
            if (on) {
                // HDR and 3840x2160 do not go together on this page: the 1080P button is checked
                // and its size queued through OnResolutionChanged.
                if (size == QSize(3840, 2160)) {
                    m_resolutionItem->SetChecked(k1080Button, true);
                    OnResolutionChanged(m_resolutionMap.value(k1080Button));
                }
                if (button2K) {
                    button2K->setEnabled(false);
                    button2K->SetToolTipEnabled(true);
                }
            } else if (m_usb3 && size.height() < size.width() && current->second && button2K) {
                // The 2K button comes back only when the connection is not USB 2, the size is
                // landscape and the stream is MJPG. At 1080x1920 it stays as it is.
                button2K->setEnabled(true);
                button2K->SetToolTipEnabled(false);
            }
        });
}

// Sets the texts again in the current language for the widgets that exist, so it can run on a page
// that lacks some rows.
void CameraDevSettingPage::RetranslateUi()
{
    if (m_resolutionItem)
        m_resolutionItem->SetTitle(tr("Resolution"));
    if (m_titleLabel)
        m_titleLabel->setText(tr("Field of View"));
    if (m_flipItem)
        m_flipItem->SetTitle(tr("Horizontal Flip"));
    // Self-Frame is the one framing button whose text is translated; the others show an angle.
    if (m_fovGroup)
        if (QAbstractButton* button = m_fovGroup->button(kSelfFrameButton))
            button->setText(tr("Self-Frame"));
    if (m_antiFlickerItem)
        m_antiFlickerItem->SetTitle(tr("Anti-Flicker"));
    if (m_frameOffsetLabel)
        m_frameOffsetLabel->setText(tr("frame offset"));
    // A dialog that has not been opened yet needs no update, as it takes the current language when
    // it is made.
    if (m_fovHelp) {
        m_fovHelp->SetPage(0, tr(kFovTitle), QString::fromLatin1(kFovPicture), tr(kFovText));
        m_fovHelp->SetPage(1, tr(kSoloTitle), QString::fromLatin1(kSoloPicture), tr(kSoloText));
    }
    if (m_antiFlickerHelp)
        m_antiFlickerHelp->SetPage(0, tr(kAntiFlickerTitle), QString::fromLatin1(kAntiFlickerPicture),
                                   tr(kAntiFlickerText));
    if (m_zoomLabel)
        m_zoomLabel->setText(tr("Zoom in/out"));
    if (m_switchButton)
        m_switchButton->SetToolTip(tr("Switch"), 200, false);
    if (m_resetButton)
        m_resetButton->SetToolTip(tr("Reset"), 200, false);
}
