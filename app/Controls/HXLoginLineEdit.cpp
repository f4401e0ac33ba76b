/*
 * Places two small buttons over a line edit and ties their visibility to the text. Each text
 * change passes through OnTextChanged, which shows or hides the buttons and drops the error mark.
 * The eye button's checked state decides the echo mode in password mode.
 */
#include "Controls/HXLoginLineEdit.h"

#include "Controls/HXButton.h"

#include <QHBoxLayout>
#include <QStyle>

HXLoginLineEdit::HXLoginLineEdit(QWidget* parent, bool passwordMode) : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMinimumHeight(40);

    m_clearButton = new HXButton(this);
    m_clearButton->setObjectName("ClearButton");
    // Without focus of their own, the buttons leave the keyboard focus in the edit when clicked.
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setFixedSize(24, 24);
    m_eyeButton = new HXButton(this);
    m_eyeButton->setObjectName("EyeButton");
    m_eyeButton->setCheckable(true);
    m_eyeButton->setFocusPolicy(Qt::NoFocus);
    m_eyeButton->setFixedSize(24, 24);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_clearButton);
    layout->addWidget(m_eyeButton);

    connect(m_clearButton, &HXButton::clicked, this, &QLineEdit::clear);
    connect(m_eyeButton, &HXButton::clicked, this,
            [this](bool checked) { setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password); });
    connect(this, &QLineEdit::textChanged, this, &HXLoginLineEdit::OnTextChanged);
    // Must follow the creation of both buttons, which it uses at once.
    SetPasswordMode(passwordMode);
}

void HXLoginLineEdit::SetPasswordMode(bool passwordMode)
{
    m_passwordMode = passwordMode;
    m_clearButton->setVisible(!text().isEmpty());
    m_eyeButton->hide();
    if (passwordMode) {
        // The eye's state survives a change of mode: if it was checked, returning to password mode
        // shows the text in clear.
        setEchoMode(m_eyeButton->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
        m_eyeButton->setVisible(!text().isEmpty());
    } else {
        setEchoMode(QLineEdit::Normal);
    }
}

void HXLoginLineEdit::SetExistError(bool existError)
{
    m_existError = existError;
    // The rule for the new value applies from the next paint.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void HXLoginLineEdit::OnTextChanged(const QString& text)
{
    m_clearButton->setVisible(!text.isEmpty());
    m_eyeButton->hide();
    if (m_passwordMode && !text.isEmpty())
        m_eyeButton->show();
    // Changes made by setText or the clear button count too, so an owner must set the text before
    // it marks the error.
    SetExistError(false);
}
