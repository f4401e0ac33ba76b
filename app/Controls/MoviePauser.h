#pragma once
// A QMovie that turns only while its widget is on screen: a hidden one costs no decoding and
// no timer wake-ups.

#include <QObject>

class QMovie;
class QWidget;

class MoviePauser : public QObject {
public:
    // Owned by the widget; pauses the movie on every hide and resumes it on every show, starting
    // it at the first show if it was not started yet.
    MoviePauser(QWidget* widget, QMovie* movie);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMovie* m_movie;
};

// Starts the movie, paused at once while the widget is not visible, and keeps it turning only
// while the widget shows.
void PlayWhileVisible(QWidget* widget, QMovie* movie);
