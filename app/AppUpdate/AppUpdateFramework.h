#pragma once
// The update framework as SparkDeal calls it: one operation for each framework call (language,
// init, application details, public key, feed address, check with its own windows, clean-up)
// and the five callbacks, which the framework calls on the GUI thread, always after the call
// that started the check has returned. The program's framework is the update checker of
// ext/appupdate; tests put a recorder in its place to watch the calls and their order.

#include <HXAppUpdate/AppUpdater.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class AppUpdateFramework {
public:
    using Callback = std::function<void()>;

    virtual ~AppUpdateFramework() = default;

    virtual void SetLang(const QString& languageCode) = 0;
    virtual void Init() = 0;
    virtual void SetAppDetails(const QString& companyName, const QString& appName, const QString& appVersion) = 0;
    // False when the text is not a DSA public key.
    virtual bool SetDsaPubPem(const QByteArray& pem) = 0;
    // False when the address is not https.
    virtual bool SetAppcastUrl(const QString& url) = 0;
    virtual void CheckUpdateWithUi() = 0;
    virtual void Cleanup() = 0;

    virtual void SetDidNotFindUpdateCallback(Callback callback) = 0;
    virtual void SetUpdateCancelledCallback(Callback callback) = 0;
    virtual void SetShutdownRequestCallback(Callback callback) = 0;
    virtual void SetErrorCallback(Callback callback) = 0;
    virtual void SetUpdateSkippedCallback(Callback callback) = 0;

    // The update checker of ext/appupdate with these options.
    static std::unique_ptr<AppUpdateFramework> MakeChecker(AppUpdate::AppUpdaterOptions options);
};
