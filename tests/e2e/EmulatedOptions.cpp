/*
 * Turns the emulated program's command line into an EmulatedOptions value and refuses combinations
 * that could not run. Arguments are read in one pass, and those not recognised are collected for
 * the program itself. Checks that depend on several options follow after the pass, so the order of
 * the options does not matter to them. The scenario file is read last, and the first problem found
 * ends the parsing with a message in error.
 */
#include "EmulatedOptions.h"

#include <QFile>

namespace e2e {

const QStringList& KnownDevices()
{
    static const QStringList devices = {"dongle",      "headset6150", "headset6154", "speaker5102",
                                        "speaker5110", "speaker5120", "micset",      "camera:5230",
                                        "camera:5232", "camera:5238", "camera:5240", "camera:5244", "camera:5248", "camera5236",
                                        "usb:5110"};
    return devices;
}

const QStringList& KnownLanguages()
{
    static const QStringList languages = {"en-US", "de-DE", "ja-JP", "ko-KR", "zh-CN", "zh-TW"};
    return languages;
}

bool IsKnownDevice(const QString& name)
{
    return KnownDevices().contains(name);
}

// Whole names are compared, so "usb:5110" is not taken for the Bluetooth "speaker5110".
bool IsBluetoothDevice(const QString& name)
{
    return name == QLatin1String("headset6150") || name == QLatin1String("speaker5102") ||
           name == QLatin1String("speaker5110");
}

QString EmulatedUsage()
{
    return QStringLiteral(
               "HelmixEmulated [--devices LIST] [--scenario FILE] [--cloud] [--screenshot-dir DIR] [--tour]\n"
               "               [--language CODE] [--brief] [Helmix options]\n"
               "  --devices LIST        comma separated: %1\n"
               "  --scenario FILE       steps at given times, one JSON object a line (see tests/e2e/README.md)\n"
               "  --cloud               the fake cloud in place of the maker's services\n"
               "  --screenshot-dir DIR  where the tour saves its pictures\n"
               "  --tour                visit every page the devices have, save one picture each, quit\n"
               "  --language CODE       the program's language: %2\n"
               "  --brief               with --tour: each family's pages, not every state of them\n")
        .arg(KnownDevices().join(", "), KnownLanguages().join(", "));
}

// On false, options may be partly filled with what came before the mistake, so the caller should
// use error alone.
bool ParseEmulatedOptions(const QStringList& arguments, EmulatedOptions& options, QString& error)
{
    // A reused options object keeps nothing from an earlier call.
    options = EmulatedOptions();
    if (!arguments.isEmpty())
        options.programArguments << arguments.first();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // Calling this moves i on to the value, so a branch may call it once at most, and only
        // after the hasValue check below has passed.
        const auto value = [&]() -> QString { return arguments[++i]; };
        // Only a missing last argument is caught here. In "--scenario --cloud" the second word is
        // taken as the file name.
        if ((argument == QLatin1String("--devices") || argument == QLatin1String("--scenario") ||
             argument == QLatin1String("--screenshot-dir") || argument == QLatin1String("--language")) &&
            !hasValue) {
            error = QStringLiteral("%1 needs a value").arg(argument);
            return false;
        }
        if (argument == QLatin1String("--devices")) {
            // Empty parts are dropped and spaces trimmed: "dongle, headset6150," gives two names.
            for (const QString& name : value().split(',', Qt::SkipEmptyParts)) {
                const QString device = name.trimmed();
                if (!IsKnownDevice(device)) {
                    error = QStringLiteral("unknown device \"%1\" (devices: %2)").arg(device, KnownDevices().join(", "));
                    return false;
                }
                // A repeated name keeps its first place in the list.
                if (!options.devices.contains(device))
                    options.devices << device;
            }
        } else if (argument == QLatin1String("--scenario")) {
            options.scenarioFile = value();
        } else if (argument == QLatin1String("--screenshot-dir")) {
            options.screenshotDir = value();
        } else if (argument == QLatin1String("--cloud")) {
            options.cloud = true;
        } else if (argument == QLatin1String("--tour")) {
            options.tour = true;
        } else if (argument == QLatin1String("--brief")) {
            options.brief = true;
        } else if (argument == QLatin1String("--language")) {
            options.language = value();
            if (!KnownLanguages().contains(options.language)) {
                error = QStringLiteral("unknown language \"%1\" (languages: %2)")
                            .arg(options.language, KnownLanguages().join(", "));
                return false;
            }
        } else {
            options.programArguments << argument;
        }
    }
    // Counted after the pass because --tour may stand behind --devices. "headset6150,speaker5102"
    // gives 2 and is refused without a tour; "dongle,headset6150" gives 1 and is accepted.
    int bluetooth = 0;
    for (const QString& device : options.devices)
        bluetooth += IsBluetoothDevice(device) ? 1 : 0;
    if (bluetooth > 1 && !options.tour) { // the tour visits them one after the other
        error = QStringLiteral("the dongle holds one Bluetooth device at a time: name one of headset6150, "
                               "speaker5102, speaker5110");
        return false;
    }
    // Without a file the scenario stays empty, which is a valid run.
    if (options.scenarioFile.isEmpty())
        return true;
    QFile file(options.scenarioFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read the scenario: %2").arg(options.scenarioFile, file.errorString());
        return false;
    }
    if (!ParseScenario(options.scenarioFile, file.readAll(), options.scenario, error))
        return false;
    // Found before the program starts, so the run does not fail at the step's own time. The
    // message leads with file and line, then quotes the step.
    for (const ScenarioStep& step : options.scenario.steps) {
        if (step.step == QLatin1String("firmware_offer") && !options.cloud) {
            error = QStringLiteral("%1:%2: a firmware offer comes from the fake cloud: add --cloud\n  %3")
                        .arg(options.scenarioFile)
                        .arg(step.line)
                        .arg(step.text);
            return false;
        }
    }
    return true;
}

} // namespace e2e
