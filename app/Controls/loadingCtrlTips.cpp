/*
 * Lays a child frame with an animated picture over part of its parent and keeps an atomic flag
 * beside the widget's own visibility, so that a reader need not touch the widget. The flag is
 * raised before the frame appears and lowered before it hides; the application's quit lowers it
 * too.
 */
#include "Controls/loadingCtrlTips.h"

#include "Controls/MoviePauser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMovie>

loadingCtrlTips::loadingCtrlTips(QWidget* parent) : QFrame(parent)
{
    m_showing.exchange(false);
    setGeometry(0, 0, 0, 0);
    m_movie = new QMovie(this);
    m_picture = new QLabel(this);
    setStyleSheet("background-color: rgba(89,89,89,204); border-radius: 10px;");
    m_picture->setStyleSheet("background-color: rgba(89,89,89,0);");
    raise();
    m_movie->setFileName(":/icon/loading_max.webp");
    m_movie->setScaledSize(QSize(m_movieWidth, m_movieHeight));
    CentrePicture(width(), height());
    m_picture->setMovie(m_movie);
    // Its first frame is decoded when the tips first show, not for tips that never do.
    new MoviePauser(this, m_movie);
    hide();
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_showing.exchange(false); }, Qt::DirectConnection);
}

void loadingCtrlTips::showTips(int x, int y, int width, int height)
{
    m_showing.exchange(true);
    setGeometry(x, y, width, height);
    raise();
    CentrePicture(width, height);
    show();
}

void loadingCtrlTips::hideTips()
{
    m_showing.exchange(false);
    hide();
}

bool loadingCtrlTips::isShowing() const
{
    return m_showing.load();
}

void loadingCtrlTips::CentrePicture(int width, int height)
{
    // A 200 by 100 frame puts the 60 by 60 picture at (70, 20). In a frame smaller than the
    // picture the offsets are negative and its edges are cut off.
    m_picture->setGeometry((width - m_movieWidth) / 2, (height - m_movieHeight) / 2, m_movieWidth, m_movieHeight);
}
