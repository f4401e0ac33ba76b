/*
 * Passes the parent on; Qt's moc generates the bodies of the signals.
 */
#include "UI/MainWindowServices/MainWindowSignals.h"

MainWindowSignals::MainWindowSignals(QObject* parent) : QObject(parent) {}
