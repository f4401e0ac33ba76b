#pragma once
// Typed access to the application's three JSON configuration files in the configuration folder
// ("NormalConfig.json", "DebugConfig.json", "ConnectedDeviceInfoConfig.json") and a few
// process-wide values. Every function may be called on any thread. Getters read the published
// record, which setters never change in place: a setter changes a copy under the manager's lock,
// publishes it and saves the file. Without Init (or after Release) getters answer the defaults
// and setters do nothing.

#include "ConfigManager/HXDeviceInfo.h"

#include <QString>

#include <vector>

namespace AppConfig {

// Loads the three files (missing or broken ones leave the defaults), gives an empty
// RecordingPath its default (documents root + "/Recording", saved at once) and copies the
// server environment. Called once by the start-up routine; a second call reloads.
void Init();
// Waits for the device-binding requests still running, then drops the three files' managers.
// Called at exit after the web requests were aborted, before the loggers are dropped.
void Release();
// Waits for the device-binding requests still running.
void WaitForBindings();

bool GetDontShowAsrLicense();
void SetDontShowAsrLicense(bool dontShow);
bool GetDontShowA6150BeginnerGuidview();
void SetDontShowA6150BeginnerGuidview(bool dontShow);
bool GetDontShowA6154ConnectMessage();
void SetDontShowA6154ConnectMessage(bool dontShow);
bool GetDontShowNoDevConGuidview();
void SetDontShowNoDevConGuidview(bool dontShow);
bool GetDontShowDevConGuidview();
void SetDontShowDevConGuidview(bool dontShow);
bool GetDontShowMiniModeGuidview();
void SetDontShowMiniModeGuidview(bool dontShow);
int GetAppUsegeTime();
void SetAppUsegeTime(int seconds);
QString GetRecordingPath();
void SetRecordingPath(const QString& path);
// The firmware version whose update prompt was shown for the key; empty when none.
QString GetShowFirmwareUpdateMessageBoxHistory(const QString& key);
void SetShowFirmwareUpdateMessageBoxHistory(const QString& key, const QString& version);

// The UI language with "-" ("en-US"); "en-US" when unset.
QString GetLanguage();
bool HasLanguage();
// Makes the code's locale the default locale, then stores the code with "_" turned into "-".
void SetLanguage(const QString& code);
// The application style sheet's widget font: "Noto Sans JP" for ja-JP, else "Microsoft YaHei"
// (on Linux, font substitutions map both families onto installed fonts).
void ApplyLanguageFont();

bool GetIsDebug();
// "CI", "BETA" or "MP" as read at Init; any other value gives "MP".
QString GetAppEnvironment();

QString GetLastDeviceSN();
QString GetLastDeviceFirwareVersion();
QString GetLastProductCode();
QString GetLastLoginUserId();
// An empty text is ignored (nothing stored, nothing written).
void SetLastDeviceSN(const QString& sn);
void SetLastDeviceFirwareVersion(const QString& version);
void SetLastProductCode(const QString& productCode);
void SetLastLoginUserId(const QString& userId);

// Every recorded device, in order of first connection.
std::vector<HXDeviceInfo> GetConnectDeviceInfos();
// Records a connected device: refused when SN, Name or ProductCode is empty or the product code
// is "XXXXX"; a listed SN only updates its firmware version, a new one is appended. Each
// accepted call also sends a binding request through the installed binding link on a thread of
// its own (none without a link).
void SaveConnectedDeviceInfo(const HXDeviceInfo& info);

QString GetAppVersion();
// The platform text the services expect ("win").
QString GetPlatform();
QString GetOsVersion();
// The region abbreviation, sent as the country of requests.
QString GetCountry();
// The machine code, sent as the terminal id.
QString GetTerminalId();

} // namespace AppConfig
