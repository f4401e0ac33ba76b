#pragma once
// One recording stored on a wireless-microphone transmitter: title, date and time, duration.
// Its look follows the dynamic property "AudioItemState" ("Normal", "Hover", "Pressed"); a
// pressed item stays pressed until its owner releases it with SetPressed(false).

#include <QWidget>

class QLabel;

class AudioItemControl : public QWidget {
    Q_OBJECT
public:
    // A deferred row makes its labels when Build() is first called (or a label is asked for):
    // a long list makes the rows it shows.
    AudioItemControl(const QString& title, const QString& dateTime, const QString& duration,
                     QWidget* parent = nullptr, bool deferred = false);

    // Makes the labels unless they are made; the row shows them if it is shown.
    void Build() const;
    bool IsBuilt() const { return m_title != nullptr; }

    // The recording's file name (the recordings page's key).
    QString Title() const;
    void SetPressed(bool pressed);
    bool IsPressed() const { return m_pressed; }
    QString State() const;

    // Each makes the labels first.
    QLabel* TitleLabel() const;
    QLabel* DateTimeLabel() const;
    QLabel* DurationLabel() const;

signals:
    // On every press, with the title.
    void clicked(const QString& title);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetState(const char* state);

    QString m_titleText;
    QString m_dateTimeText;
    QString m_durationText;
    mutable QLabel* m_title = nullptr;
    mutable QLabel* m_dateTime = nullptr;
    mutable QLabel* m_duration = nullptr;
    bool m_pressed = false;
};
