/*
 * Builds one language row from a title label, a check box and a separator line at fixed positions,
 * and keeps the language code that setup() gives it. A click is reported with that code through
 * sigChecked; clearing the other rows is left to the receiver.
 */
#include "UI/Settings/HXSettingLanguageItem.h"

#include "Controls/FontHelper.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

HXSettingLanguageItem::HXSettingLanguageItem(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("HXSettingLanguageItem");
    resize(400, 80);
    m_title = new QLabel(this);
    m_title->setObjectName("label_title");
    m_title->setGeometry(10, 25, 300, 31);
    m_title->setStyleSheet("color: rgb(255, 255, 255);\nbackground-color: rgba(255, 255, 255, 0);");
    m_title->setText("TextLabel");
    m_line = new QFrame(this);
    m_line->setObjectName("line");
    m_line->setGeometry(10, 78, 381, 1);
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_line->setStyleSheet("background-color: rgb(77, 77, 77);");
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName("checkBox");
    m_checkBox->setGeometry(360, 30, 21, 20);
    m_checkBox->setStyleSheet("QCheckBox{background: transparent;}\n"
                              "QCheckBox::indicator:unchecked{image: url(:/icon3/icUnchoose.svg);}\n"
                              "QCheckBox::indicator:checked{image: url(:/icon3/icChoose.svg);}");
    // Connects the check box's clicked signal to on_checkBox_clicked() by object name, so the name
    // "checkBox" must be set before this call and must match the slot.
    QMetaObject::connectSlotsByName(this);

    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    m_title->setFont(font);
}

void HXSettingLanguageItem::setup(const QString& name, bool checked, bool separatorVisible, const QString& code)
{
    m_title->setText(name);
    m_checkBox->setChecked(checked);
    m_line->setVisible(separatorVisible);
    m_code = code;
}

void HXSettingLanguageItem::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

bool HXSettingLanguageItem::isChecked() const
{
    return m_checkBox->isChecked();
}

QString HXSettingLanguageItem::name() const
{
    return m_title->text();
}

void HXSettingLanguageItem::on_checkBox_clicked()
{
    // Qt has already toggled the box when clicked arrives, so a click on the checked row would
    // leave it unchecked. setChecked() does not emit clicked, so this cannot re-enter the slot.
    m_checkBox->setChecked(true);
    emit sigChecked(m_code);
}
