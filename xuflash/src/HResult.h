#pragma once
#include <cstdint>

namespace xuflash {

// Result codes of the protocol operations (the values the module tool has always used).
using HResult = int32_t;
constexpr HResult kOk = 0;
constexpr HResult kFail = static_cast<HResult>(0x80004005u);
constexpr HResult kPointer = static_cast<HResult>(0x80004003u);
constexpr HResult kInvalidArg = static_cast<HResult>(0x80070057u);

// An errno value of a failed system call as a result code.
inline HResult fromErrno(int error) { return static_cast<HResult>(0x80070000u | (error & 0xFFFF)); }

} // namespace xuflash
