/*
 * Loads and saves one device's image parameters, leaving the file access itself to CUtility. Read
 * fills the result with Defaults and then lays the file's values over them, asking HasKey where a
 * read 0 could mean either a stored zero or a missing key. Write can first copy the resolution,
 * frame rate and degree index into the scene-mode table through ModeEntry, and then writes the
 * file. The class keeps no state of its own; the mode table is shared with its other users.
 */
#include "UI/CameraHome/StoredCameraParams.h"

#include "Common/CUtility.h"

#include <QDebug>

namespace {

// The values that keep their defaults when the file lacks their key.
struct KeptValue {
    // Pairs a file key with the member it fills. Read and IsStored both walk the table below, so
    // an entry added there takes effect in both.
    const char* key;
    int DeviceImageState::*field;
};
constexpr KeptValue kKeptValues[] = {{"brightness", &DeviceImageState::brightness},
                                     {"sharpness", &DeviceImageState::sharpness},
                                     {"contrast", &DeviceImageState::contrast},
                                     {"saturation", &DeviceImageState::saturation},
                                     {"degreeIndex", &DeviceImageState::degreeIndex}};

// A key that is present but blank or only spaces counts as missing.
bool HasKey(const QString& sn, const char* key)
{
    QString text;
    return CUtility::readDeviceValue(sn, QLatin1String(key), text) && !text.trimmed().isEmpty();
}

} // namespace

DeviceImageState StoredCameraParams::Defaults(int type)
{
    DeviceImageState p;
    const bool large = type == 3 || type == 6;
    p.resolutionW = large ? 2560 : 1920;
    p.resolutionH = large ? 1440 : 1080;
    p.fps = 30;
    p.brightness = 50;
    p.sharpness = 50;
    p.contrast = 50;
    p.saturation = 50;
    p.whiteBalance = 4500;
    p.autoWhiteBalance = 1;
    p.focusValue = 350;
    p.autoFocus = 1;
    p.horiFilp = 0;
    // Stricter than the resolution choice above: type 6 gets 2560 x 1440 but index 1.
    p.degreeIndex = type == 3 ? 2 : 1;
    p.modeIndex = 0;
    p.lightTemp = 0;
    p.brighteningMode = 0;
    return p;
}

// The field is found by comparing member pointers. A field outside kKeptValues gives false without
// the file being looked at.
bool StoredCameraParams::IsStored(const QString& sn, int DeviceImageState::*field)
{
    for (const KeptValue& value : kKeptValues)
        if (value.field == field)
            return HasKey(sn, value.key);
    return false;
}

bool StoredCameraParams::Read(const QString& sn, int type, DeviceImageState& params)
{
    // Assigned before the file is tried, so the caller holds a complete set of values even when
    // the result is false.
    params = Defaults(type);
    DeviceImageState read;
    if (!CUtility::readDeviceParams(sn, read)) {
        qDebug().noquote() << "read local failed";
        return false;
    }
    qDebug().noquote() << "deviceSN:" << sn << read.resolutionW << read.resolutionH << read.fps << read.brightness
                       << read.sharpness << read.contrast << read.saturation << read.whiteBalance
                       << read.autoWhiteBalance << read.focusValue << read.autoFocus << read.horiFilp
                       << read.degreeIndex << read.modeIndex << read.lightTemp << read.brighteningMode;
    DeviceImageState& p = params;
    // Width and height are taken as a pair: a stored 1280 x 0 leaves both defaults in place, so
    // the two never come from different sources.
    if (read.resolutionW != 0 && read.resolutionH != 0) {
        p.resolutionW = read.resolutionW;
        p.resolutionH = read.resolutionH;
    }
    if (read.fps != 0)
        p.fps = read.fps;
    // Files written by the angle fine-tuning alone hold none of these.
    for (const KeptValue& value : kKeptValues)
        if (HasKey(sn, value.key))
            p.*value.field = read.*value.field;
    // From here on the file's value replaces the default even when it is 0. The three switches are
    // reduced to 0 or 1: a stored 2 becomes 1, a stored -1 becomes 0.
    p.whiteBalance = read.whiteBalance;
    p.autoWhiteBalance = read.autoWhiteBalance > 0 ? 1 : 0;
    p.focusValue = read.focusValue;
    p.autoFocus = read.autoFocus > 0 ? 1 : 0;
    p.horiFilp = read.horiFilp > 0 ? 1 : 0;
    p.modeIndex = read.modeIndex;
    p.lightTemp = read.lightTemp;
    p.brighteningMode = read.brighteningMode;
    return true;
}

CammeraParamSet* StoredCameraParams::ModeEntry(int mode)
{
    if (mode < 0 || mode >= CammeraParamSet::kModeCount) {
        qWarning().noquote() << QString::asprintf("current mode error %d", mode);
        return nullptr;
    }
    // Points at the table's own element, so setters called through it change the shared table; the
    // caller must not delete it.
    return &CammeraParamSet::modeTable()[size_t(mode)];
}

bool StoredCameraParams::Write(const QString& sn, const DeviceImageState& params, bool withModeTable)
{
    qDebug().noquote() << QString::asprintf("[mainwindow] saveDeviceImageState : %d", params.contrast);
    const int mode = params.modeIndex;
    // With withModeTable false, or a mode outside the table, the entry is null and the table stays
    // untouched, but the file is still written.
    if (CammeraParamSet* entry = withModeTable ? ModeEntry(mode) : nullptr) {
        const auto logEntry = [mode](int degreeIndex, int width, int height, int fps) {
            qDebug().noquote() << QString::asprintf("curMode: %d modeIndex %d w: %d h: %d fps: %d", mode, degreeIndex,
                                                    width, height, fps);
        };
        logEntry(params.degreeIndex, params.resolutionW, params.resolutionH, params.fps);
        entry->SetResolution(params.resolutionW, params.resolutionH);
        entry->SetFps(params.fps);
        entry->SetDegreeIndex(params.degreeIndex);
        // Read back from the entry, so the second log line shows what the setters stored rather
        // than what was passed in.
        int width = 0;
        int height = 0;
        entry->GetResolution(width, height);
        logEntry(entry->GetDegreeIndex(), width, height, entry->GetFps());
    }
    return CUtility::writeDeviceParams(sn, params);
}
