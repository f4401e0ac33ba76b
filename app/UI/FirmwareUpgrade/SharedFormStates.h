#pragma once
// The page states of the shared upgrade form, as the dialogs on it show them: checking, the
// check's outcome, the offer, and the page after a failure.

#include <QString>

class QMovie;
class QWidget;
class Ui_FirmwareUpgrade;

namespace SharedFormStates {

// The fonts of the form, its bar hidden, and the checking animation (owned by owner), which
// turns only while the dialog shows it.
QMovie* SetUp(Ui_FirmwareUpgrade& ui, QWidget* owner);
// The device's serial number and version on the form and in CUtility (each when not empty);
// currentVersionPrefix is the dialog's "Current Version:".
void ShowDevice(Ui_FirmwareUpgrade& ui, const QString& sn, const QString& version, const QString& currentVersionPrefix);
// The offer's latest-version line, size and change log.
void ShowInfo(Ui_FirmwareUpgrade& ui, const QString& latestVersionText, const QString& size, const QString& changeLog);
// Bar 0..100 at 0 and hidden; everything but the checking animation hidden; the change log
// cleared; btninspect enabled.
void ShowChecking(Ui_FirmwareUpgrade& ui);
// The status line with text, btninspect offered, the version labels hidden.
void ShowCheckOutcome(Ui_FirmwareUpgrade& ui, const QString& text);
// The offer: update button, line, size, change log and versions.
void ShowOffer(Ui_FirmwareUpgrade& ui);
// After a failure: bar, status line and update button hidden; the red update button and the
// refresh button shown.
void ShowFailed(Ui_FirmwareUpgrade& ui);
// "(" + prefix + version + ")".
QString CurrentVersionText(const QString& prefix, const QString& version);

} // namespace SharedFormStates
