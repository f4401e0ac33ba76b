/*
 * Drives the real main window against emulated devices, either by playing a scenario's timed steps
 * or by touring the pages and saving pictures. Begin starts the fake cloud and the settings, then
 * polls until the window is up and hands over to PlayScenario or RunTour. The scenario runs as a
 * chain of event-loop calls that share the position m_nextStep, while the tour is one long call
 * that waits in nested event loops. Problems from both collect in m_failures through Fail, and the
 * process ends with 0 if that list is empty, otherwise with 1.
 */
#include "EmulatedRun.h"

#include "EmulatedDevices.h"
#include "FakeCloud.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/multiDevInf.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/MessageViews/HXMessageContentView.h"
#include "HXViews/MessageViews/HXMessageView.h"
#include "Common/DeploymentSettings.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/Help/TaskReadOTALog.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/ImageText.h"
#include "UI/MainWindow/QTitleBar.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXToolTip.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/BaseFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120View.h"

#include <HXDevice/HXDeviceType.h>

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QAtomicInt>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

namespace e2e {

namespace {

// These are limits and not delays: a wait ends as soon as its condition holds, so a generous value
// costs time only when something is wrong.
constexpr int kPageWaitMs = 20000;
constexpr int kStartWaitMs = 60000;
constexpr int kUpdateWaitMs = 300000;

void Say(const QString& text)
{
    // Flushed at once, so that after a hang or a crash the last line still tells how far the run
    // got.
    std::fprintf(stderr, "HelmixEmulated: %s\n", qPrintable(text));
    std::fflush(stderr);
}

// A waiting step whose condition was met, and how long it waited.
void SayMet(const ScenarioStep& step, qint64 waitedMs)
{
    Say(QStringLiteral("step %1 at %2 ms: %3 (after %4 ms)").arg(step.line).arg(step.atMs).arg(step.text).arg(waitedMs));
}

// Texts that do not get the width they ask for (the kit gallery's rule).
QStringList CutTexts(QWidget* window)
{
    // A text counts as cut when its widget is narrower than its size hint: a label 80 wide that
    // asks for 95 is listed with "80 < 95". Labels that wrap are left out because they can grow in
    // height, and scaled contents because they fit themselves to the width.
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty() && !label->hasScaledContents() &&
            label->width() < label->sizeHint().width())
            cut << QStringLiteral("label \"%1\" (%2) %3 < %4")
                       .arg(label->text(), label->objectName())
                       .arg(label->width())
                       .arg(label->sizeHint().width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            cut << QStringLiteral("button \"%1\" (%2) %3 < %4")
                       .arg(button->text(), button->objectName())
                       .arg(button->width())
                       .arg(button->sizeHint().width());
    }
    return cut;
}

// A device name as the start of a file name ("camera:5230" gives "camera-5230").
QString PictureName(const QString& device)
{
    // Windows allows no colon in a file name.
    return QString(device).replace(':', '-');
}

} // namespace

// Nothing runs until Begin starts the poll. The options are kept as the run's own copy, because a
// missing screenshot directory is filled in later.
EmulatedRun::EmulatedRun(const EmulatedOptions& options, EmulatedDevices& devices)
    : m_options(options), m_devices(devices)
{
    m_poll.setInterval(50);
    connect(&m_poll, &QTimer::timeout, this, &EmulatedRun::CheckForMainWindow);
}

EmulatedRun::~EmulatedRun() = default;

// The order matters: the cloud comes first, because UseScenarioDeployment copies whichever
// deployment settings are in use at that moment. The poll starts last, so a false return leaves no
// timer behind.
bool EmulatedRun::Begin(QString& error)
{
    if (m_options.cloud) {
        m_cloud = std::make_unique<hxtest::FakeCloud>();
        if (!m_cloud->IsReady()) {
            error = QStringLiteral("the fake cloud did not start: ") + m_cloud->Error();
            return false;
        }
        Say(QStringLiteral("fake cloud on %1").arg(m_cloud->Host("app")));
    }
    if (!UseScenarioDeployment(error))
        return false;
    m_poll.start();
    // This timer is not cancelled when the window appears; it fires anyway and finds m_window set.
    // Without it a program that shows no window would keep the run polling for ever.
    QTimer::singleShot(kStartWaitMs, this, [this] {
        if (m_window)
            return;
        Say(QStringLiteral("no main window within %1 s").arg(kStartWaitMs / 1000));
        QCoreApplication::exit(1);
    });
    return true;
}

// The scenario's "deployment" steps hold from the start: a copy of the deployment settings in use
// (the fake cloud's with --cloud) with their values after the others (of a repeated key the last
// holds), in the run's private home.
bool EmulatedRun::UseScenarioDeployment(QString& error)
{
    QByteArray overrides;
    for (const ScenarioStep& step : m_options.scenario.steps) {
        if (step.step != QLatin1String("deployment"))
            continue;
        // The key is a section and a name joined by a slash: "a/b" with the value "1" appends the
        // lines "[a]" and "b=1". The section header is repeated for each step, so the steps may
        // come in any order of sections.
        const QStringList key = step.values.value("key").toString().split('/');
        overrides += "\n[" + key[0].toUtf8() + "]\n" + key[1].toUtf8() + "=" +
                     step.values.value("value").toString().toUtf8() + "\n";
    }
    // Without such steps the settings file in use stays as it is, and no copy is made.
    if (overrides.isEmpty())
        return true;
    QFile original(DeploymentSettings::FilePath());
    QByteArray text;
    // If the original cannot be read, text stays empty and the copy holds the scenario's values
    // alone.
    if (original.open(QIODevice::ReadOnly))
        text = original.readAll();
    const QString path = QDir::home().filePath(QStringLiteral("deployment-of-the-scenario.ini"));
    QFile copy(path);
    // The byte count is compared as well, so a write cut short by a full disk is reported and the
    // program does not start on half a file.
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(text + overrides) != text.size() + overrides.size()) {
        error = QStringLiteral("cannot write the scenario's deployment settings to ") + path;
        return false;
    }
    // Closed before the path is switched, so that the buffered bytes are in the file when it is
    // read.
    copy.close();
    DeploymentSettings::SetFilePath(path);
    return true;
}

void EmulatedRun::CheckForMainWindow()
{
    // Runs every 50 ms. A window that is hidden or still fading in (opacity below 1) is passed
    // over, since pictures and clicks need it fully there.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<HXHomeWindow*>(top);
        if (!window || !window->isVisible() || window->windowOpacity() < 1.0)
            continue;
        // Stopped before anything else, so the window is taken once and the scenario or tour
        // starts once.
        m_poll.stop();
        m_window = window;
        Say(QStringLiteral("main window shown"));
        // The tour blocks in nested event loops until it ends, so it is posted and this timer's
        // handler can return first. PlayScenario needs no such detour: it sets up timers and
        // returns between steps.
        if (m_options.tour)
            QTimer::singleShot(0, this, &EmulatedRun::RunTour);
        else
            PlayScenario();
        return;
    }
}

bool EmulatedRun::WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // Events are handled while this waits, so the program's slots and this run's own timers, the
    // dialog watch among them, can run in the middle of the calling method. Callers must expect
    // widgets and pages to have changed when it returns.
    return QTest::qWaitFor(condition, timeoutMs);
}

// --- Scenario ---

void EmulatedRun::PlayScenario()
{
    // The first start's sign-in prompt is closed as by a user who goes on without an account;
    // every other dialog stays for the scenario's pictures.
    connect(&m_dialogWatch, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->objectName() == QLatin1String("LoginWid") && !m_signInPromptSeen) {
            m_signInPromptSeen = true;
            modal->close();
            // The watch has no other task in a scenario, so it ends with the prompt. Until then it
            // keeps ticking and leaves other dialogs open.
            m_dialogWatch.stop();
        }
    });
    m_dialogWatch.start(100);
    // Devices plugged before the window came up are skipped. A plug that fails here is told but
    // not recorded as a failure, unlike a "plug" step of the scenario.
    for (const QString& device : m_options.devices) {
        std::string error;
        if (!m_devices.IsPlugged(device.toStdString()) && !m_devices.Plug(device.toStdString(), error))
            Say(QStringLiteral("%1: %2").arg(device, QString::fromStdString(error)));
    }
    // A camera switched to its update mode comes up as the maker's serial port.
    connect(&m_modeWatch, &QTimer::timeout, this, [this] { m_devices.FollowModeSwitches(); });
    m_modeWatch.start(50);
    // Step times count from here, after the devices are plugged, and not from the start of the
    // process.
    m_scenarioClock.start();
    PlayNextSteps();
}

