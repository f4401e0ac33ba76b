#pragma once

#include <QtGlobal>

class QObject;
class QString;

namespace LogPortRestart {

// Writes the restart command to the camera's recovery-mode serial port; the port closes a
// second later. Returns the bytes written (0 when the port would not open).
qint64 Send(const QString& portName, QObject* owner);

} // namespace LogPortRestart
