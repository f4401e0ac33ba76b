#pragma once
// One recording stored on a wireless-microphone transmitter: title, date and time, duration.
// Its look follows the dynamic property "AudioItemState" ("Normal", "Hover", "Pressed"); a
// pressed item stays pressed until its owner releases it with SetPressed(false).

#include <QWidget>

class QLabel;

class AudioItemControl : public QWidget {
    Q_OBJECT
public:
    AudioItemControl(const QString& title, const QString& dateTime, const QString& duration,
                     QWidget* parent = nullptr);

    // The recording's file name (the recordings page's key).
    QString Title() const;
    void SetPressed(bool pressed);
    bool IsPressed() const { return m_pressed; }
    QString State() const;

    QLabel* TitleLabel() const { return m_title; }
    QLabel* DateTimeLabel() const { return m_dateTime; }
    QLabel* DurationLabel() const { return m_duration; }

signals:
    // On every press, with the title.
    void clicked(const QString& title);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetState(const char* state);

    QLabel* m_title = nullptr;
    QLabel* m_dateTime = nullptr;
    QLabel* m_duration = nullptr;
    bool m_pressed = false;
};
