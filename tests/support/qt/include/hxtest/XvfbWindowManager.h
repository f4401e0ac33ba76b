#pragma once
// A window manager (openbox) on the X server of an Xvfb test, so that screenshots show the
// windows as a desktop places and stacks them. It runs as long as the object and is ended by its
// own process handle.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace hxtest {

class XvfbWindowManager {
public:
    XvfbWindowManager()
    {
        const QString ready = m_folder.filePath("ready");
        m_process.setProgram("openbox");
        m_process.setArguments({"--sm-disable", "--startup", "touch " + ready});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        // openbox runs its start-up command once it manages the screen; on a loaded machine (the
        // sanitizer builds running many X tests at once) that took more than 10 s.
        for (int i = 0; i < 1500 && !QFile::exists(ready) && m_process.state() == QProcess::Running; ++i)
            QTest::qWait(20);
        m_running = QFile::exists(ready);
    }
    ~XvfbWindowManager()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    XvfbWindowManager(const XvfbWindowManager&) = delete;
    XvfbWindowManager& operator=(const XvfbWindowManager&) = delete;

    bool IsRunning() const { return m_running; }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    bool m_running = false;
};

} // namespace hxtest
