#pragma once
// Secrets of the signed-in user (the remembered password and sign-in token) in the desktop's
// Secret Service through QtKeychain, under the service name "Helmix". Without a Secret Service
// nothing is stored: there is no fallback to a plain file.
//
// QtKeychain runs its jobs one at a time on the thread that first used it, so every job of the
// program runs on one thread of this store; callers on any other thread wait for the answer, at
// most the time-out. Values are never logged. Use nothing else of QtKeychain in the program.

#include <QString>

namespace SecretStore {

enum class Result {
    Ok,
    NotFound,  // no such entry
    NoService, // no Secret Service (or no application object)
    Failed,    // refused, locked, or no answer within the time-out
};

Result Read(const QString& key, QString& value);
Result Write(const QString& key, const QString& value);
Result Remove(const QString& key);

// How long a caller waits for the Secret Service (10 s unless set).
void SetTimeoutMs(int timeoutMs);

} // namespace SecretStore
