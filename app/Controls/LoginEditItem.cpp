/*
 * Combines a title, an input and an error line in one column. SetErrorText is the single place
 * that switches the error state, for the owner and for the input's own change signal.
 */
#include "Controls/LoginEditItem.h"

#include "Controls/HXErrorLabel.h"
#include "Controls/HXLoginLineEdit.h"

#include <QLabel>
#include <QVBoxLayout>

LoginEditItem::LoginEditItem(QWidget* parent) : QWidget(parent)
{
    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    m_input = new HXLoginLineEdit(this);
    m_error = new HXErrorLabel(this);
    m_error->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_title);
    layout->addWidget(m_input);
    layout->addWidget(m_error);
    // textChanged also fires when code sets the text, so an owner that fills the input must report
    // its error afterwards.
    connect(m_input, &QLineEdit::textChanged, this, [this] { SetErrorText(QString()); });
}

void LoginEditItem::SetTitle(const QString& text)
{
    m_title->setText(text);
}

void LoginEditItem::SetErrorText(const QString& text)
{
    m_error->SetText(text);
    m_error->setVisible(!text.isEmpty());
    m_input->SetExistError(!text.isEmpty());
}

QString LoginEditItem::Text() const
{
    return m_input->text();
}
