#pragma once

#include <functional>

class CameraDevice5236;
class QObject;

namespace V35LogRead {

// Reads the camera's log through its device library. A copy of the text (null when the read
// failed or the copy could not be made) reaches `deliver` on the GUI thread while `receiver`
// lives, and is then the receiver's to free; otherwise it is freed here.
void Start(CameraDevice5236& camera, QObject* receiver, std::function<void(bool ok, char* block, int length)> deliver);

} // namespace V35LogRead