void EmulatedRun::PlayNextSteps()
{
    // A step's time is the earliest moment it may run. With the clock at 1500 ms a step at 2000 ms
    // is put off by 500 ms; with the clock at 2300 ms it runs at once. Steps keep their order in
    // the file, so a slow one delays those behind it.
    const QList<ScenarioStep>& steps = m_options.scenario.steps;
    while (m_nextStep < steps.size()) {
        const ScenarioStep step = steps[m_nextStep];
        const qint64 wait = step.atMs - m_scenarioClock.elapsed();
        if (wait > 0) {
            QTimer::singleShot(int(wait), this, &EmulatedRun::PlayNextSteps);
            return;
        }
        // Advanced before the step runs, because a step can open a dialog whose event loop calls
        // this method again. Otherwise that inner call would run the same step a second time.
        ++m_nextStep;
        const QString& kind = step.step;
        if (kind == QLatin1String("expect_page") || kind == QLatin1String("expect") || kind == QLatin1String("click")) {
            // These three kinds wait on a timer and call PlayNextSteps themselves, exactly once on
            // each outcome. Going on in this loop too would give two chains stepping through the
            // same list.
            RunStep(step); // goes on when it is done
            return;
        }
        if (kind == QLatin1String("start_update")) {
            // A click may wait in a dialog's own event loop: the next steps go on from there.
            QTimer::singleShot(0, this, &EmulatedRun::PlayNextSteps);
            RunStep(step);
            // The call posted above carries on, so this loop has to end here.
            return;
        }
        RunStep(step);
        // QCoreApplication::exit only asks the event loop to end. Without this return the steps
        // written after "quit" would still run.
        if (kind == QLatin1String("quit"))
            return;
    }
}

// Carries out one step. The kinds that wait, and "quit", report for themselves and return early;
// the rest leave their result in done and error and share the ending. Helpers that return a text
// follow one convention: empty means success.
void EmulatedRun::RunStep(const ScenarioStep& step)
{
    const std::string device = step.device.toStdString();
    const QString& kind = step.step;
    std::string error;
    bool done = true;
    if (kind == QLatin1String("expect_page")) {
        ExpectPage(step);
        return;
    }
    if (kind == QLatin1String("expect")) {
        Expect(step);
        return;
    }
    if (kind == QLatin1String("click")) {
        Click(step);
        return;
    }
    if (kind == QLatin1String("quit")) {
        Say(QStringLiteral("step %1 at %2 ms: %3").arg(step.line).arg(step.atMs).arg(step.text));
        // Released before the failures are read, since the release can add one. Blockers left
        // waiting would also keep the global pool from finishing, and the application waits for
        // that pool when it shuts down.
        ReleasePackageChecks();
        if (!m_failures.isEmpty())
            Say(QStringLiteral("scenario failed:\n  ") + m_failures.join(QStringLiteral("\n  ")));
        QCoreApplication::exit(m_failures.isEmpty() ? 0 : 1);
        return;
    }
    // Both names do the same thing: for the emulation a Bluetooth connection is a plugged device.
    // The same holds for the two names of the way out.
    if (kind == QLatin1String("plug") || kind == QLatin1String("bluetooth_connect")) {
        done = m_devices.Plug(device, error);
    } else if (kind == QLatin1String("unplug") || kind == QLatin1String("bluetooth_disconnect")) {
        done = m_devices.Unplug(device, error);
    } else if (kind == QLatin1String("battery")) {
        done = m_devices.SetBattery(device, step.values.value("level").toInt(), error);
    } else if (kind == QLatin1String("button")) {
        // Anything other than "consumer", a missing "report" included, selects 0x20.
        const uint8_t report = step.values.value("report").toString() == QLatin1String("consumer") ? 0x10 : 0x20;
        done = m_devices.PressButton(device, report, static_cast<uint8_t>(step.values.value("value").toInt()), error);
    } else if (kind == QLatin1String("stop_answering")) {
        done = m_devices.StopAnswering(device, error);
    } else if (kind == QLatin1String("screenshot")) {
        // Filled in at the first picture and kept in m_options, so later pictures go to the same
        // place. Problems inside Shot are recorded there; the step itself still counts as done.
        if (m_options.screenshotDir.isEmpty())
            m_options.screenshotDir = QDir::current().filePath(QStringLiteral("screenshots/emulated"));
        Shot(step.values.value("name").toString());
    } else if (kind == QLatin1String("start_update")) {
        const QString problem = StartUpdate(step);
        done = problem.isEmpty();
        error = problem.toStdString();
    } else if (kind == QLatin1String("firmware_offer")) {
        const QString problem = OfferFirmware(step);
        done = problem.isEmpty();
        error = problem.toStdString();
    } else if (kind == QLatin1String("update_fault")) {
        EmulatedDevices::UpdateFault fault;
        // A step without "silent_after_frames" passes -1, and one without "result_codes" passes 1
        // and 0. An array that is too short reads as 0 for the missing place: [3] gives 3 and 0.
        fault.silentAfterFrames = step.values.value("silent_after_frames").toInt(-1);
        const QJsonArray codes = step.values.value("result_codes").toArray({1, 0});
        fault.resultCode0 = static_cast<uint8_t>(codes.at(0).toInt());
        fault.resultCode1 = static_cast<uint8_t>(codes.at(1).toInt());
        done = m_devices.SetUpdateFault(device, fault, error);
    } else if (kind == QLatin1String("deployment")) {
        // Applied before the program started.
    } else if (kind == QLatin1String("log_fault")) {
        done = m_devices.SetLogAnswered(device, step.values.value("answers_log").toBool(), error);
    } else if (kind == QLatin1String("type") || kind == QLatin1String("choose")) {
        const QString problem = Enter(step);
        done = problem.isEmpty();
        error = problem.toStdString();
    } else if (kind == QLatin1String("short_update_waits")) {
        ShortenUpdateWaits();
    } else if (kind == QLatin1String("hold_package_checks")) {
        const QString problem = HoldPackageChecks();
        done = problem.isEmpty();
        error = problem.toStdString();
    } else if (kind == QLatin1String("release_package_checks")) {
        ReleasePackageChecks();
    }
    // A failed step does not stop the scenario. It is recorded, the next steps go on, and "quit"
    // turns the record into the exit code.
    if (done)
        Say(QStringLiteral("step %1 at %2 ms: %3").arg(step.line).arg(step.atMs).arg(step.text));
    else
        Fail(QStringLiteral("step %1: %2\n  %3").arg(step.line).arg(QString::fromStdString(error), step.text));
}

// Polls the condition every 20 ms and calls done once with the outcome. It returns at once and
// opens no event loop of its own, unlike WaitFor, so whatever follows the wait belongs in done.
// Both functions are copied into the timer's lambda because the caller is gone by the time they
// run; they must not refer to the caller's locals.
void EmulatedRun::WaitThen(const ScenarioStep& step, const std::function<bool()>& condition,
                           const std::function<void(bool)>& done)
{
    const int withinMs = step.values.value("within_ms").toInt(kPageWaitMs);
    auto* timer = new QTimer(this);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, started, condition, done, withinMs] {
        // The condition is tested before the time, so the limit is followed by one last look: with
        // 1000 ms, a tick at 1010 ms still succeeds if the condition holds then.
        const bool held = condition();
        if (!held && started->elapsed() <= withinMs)
            return;
        // Stopped before done is called, because done may click a button that opens a dialog, and
        // in that dialog's loop the timer would fire again.
        timer->stop();
        timer->deleteLater();
        done(held);
    });
    timer->start();
}

// Collects the visible widgets that meet all the conditions the step gives; a condition left out
// does not filter. Expect, Click and Enter all find their targets through it, so they read the
// same keys in the same way.
QList<QWidget*> EmulatedRun::MatchingWidgets(const ScenarioStep& step) const
{
    const QString name = step.values.value("object").toString();
    const QString source = step.values.value("text").toString();
    const QString context = step.values.value("context").toString();
    // With a context the text is the source string and is translated as the program does it, so
    // one scenario works in several languages. Without one it is compared as written.
    const QString text = context.isEmpty() || source.isEmpty()
                             ? source
                             : QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    const QString within = step.values.value("within").toString();
    const QJsonValue enabled = step.values.value("enabled");
    const bool full = step.values.value("full").toBool(false);
    const bool filled = step.values.value("filled").toBool(false);
    const bool exact = step.values.value("exact").toBool(false);
    // Other kinds of widget give an empty text here, so a step that asks for a text or for
    // "filled" cannot match them.
    const auto shown = [](QWidget* widget) {
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* image = qobject_cast<ImageText*>(widget))
            shown = image->caption();
        return shown;
    };
    // The widget itself counts as inside, and the walk goes on past a dialog to its parent window.
    const auto inside = [&within](QWidget* widget) {
        for (QWidget* parent = widget; parent; parent = parent->parentWidget())
            if (parent->objectName() == within)
                return true;
        return false;
    };
    QList<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        // findChildren leaves out the widget it is called on, so the window is added by hand.
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            // "enabled" filters only when it is given as true or false. Without "exact" a part of
            // the text is enough: "Update" also matches "Update now".
            if (!widget->isVisible() || (!name.isEmpty() && widget->objectName() != name) ||
                (!text.isEmpty() && !(exact ? shown(widget) == text : shown(widget).contains(text))) || (filled && shown(widget).isEmpty()) ||
                (!within.isEmpty() && !inside(widget)) ||
                (enabled.isBool() && widget->isEnabled() != enabled.toBool()))
                continue;
            // A bar is full at its maximum: 100 in a range of 0 to 100. A range of 0 to 0, Qt's
            // busy indicator, is refused, since its value would otherwise pass as the maximum.
            if (full) {
                auto* bar = qobject_cast<QProgressBar*>(widget);
                if (!bar || bar->maximum() <= bar->minimum() || bar->value() < bar->maximum())
                    continue;
            }
            // A dialog with a parent is met twice, as a top-level window and among its parent's
            // children.
            if (!found.contains(widget))
                found << widget;
        }
    }
    return found;
}

