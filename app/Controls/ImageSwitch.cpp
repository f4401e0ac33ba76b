/*
 * Shows one of two pictures for an on/off state that a press or SetChecked changes. Both update
 * the flag and the current picture path together, then request a repaint, which loads and scales
 * that picture.
 */
#include "Controls/ImageSwitch.h"

#include <QPainter>
#include <QPixmap>

ImageSwitch::ImageSwitch(const QString& onImage, const QString& offImage, QWidget* parent, int reserved)
    : QWidget(parent), m_onImage(onImage), m_offImage(offImage), m_current(offImage)
{
    Q_UNUSED(reserved);
    setMinimumSize(37, 21);
    setMaximumSize(37, 21);
}

void ImageSwitch::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    m_current = checked ? m_onImage : m_offImage;
    update();
}

void ImageSwitch::mousePressEvent(QMouseEvent*)
{
    // The picture is chosen from the state before the flip, so m_current must be set before
    // m_checked changes. The signal goes last, so a handler already reads the new state.
    m_current = m_checked ? m_offImage : m_onImage;
    m_checked = !m_checked;
    update();
    emit clicked(m_checked);
}

void ImageSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap image(m_current);
    if (image.isNull())
        return;
    const QPixmap scaled = image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centres the scaled picture: a square one becomes 21 x 21 in the 37 x 21 switch and starts at
    // x = 18 - 10 = 8, y = 0.
    painter.drawPixmap(width() / 2 - scaled.width() / 2, height() / 2 - scaled.height() / 2, scaled);
}
