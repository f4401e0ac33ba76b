#pragma once
// The sink the system audio input writes into: every write is published as AudioRcv.

#include <HXMultimedia/HXMultimediaExport.h>

#include <QByteArray>
#include <QIODevice>

class HXMULTIMEDIA_EXPORT SystemAudioDeviceStream : public QIODevice {
    Q_OBJECT
public:
    explicit SystemAudioDeviceStream(QObject* parent = nullptr);

signals:
    void AudioRcv(QByteArray data);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;
};
