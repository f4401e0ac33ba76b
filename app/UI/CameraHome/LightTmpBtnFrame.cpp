/*
 * Replaces the frame's whole style sheet on enter and puts the remembered base sheet back on
 * leave, so a base style has to be set through setBaseStyleSheet to survive a hover.
 */
#include "UI/CameraHome/LightTmpBtnFrame.h"

#include <QMouseEvent>

LightTmpBtnFrame::LightTmpBtnFrame(QWidget* parent) : QFrame(parent) {}

void LightTmpBtnFrame::setBaseStyleSheet(const QString& styleSheet)
{
    m_baseStyleSheet = styleSheet;
    setStyleSheet(styleSheet);
}

void LightTmpBtnFrame::enterEvent(QEvent* event)
{
    setStyleSheet("border-radius:6px; border:1px solid #999;");
    QFrame::enterEvent(event);
}

void LightTmpBtnFrame::leaveEvent(QEvent* event)
{
    setStyleSheet(m_baseStyleSheet);
    QFrame::leaveEvent(event);
}

void LightTmpBtnFrame::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseClicked();
    QFrame::mouseReleaseEvent(event);
}
