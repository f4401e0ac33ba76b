#pragma once
// The application's self-update. The app service says whether a newer version exists for this
// computer and device (the app-version request, on the global thread pool); only when it names
// an update feed does SparkDeal set up the update framework once and let it check with its own
// windows. The framework reads the feed and the package over https only, checks the package's
// DSA signature with the program's update-signing key before anything opens it, and installs
// nothing unsigned.
//
// Process-wide flags, atomic since the request runs on the pool and the framework's callbacks
// and the views read them on the GUI thread: busy (a check this class started has not ended)
// and first answer handled (after it, only answers of user-started checks are acted on).

#include "AppUpdate/AppUpdateFramework.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class SparkDeal : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Makes the update framework; empty: the update checker of ext/appupdate with its
        // defaults (remembered skip in the application's configuration folder, downloads in a
        // private folder under the system's temporary folder, 20 s without data ends a transfer).
        std::function<std::unique_ptr<AppUpdateFramework>()> makeFramework;
        // The update-signing public key (PEM); empty: the resource ":/pem/dsa_pub.pem".
        QByteArray publicKeyPem;
    };

    // The process-wide instance, made on the first call (on the GUI thread) with the options
    // given last to SetOptions. A new instance starts with both process-wide flags clear.
    static SparkDeal* GetInstance();
    // Deletes the instance (the start-up context at exit); the next GetInstance makes a new one.
    static void DeleteInstance();
    // The options of instances made from now on.
    static void SetOptions(Options options);

    // The busy flag.
    static bool IsUpdating();
    // The feed address of the last answer acted on; empty before. Any thread.
    static QString AppcastUrl();

    // The first call starts a background request; later calls do nothing.
    void AutoCheckUpdate();
    // A request the user started.
    void CheckUpdate();
    // Runs the app-version request on the global thread pool.
    void RequestAppVersion(bool background);
    // Waits for the requests started so far (tests; the destructor).
    void waitForRequests();
    // The one-time framework set-up, in the framework's order.
    void initWinSparkle();

signals:
    void needUpgrade(QString url, bool background);
    // 0 an update is offered, 1 none, 2 the request failed in transfer, 3 the service refused it.
    void checkUpdateFinished(int result);
    // A check ended without installing anything: time for the firmware check.
    void s_checkForFireWare();

public slots:
    void needUpgradeHandle(QString url, bool background);

private:
    explicit SparkDeal(Options options);
    ~SparkDeal() override;

    void runRequest(bool background);
    void registerCallbacks();
    static void setAppcastUrl(const QString& url);

    Options m_options;
    std::unique_ptr<AppUpdateFramework> m_framework;
    std::atomic<bool> m_autoCheckStarted{false};
    QList<QFuture<void>> m_requests;
    bool m_frameworkInitialised = false;
};
