#include "UI/MainWindow/ImageText.h"

#include <QDebug>
#include <QPainter>
#include <QStyleOption>

ImageText::ImageText(int width, int height, int captionBottomMargin, QWidget* parent)
    : QPushButton(parent), m_captionBottomMargin(captionBottomMargin)
{
    setFixedSize(width, height);
}

void ImageText::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

QString ImageText::StyleSheetFor(const QString& url, bool hoverStyle)
{
    QString sheet = QString("QPushButton{icon: url(\"%1\"); border-style: inset; border-width: 0px; border-radius: 8px;"
                            " border-color: rgba(0,0,0,0); color: rgb(255, 255, 255); padding: 0px 0px 40px 0px;"
                            " icon-size: 160px; background: %2;}")
                        .arg(url, hoverStyle ? "#444444" : "transparent");
    if (hoverStyle)
        sheet += "QPushButton:hover{background: #666666;}QPushButton:pressed{background: #777777;}";
    return sheet;
}

void ImageText::setPixmapUrl(const QString& url, bool hoverStyle)
{
    m_pendingSheet = StyleSheetFor(url, hoverStyle);
    qDebug().noquote() << "setPixmapUrl:" << m_pendingSheet;
    // A hidden button (most catalogue buttons) decodes its picture only once it shows.
    if (isVisible())
        applyPendingSheet();
}

void ImageText::applyPendingSheet()
{
    if (m_pendingSheet.isEmpty())
        return;
    setStyleSheet(m_pendingSheet);
    m_pendingSheet.clear();
    update();
}

void ImageText::showEvent(QShowEvent* event)
{
    applyPendingSheet();
    QPushButton::showEvent(event);
}

QRect ImageText::captionRect() const
{
    return QRect(0, height() - m_captionBottomMargin - 14, width(), 18);
}

void ImageText::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    emit s_clicked();
}

void ImageText::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    update();
}

void ImageText::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    update();
}

void ImageText::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    QPushButton::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font;
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(captionRect(), Qt::AlignCenter, m_caption);
}
