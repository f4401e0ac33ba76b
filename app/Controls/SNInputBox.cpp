/*
 * Builds the serial-number row and ties its parts together through signals: the field's length
 * switches the button, and a click passes the field's text on through ButtonClicked. The box does
 * not connect anything itself; its owner reports progress back through SetConnectState and
 * SetTipText.
 */
#include "Controls/SNInputBox.h"

#include "Controls/HXErrorLabel.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/HXLoadingButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Serves both as the field's maximum length and as the length that enables the button, so the two
// cannot drift apart.
constexpr int kSerialLength = 16;

} // namespace

SNInputBox::SNInputBox(QWidget* parent) : HXWidgetBase(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("Title4");
    m_serialField = new HXLineEditEx(this);
    m_serialField->SetAlphanumericOnly(true);
    m_serialField->setFixedHeight(40);
    m_serialField->setFixedWidth(292);
    m_serialField->setMaxLength(kSerialLength);
    m_serialField->setContextMenuPolicy(Qt::NoContextMenu);
    m_serialField->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_connectButton = new HXLoadingButton(this);
    m_connectButton->setFixedSize(104, 40);
    // The field starts empty and textChanged has not fired yet, so the disabled state has to be
    // set by hand.
    m_connectButton->setEnabled(false);
    m_connectButton->SetLoadingVisible(false);
    m_errorLabel = new HXErrorLabel(this);
    m_errorLabel->setFixedHeight(16);
    m_errorLabel->SetContentsMargins(0, 0, 0, 0);
    m_errorLabel->hide();
    m_noteLabel = new QLabel(this);
    m_noteLabel->setContentsMargins(0, 0, 0, 0);
    m_noteLabel->setStyleSheet("QLabel{font-size:12px;color: #cdcdcd;}");
    m_noteLabel->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_serialField);
    row->addWidget(m_connectButton);
    // Field and button keep to the left in a wide row.
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(m_titleLabel);
    layout->addSpacing(8);
    layout->addLayout(row);
    layout->addWidget(m_errorLabel);
    layout->addWidget(m_noteLabel);

    connect(m_serialField, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_connectButton->setEnabled(text.size() == kSerialLength); });
    connect(m_connectButton, &HXLoadingButton::clicked, this,
            [this] { emit ButtonClicked(m_serialField->text()); });
    // Comes last because it uses the button and the field made above.
    RetranslateUi();
}

void SNInputBox::RetranslateUi()
{
    // Title, note and error line hold texts given by the owner, who must set them again after a
    // language change.
    ApplyButtonText();
    m_serialField->setPlaceholderText(tr("Serial Number"));
}

void SNInputBox::ApplyButtonText()
{
    // Reads the state instead of always writing the label, so a language change while connecting
    // does not bring the text back over the busy animation.
    m_connectButton->SetText(m_connectState == 1 ? QString() : tr("Connect"));
}

void SNInputBox::SetTitle(const QString& text)
{
    m_titleLabel->setText(text);
}

void SNInputBox::SetDescription(const QString& text)
{
    m_noteLabel->setText(text);
}

void SNInputBox::SetTipText(const QString& text)
{
    m_errorLabel->setVisible(!text.isEmpty());
    m_errorLabel->SetText(text);
}

void SNInputBox::SetConnectState(int state)
{
    if (state != 0 && state != 1)
        return;
    // Stored first, because ApplyButtonText chooses the text from it.
    m_connectState = state;
    ApplyButtonText();
    m_connectButton->SetLoadingVisible(state == 1);
}