void EmulatedRun::Expect(const ScenarioStep& step)
{
    // With "present" false the step waits for the widget to go away.
    const bool present = step.values.value("present").toBool(true);
    QElapsedTimer started;
    started.start();
    // The two flags must differ: an empty list fails a step that wants something shown and meets
    // one that wants it gone.
    WaitThen(step, [this, step, present] { return MatchingWidgets(step).isEmpty() != present; },
             [this, step, present, started](bool held) {
                 if (held)
                     SayMet(step, started.elapsed());
                 else
                     Fail(QStringLiteral("step %1: %2 after %3 ms (%4)\n  %5")
                              .arg(step.line)
                              .arg(present ? "not shown" : "still shown")
                              .arg(started.elapsed())
                              .arg(WhatIsShown(), step.text));
                 PlayNextSteps();
             });
}

// The user's click on a shown, enabled button, once there is one.
void EmulatedRun::Click(const ScenarioStep& step)
{
    // Run at each poll and once more for the click, so no pointer to a button is kept between
    // polls, during which the program may have deleted it.
    const auto button = [this, step]() -> QAbstractButton* {
        const QString titleBar = step.values.value("title_bar").toString();
        if (!titleBar.isEmpty()) {
            // Any other name means the device switch.
            const btnCtrl_type type = titleBar == QLatin1String("help")       ? btnCtrl_help
                                      : titleBar == QLatin1String("settings") ? btnCtrl_setting
                                      : titleBar == QLatin1String("messages") ? btnCtrl_message
                                                                              : btnCtrl_deviceSwitch;
            QAbstractButton* candidate = steps::TitleBarButton(m_window->titleBar(), type);
            return candidate && candidate->isVisible() && candidate->isEnabled() ? candidate : nullptr;
        }
        // While a dialog waits for the user, only its own buttons take clicks.
        QWidget* modal = QApplication::activeModalWidget();
        for (QWidget* widget : MatchingWidgets(step))
            if (auto* candidate = qobject_cast<QAbstractButton*>(widget))
                if (candidate->isEnabled() && (!modal || candidate->window() == modal))
                    return candidate;
        return nullptr;
    };
    WaitThen(step, [button] { return button() != nullptr; }, [this, step, button](bool there) {
        if (!there) {
            // The scenario goes on after a missing button, so later steps can still show what
            // state the program is in.
            Fail(QStringLiteral("step %1: no such button to click (%2)\n  %3").arg(step.line).arg(WhatIsShown(), step.text));
            PlayNextSteps();
            return;
        }
        Say(QStringLiteral("step %1 at %2 ms: %3").arg(step.line).arg(step.atMs).arg(step.text));
        // A button that opens a dialog waits in its loop: the next steps go on from there.
        QTimer::singleShot(0, this, &EmulatedRun::PlayNextSteps);
        // No events are handled between the poll's last look and this one, so this finds the
        // button that has just matched.
        QAbstractButton* target = button();
        // A check box takes clicks on its box and its text only, not on the rest of its width.
        QPoint where = target->rect().center();
        if (auto* box = qobject_cast<QCheckBox*>(target)) {
            QStyleOptionButton option;
            option.initFrom(box);
            where = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        // If the button opens a modal dialog, this call returns only when that dialog closes.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, where);
    });
}

// The waits of the update dialogs cut down so that a whole reload wait takes seconds.
void EmulatedRun::ShortenUpdateWaits()
{
    // Starts from the timing in use and changes five of its values; the limit for a silent device,
    // printed below, keeps its value.
    LegacyUpgradeTiming timing = LegacyUpgradeTiming::Get();
    timing.reloadTickMs = 60;
    timing.reloadTick5244Ms = 90;
    timing.answerUnitMs = 60;
    timing.checkDelayMs = 300;
    timing.pauseMs = 200;
    LegacyUpgradeTiming::Set(timing);
    Say(QStringLiteral("the update dialogs wait %1 s at most for a silent device").arg(timing.installSilenceMs / 1000));
    // The camera comes up as its serial port a moment after the switch, as a real one does.
    TaskReadOTALog::SetSearchPauseMs(500);
    TaskReadOTALog::SetReadLimitMs(3000);
}

// What the user types into a text field, or the entry chosen from a list.
QString EmulatedRun::Enter(const ScenarioStep& step)
{
    // The first match of a fitting kind is used and others are skipped, so a label that answers to
    // the same description does no harm.
    for (QWidget* widget : MatchingWidgets(step)) {
        if (step.step == QLatin1String("type")) {
            const QString value = step.values.value("value").toString();
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                line->setFocus();
                // The old content goes first, so the value replaces it and is not added to it.
                line->clear();
                // Sent as key presses, so validators and the signals for user edits take part as
                // they would for a user.
                QTest::keyClicks(line, value);
                return QString();
            }
            if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
                edit->setFocus();
                edit->clear();
                QTest::keyClicks(edit, value);
                return QString();
            }
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            const int index = step.values.value("index").toInt();
            // Checked first because Qt would take an index outside the list as "nothing selected"
            // and report no error. A list of 3 entries takes 0 to 2.
            if (index < 0 || index >= list->count())
                return QStringLiteral("the list has no entry %1 (%2 entries)").arg(index).arg(list->count());
            // This emits the change of index but not QComboBox::activated, which Qt keeps for a
            // choice made by the user.
            list->setCurrentIndex(index);
            return QString();
        }
    }
    return QStringLiteral("no shown %1 to %2").arg(step.step == QLatin1String("type") ? "text field" : "list", step.step);
}

// Every thread of the global pool is kept busy: a package check started meanwhile waits. The
// blockers share their gate, so that one still queued when the hold ends runs through.
class EmulatedRun::PackageCheckHold {
public:
    // Queues one blocker for each thread the pool may run. Those that find no free thread wait in
    // the pool's queue and take the next thread that comes free.
    explicit PackageCheckHold(int threads) : m_threads(threads), m_state(std::make_shared<State>())
    {
        for (int i = 0; i < m_threads; ++i)
            QThreadPool::globalInstance()->start([state = m_state] {
                // Counted before blocking, so that Holding can tell how many threads are taken.
                state->started.release();
                state->gate.acquire();
                // Each blocker passes the permit on after taking it, so a single release frees
                // them one after the other. With 4 blockers the count goes from 1 to 0 and back
                // four times and ends at 1, which lets a late starter straight through.
                state->gate.release();
            });
    }
    // Does not wait for the blockers. The shared state stays alive for as long as one of them
    // still holds it.
    ~PackageCheckHold() { m_state->gate.release(); }
    PackageCheckHold(const PackageCheckHold&) = delete;
    PackageCheckHold& operator=(const PackageCheckHold&) = delete;
    // Every thread of the pool runs a blocker or other work of the program: nothing new starts.
    bool Holding(int timeoutMs)
    {
        // Blocks the calling thread for up to 20 ms at a time and handles no events meanwhile.
        QElapsedTimer waited;
        waited.start();
        // Takes all the permits together or none, so a failed try leaves the count intact for the
        // test below.
        while (!m_state->started.tryAcquire(m_threads, 20)) {
            // Covers a pool partly busy with other work. With 8 threads, 2 of them occupied, 6
            // blockers start and all 8 count as active: the hold stands, and the 2 queued blockers
            // follow when those threads come free.
            if (QThreadPool::globalInstance()->activeThreadCount() >= m_threads && m_state->started.available() > 0)
                return true;
            if (waited.elapsed() > timeoutMs)
                return false;
        }
        return true;
    }

private:
    // Owned jointly by the hold and its blockers, because a blocker may still be queued after the
    // hold is destroyed.
    struct State {
        QSemaphore started;
        QSemaphore gate;
    };
    const int m_threads;
    std::shared_ptr<State> m_state;
};

QString EmulatedRun::HoldPackageChecks()
{
    // A second hold would replace the first, whose destructor opens its gate, so it is refused.
    if (m_checkHold)
        return QStringLiteral("the package checks are held already");
    m_checkHold = std::make_unique<PackageCheckHold>(QThreadPool::globalInstance()->maxThreadCount());
    // On a timeout the hold stays in m_checkHold, so a later release step or "quit" still frees
    // the blockers that did start.
    if (!m_checkHold->Holding(kPageWaitMs))
        return QStringLiteral("the global pool stays busy with other work");
    return QString();
}

