#pragma once
// Plays an animated picture (the spinners are animated WebP files), only while it is visible.

#include <QPointer>
#include <QWidget>

#include <QMovie>

class QLabel;

class HXAnimationControl : public QWidget {
    Q_OBJECT
public:
    explicit HXAnimationControl(QWidget* parent = nullptr);
    ~HXAnimationControl() override;

    QMovie* Movie() const { return m_movie; }
    bool IsStopped() const { return m_stopped; }

public slots:
    // Replaces the animation; it plays at once when the control is visible and not stopped.
    void SetAnimation(QString path);
    void Stop();
    void Start();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QMovie> m_movie;
    QLabel* m_picture = nullptr;
    bool m_stopped = false;
};
