/*
 * Builds a row with text on the left and a switch on the right above a separator line, around the
 * title, detail and issue button widgets of the base class. The check box itself holds the on/off
 * state: the row's methods go straight to it, and its signals are passed on as the row's own.
 */
#include "Controls/CheckBoxSettingItem.h"

#include "Controls/HXButton.h"
#include "Controls/IconPixmap.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CheckBoxSettingItem::CheckBoxSettingItem(QWidget* parent) : SettingItemBase(parent)
{
    m_iconLabel = new QLabel(this);
    // A hidden widget takes no room in a layout, so without an icon the title starts at the left
    // margin.
    m_iconLabel->hide();
    m_switch = new QCheckBox(this);
    m_switch->setObjectName("ToggleButton");
    m_switch->setCursor(Qt::PointingHandCursor);
    m_line = new QLabel(this);
    m_line->setObjectName("LineLabel");
    m_line->setFixedHeight(16);

    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLine = new QHBoxLayout;
    m_titleLine->setContentsMargins(0, 0, 0, 0);
    m_titleLine->setSpacing(0);
    m_titleLine->addWidget(m_iconLabel);
    m_titleLine->addWidget(m_titleLabel);
    m_titleLine->addSpacing(8);
    m_titleLine->addWidget(m_issueButton);
    m_titleLine->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_detailLabel->setFixedWidth(300);
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(4);
    textColumn->addLayout(m_titleLine);
    textColumn->addWidget(m_detailLabel);

    auto* mainLine = new QHBoxLayout;
    mainLine->setContentsMargins(0, 0, 0, 0);
    mainLine->setSpacing(0);
    mainLine->addLayout(textColumn);
    mainLine->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mainLine->addWidget(m_switch);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 16, 16, 0);
    layout->addLayout(mainLine);
    layout->addWidget(m_line);

    // A user's click emits Toggled first and Clicked after it; SetChecked leads to Toggled alone,
    // and only when the state differs.
    connect(m_switch, &QCheckBox::clicked, this, &CheckBoxSettingItem::Clicked);
    connect(m_switch, &QCheckBox::toggled, this, &CheckBoxSettingItem::Toggled);
    connect(m_issueButton, &HXButton::clicked, this, &CheckBoxSettingItem::TipBtnClicked);
}

void CheckBoxSettingItem::SetChecked(bool checked)
{
    m_switch->setChecked(checked);
}

bool CheckBoxSettingItem::IsChecked() const
{
    return m_switch->isChecked();
}

// The label gets a third of the picture's size, so a 72 by 72 picture shows at 24 by 24. With a
// null picture the label stays hidden and no gap is added.
void CheckBoxSettingItem::SetIcon(const QString& path, int spacing)
{
    const QPixmap pixmap = LoadIconPixmapScaled(path, 1.0f);
    m_iconLabel->setFixedSize(pixmap.width() / 3, pixmap.height() / 3);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    if (pixmap.isNull())
        return;
    m_iconLabel->show();
    // Index 0 is the icon label, so index 1 puts the gap between it and the title.
    m_titleLine->insertSpacing(1, spacing);
}

void CheckBoxSettingItem::SetLineVisible(bool visible)
{
    m_line->setVisible(visible);
}
