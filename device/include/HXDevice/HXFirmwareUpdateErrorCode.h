#pragma once
// Result of a device firmware update. -1 is success for every device; the other fixed values
// below are shared by all devices. Devices add their own values of this type (0 for a failed
// update, progress steps, device failures), so any int value may be carried.

enum HXFirmwareUpdateErrorCode : int {
    HXFirmwareUpdateSuccess = -1,
    HXFirmwareUpdateFailed = 0,
    // An update from image bytes is not offered by this device.
    HXFirmwareUpdateImageNotSupported = 3,
    // The transport was not open, or the request was invalid.
    HXFirmwareUpdateNotOpenOrInvalid = 1000,
    // A system error, or no memory for the image buffer.
    HXFirmwareUpdateSystemError = 1001,
    // The firmware file cannot be opened.
    HXFirmwareUpdateFileOpenFailed = 1002,
    // The device was closed, or began to close, while the image was being sent.
    HXFirmwareUpdateDeviceClosed = 1004,
    // An update from a file name is not offered by this device.
    HXFirmwareUpdateFileNotSupported = 1005,
    // A write to the device failed.
    HXFirmwareUpdateWriteFailed = 2000,
    // The device did not answer in time (entering update mode, or the final verdict).
    HXFirmwareUpdateTimeout = 2001,
    // The device refused to enter update mode.
    HXFirmwareUpdateModeRefused = 2002,
    // The device's load warning did not clear within the time-out.
    HXFirmwareUpdateLoadWarning = 2003,
    // The device reported that the update failed.
    HXFirmwareUpdateDeviceReportedFailure = 2004,
};
