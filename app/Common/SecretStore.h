#pragma once
// Secrets of the signed-in user (the remembered password and sign-in token) in the desktop's
// Secret Service through QtKeychain, under the service name "Helmix". Without a Secret Service
// nothing is stored: there is no fallback to a plain file.
//
// QtKeychain runs its jobs one at a time on the thread that first used it, so every job of the
// program runs on one thread of this store, in the order asked for. Read, Write and Remove wait
// for the answer, at most the time-out: never call them on the GUI thread, whose calls go
// through the Async forms. Values are never logged. Use nothing else of QtKeychain in the program.

#include <QString>

#include <functional>

class QObject;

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

// The same without waiting: the job is queued and done runs on the GUI thread once the answer is
// there, or with Failed once the time-out has passed without one (logged); never when context (a
// GUI-thread object, or null for none) is gone by then. done may be empty.
void ReadAsync(const QString& key, QObject* context, std::function<void(Result, const QString&)> done);
void WriteAsync(const QString& key, const QString& value, QObject* context = nullptr,
                std::function<void(Result)> done = {});
void RemoveAsync(const QString& key, QObject* context = nullptr, std::function<void(Result)> done = {});

// How long a caller waits for the Secret Service (10 s unless set).
void SetTimeoutMs(int timeoutMs);

} // namespace SecretStore
