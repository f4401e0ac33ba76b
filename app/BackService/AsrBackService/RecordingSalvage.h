#pragma once
// Repairs the channel files of a recording that an earlier run left unfinished, so that the
// recording can be processed like one that has just ended. Nothing that holds audio is deleted:
// a trailing part sample is cut, a missing meeting channel is made as silence, and the shorter
// channel is padded with silence; only the caller drops a record that holds no audio at all.

#include "BackService/AsrBackService/AsrRecordingInfo.h"

#include <QString>

enum class SalvageOutcome {
    // The channel files are valid WAV files of equal length; process the recording.
    Ready,
    // No channel holds audio: nothing to keep but the empty files, which are removed.
    NoAudio,
    // The recording mode is not known: the files are left as they are.
    UnknownMode,
    // A channel file could not be read or written; the files are left for the next start.
    Failed,
};

// Works on the files only (any thread). A meeting channel made anew gets a path beside the
// other one when the record names none. error tells why for UnknownMode and Failed.
SalvageOutcome RepairInterruptedChannels(AsrModels::AsrRecordingInfo& record, QString* error);