// The held checks run and their answers are taken before the next step looks: markers queued
// behind them on every thread of the pool have run, and the answers' events are handled. The
// pool's other work (requests of the program's own) may go on meanwhile.
void EmulatedRun::ReleasePackageChecks()
{
    // "quit" calls this in any case, so a run without a hold passes through.
    if (!m_checkHold)
        return;
    // Destroying the hold opens the gate; the queued checks then get their threads.
    m_checkHold.reset();
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    // Shared with the markers and not a local, because after a timeout some of them may run when
    // this method has already returned.
    auto markers = std::make_shared<QAtomicInt>(0);
    for (int i = 0; i < threads; ++i)
        QThreadPool::globalInstance()->start([markers] { markers->fetchAndAddOrdered(1); });
    // This wait handles events, unlike the one in Holding, so the answers of the checks can arrive
    // during it.
    if (!WaitFor([&] { return markers->loadAcquire() == threads; }, kPageWaitMs))
        Fail(QStringLiteral("the released package checks did not run within %1 s").arg(kPageWaitMs / 1000));
    // A check of a small package is done in a moment once it runs; its answer comes as an event.
    QTest::qWait(500);
}

void EmulatedRun::ExpectPage(const ScenarioStep& step)
{
    // A device without a tour family keeps -1, which no page matches: a step that expects its page
    // runs into the limit, one that expects its absence is met at once.
    int deviceType = -1;
    for (const TourFamily& family : TourFamilies())
        if (family.device == step.device)
            deviceType = family.deviceType;
    const bool present = step.values.value("present").toBool(true);
    // For the message only; WaitThen reads the same key for the wait itself.
    const int withinMs = step.values.value("within_ms").toInt(kPageWaitMs);
    QElapsedTimer started;
    started.start();
    // The page need only exist in the control centre. Whether it is the one on the screen is not
    // looked at.
    const auto there = [this, deviceType] { return deviceType >= 0 && PageOfType(deviceType) != nullptr; };
    WaitThen(step, [there, present] { return there() == present; },
             [this, step, present, withinMs, started, there](bool held) {
                 if (held)
                     SayMet(step, started.elapsed());
                 else
                     Fail(QStringLiteral("step %1: the page of %2 is %3 after %4 ms\n  %5")
                              .arg(step.line)
                              .arg(step.device, there() ? "there" : "missing")
                              .arg(withinMs)
                              .arg(step.text));
                 PlayNextSteps();
             });
}

// The user's click on the Update button of the device's firmware page.
QString EmulatedRun::StartUpdate(const ScenarioStep& step)
{
    for (const TourFamily& family : TourFamilies()) {
        if (family.device != step.device)
            continue;
        // Holding the page here keeps it alive through the click, which may run a dialog's event
        // loop for a long time.
        const auto page = PageOfType(family.deviceType);
        const QPointer<IUpgradeView> firmware = page ? page->GetUpgradeView() : nullptr;
        auto* button = firmware ? firmware->findChild<QAbstractButton*>(QStringLiteral("UpgradeButton")) : nullptr;
        // The firmware page must already be open, since a button on a hidden page is not visible.
        // A disabled button means there is nothing to install at the moment.
        if (!button || !button->isVisible() || !button->isEnabled())
            return QStringLiteral("%1 shows no Update button to click").arg(step.device);
        QTest::mouseClick(button, Qt::LeftButton);
        return QString();
    }
    return QStringLiteral("%1 has no page").arg(step.device);
}

QString EmulatedRun::OfferFirmware(const ScenarioStep& step)
{
    if (!m_cloud)
        return QStringLiteral("no fake cloud (--cloud)");
    const int size = step.values.value("size").toInt(4096);
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeded with the size, so the same step gives the same bytes on every run, and a package of
    // another size gets another sequence.
    QRandomGenerator generator(static_cast<quint32>(size));
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    const QString version = step.values.value("version").toString();
    QString productCode = step.values.value("product_code").toString();
    // Without a product code in the step, the device must be plugged in and its page must be there
    // to ask.
    if (productCode.isEmpty()) {
        for (const TourFamily& family : TourFamilies())
            if (family.device == step.device)
                if (auto page = PageOfType(family.deviceType))
                    productCode = page->GetProductCode();
    }
    if (productCode.isEmpty())
        return QStringLiteral("%1 has no page yet to take its product code from; give \"product_code\"").arg(step.device);
    // A step without "md5" passes a null string, which tells Release to compute the sum. A value
    // given in the step is passed on as it is.
    const QJsonValue md5 = step.values.value("md5");
    return Release(productCode, version, bytes, step.values.value("change_log").toString("Fixes."),
                   step.values.value("forced").toBool(false), md5.isString() ? md5.toString("") : QString());
}

// Puts a package on the fake cloud and offers it for a product. A null md5 is replaced by the sum
// of the bytes, an empty one leaves the member out, and any other goes in without being compared
// with the bytes, so a scenario can offer a package that does not match its sum.
QString EmulatedRun::Release(const QString& productCode, const QString& version, const QByteArray& bytes,
                             const QString& changeLog, bool forced, const QString& md5)
{
    // "A5120" and "3.5.0" give "/fw/a5120_3.5.0.bin". Offering the same version again writes to
    // the same path.
    const QString path = QStringLiteral("/fw/%1_%2.bin").arg(productCode.toLower(), version);
    // Stored before it is announced, so the link in the offer works from the moment the program
    // can see it.
    m_cloud->Control(
        QJsonObject{{"op", "storage.put"}, {"path", path}, {"body_b64", QString::fromLatin1(bytes.toBase64())}});
    QJsonObject package{{"version", version},
                        {"url", m_cloud->Url("storage", path)},
                        {"size", bytes.size()},
                        {"change_log", changeLog},
                        {"is_forced", forced}};
    if (md5.isNull())
        package.insert("md5", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toUpper());
    else if (!md5.isEmpty())
        package.insert("md5", md5);
    const QJsonObject answer =
        m_cloud->Control(QJsonObject{{"op", "firmware.release"}, {"product_code", productCode}, {"package", package}});
    // An answer without "ok" counts as a refusal too.
    if (!answer.value("ok").toBool())
        return QStringLiteral("the fake cloud refused the release: ") + answer.value("error").toString();
    return QString();
}

// --- Tour ---

std::shared_ptr<IHXDeviceView> EmulatedRun::PageOfType(int deviceType) const
{
    // Null before the main window is there and while no page has this type. Pages are told apart
    // by type alone, so of two with the same type the first is returned.
    auto* centre = m_window ? m_window->findChild<HXControlCenterView*>() : nullptr;
    if (!centre)
        return nullptr;
    for (const auto& page : centre->GetDeviceViews())
        if (page->GetDeviceType() == deviceType)
            return page;
    return nullptr;
}

bool EmulatedRun::PageShown(const std::shared_ptr<IHXDeviceView>& page) const
{
    auto* centre = m_window ? m_window->findChild<HXControlCenterView*>() : nullptr;
    auto* stack = m_window ? m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetGlobal")) : nullptr;
    // Being the centre's current page is not enough: the window may have its settings or help page
    // in front.
    if (!centre || !stack || stack->currentWidget() != centre || centre->GetCurrentDeviceView() != page)
        return false;
    // A page of firmware only is shown as its firmware page.
    const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
    return page->GetViewKind() == IHXDeviceView::FirmwareOnlyView ? firmware && firmware->isVisible()
                                                                   : page->isVisible();
}

// Brings a page to the front by trying in turn what a user could do: nothing, the page's arrows,
// the units of the shown set, and at last the device selection. Each try ends with a check through
// PageShown, so the order decides only how the page is reached, not whether it counts.
bool EmulatedRun::ShowPage(const std::shared_ptr<IHXDeviceView>& page)
{
    // A page the program brings to the front does so at once; any other is gone to as a user would.
    if (WaitFor([&] { return PageShown(page); }, 2000))
        return true;
    auto* centre = m_window->findChild<HXControlCenterView*>();
    // A page of the shown group (a headset behind the dongle): the shown page's arrows.
    for (int step = 0; step < centre->GetConnectedDeviceViews().size(); ++step) {
        // Read anew on each turn, because a click changes the current page and with it the arrows.
        const auto shown = centre->GetCurrentDeviceView();
        auto* right = shown ? shown->findChild<QAbstractButton*>(QStringLiteral("RightButton")) : nullptr;
        auto* left = shown ? shown->findChild<QAbstractButton*>(QStringLiteral("LeftButton")) : nullptr;
        // The right arrow is preferred; the left one is used where no right one is shown. The loop
        // makes at most one click for each connected page, so it ends even when the wanted page is
        // not among them.
        QAbstractButton* arrow = right && right->isVisible() ? right : left && left->isVisible() ? left : nullptr;
        if (!arrow)
            break;
        QTest::mouseClick(arrow, Qt::LeftButton);
        if (WaitFor([&] { return PageShown(page); }, 2000))
            return true;
    }
    // A unit of the shown set (the microphone set's receiver and transmitters): its button in
    // the container's strip.
    const auto unitOfShownSet = [&] {
        // Asks the container directly and clicks nothing. It is tried twice, now and after the
        // device selection, because the button there opens a set that may show another of its
        // units first.
        for (const auto& unit : centre->container()->GetGroupViews())
            if (unit == page) {
                centre->container()->SelectDeviceViewChanged(page);
                return WaitFor([&] { return PageShown(page); }, kPageWaitMs);
            }
        return false;
    };
    if (unitOfShownSet())
        return true;
    // Another device: the title bar's device switch, then its button on the device selection.
    auto* deviceSwitch = steps::TitleBarButton(m_window->titleBar(), btnCtrl_deviceSwitch);
    if (!deviceSwitch || !deviceSwitch->isEnabled())
        return false;
    QTest::mouseClick(deviceSwitch, Qt::LeftButton);
    ImageText* button = nullptr;
    // Taken before the wait, which handles events.
    const QString name = page->GetDeviceName();
    WaitFor([&] {
        // The caption may be shorter than the device's name, so it is matched against the start of
        // the name. Empty captions are left out, since every name starts with an empty text.
        for (ImageText* candidate : m_window->findChildren<ImageText*>(QStringLiteral("PageButton")))
            if (candidate->isVisible() && !candidate->caption().isEmpty() && name.startsWith(candidate->caption().trimmed()))
                button = candidate;
        return button != nullptr;
    }, kPageWaitMs);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    // The short wait suits a page that opens directly; if it does not, the page may be a unit of
    // the set that has just opened.
    return WaitFor([&] { return PageShown(page); }, 2000) || unitOfShownSet();
}

