/*
 * Ties a dialog to the main window's close signal so that closing the window ends the application.
 */
#include "UI/LegacyUpgradeClose.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/MainWindowServices/MainWindowSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QWidget>

void ConnectLegacyDialogToClose(QWidget* dialog)
{
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (!window || !window->windowSignals())
        return;
    // The dialog is the connection's context object, so Qt drops the connection when the dialog is
    // destroyed.
    QObject::connect(window->windowSignals(), &MainWindowSignals::s_close, dialog, [] {
        qDebug().noquote() << "mainwin exit()...";
        CUtility::setAppExiting();
        QCoreApplication::quit();
    });
}
