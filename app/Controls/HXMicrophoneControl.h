#pragma once
// A microphone icon, open or closed (muted); closed until told otherwise. The label takes half
// the picture's size (pictures are loaded at twice their size).

#include <QLabel>

class HXMicrophoneControl : public QLabel {
    Q_OBJECT
public:
    explicit HXMicrophoneControl(QWidget* parent = nullptr);

    void SetMute(bool muted);
    bool IsMuted() const { return m_muted; }

public slots:
    // True shows the open microphone.
    void SetState(bool open);

private:
    bool m_muted = true;
};