// Describes the window's state for failure messages. Missing parts become -1, an empty name or
// "none", so it can be called when the page it is about does not exist.
QString EmulatedRun::WhatIsShown() const
{
    auto* centre = m_window->findChild<HXControlCenterView*>();
    auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetGlobal"));
    const auto current = centre ? centre->GetCurrentDeviceView() : nullptr;
    return QStringLiteral("window page %1 \"%2\", current device page %3")
        .arg(stack ? stack->currentIndex() : -1)
        .arg(stack && stack->currentWidget() ? stack->currentWidget()->objectName() : QString())
        .arg(current ? QStringLiteral("%1 of kind %2, %3")
                           .arg(current->GetDeviceType())
                           .arg(current->GetViewKind())
                           .arg(current->isVisible() ? "shown" : "hidden")
                     : QStringLiteral("none"));
}

// The window shows what a user would see next: a page of the control centre that is on the
// screen, or another page of the window, and nothing moves.
bool EmulatedRun::WindowSettled() const
{
    auto* centre = m_window->findChild<HXControlCenterView*>();
    auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetGlobal"));
    if (!centre || !stack)
        return false;
    // The control centre shows its current page, or its connect prompt when no page is left.
    if (stack->currentWidget() == centre && !centre->IsSolutionPageShown()) {
        const auto current = centre->GetCurrentDeviceView();
        // With a current page, that page has to be on the screen. Without one, the centre is
        // settled only if no device page is left; otherwise it has yet to choose the next.
        if (current ? !PageShown(current) : !centre->GetConnectedDeviceViews().isEmpty())
            return false;
    }
    return !Moving();
}

// A finite animation of the window runs (a page sliding in, a bubble fading).
bool EmulatedRun::Moving() const
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        // Endless animations have a loop count of -1 in Qt. A spinner counted as movement would
        // keep the window from ever settling.
        for (QAbstractAnimation* animation : top->findChildren<QAbstractAnimation*>())
            if (animation->state() == QAbstractAnimation::Running && animation->loopCount() > 0)
                return true;
    }
    return false;
}

// Until the window and its pop-ups are on the screen and the event queue has run dry (the
// layouts, polish and repaints the last step posted, and what those posted in turn).
void EmulatedRun::Settle()
{
    // Running into this limit gives a warning and not a failure: the picture is taken all the
    // same.
    if (!WaitFor([this] { return !Moving(); }, 3000))
        qWarning().noquote() << "an animation still runs";
    // Fully transparent windows are left out, as they are in the pictures.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowOpacity() > 0 && !QTest::qWaitForWindowExposed(top, kPageWaitMs))
            qWarning().noquote() << "not exposed in time:" << top->objectName();
    for (int round = 0; round < 2; ++round) {
        bool drained = false;
        QTimer::singleShot(0, m_window, [&drained] { drained = true; });
        while (!drained) {
            QCoreApplication::sendPostedEvents();
            // Input from the real mouse and keyboard is held back so that it cannot change the
            // picture. The call may sleep until something happens; the zero timer started above
            // wakes it.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        }
    }
}

// Saves one picture and checks the layout at the same time, so each picture of a run is also a
// test. With only set, the picture shows that window and the windows directly owned by it; without
// it, the main window and everything over it.
void EmulatedRun::Shot(const QString& name, QWidget* only)
{
    Settle();
    // The window with the pop-ups and tips over it, also where they reach past its edges.
    QWidget* window = only ? only : m_window.data();
    // All positions are on the screen first and then relative to the corner of area. A window at
    // (100,100) of 800x600 with a tip at (880,650) of 60x80 gives a picture of 840x630, the window
    // at (0,0) in it and the tip at (780,550).
    QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    QList<QWidget*> popups;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || top->windowOpacity() <= 0 || (only && top->parentWidget() != only))
            continue;
        popups << top;
        area |= QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
    }
    QPixmap picture(area.size());
    // A pop-up past the window's edge leaves corners that no widget paints; they come out black.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        // The window is drawn first, so the pop-ups lie over it as on the screen.
        painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - area.topLeft(), window->grab());
        for (QWidget* top : popups)
            painter.drawPixmap(top->mapToGlobal(QPoint(0, 0)) - area.topLeft(), top->grab());
    }
    // A bubble or tip of a widget inside the window stays inside it (one hanging out widened the
    // picture and shifted the window in it).
    const QRect windowArea(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (QWidget* top : popups) {
        QWidget* owner = top->parentWidget();
        // Tips that belong to the window itself are not held to this, and neither are pop-ups of
        // other kinds.
        if (qobject_cast<HXToolTip*>(top) && owner && owner != window && owner->window() == window &&
            !windowArea.contains(QRect(top->mapToGlobal(QPoint(0, 0)), top->size())))
            Fail(QStringLiteral("%1: the tip of %2 hangs out of the window").arg(name, owner->objectName()));
    }
    QDir().mkpath(m_options.screenshotDir);
    // The name is the whole file name, so a second picture of the same name replaces the first.
    const QString file = QDir(m_options.screenshotDir).filePath(name + ".png");
    if (!picture.save(file))
        Fail(QStringLiteral("%1: cannot save %2").arg(name, file));
    m_saved << file;
    // Looks at every visible top-level window, also one left out of the picture by only. A text
    // that stays cut is reported again with each picture, which shows in which states it is cut.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (const QString& cut : CutTexts(top))
                Fail(QStringLiteral("%1: cut %2").arg(name, cut));
}

// Records a problem and lets the run go on. The message is printed now, in its place in the log,
// and again in the summary at the end.
void EmulatedRun::Fail(const QString& what)
{
    Say(QStringLiteral("FAIL ") + what);
    m_failures << what;
}

// Gives the page back through page, which is filled by the wait itself and stays null when the
// wait fails. A device already plugged in is not plugged again; the call then just waits for its
// page.
QString EmulatedRun::PlugAndWait(const QString& device, int deviceType, std::shared_ptr<IHXDeviceView>& page)
{
    std::string error;
    if (!m_devices.IsPlugged(device.toStdString()) && !m_devices.Plug(device.toStdString(), error))
        return QStringLiteral("plug %1: %2").arg(device, QString::fromStdString(error));
    if (!WaitFor([&] { return (page = PageOfType(deviceType)) != nullptr; }, kPageWaitMs))
        return QStringLiteral("%1 plugged in: no page in the main window").arg(device);
    return QString();
}

QString EmulatedRun::TourMainPages()
{
    QTitleBar* bar = m_window->titleBar();
    auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetGlobal"));
    Shot(QStringLiteral("main-device-selection"));
    // The number is the page's index in the window's stack, by which the click is checked; the
    // name is that of the picture.
    const struct {
        btnCtrl_type button;
        int page;
        const char* name;
    } pages[] = {{btnCtrl_setting, 2, "main-settings"}, {btnCtrl_help, 3, "main-help"}};
    for (const auto& entry : pages) {
        auto* button = steps::TitleBarButton(bar, entry.button);
        if (!button || !button->isVisible() || !button->isEnabled())
            return QStringLiteral("%1: its title-bar button is not there to click").arg(entry.name);
        QTest::mouseClick(button, Qt::LeftButton);
        if (!WaitFor([&] { return stack->currentIndex() == entry.page; }, kPageWaitMs))
            return QStringLiteral("%1: the title-bar button shows page %2").arg(entry.name).arg(stack->currentIndex());
        Shot(QString::fromLatin1(entry.name));
        // Back to the devices after each entry, so the next one starts from the same place.
        auto* back = steps::TitleBarButton(bar, btnCtrl_deviceSwitch);
        if (back && back->isVisible() && back->isEnabled())
            QTest::mouseClick(back, Qt::LeftButton);
    }
    // Without the fake cloud there is nothing to supply a message, so the message centre is left
    // out.
    return m_cloud ? TourMessageCentre() : QString();
}

