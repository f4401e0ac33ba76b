#pragma once
// What the sign-in dialog reads of the remembered sign-in in "user.ini" (group config): the
// status "pcStatus" and the scrambled "pcName" (e-mail), "pcMobile" and "pcLoginRegion" that
// the main window writes. Every read is fresh; nothing is kept here. Addresses reach the log
// only masked.

#include <QString>

#include <optional>

class QLineEdit;

namespace RememberedAccount {

// At the dialog's construction: after a sign-out ("pcStatus" reads 0) the account field gets
// the remembered e-mail address.
void RestoreAtConstruction(QLineEdit& account);
// What that construction puts into the field (logged masked); nothing unless signed out.
std::optional<QString> AccountAtConstruction();
// When the sign-in was remembered in the current region: the phone number in the China region
// (the e-mail address without one), the e-mail address elsewhere. Otherwise the field is kept.
void Restore(QLineEdit& account);
// The remembered phone number into the field, when there is one.
void PrefillPhone(QLineEdit& phone);
// The remembered e-mail address; empty when none.
QString Email();
// "a***@example.com", "138****0001": enough to recognise an account in the log, not to use it.
QString Masked(const QString& address);

} // namespace RememberedAccount
