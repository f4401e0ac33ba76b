/*
 * Adapts the update checker to the AppUpdateFramework interface. Each override passes its
 * arguments straight to the one checker object inside the adapter, and the factory hands the
 * adapter out as the interface type, so callers never name the concrete class.
 */
#include "AppUpdate/AppUpdateFramework.h"

#include <utility>

namespace {

class CheckerFramework : public AppUpdateFramework {
public:
    explicit CheckerFramework(AppUpdate::AppUpdaterOptions options) : m_checker(std::move(options)) {}

    void SetLang(const QString& languageCode) override { m_checker.SetLang(languageCode); }
    void Init() override { m_checker.Init(); }
    void SetAppDetails(const QString& companyName, const QString& appName, const QString& appVersion) override
    {
        m_checker.SetAppDetails(companyName, appName, appVersion);
    }
    // This result and the one of SetAppcastUrl come back unchanged, so a refused key or address
    // stays visible to the caller.
    bool SetDsaPubPem(const QByteArray& pem) override { return m_checker.SetDsaPubPem(pem); }
    bool SetAppcastUrl(const QString& url) override { return m_checker.SetAppcastUrl(url); }
    void CheckUpdateWithUi() override { m_checker.CheckUpdateWithUi(); }
    void Cleanup() override { m_checker.Cleanup(); }

    void SetDidNotFindUpdateCallback(Callback callback) override { m_checker.SetDidNotFindUpdateCallback(std::move(callback)); }
    void SetUpdateCancelledCallback(Callback callback) override { m_checker.SetUpdateCancelledCallback(std::move(callback)); }
    void SetShutdownRequestCallback(Callback callback) override { m_checker.SetShutdownRequestCallback(std::move(callback)); }
    void SetErrorCallback(Callback callback) override { m_checker.SetErrorCallback(std::move(callback)); }
    void SetUpdateSkippedCallback(Callback callback) override { m_checker.SetUpdateSkippedCallback(std::move(callback)); }

private:
    // Built from the options and destroyed with the adapter, which has no destructor that calls
    // Cleanup: the owner has to call it first.
    AppUpdate::AppUpdater m_checker;
};

} // namespace

std::unique_ptr<AppUpdateFramework> AppUpdateFramework::MakeChecker(AppUpdate::AppUpdaterOptions options)
{
    return std::make_unique<CheckerFramework>(std::move(options));
}
