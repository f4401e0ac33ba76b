#pragma once
// The update checker set up as the program sets it up, against the test server: its settings
// file and download folder in a private folder, the desktop replaced by a recorder, and every
// callback and hand-over recorded in order ("didNotFind", "cancelled", "shutdown", "error",
// "skipped", "open").

#include "AppcastBuilder.h"
#include "TestHttpsServer.h"
#include "TestPki.h"

#include <HXAppUpdate/AppUpdater.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>
#include <memory>

class QWidget;

namespace hxtest {

class UpdaterRig {
public:
    static constexpr const char* kFeedPath = "/appcast/helmix.xml";
    static constexpr const char* kCurrentVersion = "2.5.9";

    explicit UpdaterRig(TestPki& pki, std::chrono::milliseconds stallTimeout = std::chrono::seconds(10));

    bool Ready() const { return m_ready; }
    // Language, init, details, key (signing key keyIndex), callbacks, feed address.
    void SetUp(int keyIndex = 0);

    void ServeFeed(const QVector<AppcastEntry>& entries);
    // Serves the package at path; returns its address.
    QUrl ServePackage(const QByteArray& path, const QByteArray& body,
                      TestHttpsServer::Reply reply = TestHttpsServer::Reply());
    // An entry for version offering this package, signed with keyIndex.
    AppcastEntry SignedEntry(const QString& version, const QUrl& url, const QByteArray& body, int keyIndex = 0);

    QString DownloadFolder() const { return m_folder.filePath(QStringLiteral("downloads")); }
    QString SettingsFile() const { return m_folder.filePath(QStringLiteral("config/AppUpdate.ini")); }
    // Every file and folder left under the download folder.
    QStringList Leftovers() const;

    TestPki& pki;
    TestHttpsServer server;
    std::unique_ptr<AppUpdate::AppUpdater> updater;
    QStringList events;
    QList<QUrl> opened;
    QByteArray openedContent; // the package as it was when the desktop got it
    bool openSucceeds = true;

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};

// The visible top-level window with this object name, or null.
QWidget* VisibleWindow(const QString& objectName);
// Clicks the named button of the named visible window; false when either is missing.
bool ClickButton(const QString& windowName, const QString& buttonName);

} // namespace hxtest
