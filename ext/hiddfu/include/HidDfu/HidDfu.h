#pragma once
// HID device-firmware upgrade: one headset at a time, through the HID collection of its vendor
// page. The upgrade runs on the library's own thread; the caller polls progress and result.
//
// Exchange (64-byte reports, report id kDfuReportId first, then an opcode and its data; every
// request is answered by a report of the same opcode whose first data byte is a status, 0 ok):
//   0x01 start   data: image size (u32 LE), CRC-32 of the image (u32 LE)
//   0x02 block   data: offset (u32 LE), length (u8, at most 56), the bytes; the answer echoes
//                the offset after the status
//   0x03 finish  the answer's status is the headset's verdict on the whole image

#include <HidDfu/HidDfuExport.h>

#include <cstdint>

namespace HidDfu {
constexpr uint8_t kDfuReportId = 0x61;
constexpr int kReportSize = 64;
constexpr int kBlockSize = 56;
constexpr int kReplyTimeoutMs = 2000;
constexpr long kMaxImageSize = 16L * 1024 * 1024;
// hidDfuGetResult while an upgrade runs, and before any.
constexpr int kResultRunning = 1;
constexpr int kResultNone = -1;
} // namespace HidDfu

extern "C" {
// Opens the collection of the usage page (and usage, 0 for any) of the device with these ids.
// 0 when connected; count receives the number of matching collections found.
HIDDFU_EXPORT int hidDfuConnect(uint16_t vid, uint16_t pid, int usage, uint16_t usagePage, int* count);
// Starts the upgrade from the firmware file; 0 when it has started.
HIDDFU_EXPORT int hidDfuUpgradeBin(const char* fileName);
// Percent sent; 100 once the upgrade has finished, whatever its outcome.
HIDDFU_EXPORT uint8_t hidDfuGetProgress();
// 0 success, kResultRunning while running, negative on failure.
HIDDFU_EXPORT int hidDfuGetResult();
// The last failure as text; valid until the next call on the same thread.
HIDDFU_EXPORT const char* hidDfuGetLastError();
// Waits for a running upgrade to end (it is told to stop) and closes the device; 0 when done.
HIDDFU_EXPORT int hidDfuDisconnect();
}
