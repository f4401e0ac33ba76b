/*
 * Fills the dialog's account fields from the sign-in remembered in "user.ini" and masks addresses
 * for the log. One helper reads and decrypts each value at the moment it is needed, so the calls
 * have no required order. The fill at construction depends on the signed-out status, the later one
 * on a matching region.
 */
#include "UI/Account/RememberedAccount.h"

#include "UI/Account/QLoginSyn.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"

#include <QDebug>
#include <QLineEdit>

namespace RememberedAccount {
namespace {

const QString kUserFile = QStringLiteral("user.ini");

QString Unscrambled(const char* key)
{
    QString value;
    CUtility::readUserValue(kUserFile, QLatin1String(key), value);
    return CUtility::decryptText(value);
}

} // namespace

std::optional<QString> AccountAtConstruction()
{
    QString status;
    if (!CUtility::readUserValue(kUserFile, QStringLiteral("pcStatus"), status))
        return std::nullopt;
    // A missing or non-numeric status reads as 0: signed out.
    if (status.toInt() != 0)
        return std::nullopt;
    const QString name = Unscrambled("pcName");
    qDebug().noquote() << "strLogstatus" << Masked(name);
    return name;
}

void RestoreAtConstruction(QLineEdit& account)
{
    // A remembered but empty name still clears the field; only the lack of a value leaves it
    // alone.
    if (const std::optional<QString> name = AccountAtConstruction())
        account.setText(*name);
}

void Restore(QLineEdit& account)
{
    const QString region = Unscrambled("pcLoginRegion");
    // The empty check keeps a missing region from matching an empty current one.
    if (region.isEmpty() || region != AppConfig::GetCountry())
        return;
    const QString email = Unscrambled("pcName");
    const QString mobile = Unscrambled("pcMobile");
    if (QLoginSyn::isRegionCN())
        account.setText(mobile.isEmpty() ? email : mobile);
    else
        account.setText(email);
}

void PrefillPhone(QLineEdit& phone)
{
    const QString mobile = Unscrambled("pcMobile");
    if (!mobile.isEmpty())
        phone.setText(mobile);
}

QString Email()
{
    return Unscrambled("pcName");
}

QString Masked(const QString& address)
{
    if (address.isEmpty())
        return address;
    const int at = address.indexOf(QLatin1Char('@'));
    if (at >= 0)
        return address.left(qMin(at, 1)) + QStringLiteral("***") + address.mid(at);
    // Eleven characters keep 3 + 4 and get 4 stars. With seven or fewer, those two ends would show
    // the whole number, so only the first character stays.
    if (address.size() > 7)
        return address.left(3) + QString(address.size() - 7, QLatin1Char('*')) + address.right(4);
    return address.left(1) + QStringLiteral("***");
}

} // namespace RememberedAccount
