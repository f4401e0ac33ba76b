#pragma once
// The emulated program's own command line: the devices to emulate, a scenario, the fake cloud,
// screenshots and the tour. Everything it does not know is passed on to the program.

#include "Scenario.h"

#include <QString>
#include <QStringList>

namespace e2e {

struct EmulatedOptions {
    QStringList devices;        // device names, in the order given
    QString scenarioFile;
    Scenario scenario;
    bool cloud = false;
    QString screenshotDir;
    bool tour = false;
    QString language;           // the program's language ("ja-JP"), empty for its own choice
    bool brief = false;         // the tour's per-language run: the pages, not every state
    QStringList programArguments; // the program's name first, then what is passed on
};

// The device names --devices takes: "dongle", "headset6150", ..., "camera:5230", ...
const QStringList& KnownDevices();
bool IsKnownDevice(const QString& name);
// The devices that connect through the dongle over Bluetooth (one at a time).
bool IsBluetoothDevice(const QString& name);
// The languages the program is translated into: "en-US", "de-DE", ...
const QStringList& KnownLanguages();

// Parses the arguments (the program's name first) and reads the scenario. False with a message
// that names what was wrong.
bool ParseEmulatedOptions(const QStringList& arguments, EmulatedOptions& options, QString& error);

QString EmulatedUsage();

} // namespace e2e
