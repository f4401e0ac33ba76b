#pragma once
#include <HXDevice/HXDeviceExport.h>

#include <string>

// Result of a request through the request/response core.
enum SyncErrorCode : int {
    SyncSuccess = 0,
    SyncDeviceError = 1,          // the write failed, or a direct read returned nothing or failed
    SyncTimeout = 2,              // no reply within the time-out
    SyncUninitialized = 3,        // no transport, not open, or not ready
    SyncArgumentInvalid = 4,
    SyncSystemError = 5,
    SyncWriteBluetoothFailed = 6,
    SyncNotActive = 7,
    SyncUnknown = 8,              // the reply is not the expected message or payload type
};

// The log text of a result; "unknow" for 8 and for any value not listed.
HXDEVICE_EXPORT std::string SyncErrorCodeName(int code);
