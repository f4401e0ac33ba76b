/*
 * Connects four sliders to four camera controls through one table of getters and setters.
 * LoadDeviceValues reads values and ranges in a queued call, and its callback stores each usable
 * range and enables the slider. A move then goes through OnSliderMoved, which snaps the position,
 * queues the write, updates the label, marks the row as changed and restarts the report timer.
 * When the timer runs out, the marked rows are reported and the marks cleared. Nothing is written
 * for a row until its range is known.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraImageProcPage.h"

#include "Controls/HXSlider.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>

#include <QDebug>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>

namespace {

using Getter = bool (CameraDevice::*)(long&, long&, long&, long&, long&);
using Setter = bool (CameraDevice::*)(unsigned long);

// Holds what differs between controls; the member pointers let a single load path and a single
// write path serve them all.
struct Control {
    const char* title;
    const char* name; // for the log and the queue's setting key
    Getter get;
    Setter set;
    int eventId;
};

// The order must match ControlType, because a type is used directly as an index here.
// RetranslateUi also indexes by row, so titles follow the same order. The macro only marks a title
// for translation; tr() looks it up later.
const Control kControls[CameraImageProcPage::kRows] = {
    {QT_TRANSLATE_NOOP("CameraImageProcPage", "Brightness"), "Brightness", &CameraDevice::getBrightness,
     &CameraDevice::setBrightness, HXEventTrackType::CAM_IMG_LIGHT_CONFIG},
    {QT_TRANSLATE_NOOP("CameraImageProcPage", "Sharpness"), "Sharpness", &CameraDevice::getSharpness,
     &CameraDevice::setSharpness, HXEventTrackType::CAM_IMG_SHARP_CONFIG},
    {QT_TRANSLATE_NOOP("CameraImageProcPage", "Saturation"), "Saturation", &CameraDevice::getSaturation,
     &CameraDevice::setSaturation, HXEventTrackType::CAM_IMG_SATURATION_CONFIG},
    {QT_TRANSLATE_NOOP("CameraImageProcPage", "Contrast"), "Contrast", &CameraDevice::getContrast,
     &CameraDevice::setContrast, HXEventTrackType::CAM_IMG_CONTRAST_CONFIG},
};

// The default counts as a failed read, which lets the load callback use an empty Reading when
// there is no result at all.
struct Reading {
    bool ok = false;
    long value = 0, minimum = 0, maximum = 0, step = 0;
};
using Readings = std::array<Reading, CameraImageProcPage::kRows>;

// Guards the index into kControls; a row absent from m_controlTypes yields -1 and is turned away
// here.
bool ValidType(int type)
{
    return type >= 0 && type < CameraImageProcPage::kRows;
}

} // namespace

CameraImageProcPage::CameraImageProcPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                         std::shared_ptr<DeviceCommandQueue> commands)
    : CameraPageView(std::move(device), parent, std::move(commands))
{
    m_reportTimer = new QTimer(this);
    m_reportTimer->setSingleShot(true);
    connect(m_reportTimer, &QTimer::timeout, this, [this] { ReportChangedValues(); });
}

void CameraImageProcPage::InitUi()
{
    InitPictureProcessWidget();
    AddItem(m_pictureProcessWidget);
    InitResetWidget();
    AddItem(m_resetWidget);
}

void CameraImageProcPage::InitPictureProcessWidget()
{
    m_pictureProcessWidget = new QWidget(this);
    m_pictureProcessWidget->setObjectName(QStringLiteral("PictureProcessWidget"));
    auto* grid = new QGridLayout(m_pictureProcessWidget);
    grid->setVerticalSpacing(25);
    grid->setContentsMargins(16, 16, 16, 16);
    for (int row = 0; row < kRows; ++row) {
        auto* name = new QLabel(m_pictureProcessWidget);
        name->setFixedWidth(140);
        m_nameLabels.append(name);
        auto* value = new QLabel(m_pictureProcessWidget);
        value->setObjectName(QStringLiteral("ImageProcValue"));
        m_valueLabels.append(value);
        // Row and type are equal here, but loading, writing and reporting go through this map, so
        // they follow it if a row is given another type.
        m_controlTypes.insert(row, row);
        auto* slider = new HXSlider(m_pictureProcessWidget);
        slider->setOrientation(Qt::Horizontal);
        slider->SetHandleOffsets(10, 1);
        slider->setFixedWidth(220);
        slider->setCursor(Qt::PointingHandCursor);
        m_sliders.append(slider);
        grid->addWidget(name, row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(value, row, 2, Qt::AlignRight);
    }
}

void CameraImageProcPage::InitResetWidget()
{
    m_resetWidget = MakeResetRow(this, m_resetButton);
    m_resetButton->setIcon(QIcon(QStringLiteral(":/Images/Images/Camera/resetOpen@3x.png")));
}

// The getters run in the queued call and touch only the camera; widgets are changed in the second
// callback. Does nothing before InitUi has built the sliders or without a device.
void CameraImageProcPage::LoadDeviceValues()
{
    if (!m_pictureProcessWidget || !m_device)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            Readings readings;
            for (int type = 0; type < kRows; ++type) {
                Reading& reading = readings[type];
                long defaultValue = 0;
                // Not (camera.*kControls[type].get)(...): under gcc 12's sanitizers only one
                // branch of that call read the index, the other called another row's getter.
                reading.ok = std::invoke(kControls[type].get, camera, reading.value, reading.minimum, reading.maximum,
                                         reading.step, defaultValue);
            }
            return readings;
        },
        [this](std::optional<Readings> readings) {
            for (int row = 0; row < m_sliders.size(); ++row) {
                const int type = m_controlTypes.value(row, -1);
                if (!ValidType(type))
                    continue;
                // Without a result each row gets a default Reading, whose ok is false, so all the
                // sliders end up disabled.
                const Reading reading = readings ? (*readings)[type] : Reading();
                // A row whose range is unknown or makes no sense is not offered.
                const bool fits = reading.minimum >= INT_MIN && reading.maximum <= INT_MAX && reading.step <= INT_MAX;
                // The limits must fit an int because the slider counts in ints. A range of 0 to
                // 100 with step 0 is refused too, as no step could be taken. A refused row leaves
                // m_ranges alone, so on a first load it stays unknown and is skipped by writes and
                // by Reset.
                if (!reading.ok || reading.step <= 0 || reading.minimum > reading.maximum || !fits) {
                    qDebug().noquote() << "CameraImageProcPage init" << kControls[type].name << "error";
                    m_sliders.at(row)->setEnabled(false);
                    continue;
                }
                Range range;
                range.minimum = reading.minimum;
                range.maximum = reading.maximum;
                range.step = reading.step;
                range.known = true;
                ShowRange(row, reading.value, range);
            }
            // Emitted once per load, even if some or all rows failed.
            emit DeviceValuesShown();
        });
}

void CameraImageProcPage::ShowRange(int row, long value, const Range& range)
{
    if (row < 0 || row >= kRows || row >= m_sliders.size())
        return;
    // The range is stored before the slider is touched, since the change handlers look it up in
    // m_ranges.
    m_ranges[row] = range;
    HXSlider* slider = m_sliders.at(row);
    slider->setEnabled(true);
    range.Show(*slider, value);
    // The text is read back from the slider, not taken from the argument, so label and handle
    // agree even if the slider adjusted the value.
    if (QLabel* label = m_valueLabels.value(row))
        label->setText(QString::number(slider->value()));
}

long CameraImageProcPage::ResetValueOf(int row) const
{
    // 50 on a 0-100 control; the same place, the middle, of any other range.
    return row >= 0 && row < kRows ? m_ranges[row].AtPercent(kResetValue) : kResetValue;
}

// Returns the position unchanged while the range is unknown. With values 0, 5, 10 and so on, a
// drag to 52 moves the handle to 50 and returns 50.
int CameraImageProcPage::SnapSlider(int row, int position)
{
    if (row < 0 || row >= kRows || row >= m_sliders.size() || !m_ranges[row].known)
        return position;
    const int snapped = static_cast<int>(m_ranges[row].Snap(position));
    if (snapped != position) {
        // Without the blocker setValue would emit valueChanged and run OnSliderMoved a second time
        // for the same move.
        const QSignalBlocker blocker(m_sliders.at(row));
        m_sliders.at(row)->setValue(snapped);
    }
    return snapped;
}

void CameraImageProcPage::InitConnections()
{
    for (int row = 0; row < m_sliders.size(); ++row)
        connect(m_sliders.at(row), &QSlider::valueChanged, this, [this, row](int position) { OnSliderMoved(row, position); });
    if (m_resetButton && m_pictureProcessWidget)
        connect(m_resetButton, &QPushButton::clicked, this, &CameraImageProcPage::ResetValues);
}

void CameraImageProcPage::OnSliderMoved(int row, int position)
{
    WriteSlider(row, position);
    // One bit per row; the bound keeps the shift inside the 32-bit mask, as a larger shift is
    // undefined.
    if (row >= 0 && row < 32)
        m_changedRows |= (1u << row);
    RestartReport();
}

void CameraImageProcPage::WriteSlider(int row, int position)
{
    // The snapped position replaces the raw one first, so handle, written value and label all show
    // the same number.
    position = SnapSlider(row, position);
    SetDeviceValue(row, m_controlTypes.value(row, -1), position);
    if (QLabel* label = m_valueLabels.value(row))
        label->setText(QString::number(position));
}

void CameraImageProcPage::RestartReport()
{
    // Each move starts the full delay again: with 2000 ms, moves at 0 and 1500 ms lead to one
    // report at 3500 ms.
    if (m_reportTimer->isActive())
        m_reportTimer->stop();
    m_reportTimer->start(m_reportDelayMs);
}

void CameraImageProcPage::SetDeviceValue(int row, int type, int position)
{
    // Without the device's range a position stands for no value.
    if (!m_device || !ValidType(type) || row < 0 || row >= kRows || !m_ranges[row].known)
        return;
    // The slider counts in the device's units.
    const long value = m_ranges[row].Snap(position);
    // Setter and value are copied into the command, so it needs nothing from the page when it runs
    // later.
    const Setter set = kControls[type].set;
    // The control's name is the setting key, so writes to one control replace each other without
    // displacing those of another. The outcome is ignored, and a failed write leaves slider and
    // label as they are.
    m_commands->Set<CameraDevice>(QString::fromLatin1(kControls[type].name), this,
                                  [set, value](CameraDevice& camera) { return (camera.*set)(static_cast<unsigned long>(value)); },
                                  [](std::optional<bool>) {});
}

void CameraImageProcPage::ResetValues()
{
    Track(HXEventTrackType::CAM_IMG_RESET_CLICK);
    for (int row = 0; row < m_sliders.size(); ++row) {
        if (row >= kRows || !m_ranges[row].known)
            continue;
        const int position = static_cast<int>(ResetValueOf(row));
        // Written directly because setValue emits nothing when the slider already stands at this
        // position; the camera is then still sent the reset value.
        SetDeviceValue(row, m_controlTypes.value(row, -1), position);
        // A position change writes again through the slider's own path (the latest write wins).
        m_sliders.at(row)->setValue(position);
        // Set here for the same reason: with no change signal, WriteSlider would not refresh the
        // label.
        if (QLabel* label = m_valueLabels.value(row))
            label->setText(QString::number(position));
    }
}

// Walks the mask from bit 0 upwards: a mask of binary 101 reports rows 0 and 2, that is
// brightness, then saturation. The value is read from the slider now, so intermediate positions of
// a drag are not reported.
void CameraImageProcPage::ReportChangedValues()
{
    for (int row = 0; row < m_sliders.size() && row < 32; ++row) {
        if (!(m_changedRows & (1u << row)))
            continue;
        const int type = m_controlTypes.value(row, -1);
        if (ValidType(type))
            Track(kControls[type].eventId, QString::number(m_sliders.at(row)->value()));
    }
    // Clearing the mask starts a new round; a row is reported again only after another change.
    m_changedRows = 0;
}

// Titles come from the table by row, and the checks let this run before the labels or the button
// exist.
void CameraImageProcPage::RetranslateUi()
{
    for (int row = 0; row < m_nameLabels.size() && row < kRows; ++row)
        m_nameLabels.at(row)->setText(tr(kControls[row].title));
    if (m_resetButton)
        m_resetButton->setText(tr("Reset"));
}
