/*
 * Shows a row with a text and a check mark, and keeps its checked flag, the mark and the style
 * property in step through setChecked(). A mouse release only emits s_click() and leaves the state
 * alone, so the receiver decides what becomes checked.
 */
#include "Controls/hxCheckBoxBtn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

hxCheckBoxBtn::hxCheckBoxBtn(QWidget* parent) : QFrame(parent)
{
    setObjectName("hxCheckBoxBtn");
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(16, 0, 16, 0);
    m_textLabel = new QLabel(this);
    // The row's QFrame rules also reach this label, since QLabel derives from QFrame. The label's
    // own transparent background keeps the row's colour visible behind the text.
    m_textLabel->setStyleSheet("font-size: 14px;color: #fff; background-color: rgba(255, 255, 255, 0);");
    m_layout->addWidget(m_textLabel);
    m_checkMark = new QLabel(this);
    m_checkMark->setStyleSheet("image: url(\":/icon/checkLabel.svg\"); background-color: rgba(255, 255, 255, 0);");
    m_checkMark->setFixedSize(16, 16);
    m_checkMark->hide();
    m_layout->addWidget(m_checkMark);
    setStyleSheet("QFrame:hover{background-color: #4C4F65;}         QFrame[checked=\"true\"]{background-color: "
                  "#21222B;}           QFrame{background-color:rgb(49,51,65);}");
}

void hxCheckBoxBtn::setText(const QString& text)
{
    m_textLabel->setText(text);
}

QString hxCheckBoxBtn::text() const
{
    return m_textLabel->text();
}

void hxCheckBoxBtn::setChecked(bool checked)
{
    m_checked = checked;
    m_checkMark->setVisible(checked);
    // Stored as a string to match the QFrame[checked="true"] selector.
    setProperty("checked", checked ? "true" : "false");
    // Qt does not evaluate property selectors again when a property changes. Polishing again,
    // after the property is set, makes the new background appear.
    style()->unpolish(this);
    style()->polish(this);
}

void hxCheckBoxBtn::mouseReleaseEvent(QMouseEvent*)
{
    emit s_click();
}
