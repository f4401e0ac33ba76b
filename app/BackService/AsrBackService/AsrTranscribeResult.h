#pragma once
// The result of a transcription job and of each of its steps. Registered as the meta type
// "AsrTranscribeResult" so that it travels in queued signals.

#include <QMetaType>

namespace AsrModels {

enum AsrTranscribeResult : int {
    // A step failed without a more specific code (no checksum, no upload address, file
    // unreadable while uploading, result not saved).
    Failed = 0,
    Success = 1,
    // Nobody signed in, no token, or the service wants a new sign-in.
    LoginExpired = 2,
    // The service refused the request.
    Refused = 3,
    NetworkError = -1,
    Stopped = -2,
    FileUnreadable = -3,
    FileMissing = -4,
    // Service status -1 or a status it never sends.
    TranscribeFailed = 1000,
    // Polling ended without a result.
    NoResult = 1001,
    // Service status -2 and -3.
    TranscribeStatusMinus2 = 1003,
    TranscribeStatusMinus3 = 1004,
};

// Registers the meta type once; any thread.
void RegisterAsrTranscribeResult();

} // namespace AsrModels

using AsrTranscribeResult = AsrModels::AsrTranscribeResult;

Q_DECLARE_METATYPE(AsrModels::AsrTranscribeResult)
