/*
 * Turns the camera library's text callback into an owned buffer and hands it over on the GUI
 * thread, freeing it there when the receiver is gone.
 */
#include "UI/Help/V35LogRead.h"

#include "Common/HandOff.h"

#include <HXDevice/CameraDevice5236.h>

#include <QCoreApplication>
#include <QPointer>

#include <cstdint>
#include <cstring>
#include <new>

void V35LogRead::Start(CameraDevice5236& camera, QObject* receiver,
                       std::function<void(bool ok, char* block, int length)> deliver)
{
    QPointer<QObject> guard(receiver);
    camera.readLog([guard, deliver = std::move(deliver)](int code, const char* text) {
        char* buffer = nullptr;
        int length = 0;
        if (text) {
            // The terminating zero is copied and counted, so "abc" arrives with length 4. A text
            // too long for int, or a failed allocation, leaves the buffer null and makes ok false
            // even with code 0.
            const size_t size = std::strlen(text) + 1;
            buffer = size <= size_t(INT32_MAX) ? new (std::nothrow) char[size]() : nullptr;
            if (buffer) {
                std::memcpy(buffer, text, size);
                length = int(size);
            }
        }
        const bool ok = code == 0 && buffer;
        // The reader may call from its own thread: the receiver is reached on the GUI thread only.
        QMetaObject::invokeMethod(qApp, HandOff::Post([guard, deliver, ok, buffer, length] {
            if (guard)
                deliver(ok, buffer, length);
            else
                delete[] buffer;
        }), Qt::QueuedConnection);
    });
}
