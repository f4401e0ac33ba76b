#pragma once
// The private-deployment step of the network setup: the address of the user's own platform
// server and the login for it, each checked for being filled in.

#include "Controls/HXWidgetBase.h"

#include <QString>

class LoginEditItem;
class QLabel;

class PrivateLoginWidget : public HXWidgetBase {
    Q_OBJECT
public:
    explicit PrivateLoginWidget(QWidget* parent = nullptr);

    // Marks the first empty row (address, user name, password) and returns false; true when all
    // three hold text.
    bool CheckInput();

    QString ServerAddress() const;
    QString UserName() const;
    QString Password() const;
    // Empties the password field once the password has been handed on.
    void ClearPassword();

    LoginEditItem* AddressRow() const { return m_address; }
    LoginEditItem* UserRow() const { return m_user; }
    LoginEditItem* PasswordRow() const { return m_password; }

private:
    QLabel* m_titleLabel = nullptr;
    LoginEditItem* m_address = nullptr;
    LoginEditItem* m_user = nullptr;
    LoginEditItem* m_password = nullptr;
};
