/*
 * Shows the frames of a QMovie in a label and ties playback to the widget's visibility. Hiding
 * stops the movie but leaves m_stopped alone, so the next show resumes it; after Stop, showing
 * does not start it until Start clears the flag.
 */
#include "Controls/HXAnimationControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

HXAnimationControl::HXAnimationControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel(this);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setScaledContents(true);
    layout->addWidget(m_picture);
}

HXAnimationControl::~HXAnimationControl()
{
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
    }
}

void HXAnimationControl::SetAnimation(QString path)
{
    if (m_movie) {
        m_movie->stop();
        // deleteLater() keeps the old movie alive for a while; cut off, it can no longer put a
        // frame into the label.
        disconnect(m_movie, nullptr, this, nullptr);
        m_movie->deleteLater();
        m_movie = nullptr;
    }
    // The empty format leaves it to QMovie to detect the file type.
    m_movie = new QMovie(path, QByteArray(), this);
    QMovie* movie = m_movie;
    connect(movie, &QMovie::frameChanged, this,
            [this, movie](int) { m_picture->setPixmap(movie->currentPixmap()); });
    // A hidden control leaves the start to showEvent.
    if (isVisible() && !m_stopped)
        movie->start();
}

void HXAnimationControl::Stop()
{
    m_stopped = true;
    if (m_movie)
        m_movie->stop();
}

void HXAnimationControl::Start()
{
    m_stopped = false;
    if (m_movie)
        m_movie->start();
}

void HXAnimationControl::showEvent(QShowEvent* event)
{
    if (m_movie && !m_stopped)
        m_movie->start();
    QWidget::showEvent(event);
}

void HXAnimationControl::hideEvent(QHideEvent* event)
{
    if (m_movie)
        m_movie->stop();
    QWidget::hideEvent(event);
}