QString EmulatedRun::TourMessageCentre()
{
    const QJsonObject message{{"id", 1},
                              {"created_at", QDateTime::currentSecsSinceEpoch() - 600},
                              {"end_time", 0},
                              {"content", QJsonObject{{"pop_up_id", 1},
                                                      {"msg_type", "1"},
                                                      {"content", "Helmix has a message centre now."},
                                                      {"link", QJsonObject{{"url", QJsonObject{{"web", ""}}}}}}}};
    // Placed on the fake cloud before the click, so the message centre finds it when it loads. Its
    // time of creation is 600 seconds, ten minutes, before now.
    m_cloud->Control(QJsonObject{{"op", "user.messages"}, {"msg_category", 1}, {"items", QJsonArray{message}}});
    auto* button = steps::TitleBarButton(m_window->titleBar(), btnCtrl_message);
    auto* centre = m_window->messageView();
    if (!button || !button->isVisible() || !button->isEnabled() || !centre)
        return QStringLiteral("main-messages: its title-bar button is not there to click");
    // The button runs the dialog modally: the shot is taken from inside its loop, and the watch
    // for unexpected dialogs leaves this one alone meanwhile.
    const bool watching = m_dialogWatch.isActive();
    m_dialogWatch.stop();
    QString problem;
    // Posted before the click, because the click does not return while the dialog is open. For the
    // same reason the lambda may use this method's locals by reference: it runs inside the
    // dialog's loop, while they still exist.
    QTimer::singleShot(0, centre, [&] {
        const bool loaded = WaitFor(
            [&] {
                return centre->isVisible() && !centre->TopPage()->IsLoading() && !centre->SystemPage()->IsLoading() &&
                       !centre->TopPage()->IsBuilding();
            },
            kPageWaitMs);
        if (!loaded)
            problem = QStringLiteral("main-messages: the message centre did not load");
        // Taken even if the loading failed, so that the picture shows what was there instead.
        Shot(QStringLiteral("main-messages"));
        // Closing the dialog ends its loop and lets the click below return.
        centre->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    if (problem.isEmpty() && !WaitFor([&] { return !centre->isVisible(); }, kPageWaitMs))
        problem = QStringLiteral("main-messages: the message centre stayed open");
    // Starts again with the interval it had, and only if it was running before.
    if (watching)
        m_dialogWatch.start();
    return problem;
}

// One device's whole visit: plug it, wait for its page, take its pictures, enter its states,
// unplug it and wait until the window has recovered. A returned text ends the visit at that point,
// while a state that cannot be entered is recorded and the next one is tried.
QString EmulatedRun::VisitFamily(const TourFamily& family)
{
    if (family.place == TourPlace::CameraHome)
        return VisitCamera(family);
    std::shared_ptr<IHXDeviceView> page;
    if (IsBluetoothDevice(family.device)) {
        // The dongle's page first: its device reports the Bluetooth link once it is open.
        std::shared_ptr<IHXDeviceView> dongle;
        const QString problem = PlugAndWait(QStringLiteral("dongle"), HXDeviceType::Dongle6160, dongle);
        if (!problem.isEmpty())
            return problem;
    }
    QString problem = PlugAndWait(family.device, family.deviceType, page);
    if (!problem.isEmpty())
        return problem;
    // For a set of several units the page of any of them will do, which is why the types come from
    // peerTypes and not from the family's own type.
    const auto shownOfFamily = [&] {
        auto* centre = m_window->findChild<HXControlCenterView*>();
        const auto current = centre->GetCurrentDeviceView();
        return current && family.peerTypes.contains(current->GetDeviceType()) && PageShown(current);
    };
    // The program gets 2 seconds to bring the page up by itself before ShowPage goes there.
    // Families with another place are not held to this.
    if (family.place == TourPlace::ControlCentre && !(WaitFor(shownOfFamily, 2000) || ShowPage(page)))
        return QStringLiteral("%1: its page is not shown in the control centre (%2)").arg(family.device, WhatIsShown());
    Shot(PictureName(family.device) + QStringLiteral("-page"));
    // The states as a user who goes on to them sees them: once the new-device notice of the plug
    // has gone by itself (3 s).
    WaitFor([&] {
        const HXToolTip* notice = m_window->titleBar()->newDeviceTip();
        return !notice || !notice->isVisible();
    }, kPageWaitMs);
    // Gives the states the run's own means: waits with its limits, and pictures named after the
    // device. A state "muted" of "headset6150" would be saved as "headset6150-muted".
    TourContext context;
    context.window = m_window;
    context.centre = m_window->findChild<HXControlCenterView*>();
    // A plain pointer, good for as long as page below holds the object. The states must not keep
    // it.
    context.page = page.get();
    context.devices = &m_devices;
    context.waitFor = [this](const std::function<bool()>& condition, int timeoutMs) {
        return WaitFor(condition, timeoutMs);
    };
    context.shot = [this, &family](const QString& state) { Shot(PictureName(family.device) + "-" + state); };
    context.shotOf = [this, &family](QWidget* window, const QString& state) {
        Shot(PictureName(family.device) + "-" + state, window);
    };
    for (const TourState& state : family.states) {
        const QString failed = state.enter(context);
        if (!failed.isEmpty())
            Fail(QStringLiteral("%1-%2: %3").arg(family.device, state.name, failed));
    }
    std::weak_ptr<IHXDeviceView> gone = page;
    // The visit's own hold on the page is dropped before the device goes; otherwise the page
    // object would outlive its device because of this variable. From here on context.page must not
    // be used.
    page.reset();
    std::string error;
    QElapsedTimer unplugged;
    unplugged.start();
    if (!m_devices.Unplug(family.device.toStdString(), error))
        return QStringLiteral("unplug %1: %2").arg(family.device, QString::fromStdString(error));
    if (!WaitFor([&] { return !PageOfType(family.deviceType); }, kPageWaitMs))
        return QStringLiteral("%1 unplugged: its page stays in the main window").arg(family.device);
    // Two times are reported, since the page can be gone well before the window has moved on to
    // what it shows next.
    const qint64 pageGoneMs = unplugged.elapsed();
    if (!WaitFor([&] { return WindowSettled(); }, kPageWaitMs))
        return QStringLiteral("%1 unplugged: the window does not settle (%2)").arg(family.device, WhatIsShown());
    Say(QStringLiteral("%1 unplugged: its page gone after %2 ms, the window settled after %3 ms")
            .arg(family.device)
            .arg(pageGoneMs)
            .arg(unplugged.elapsed()));
    Shot(PictureName(family.device) + QStringLiteral("-unplugged"));
    // The next family starts alone.
    if (IsBluetoothDevice(family.device) && !m_devices.Unplug("dongle", error))
        return QStringLiteral("unplug the dongle: ") + QString::fromStdString(error);
    // Holds at once when no dongle was involved in the visit.
    if (!WaitFor([&] { return !PageOfType(HXDeviceType::Dongle6160); }, kPageWaitMs))
        return QStringLiteral("dongle unplugged: its page stays in the main window");
    return QString();
}

// A camera of the camera home: its button on the device selection, the camera frame with its
// preview, and back to the selection once it is unplugged.
QString EmulatedRun::VisitCamera(const TourFamily& family)
{
    auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetGlobal"));
    std::string error;
    // A camera has no page in the control centre to wait for, so the window's stack tells the
    // progress here: index 1 is the camera frame.
    if (!m_devices.Plug(family.device.toStdString(), error))
        return QStringLiteral("plug %1: %2").arg(family.device, QString::fromStdString(error));
    auto* deviceSwitch = steps::TitleBarButton(m_window->titleBar(), btnCtrl_deviceSwitch);
    if (deviceSwitch && deviceSwitch->isVisible() && deviceSwitch->isEnabled())
        QTest::mouseClick(deviceSwitch, Qt::LeftButton);
    // The device type is part of the button's object name: a type 7 would be looked up as
    // "CatalogueButton7".
    const QString name = QStringLiteral("CatalogueButton%1").arg(family.deviceType);
    ImageText* button = nullptr;
    // The camera frame opens by itself when the camera is the only device.
    if (!WaitFor([&] {
            // Looked up on each try, because the button may appear some time after the plug.
            button = m_window->findChild<ImageText*>(name);
            return stack->currentIndex() == 1 || (button && button->isVisible());
        }, kPageWaitMs))
        return QStringLiteral("%1 plugged in: no camera button on the device selection (%2)").arg(family.device, WhatIsShown());
    // When the frame has opened by itself there is no selection to picture and nothing to click.
    if (stack->currentIndex() != 1) {
        Shot(PictureName(family.device) + QStringLiteral("-selection"));
        QTest::mouseClick(button, Qt::LeftButton);
        if (!WaitFor([&] { return stack->currentIndex() == 1; }, kPageWaitMs))
            return QStringLiteral("%1: its button opens no camera frame (%2)").arg(family.device, WhatIsShown());
    }
    // The preview runs: its pictures come from FFmpeg's test source. The picture is one that
    // arrived after the frame opened, not what the pane held from an earlier camera.
    auto* pane = m_window->findChild<HXHomeCaptureView*>();
    if (!pane)
        return QStringLiteral("%1: the camera frame has no preview pane").arg(family.device);
    // A pixmap's cache key changes with its content, so a new key means a new picture. Comparing
    // keys is enough; no pixels are looked at.
    const qint64 before = pane->pictureLabel()->pixmap(Qt::ReturnByValue).cacheKey();
    if (!WaitFor([&] {
            const QPixmap picture = pane->pictureLabel()->pixmap(Qt::ReturnByValue);
            return pane->isVisible() && !picture.isNull() && picture.cacheKey() != before;
        }, kPageWaitMs))
        return QStringLiteral("%1: the camera frame shows no picture from the camera (%2)").arg(family.device, WhatIsShown());
    Shot(PictureName(family.device) + QStringLiteral("-camera-frame"));
    // The page is not set for a camera, so a camera's states have to work with the window and the
    // devices.
    TourContext context;
    context.window = m_window;
    context.centre = m_window->findChild<HXControlCenterView*>();
    context.devices = &m_devices;
    context.waitFor = [this](const std::function<bool()>& condition, int timeoutMs) { return WaitFor(condition, timeoutMs); };
    context.shot = [this, &family](const QString& state) { Shot(PictureName(family.device) + "-" + state); };
    context.shotOf = [this, &family](QWidget* window, const QString& state) {
        Shot(PictureName(family.device) + "-" + state, window);
    };
    for (const TourState& state : family.states) {
        const QString failed = state.enter(context);
        if (!failed.isEmpty())
            Fail(QStringLiteral("%1-%2: %3").arg(family.device, state.name, failed));
    }
    QElapsedTimer unplugged;
    unplugged.start();
    if (!m_devices.Unplug(family.device.toStdString(), error))
        return QStringLiteral("unplug %1: %2").arg(family.device, QString::fromStdString(error));
    // Any other page of the window will do here; WindowSettled then decides whether it is the
    // final one.
    if (!WaitFor([&] { return stack->currentIndex() != 1; }, kPageWaitMs))
        return QStringLiteral("%1 unplugged: the camera frame stays").arg(family.device);
    const qint64 frameGoneMs = unplugged.elapsed();
    if (!WaitFor([&] { return WindowSettled(); }, kPageWaitMs))
        return QStringLiteral("%1 unplugged: the window does not settle (%2)").arg(family.device, WhatIsShown());
    Say(QStringLiteral("%1 unplugged: the camera frame gone after %2 ms, the window settled after %3 ms")
            .arg(family.device)
            .arg(frameGoneMs)
            .arg(unplugged.elapsed()));
    Shot(PictureName(family.device) + QStringLiteral("-unplugged"));
    return QString();
}

// The 5120's update from its firmware page: the fake cloud offers a package, the page installs
// it, and the speakerphone ends holding exactly its bytes.
QString EmulatedRun::TourFirmwareUpdate()
{
    QByteArray package(12000, Qt::Uninitialized);
    // A fixed seed gives the same 12000 bytes on every run, so they can be compared with what the
    // device holds at the end.
    QRandomGenerator generator(5120);
    for (char& byte : package)
        byte = static_cast<char>(generator.bounded(256));
    // Released before the device is plugged in, so the offer is there when the page asks for it.
    QString problem = Release(QStringLiteral("A5120"), QStringLiteral("3.5.0"), package, QStringLiteral("Fixes."), false);
    if (!problem.isEmpty())
        return problem;
    std::shared_ptr<IHXDeviceView> page;
    problem = PlugAndWait(QStringLiteral("speaker5120"), HXDeviceType::Speakerphone5120, page);
    if (!problem.isEmpty())
        return problem;
    if (!ShowPage(page))
        return QStringLiteral("speaker5120: its page is not shown in the control centre (%1)").arg(WhatIsShown());
    auto* centre = m_window->findChild<HXControlCenterView*>();
    BaseFirmwareInfoView* firmware = nullptr;
    problem = steps::OpenFirmwarePage(centre, firmware, [this](const std::function<bool()>& condition, int timeoutMs) {
        return WaitFor(condition, timeoutMs);
    });
    if (!problem.isEmpty())
        return problem;
    // On this page state 2 is an offer ready to install, 5 an installation under way and 0 the end
    // without an error; the waits and checks below rest on these numbers.
    if (!WaitFor([&] { return firmware->UpdateState() == 2; }, kPageWaitMs))
        return QStringLiteral("the offered 3.5.0 is not installable on the page (state %1)").arg(firmware->UpdateState());
    // The offer names the sub-units it updates: their strip once the speakerphone has listed them.
    if (!WaitFor([&] { return firmware->GetSubDeviceCount() > 0; }, kPageWaitMs))
        return QStringLiteral("the offered update shows no sub-units of the speakerphone");
    Shot(QStringLiteral("speaker5120-firmware-offered"));
    std::string error;
    if (m_options.brief) { // the installing and updated pages in the full tour only
        // The page is let go before the unplug, as in VisitFamily; firmware must not be used after
        // it.
        page.reset();
        if (!m_devices.Unplug("speaker5120", error))
            return QStringLiteral("unplug speaker5120: ") + QString::fromStdString(error);
        return WaitFor([&] { return !PageOfType(HXDeviceType::Speakerphone5120); }, kPageWaitMs)
                   ? QString()
                   : QStringLiteral("speaker5120 unplugged: its page stays in the main window");
    }
    auto* button = firmware->findChild<QAbstractButton*>(QStringLiteral("UpgradeButton"));
    if (!button || !button->isVisible() || !button->isEnabled())
        return QStringLiteral("the firmware page has no update button to click");
    QTest::mouseClick(button, Qt::LeftButton);
    if (!WaitFor([&] { return firmware->UpdateState() == 5; }, kPageWaitMs))
        return QStringLiteral("the update does not start installing (state %1)").arg(firmware->UpdateState());
    Shot(QStringLiteral("speaker5120-firmware-installing"));
    auto* speakerPage = dynamic_cast<Speakerphone5120View*>(page.get());
    // Set up while the update still runs, so that the version read after the restart cannot slip
    // by before anyone listens.
    QSignalSpy versionRead(speakerPage, &Speakerphone5120View::deviceVersionRead);
    // The one wait with the 5 minute limit, since it spans the whole installation.
    if (!WaitFor([&] { return !firmware->IsUpgrading(); }, kUpdateWaitMs))
        return QStringLiteral("the update did not end within %1 s").arg(kUpdateWaitMs / 1000);
    // The page shows what the speakerphone reports once it is back.
    if (!WaitFor([&] { return !versionRead.isEmpty(); }, kPageWaitMs))
        return QStringLiteral("the page did not ask the speakerphone for its version after the update");
    // Both sides are compared: what the device answered and what the page made of it. Either one
    // alone could still be the old version.
    if (versionRead.first().at(0).toString() != QLatin1String("3.5.0") ||
        firmware->CurrentVersion() != QLatin1String("3.5.0"))
        return QStringLiteral("after the update the speakerphone reports \"%1\", the page shows %2")
            .arg(versionRead.first().at(0).toString(), firmware->CurrentVersion());
    Shot(QStringLiteral("speaker5120-firmware-updated"));
    if (firmware->UpdateState() != 0 || firmware->IsErrorTextVisible())
        return QStringLiteral("the page shows no success: state %1, error \"%2\"")
            .arg(firmware->UpdateState())
            .arg(firmware->ErrorText());
    // The page's word is not enough. The bytes the emulated device has received must equal the
    // package, in length and in content.
    const std::vector<uint8_t> image = m_devices.Speaker5120Image();
    if (!m_devices.Speaker5120ImageComplete() ||
        QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size())) != package)
        return QStringLiteral("the speakerphone holds %1 bytes, not the package's %2").arg(image.size()).arg(package.size());
    page.reset();
    if (!m_devices.Unplug("speaker5120", error))
        return QStringLiteral("unplug speaker5120: ") + QString::fromStdString(error);
    if (!WaitFor([&] { return !PageOfType(HXDeviceType::Speakerphone5120); }, kPageWaitMs))
        return QStringLiteral("speaker5120 unplugged: its page stays in the main window");
    return problem;
}

