/*
 * Builds a flat button from a frame that holds a picture label and a text label, and derives its
 * fixed size from the text. The constructor sets the text and ends in adjustToText(), and a
 * language change takes the same path through changeEvent() and RetranslateUi(). Nothing watches
 * the text label, so code that changes or empties its text through TextLabel() has to call
 * adjustToText() afterwards.
 */
#include "Controls/frameBtn.h"

#include "Controls/FontHelper.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

frameBtn::frameBtn(QWidget* parent) : QFrame(parent)
{
    setObjectName("frameBtn");
    setCursor(Qt::PointingHandCursor);
    m_layout = new QHBoxLayout(this);
    m_picture = new QLabel(this);
    m_picture->setObjectName("PicLabel");
    m_picture->setFixedSize(32, 32);
    m_picture->setScaledContents(true);
    m_picture->setPixmap(QPixmap(":/icon/switch@3x.png"));
    m_text = new QLabel(this);
    m_text->setObjectName("TextLabel");
    m_text->setAlignment(Qt::AlignCenter);
    QFont font(FontHelper::Instance().Family(), 12);
    // The pixel size replaces the point size given to the constructor, so the text is 12 pixels
    // high whatever the screen's DPI.
    font.setPixelSize(12);
    m_text->setFont(font);
    // These margins and the spacing hold only until adjustToText() at the end of the constructor
    // sets its own.
    m_layout->setContentsMargins(0, 2, 0, 2);
    m_layout->setSpacing(8);
    m_layout->addWidget(m_picture);
    m_layout->addWidget(m_text);
    setStyleSheet(
        "#frameBtn{     background-color:transparent;     border-style:inset;     border-width:0px;     "
        "border-radius: 8px;     border-color:rgba(0,0,0,0);     color:rgb(255, 255, 255); } "
        "#frameBtn:hover{  color:rgb(255,255,255); background-color: #555; border-radius: 8px; } "
        "#frameBtn:pressed{ color:rgb(255,255,255); border-radius: 8px; background-color: #666; } "
        "#PicLabel,#TextLabel{ color: rgb(255, 255, 255);  background-color:transparent;} "
        "#PicLabel:disable,#TextLabel:disable{ color: rgb(255, 255, 255);  "
        "background-color:(255, 255, 255, 0.4);}");
    m_text->setText(tr("Device Switch"));
    adjustToText();
}

void frameBtn::RetranslateUi()
{
    // A button collapsed to its icon stays collapsed.
    if (m_text->text().isEmpty())
        return;
    m_text->setText(tr("Device Switch"));
    adjustToText();
}

void frameBtn::adjustToText()
{
    if (!m_text)
        return;
    // Measured with the label's own font, so the font has to be set before this runs.
    const int textWidth = QFontMetrics(m_text->font()).horizontalAdvance(m_text->text());
    if (!m_text->text().isEmpty()) {
        // The 48 pixels hold the 32 pixel picture, the spacing of 4, the right margin of 4 and 8
        // to spare for the text. A text 70 pixels wide gives a button of 118 x 32.
        setFixedSize(textWidth + 48, 32);
        m_text->show();
        m_layout->setContentsMargins(0, 0, 4, 0);
        m_layout->setSpacing(4);
    } else {
        // Exactly the picture's size, which is why the margins and the spacing go to zero below.
        setFixedSize(32, 32);
        m_text->hide();
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
    }
}

void frameBtn::mouseReleaseEvent(QMouseEvent* event)
{
    emit s_click();
    QFrame::mouseReleaseEvent(event);
}

void frameBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QFrame::changeEvent(event);
}
