#pragma once
// Texts that a device reports (serial numbers, versions): bytes up to the first zero, without
// control characters, so that nothing a device sends can break a log line or a page.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace DeviceText {

// The bytes read as Latin-1 up to the first zero (or the end), control characters removed.
QString fromBytes(const uint8_t* bytes, size_t size);
// The same rule on a text that came through another path (USB strings).
QString clean(const QString& text);

} // namespace DeviceText
