/*
 * Copies each block written to it into an AudioRcv signal and reports it fully written; reads
 * yield nothing.
 */
#include <HXMultimedia/SystemAudioDeviceStream.h>

SystemAudioDeviceStream::SystemAudioDeviceStream(QObject* parent) : QIODevice(parent) {}

qint64 SystemAudioDeviceStream::readData(char*, qint64)
{
    return 0;
}

qint64 SystemAudioDeviceStream::writeData(const char* data, qint64 size)
{
    emit AudioRcv(QByteArray(data, static_cast<int>(size)));
    return size;
}