QString EmulatedRun::TourCameraFirmwareOffer()
{
    QByteArray package(40000, Qt::Uninitialized);
    QRandomGenerator generator(5230);
    for (char& byte : package)
        byte = static_cast<char>(generator.bounded(256));
    QString problem = Release(QStringLiteral("A5230"), QStringLiteral("9.9.9"), package, QStringLiteral("Fixes."), false);
    if (!problem.isEmpty())
        return problem;
    // The prompt waits in its own event loop: a timer answers it as the user does.
    m_dialogWatch.stop();
    // The lambda below uses this flag and other locals by reference. That works because answer is
    // a local too and ends with this method.
    bool prompted = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Once the prompt is answered, or when another dialog comes, the tour's usual treatment
        // applies: picture, failure, close. The sign-in prompt is still let through there.
        if (prompted || modal->objectName() != QLatin1String("BaseMessageBox")) {
            CloseUnexpectedDialog();
            return;
        }
        Shot(QStringLiteral("camera-5230-firmware-prompt"));
        // The prompt's Update is its button without a style name of its own.
        for (QAbstractButton* candidate : modal->findChildren<QAbstractButton*>())
            if (candidate->isVisible() && candidate->objectName().isEmpty() && candidate->inherits("HXButton")) {
                // Set before the click, because the click may open a further dialog in its own
                // loop and the timer must then not take that one for the prompt.
                prompted = true;
                QTest::mouseClick(candidate, Qt::LeftButton);
                return;
            }
    });
    answer.start(50);
    auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetGlobal"));
    std::string error;
    // From here on a failure is kept in problem and does not return at once, so that the later
    // steps are skipped but the clean-up at the end still runs: the watch restarted, the offer
    // withdrawn, the camera unplugged.
    if (!m_devices.Plug("camera:5230", error))
        problem = QStringLiteral("plug camera:5230: ") + QString::fromStdString(error);
    const QString name = QStringLiteral("CatalogueButton%1").arg(DEVICE_5230);
    ImageText* button = nullptr;
    if (problem.isEmpty() && !WaitFor([&] {
            button = m_window->findChild<ImageText*>(name);
            return stack->currentIndex() == 1 || (button && button->isVisible());
        }, kPageWaitMs))
        problem = QStringLiteral("camera:5230 plugged in: no camera button (%1)").arg(WhatIsShown());
    if (problem.isEmpty() && stack->currentIndex() != 1)
        QTest::mouseClick(button, Qt::LeftButton);
    // The run's one firmware query goes out once the camera has told its identity.
    FirmwareUpgrade* webcam = nullptr;
    QAbstractButton* download = nullptr;
    QAbstractButton* install = nullptr;
    // Waits for the answered prompt as well as for the page with its download button, so a page
    // opened in another way does not pass.
    if (problem.isEmpty() && !WaitFor([&] {
            webcam = m_window->findChild<FirmwareUpgrade*>();
            download = webcam ? webcam->findChild<QAbstractButton*>(QStringLiteral("downloadButton")) : nullptr;
            install = webcam ? webcam->findChild<QAbstractButton*>(QStringLiteral("installButton")) : nullptr;
            return prompted && install && webcam->isVisible() && download->isVisible();
        }, 30000))
        problem = QStringLiteral("the prompt's Update opens no webcam page with the package (%1)").arg(WhatIsShown());
    if (problem.isEmpty()) {
        Shot(QStringLiteral("camera-5230-firmware-offered"));
        QTest::mouseClick(download, Qt::LeftButton);
        // The install button comes up once the downloaded package has passed its check. It is not
        // clicked: this part ends before an installation.
        if (!WaitFor([&] { return install->isVisible() && install->isEnabled(); }, 30000))
            problem = QStringLiteral("the downloaded package does not pass its check (%1)").arg(WhatIsShown());
        else
            Shot(QStringLiteral("camera-5230-firmware-checked"));
    }
    answer.stop();
    m_dialogWatch.start();
    // The rest of the tour sees no offer.
    m_cloud->Control(QJsonObject{{"op", "firmware.release"}, {"product_code", "A5230"}, {"package", QJsonValue()}});
    m_window->backToMainPage();
    if (m_devices.IsPlugged("camera:5230") && !m_devices.Unplug("camera:5230", error))
        return QStringLiteral("unplug camera:5230: ") + QString::fromStdString(error);
    if (!WaitFor([&] { return stack->currentIndex() != 1; }, kPageWaitMs))
        return QStringLiteral("camera:5230 unplugged: the camera frame stays");
    return problem;
}

