/*
 * Puts the title, a right-aligned value and a copy button on one line with the detail text below
 * it. The value label's text is the only store of the value, so setting, reading and copying it
 * all go through that label.
 */
#include "Controls/ShowSettingItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ShowSettingItem::ShowSettingItem(QWidget* parent) : SettingItemBase(parent)
{
    m_valueLabel = new QLabel(this);
    m_valueLabel->setContentsMargins(0, 0, 0, 0);
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_valueLabel->setStyleSheet("font-size:12px");
    m_copyButton = new QPushButton(this);
    m_copyButton->setObjectName("copyButton");
    m_copyButton->setFixedSize(25, 25);
    m_copyButton->setCursor(Qt::PointingHandCursor);
    m_copyButton->hide();
    // The base class owns this label and the title label; both must exist before this body runs.
    m_detailLabel->setFixedWidth(220);

    auto* valueLine = new QHBoxLayout;
    valueLine->setContentsMargins(0, 0, 0, 0);
    valueLine->setSpacing(0);
    valueLine->addWidget(m_titleLabel);
    valueLine->addWidget(m_valueLabel);
    valueLine->addSpacing(2);
    valueLine->addWidget(m_copyButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(valueLine);
    layout->addSpacing(8);
    layout->addWidget(m_detailLabel);

    // The text is read at the click, not when connecting, so a value set later is the one copied.
    connect(m_copyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_valueLabel->text(), QClipboard::Clipboard); });
}

void ShowSettingItem::SetValue(const QString& text)
{
    m_valueLabel->setText(text);
}

QString ShowSettingItem::Value() const
{
    return m_valueLabel->text();
}
