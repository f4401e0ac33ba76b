/*
 * Shows a text beside a button and copies it on a click. The label holds the only copy of the
 * text, so Copy takes whatever is shown at that moment, then shows the optional toast and emits
 * clicked.
 */
#include "Controls/HXCopyLabel.h"

#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kToastMs = 2000;
}

HXCopyLabel::HXCopyLabel(QWidget* parent) : HXWidgetBase(parent)
{
    m_textLabel = new QLabel(this);
    m_copyButton = new HXButton(this);
    m_copyButton->setObjectName("CopyButton");
    m_copyButton->setFixedSize(16, 16);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_copyButton);
    // Layouts then treat the whole widget as they would the bare label.
    setSizePolicy(m_textLabel->sizePolicy());
    connect(m_copyButton, &HXButton::clicked, this, &HXCopyLabel::Copy);
}

void HXCopyLabel::Copy()
{
    // Clipboard mode leaves the separate mouse selection of X11 alone.
    QGuiApplication::clipboard()->setText(m_textLabel->text(), QClipboard::Clipboard);
    if (!m_copySuccessText.isEmpty())
        HXToastControl::ShowToast(this, m_copySuccessText, kToastMs);
    emit clicked();
}

QString HXCopyLabel::Text() const
{
    return m_textLabel->text();
}

void HXCopyLabel::SetText(const QString& text)
{
    m_textLabel->setText(text);
}

void HXCopyLabel::SetCopySuccessText(const QString& text)
{
    m_copySuccessText = text;
}

void HXCopyLabel::SetLabelObjectName(const QString& name)
{
    m_textLabel->setObjectName(name);
}
