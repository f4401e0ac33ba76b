/*
 * Maps a sync result code to a short text for log lines; a code outside the listed ones gives
 * "unknow" instead of failing.
 */
#include <HXDevice/SyncErrorCode.h>

std::string SyncErrorCodeName(int code)
{
    switch (code) {
    case SyncSuccess: return "Success";
    case SyncDeviceError: return "DeviceError";
    case SyncTimeout: return "Timeout";
    case SyncUninitialized: return "Uninitialized";
    case SyncArgumentInvalid: return "ArgumentInvalid";
    case SyncSystemError: return "SystemError";
    case SyncWriteBluetoothFailed: return "WriteBluetoothFailed";
    case SyncNotActive: return "NotActive";
    default: return "unknow";
    }
}
