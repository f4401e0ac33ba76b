/*
 * Reads a scenario text into steps sorted by time, and refuses the whole text at the first line
 * that is wrong, so a typing error shows before the run and not in its middle. ParseScenario takes
 * the lines apart and turns each into JSON; ReadStep then checks the object, first against the
 * table of rules (name, device, whole numbers) and then with the checks of the single steps. A new
 * step needs a row in the table, and a block in ReadStep only if it has members with limits of
 * their own.
 */
#include "Scenario.h"

#include "EmulatedOptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QList>

#include <algorithm>

namespace e2e {

namespace {

// What can be checked for a step without knowing its meaning. ReadStep goes through the members in
// this order, so its later blocks can count on them.
struct StepRule {
    const char* name;
    // When false, the device is copied into the step without a check, and a missing one becomes an
    // empty text.
    bool needsDevice;
    QStringList devices; // empty: any known device
    QStringList numbers; // members that must be whole numbers
};

const QList<StepRule>& Rules()
{
    // Built once and never changed, so the pointers RuleOf hands out stay valid for the whole run.
    // The order of the rows is the order of the names in the message about an unknown step.
    static const QList<StepRule> rules = {
        {"plug", true, {}, {}},
        {"unplug", true, {}, {}},
        {"bluetooth_connect", true, {"headset6150", "speaker5102", "speaker5110"}, {}},
        {"bluetooth_disconnect", true, {"headset6150", "speaker5102", "speaker5110"}, {}},
        {"battery", true, {"headset6150", "headset6154", "micset"}, {"level"}},
        {"button", true, {"dongle", "headset6154"}, {"value"}},
        {"firmware_offer", true, {}, {}},
        {"stop_answering", true, {"headset6150", "headset6154", "speaker5102", "speaker5110", "speaker5120", "micset"}, {}},
        {"start_update", true, {}, {}},
        {"expect_page", true, {}, {}},
        {"expect", false, {}, {}},
        {"click", false, {}, {}},
        {"update_fault", true, {"camera:5238", "camera:5240", "camera:5244", "usb:5110"}, {}},
        {"deployment", false, {}, {}},
        {"log_fault", true, {"camera:5230"}, {}},
        {"short_update_waits", false, {}, {}},
        {"type", false, {}, {}},
        {"choose", false, {}, {"index"}},
        {"hold_package_checks", false, {}, {}},
        {"release_package_checks", false, {}, {}},
        {"screenshot", false, {}, {}},
        {"quit", false, {}, {}},
    };
    return rules;
}

// An exact comparison, upper and lower case included; null for a name without a row, which is also
// what a missing "step" leads to.
const StepRule* RuleOf(const QString& name)
{
    for (const StepRule& rule : Rules())
        if (name == QLatin1String(rule.name))
            return &rule;
    return nullptr;
}

QString StepNames()
{
    QStringList names;
    for (const StepRule& rule : Rules())
        names << QString::fromLatin1(rule.name);
    return names.join(QStringLiteral(", "));
}

bool IsWholeNumber(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == static_cast<double>(static_cast<long long>(value.toDouble()));
}

// The step of one line, or the reason it is none.
QString ReadStep(const QJsonObject& object, ScenarioStep& step)
{
    const QJsonValue at = object.value(QStringLiteral("at_ms"));
    // The limits are tested on the double, before toInt: a day is 86400000 milliseconds, which
    // fits an int, so the conversion below is exact. Both 0 and the full day are accepted.
    if (!IsWholeNumber(at) || at.toDouble() < 0 || at.toDouble() > 24.0 * 3600 * 1000)
        return QStringLiteral("\"at_ms\" must be a whole number of milliseconds from 0");
    step.atMs = at.toInt();
    step.step = object.value(QStringLiteral("step")).toString();
    const StepRule* rule = RuleOf(step.step);
    if (!rule)
        return QStringLiteral("unknown step \"%1\" (steps: %2)").arg(step.step, StepNames());
    step.device = object.value(QStringLiteral("device")).toString();
    // Comes before the step's own list, so a misspelt device is answered with all known ones, and
    // a known device that does not fit, such as a dongle for "battery", with those the step is
    // for.
    if (rule->needsDevice && !IsKnownDevice(step.device))
        return QStringLiteral("unknown device \"%1\" (devices: %2)").arg(step.device, KnownDevices().join(", "));
    if (!rule->devices.isEmpty() && !rule->devices.contains(step.device))
        return QStringLiteral("step \"%1\" is for %2, not \"%3\"").arg(step.step, rule->devices.join(", "), step.device);
    for (const QString& member : rule->numbers)
        if (!IsWholeNumber(object.value(member)))
            return QStringLiteral("step \"%1\" needs a whole number \"%2\"").arg(step.step, member);
    // That "level" is there and whole was settled by the table; only the range is left, with 0 and
    // 100 both allowed.
    if (step.step == QLatin1String("battery")) {
        const int level = object.value(QStringLiteral("level")).toInt();
        if (level < 0 || level > 100)
            return QStringLiteral("\"level\" must lie in 0..100");
    }
    if (step.step == QLatin1String("button")) {
        const int value = object.value(QStringLiteral("value")).toInt();
        if (value < 0 || value > 255)
            return QStringLiteral("\"value\" must lie in 0..255");
        // Required: a missing "report" reads as an empty text, which is neither of the two.
        const QString report = object.value(QStringLiteral("report")).toString();
        if (report != QLatin1String("consumer") && report != QLatin1String("telephony"))
            return QStringLiteral("\"report\" must be \"consumer\" or \"telephony\"");
    }
    if (step.step == QLatin1String("firmware_offer")) {
        if (object.value(QStringLiteral("version")).toString().isEmpty())
            return QStringLiteral("step \"firmware_offer\" needs a \"version\"");
        // Undefined means the member was left out, which is fine. A JSON null is not undefined, so
        // it is refused like a number would be.
        const QJsonValue md5 = object.value(QStringLiteral("md5"));
        if (!md5.isUndefined() && !md5.isString())
            return QStringLiteral("\"md5\" must be a text (empty: the offer names none)");
        const QJsonValue size = object.value(QStringLiteral("size"));
        if (!size.isUndefined() && (!IsWholeNumber(size) || size.toInt() < 1 || size.toInt() > 64 * 1024 * 1024))
            return QStringLiteral("\"size\" must be a whole number of bytes, 1 to 64 MiB");
    }
    // The table lets this step have any device, so the cameras are sorted out here by their
    // prefix.
    if (step.step == QLatin1String("expect_page")) {
        if (step.device.startsWith(QLatin1String("camera:")))
            return QStringLiteral("step \"expect_page\" is for the devices with a page in the control centre");
        const QJsonValue present = object.value(QStringLiteral("present"));
        if (!present.isUndefined() && !present.isBool())
            return QStringLiteral("\"present\" must be true or false");
        // 600000 milliseconds are ten minutes; 0 is accepted as well.
        const QJsonValue within = object.value(QStringLiteral("within_ms"));
        if (!within.isUndefined() && (!IsWholeNumber(within) || within.toInt() < 0 || within.toInt() > 600000))
            return QStringLiteral("\"within_ms\" must be a whole number of milliseconds up to 600000");
    }
    if (step.step == QLatin1String("update_fault")) {
        const QJsonValue silent = object.value(QStringLiteral("silent_after_frames"));
        if (!silent.isUndefined() && (!IsWholeNumber(silent) || silent.toInt() < -1))
            return QStringLiteral("\"silent_after_frames\" must be a whole number of frames (-1: never)");
        const QJsonValue codes = object.value(QStringLiteral("result_codes"));
        if (!codes.isUndefined()) {
            // toArray gives an empty array for anything that is no array. The size is tested
            // before pair[0] and pair[1] are touched, and the order of the conditions must keep it
            // so.
            const QJsonArray pair = codes.toArray();
            if (!codes.isArray() || pair.size() != 2 || !IsWholeNumber(pair[0]) || !IsWholeNumber(pair[1]) ||
                pair[0].toInt() < 0 || pair[0].toInt() > 255 || pair[1].toInt() < 0 || pair[1].toInt() > 255)
                return QStringLiteral("\"result_codes\" must be two bytes, like [2, 0]");
        }
    }
    if (step.step == QLatin1String("deployment")) {
        // Exactly one slash with something on both sides: "A/B" passes, while "A", "/B", "A/" and
        // "A/B/C" fail. The value may be an empty text, but not a number.
        const QString key = object.value(QStringLiteral("key")).toString();
        if (key.count('/') != 1 || key.startsWith('/') || key.endsWith('/') || !object.value(QStringLiteral("value")).isString())
            return QStringLiteral("step \"deployment\" needs a \"key\" \"Group/Key\" and a text \"value\"");
    }
    if (step.step == QLatin1String("log_fault")) {
        // Unlike the optional members above, this one must be there, since undefined is no bool.
        const QJsonValue answered = object.value(QStringLiteral("answers_log"));
        if (!answered.isBool())
            return QStringLiteral("step \"log_fault\" needs \"answers_log\": true or false");
    }
    if (step.step == QLatin1String("type") || step.step == QLatin1String("choose")) {
        if (object.value(QStringLiteral("object")).toString().isEmpty())
            return QStringLiteral("step \"%1\" needs the \"object\" it goes to").arg(step.step);
        // An empty "value" is accepted; only a missing one or one that is no text is refused.
        if (step.step == QLatin1String("type") && !object.value(QStringLiteral("value")).isString())
            return QStringLiteral("step \"type\" needs the \"value\" typed");
    }
    // Tested for every step, so the member is refused on anything but a click. A value that is no
    // text reads as empty and is not in the list either.
    const QJsonValue titleBar = object.value(QStringLiteral("title_bar"));
    if (!titleBar.isUndefined() && (step.step != QLatin1String("click") ||
                                    !QStringList{"devices", "help", "settings", "messages"}.contains(titleBar.toString())))
        return QStringLiteral("\"title_bar\" is a click's button: devices, help, settings or messages");
    // A click on the title bar names its button already and needs neither "text" nor "object". An
    // "expect" with a "title_bar" has been refused above, so each "expect" comes through here.
    if ((step.step == QLatin1String("expect") || step.step == QLatin1String("click")) && titleBar.isUndefined()) {
        const QJsonValue text = object.value(QStringLiteral("text"));
        const QJsonValue name = object.value(QStringLiteral("object"));
        if (!text.isUndefined() && (!text.isString() || text.toString().isEmpty()))
            return QStringLiteral("\"text\" must be a text");
        if (!name.isUndefined() && (!name.isString() || name.toString().isEmpty()))
            return QStringLiteral("\"object\" must be an object name");
        if (text.isUndefined() && name.isUndefined())
            return QStringLiteral("step \"%1\" needs a \"text\" or an \"object\"").arg(step.step);
        // "within" is a text and has nothing to do with the time "within_ms" checked below.
        for (const char* member : {"context", "within"}) {
            const QJsonValue value = object.value(QLatin1String(member));
            if (!value.isUndefined() && !value.isString())
                return QStringLiteral("\"%1\" must be a text").arg(QLatin1String(member));
        }
        for (const char* member : {"present", "enabled", "full", "filled", "exact"}) {
            const QJsonValue value = object.value(QLatin1String(member));
            if (!value.isUndefined() && !value.isBool())
                return QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(member));
        }
        const QJsonValue within = object.value(QStringLiteral("within_ms"));
        if (!within.isUndefined() && (!IsWholeNumber(within) || within.toInt() < 0 || within.toInt() > 600000))
            return QStringLiteral("\"within_ms\" must be a whole number of milliseconds up to 600000");
    }
    if (step.step == QLatin1String("screenshot")) {
        // The name must be one plain part: "a/b" is refused for the slash, ".." for the leading
        // dot.
        const QString name = object.value(QStringLiteral("name")).toString();
        if (name.isEmpty() || name.contains('/') || name.startsWith('.'))
            return QStringLiteral("step \"screenshot\" needs a \"name\" without \"/\"");
    }
    // Kept whole and set only after the last check, so the members tested above can be read from
    // it later without being copied into fields of their own.
    step.values = object;
    return QString();
}

} // namespace

