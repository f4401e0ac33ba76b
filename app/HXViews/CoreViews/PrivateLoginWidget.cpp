/*
 * Builds a title over three input rows for the server address, user name and password, and hands
 * out their text as the rows give it. MakeRow sets the rows up alike, and the constructor then
 * turns on password mode for the third. The getters do not check for empty fields, so CheckInput
 * has to return true before the values are used.
 */
#include "HXViews/CoreViews/PrivateLoginWidget.h"

#include "Controls/HXLoginLineEdit.h"
#include "Controls/LoginEditItem.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The name is read as Latin-1, so it has to stay within that character set; the new row belongs to
// parent.
LoginEditItem* MakeRow(QWidget* parent, const QString& title, int maxLength, const char* name)
{
    auto* row = new LoginEditItem(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->SetTitle(title);
    row->Input()->setMaxLength(maxLength);
    return row;
}

} // namespace

PrivateLoginWidget::PrivateLoginWidget(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("PrivateLoginWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    m_titleLabel = new QLabel(QStringLiteral("第二步，请进行Helmix设备管理平台服务器验证"), this);
    m_titleLabel->setObjectName(QStringLiteral("NetSetupDetailLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_titleLabel);
    m_address = MakeRow(this, QStringLiteral("服务器地址"), 100, "ServerAddressRow");
    m_user = MakeRow(this, QStringLiteral("User Name"), 100, "UserNameRow");
    m_password = MakeRow(this, QStringLiteral("Password"), 50, "PasswordRow");
    m_password->Input()->SetPasswordMode(true);
    layout->addWidget(m_address);
    layout->addWidget(m_user);
    layout->addWidget(m_password);
}

bool PrivateLoginWidget::CheckInput()
{
    const struct {
        LoginEditItem* row;
        const char* error;
    } rows[] = {
        {m_address, "服务器地址不能为空"},
        {m_user, "用户名不能为空"},
        {m_password, "密码不能为空"},
    };
    // The array order decides which row is marked: with user name and password both empty, the
    // loop stops at the user name and the password row gets no message.
    for (const auto& entry : rows) {
        if (entry.row->Text().isEmpty()) {
            // The messages are Chinese literals, so they are read as UTF-8, unlike the row names.
            entry.row->SetErrorText(QString::fromUtf8(entry.error));
            return false;
        }
    }
    return true;
}

QString PrivateLoginWidget::ServerAddress() const
{
    return m_address->Text();
}

QString PrivateLoginWidget::UserName() const
{
    return m_user->Text();
}

QString PrivateLoginWidget::Password() const
{
    return m_password->Text();
}

void PrivateLoginWidget::ClearPassword()
{
    m_password->Input()->clear();
}
