#pragma once
// What every legacy upgrade dialog asks of the program: the application-wide upgrading flag,
// the main window's title bar and pages (through the window seam; nothing without a window),
// the usage events, and the tips' common set-up.

#include <QFont>
#include <QString>
#include <QVariant>

#include <functional>

class HXTipWidget;
class MainWindowSignals;
class QProgressBar;
class QWidget;

namespace LegacyUpgrade {

// The upgrading flag of CUtility: set while a legacy dialog downloads or installs.
void SetAppUpgrading(bool on);
bool IsAppUpgrading();

void SetTitleBarEnabled(bool enabled);
void SetGlobalPage(int index);
void UpdateDeviceButtons();
QWidget* TopWindow();
MainWindowSignals* WindowSignals();

// Marks the application as exiting and quits it; a quit handler (tests) takes the place of both.
void QuitApplication();
void SetQuitHandler(std::function<void()> quit);

// The family of the application's font at a size in pixels.
QFont PixelFont(int pixels);

// A tip centred on the screen and run modally.
void ShowModal(HXTipWidget* tip);
// A tip centred on the screen and shown (not modal).
void ShowCentred(HXTipWidget* tip);

// A tip with centred text, its texts, and dialog mode when asked.
HXTipWidget* MakeTip(QWidget* parent, const QString& text, const QString& left, const QString& right, bool dialogMode);

// The installation waits of the serial updates count to this, one step a tick.
constexpr int kReloadEnd = 100;

// One tick of an installation wait: the count one up and on the bar (at most shownAtMost), the
// serial update started when the count reaches startAt; true when the count reached kReloadEnd.
bool ReloadTick(int& count, int startAt, int shownAtMost, QProgressBar* bar);

// The newer usage event with the map {"current", "target"} (and "message" when withMessage).
void TrackOta(int eventId, int operation, const QString& current, const QString& target, bool withMessage);

} // namespace LegacyUpgrade
