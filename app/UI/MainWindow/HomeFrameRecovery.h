#pragma once
// The camera frame's recovery mode: a camera whose update failed comes back as a serial port and
// gets its upgrade dialog at once; an install first switches the camera into that mode (three
// tries) and waits for it to come back; the help page's own switch goes back to the page.

#include <QObject>
#include <QString>

class HXHomeWindow;
class HomeFrameLayout;

class HomeFrameRecovery : public QObject {
    Q_OBJECT
public:
    HomeFrameRecovery(HXHomeWindow& window, HomeFrameLayout& frameLayout);

    // At start-up: a camera in recovery mode gets the camera frame's upgrade page.
    void checkAtStart();
    // On entering the camera frame: the upgrade dialog of a camera in recovery mode.
    void enterIfNeeded();

    // An upgrade dialog's install: three tries to put the camera into its update mode.
    void startInstall();
    // One try; below zero tries left, or for a model without that mode, sigNotInRecovery.
    void install();
    // The worker's answer to the switch of an install: wait for the camera, or try again.
    void onInstallResult(bool ok, const QString& tag);

    // The help page asked for the current camera in recovery mode (for its log): the request
    // goes to the camera worker under a new id.
    void switchForHelp();
    // The worker's answer to the help page's request, passed on as sigSwitchedToRecoveryMode.
    void onHelpSwitchResult(bool ok, const QString& tag);

private:
    HXHomeWindow& m_window;
    HomeFrameLayout& m_frameLayout;
    int m_installRetries = 3;
    QString m_installRequestId;
    QString m_helpRequestId;
};
