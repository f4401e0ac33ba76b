/*
 * Draws the coupon badge from two layers: a background label outside the layout, sized by
 * resizeEvent, and a content row inside the layout that SetText rebuilds on each call.
 */
#include "HXViews/SolutionViews/SolutionCouponControl.h"

#include "Controls/NinePatch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

SolutionCouponControl::SolutionCouponControl(QWidget* parent)
    : QWidget(parent), m_backgroundImage(QStringLiteral(":/Images/Images/Solution/coupon.png"))
{
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setMinimumSize(54, 26);
    m_background = new QLabel(this);
    m_background->setScaledContents(true);
    m_background->setStyleSheet(QStringLiteral("border:0px;background:#00000000;"));
    m_layout = new QGridLayout(this);
    // The badge follows the layout's size hint, so a longer number changes its size and
    // resizeEvent then redraws the background.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->setContentsMargins(4, 3, 4, 3);
}

void SolutionCouponControl::SetText(const QString& number)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* numberLabel = new QLabel(content);
    numberLabel->setObjectName(QStringLiteral("CouponNumText"));
    numberLabel->setTextFormat(Qt::PlainText);
    numberLabel->setText(number);
    auto* offLabel = new QLabel(QStringLiteral("OFF"), content);
    offLabel->setObjectName(QStringLiteral("CouponOffText"));
    row->addWidget(numberLabel, 0, Qt::AlignBottom);
    row->addWidget(offLabel, 0, Qt::AlignBottom);
    if (m_content) {
        // Hidden at once because deleteLater leaves the old row alive until control returns to the
        // event loop.
        m_content->hide();
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    content->setParent(this);
    m_layout->addWidget(content);
    m_content = content;
    m_background->lower();
}

void SolutionCouponControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(0, 0, width(), height());
    // Rendered at three times the size, 162 by 78 for a badge of 54 by 26; the label's scaled
    // contents shrink it to fit.
    if (!m_backgroundImage.isNull())
        m_background->setPixmap(NinePatchPixmap(m_backgroundImage, width() * 3, height() * 3));
}