// Plugs all the devices before it shows a single page, so that going from one to the other is what
// gets tested. Each name must belong to exactly one tour family, because pages and devices are
// matched by position afterwards.
QString EmulatedRun::TourTwoDevices(const QStringList& devices)
{
    QList<std::shared_ptr<IHXDeviceView>> pages;
    for (const QString& device : devices) {
        for (const TourFamily& family : TourFamilies()) {
            if (family.device != device)
                continue;
            std::shared_ptr<IHXDeviceView> page;
            const QString problem = PlugAndWait(device, family.deviceType, page);
            if (!problem.isEmpty())
                return problem;
            pages << page;
        }
    }
    // Each page in turn, reached as a user reaches it.
    for (int round = 0; round < pages.size(); ++round) {
        if (!ShowPage(pages[round]))
            return QStringLiteral("two devices: the page of %1 is not reached (%2)").arg(devices[round], WhatIsShown());
        Shot(QStringLiteral("two-devices-%1").arg(devices[round]));
    }
    for (const QString& device : devices) {
        std::string error;
        // Devices that are no longer plugged in are passed over.
        if (m_devices.IsPlugged(device.toStdString()) && !m_devices.Unplug(device.toStdString(), error))
            return QStringLiteral("unplug %1: %2").arg(device, QString::fromStdString(error));
    }
    return QString();
}

// Called by the watch timer, so it can run in the middle of any wait of the tour. Closing the
// dialog lets the tour's interrupted call go on.
void EmulatedRun::CloseUnexpectedDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A fresh home's first start offers the sign-in dialog once, a second after the window: seen
    // and closed, as by a user who goes on without an account.
    if (modal->objectName() == QLatin1String("LoginWid") && !m_signInPromptSeen) {
        // Set before the picture, because Shot handles events. A second sign-in prompt counts as
        // unexpected.
        m_signInPromptSeen = true;
        Shot(QStringLiteral("main-sign-in-prompt"));
        modal->close();
        return;
    }
    // The dialog's texts are gathered while it is open, so the failure tells what it said as well
    // as its object name.
    QStringList texts;
    for (QLabel* label : modal->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    // Numbered from 1, so several dialogs in one run do not overwrite each other's pictures.
    Shot(QStringLiteral("unexpected-dialog-%1").arg(++m_unexpectedDialogs));
    Fail(QStringLiteral("a dialog opened: %1 (\"%2\")").arg(modal->objectName(), texts.join("\", \"")));
    modal->close();
}

void EmulatedRun::RunTour()
{
    // A dialog that waits for the user would hold the tour: it is taken, shown and closed.
    connect(&m_dialogWatch, &QTimer::timeout, this, &EmulatedRun::CloseUnexpectedDialog);
    // Looks every 250 ms, so a dialog stays open for a moment and is then cleared away without
    // help from the method that is waiting.
    m_dialogWatch.start(250);
    if (m_options.screenshotDir.isEmpty())
        m_options.screenshotDir = QDir::current().filePath(QStringLiteral("screenshots/emulated"));
    // A failed part does not end the tour: its text is recorded and the next part starts, so one
    // run shows as many problems as it can.
    const QString problem = TourMainPages();
    if (!problem.isEmpty())
        Fail(problem);
    // Before the camera's own visit: the run's one firmware query of the camera frame is this one.
    if (m_cloud && (m_options.devices.isEmpty() || m_options.devices.contains(QStringLiteral("camera:5230")))) {
        const QString failed = TourCameraFirmwareOffer();
        if (!failed.isEmpty())
            Fail(QStringLiteral("camera-5230-firmware-offer: ") + failed);
    }
    // Devices whose visit went well and whose page the control centre holds without the dongle;
    // the part with two devices picks from these.
    QStringList hosted;
    for (const TourFamily& family : TourFamilies()) {
        // An empty --devices list stands for every family.
        if (!m_options.devices.isEmpty() && !m_options.devices.contains(family.device))
            continue;
        const QString failed = VisitFamily(family);
        if (!failed.isEmpty())
            Fail(failed);
        else if (family.place == TourPlace::ControlCentre && !IsBluetoothDevice(family.device))
            hosted << family.device;
    }
    std::string error;
    // Still plugged if a Bluetooth visit ended early. The result is not looked at, since the next
    // parts do not need the dongle.
    if (m_devices.IsPlugged("dongle"))
        m_devices.Unplug("dongle", error);
    if (m_cloud && (m_options.devices.isEmpty() || m_options.devices.contains(QStringLiteral("speaker5120")))) {
        const QString failed = TourFirmwareUpdate();
        if (!failed.isEmpty())
            Fail(QStringLiteral("speaker5120-firmware-update: ") + failed);
    }

    if (hosted.size() >= 2) {
        // The first two in tour order, with both plugged in at once, which the visits above avoid.
        const QString failed = TourTwoDevices(hosted.mid(0, 2));
        if (!failed.isEmpty())
            Fail(failed);
    }
    Say(QStringLiteral("tour saved %1 pictures in %2").arg(m_saved.size()).arg(m_options.screenshotDir));
    if (!m_failures.isEmpty())
        Say(QStringLiteral("tour failed:\n  ") + m_failures.join(QStringLiteral("\n  ")));
    // Ends the program's main event loop with the result; this is the tour's last act.
    QCoreApplication::exit(m_failures.isEmpty() ? 0 : 1);
}

} // namespace e2e
