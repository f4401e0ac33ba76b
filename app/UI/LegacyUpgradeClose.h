#pragma once
// How the legacy upgrade dialogs answer the main window's close: while the dialog of the
// current device is not updating, it ends the application itself.

class QWidget;

// Connects the dialog to the main window's s_close (nothing while no main window is installed):
// logs "mainwin exit()...", sets the application-exiting flag and quits, unless the dialog is gone.
void ConnectLegacyDialogToClose(QWidget* dialog);
