#pragma once
// The camera frame's stored camera parameters: the sixteen values of one device in its parameter
// file ("datainfo_" + serial number + ".ini", read and written by the core), their defaults by
// catalogue type, and the scene-mode table's entry a save keeps up to date. GUI thread only.

#include "UI/CameraHome/CammeraParamSet.h"

#include <QString>

class StoredCameraParams {
public:
    // Before a read: 2560 x 1440 for catalogue types 3 and 6, else 1920 x 1080; 30 fps; the image
    // values 50; automatic white balance 4500 and focus 350; field-of-view index 2 for type 3, else
    // 1; the rest 0.
    static DeviceImageState Defaults(int type);
    // The values of a serial number's file over the defaults of the type; false, with the
    // defaults, when there is no file. A zero resolution or frame rate, and a missing image value
    // or field-of-view index, keep their defaults.
    static bool Read(const QString& sn, int type, DeviceImageState& params);
    // Whether the file holds one of the image values or the field-of-view index (the core reads a
    // missing key as 0).
    static bool IsStored(const QString& sn, int DeviceImageState::*field);
    // Writes all sixteen values to the file of `sn`; `withModeTable` first keeps their resolution,
    // frame rate and field of view in the entry of their scene mode.
    static bool Write(const QString& sn, const DeviceImageState& params, bool withModeTable);
    // The scene-mode table's entry of a mode; none, with a warning, for a mode outside the table.
    static CammeraParamSet* ModeEntry(int mode);
};
