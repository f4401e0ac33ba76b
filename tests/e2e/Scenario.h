#pragma once
// A scenario: what happens to the emulated devices while the program runs, one JSON object a
// line, each at its time from the start of the main window:
//   {"at_ms": 0, "step": "plug", "device": "dongle"}
//   {"at_ms": 1500, "step": "bluetooth_connect", "device": "headset6150"}
//   {"at_ms": 3000, "step": "battery", "device": "headset6150", "level": 40}
//   {"at_ms": 4000, "step": "firmware_offer", "device": "speaker5120", "version": "3.5.0", "size": 12000}
// Steps: plug, unplug, bluetooth_connect, bluetooth_disconnect, battery, button, firmware_offer,
// stop_answering, start_update, click (a button by "object" name, by "text", or a "title_bar"
// button: devices, help, settings, messages), update_fault
// (a camera's update port goes silent after "silent_after_frames" data frames or reports
// "result_codes"), log_fault (the 5230's log port with "answers_log" false: the camera switches
// and never sends its log), short_update_waits (the update dialogs' and the log read's waits
// take seconds), type ("value" into a text field) and choose ("index" of a list), and
// hold_package_checks / release_package_checks (the package checks of the updates wait
// meanwhile); and for scripted runs expect_page (the device's page is there, or with
// "present": false gone, within "within_ms", default 20000), expect (a widget by "object" name
// or a shown "text", within "within_ms"), screenshot ("name") and quit (the exit code tells
// whether every expectation held). A "text" with a "context" is the program's own text in
// that context, translated into the run's language. The steps after an expectation wait until
// it held or failed. Blank lines are skipped.

#include <QJsonObject>
#include <QList>
#include <QString>

namespace e2e {

struct ScenarioStep {
    int line = 0;       // 1-based line in the file
    QString text;       // the line as written
    int atMs = 0;
    QString step;
    QString device;
    QJsonObject values; // the whole object
};

struct Scenario {
    QList<ScenarioStep> steps; // in time order (stable for equal times)
};

// The steps of a scenario text; false with "<file>:<line>: <what>\n  <the line>".
bool ParseScenario(const QString& fileName, const QByteArray& text, Scenario& scenario, QString& error);

} // namespace e2e
