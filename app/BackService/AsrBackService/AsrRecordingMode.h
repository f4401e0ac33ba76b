#pragma once
// The kind of a recording, stored as an integer in RecordingMode.

#include <QMetaType>

namespace AsrModels {

enum AsrRecordingMode : int {
    // Two channels: the user's own voice (up) and the far end of the call (down).
    Meeting = 0,
    // One channel: the user's own voice.
    VoiceMemo = 1,
};

} // namespace AsrModels

Q_DECLARE_METATYPE(AsrModels::AsrRecordingMode)