// True with no steps for an empty text. After a false, scenario holds the steps before the wrong
// line, still unsorted, and should not be run; error is written only then.
bool ParseScenario(const QString& fileName, const QByteArray& text, Scenario& scenario, QString& error)
{
    scenario.steps.clear();
    const QList<QByteArray> lines = text.split('\n');
    for (int index = 0; index < lines.size(); ++index) {
        const QByteArray line = lines[index].trimmed();
        if (line.isEmpty())
            continue;
        // Returns false itself, so a caller can leave with one statement. The last two texts go
        // into one arg call: put in one after the other, a "%4" inside the message would be taken
        // for a place to fill.
        const auto fail = [&](const QString& what) {
            error = QStringLiteral("%1:%2: %3\n  %4").arg(fileName).arg(index + 1).arg(what, QString::fromUtf8(line));
            return false;
        };
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        // The offset counts from 0 and the message from 1. It belongs to the trimmed line, which
        // is also the one printed below the message.
        if (parseError.error != QJsonParseError::NoError)
            return fail(QStringLiteral("not JSON: %1 at character %2")
                            .arg(parseError.errorString())
                            .arg(parseError.offset + 1));
        if (!document.isObject())
            return fail(QStringLiteral("a step is one JSON object"));
        ScenarioStep step;
        // index counts the blank lines too, so the number is the one an editor shows.
        step.line = index + 1;
        step.text = QString::fromUtf8(line);
        const QString problem = ReadStep(document.object(), step);
        if (!problem.isEmpty())
            return fail(problem);
        scenario.steps.append(step);
    }
    std::stable_sort(scenario.steps.begin(), scenario.steps.end(),
                     [](const ScenarioStep& a, const ScenarioStep& b) { return a.atMs < b.atMs; });
    return true;
}

} // namespace e2e
