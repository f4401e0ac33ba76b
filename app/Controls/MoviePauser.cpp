/*
 * Ties a movie's running state to the show and hide events of a widget through an event filter.
 */
#include "Controls/MoviePauser.h"

#include <QEvent>
#include <QMovie>
#include <QWidget>

MoviePauser::MoviePauser(QWidget* widget, QMovie* movie) : QObject(widget), m_movie(movie)
{
    widget->installEventFilter(this);
}

bool MoviePauser::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // A movie not started yet starts at its widget's first show.
        if (m_movie->state() == QMovie::NotRunning)
            m_movie->start();
        else
            m_movie->setPaused(false);
    } else if (event->type() == QEvent::Hide) {
        m_movie->setPaused(true);
    }
    // Returning false lets the widget handle the event as usual.
    return false;
}

void PlayWhileVisible(QWidget* widget, QMovie* movie)
{
    // Pausing has no effect on a movie that is not running, so it is started first.
    movie->start();
    if (!widget->isVisible())
        movie->setPaused(true);
    new MoviePauser(widget, movie);
}
