#pragma once
// What the child program and the tests share.

namespace crashtest {
constexpr const char* kEnvironment = "Linux";
constexpr const char* kRelease = "helmix-mp@2.5.9";
constexpr const char* kPublicKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kDsn = "https://0123456789abcdef0123456789abcdef@crash.example.test/42";
constexpr const char* kStoreUrl = "https://crash.example.test/api/42/store/";
constexpr const char* kPreviousHandlerMarker = "previous-handler-ran";
} // namespace crashtest
