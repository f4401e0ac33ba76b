#pragma once
// Signals of the main window that the legacy firmware dialogs connect to. The window owns one and
// emits them; the dialogs reach it through IMainWindowServices::windowSignals().

#include <QObject>

class MainWindowSignals : public QObject {
    Q_OBJECT
public:
    explicit MainWindowSignals(QObject* parent = nullptr);

signals:
    // The user asked to close the main window; emitted first thing by its close handler. While a
    // legacy device (catalogue types 3, 5, 6, 7, 8) is current, its dialog decides whether to quit.
    void s_close();
    // Putting the current device into its update mode failed after the dialog's install(); the
    // dialogs take it as a failed installation. Connect it queued.
    void sigNotInRecovery();
};
