#pragma once
// Root may change a read-only folder: a test of a refused file change runs its current row again
// in a child process as the user nobody (setpriv), and takes that run's outcome.

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QtTest>

#include <unistd.h>

// As root: runs the current row of the test function in the child and returns from the caller
// with that run's outcome. Otherwise does nothing, and the caller runs the row itself.
#define HX_RUN_AS_NOBODY(function, timeoutMs, expectedTotals)                                                          \
    do {                                                                                                               \
        if (geteuid() == 0) {                                                                                          \
            const QString setpriv = QStandardPaths::findExecutable("setpriv");                                        \
            if (setpriv.isEmpty())                                                                                     \
                QSKIP("setpriv is needed to run as an unprivileged user");                                             \
            QProcess child;                                                                                            \
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();                                       \
            env.remove("HOME");                                                                                        \
            env.remove("XDG_RUNTIME_DIR");                                                                             \
            child.setProcessEnvironment(env);                                                                          \
            child.setProcessChannelMode(QProcess::MergedChannels);                                                     \
            child.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups",                                  \
                                  QCoreApplication::applicationFilePath(),                                             \
                                  QString(function ":%1").arg(QTest::currentDataTag())});                              \
            QVERIFY(child.waitForFinished(timeoutMs));                                                                 \
            const QByteArray output = child.readAll();                                                                 \
            QVERIFY2(child.exitCode() == 0 && output.contains(expectedTotals), output.constData());                    \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)
