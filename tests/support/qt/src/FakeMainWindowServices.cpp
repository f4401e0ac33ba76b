/*
 * Keeps one call list and one set of preset answers, both guarded by m_lock. Commands pass through
 * record(), most queries through answer(), and a method that also changes state appends its call
 * and makes the change under one lock, so a test never sees one without the other. install() links
 * the fake and its two widgets into the core, and the destructor undoes that. The answer...()
 * setters are the test's side and leave no entry in the list.
 */
#include "hxtest/FakeMainWindowServices.h"

#include "Common/CoreLinks.h"

#include <QWidget>

namespace hxtest {

// Creates QWidgets, so a QApplication must exist before the fake does.
FakeMainWindowServices::FakeMainWindowServices()
    : m_window(std::make_unique<QWidget>()), m_deviceSelection(std::make_unique<QWidget>())
{
    m_window->setObjectName("FakeMainWindow");
    // Neither widget is shown here; the explicit size gives code that reads width or height a
    // fixed number.
    m_window->resize(1280, 800);
    m_deviceSelection->setObjectName("FakeDeviceSelection");
    m_deviceSelection->resize(1280, 800);
}

FakeMainWindowServices::~FakeMainWindowServices()
{
    // Only the fake that is the main window at this moment unlinks itself. If a second fake was
    // installed after this one, its links stay in place.
    if (CoreLinks::MainWindow() != this)
        return;
    CoreLinks::SetMainWindow(nullptr);
    // Works on a copy of the current links, so that clearing these two leaves the others as they
    // were.
    CoreLinks::Links links = CoreLinks::Get();
    links.mainWindowWidget = nullptr;
    links.deviceSelectionWidget = nullptr;
    CoreLinks::Install(links);
}

void FakeMainWindowServices::install()
{
    CoreLinks::SetMainWindow(this);
    // The core reaches the window's widgets through its links, as main installs them.
    CoreLinks::Links links = CoreLinks::Get();
    // The links hold a bare this, so they must not outlive the fake; the destructor clears them.
    // They return the widgets without recording, unlike mainWidget() and deviceSelectionWidget(),
    // so a reach through a link does not show in calls().
    links.mainWindowWidget = [this] { return m_window.get(); };
    links.deviceSelectionWidget = [this] { return m_deviceSelection.get(); };
    CoreLinks::Install(links);
}

QList<FakeMainWindowServices::Call> FakeMainWindowServices::calls() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // recording.
    return m_calls;
}

QStringList FakeMainWindowServices::callNames() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    QStringList names;
    for (const Call& call : m_calls)
        names << call.name;
    return names;
}

QList<QVariantList> FakeMainWindowServices::argsOf(const QString& name) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    QList<QVariantList> args;
    for (const Call& call : m_calls)
        if (call.name == name)
            args << call.args;
    return args;
}

int FakeMainWindowServices::count(const QString& name) const
{
    // Takes no lock of its own: argsOf() locks m_lock, and a std::mutex locked twice by one thread
    // would deadlock.
    return argsOf(name).size();
}

void FakeMainWindowServices::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Drops the history only. The answers and the widgets on the mask stay as they are.
    m_calls.clear();
}

QList<QWidget*> FakeMainWindowServices::widgetsOnMask() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    QList<QWidget*> widgets;
    // A QPointer turns null when its widget is destroyed. The entry itself stays in m_onMask and
    // is skipped here.
    for (const QPointer<QWidget>& widget : m_onMask)
        if (widget)
            widgets << widget.data();
    return widgets;
}

void FakeMainWindowServices::answerControlCenterShown(bool shown)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_controlCenterShown = shown;
}

void FakeMainWindowServices::answerInMainFrame(bool inMainFrame)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_inMainFrame = inMainFrame;
}

void FakeMainWindowServices::answerSolutionPageShown(bool shown)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_solutionPageShown = shown;
}

void FakeMainWindowServices::answerGuidePageShown(bool shown)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_guidePageShown = shown;
}

void FakeMainWindowServices::answerCameraCheckEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_cameraCheckEnabled = enabled;
}

void FakeMainWindowServices::answerDeviceViews(const QList<std::shared_ptr<IHXDeviceView>>& views)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The list holds shared pointers, so the fake keeps these views alive until the list is
    // replaced or the fake goes.
    m_deviceViews = views;
}

void FakeMainWindowServices::answerDeviceConnectedChanged(bool changed)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_deviceConnectedChanged = changed;
}

void FakeMainWindowServices::answerControlCenterHasDeviceView(bool has)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_controlCenterHasDeviceView = has;
}

void FakeMainWindowServices::answerGestureEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_gestureEnabled = enabled;
}

void FakeMainWindowServices::emitClose()
{
    // Emitted without m_lock: a directly connected slot runs inside the emit and may call back
    // into the fake, which takes that lock.
    emit m_signals.s_close();
}

void FakeMainWindowServices::emitNotInRecovery()
{
    emit m_signals.sigNotInRecovery();
}

// Const because queries are recorded as well, which is why m_calls and m_lock are mutable. Must
// not be called with m_lock held.
void FakeMainWindowServices::record(const char* name, QVariantList args) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.append(Call{QString::fromLatin1(name), std::move(args)});
}

// Takes the field by reference so that it is read here, under the lock. Passed by value it would
// be read by the caller before the lock is taken, in a race with the setters.
bool FakeMainWindowServices::answer(const char* name, const bool& value) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.append(Call{QString::fromLatin1(name), {}});
    return value;
}

void FakeMainWindowServices::onInit() { record("onInit"); }
void FakeMainWindowServices::showWindow() { record("showWindow"); }
void FakeMainWindowServices::checkInvReviewAndNotif() { record("checkInvReviewAndNotif"); }
void FakeMainWindowServices::queryInvitePopUp() { record("queryInvitePopUp"); }

void FakeMainWindowServices::reportPopState(int popUpId, const QString& buttonValue)
{
    record("reportPopState", {popUpId, buttonValue});
}

bool FakeMainWindowServices::isControlCenterShown() const
{
    return answer("isControlCenterShown", m_controlCenterShown);
}

bool FakeMainWindowServices::IsInMainFrame() const
{
    return answer("IsInMainFrame", m_inMainFrame);
}

bool FakeMainWindowServices::isSolutionPageShown() const
{
    return answer("isSolutionPageShown", m_solutionPageShown);
}

bool FakeMainWindowServices::guidePageIsShow() const
{
    return answer("guidePageIsShow", m_guidePageShown);
}

// The braces make a list with one entry: setGlobalPage(3) records the arguments [3], not a list of
// three.
void FakeMainWindowServices::setGlobalPage(int index) { record("setGlobalPage", {index}); }

void FakeMainWindowServices::setTitleBarCtrlEnabled(bool enabled)
{
    record("setTitleBarCtrlEnabled", {enabled});
}

void FakeMainWindowServices::setFullScreen(bool full) { record("setFullScreen", {full}); }
void FakeMainWindowServices::requestDeviceSwitch() { record("requestDeviceSwitch"); }
void FakeMainWindowServices::showNetworkConfigPage() { record("showNetworkConfigPage"); }
void FakeMainWindowServices::updateDeviceViewsActivity() { record("updateDeviceViewsActivity"); }

bool FakeMainWindowServices::isCameraCheckEnabled() const
{
    return answer("isCameraCheckEnabled", m_cameraCheckEnabled);
}

void FakeMainWindowServices::setCameraCheckEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Appended directly, as record() would lock m_lock a second time. The field is the one
    // answerCameraCheckEnabled() sets, so the later of the two calls decides the answer.
    m_calls.append(Call{QStringLiteral("setCameraCheckEnabled"), {enabled}});
    m_cameraCheckEnabled = enabled;
}

void FakeMainWindowServices::startCameraPreview() { record("startCameraPreview"); }

bool FakeMainWindowServices::isGestureEnabled() const
{
    return answer("isGestureEnabled", m_gestureEnabled);
}

void FakeMainWindowServices::setGestureEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.append(Call{QStringLiteral("setGestureEnabled"), {enabled}});
    m_gestureEnabled = enabled;
}

// Only recorded. The gesture flag does not change: after setGestureEnabled(true) and
// disableGestures(), isGestureEnabled() still answers true.
void FakeMainWindowServices::disableGestures() { record("disableGestures"); }
void FakeMainWindowServices::switchWheelConfirm() { record("switchWheelConfirm"); }
void FakeMainWindowServices::showUpgradeTip(const QString& text) { record("showUpgradeTip", {text}); }

QList<std::shared_ptr<IHXDeviceView>> FakeMainWindowServices::getDeviceViews() const
{
    // Does the work of answer() for a list: the call is noted and the views are copied under the
    // same lock.
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.append(Call{QStringLiteral("getDeviceViews"), {}});
    return m_deviceViews;
}

bool FakeMainWindowServices::hasDeviceConnectedChanged() const
{
    return answer("hasDeviceConnectedChanged", m_deviceConnectedChanged);
}

void FakeMainWindowServices::setDeviceConnectedChanged(bool changed)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.append(Call{QStringLiteral("setDeviceConnectedChanged"), {changed}});
    m_deviceConnectedChanged = changed;
}

bool FakeMainWindowServices::controlCenterHasDeviceView() const
{
    return answer("controlCenterHasDeviceView", m_controlCenterHasDeviceView);
}

void FakeMainWindowServices::updateDeviceButtons() { record("updateDeviceButtons"); }
void FakeMainWindowServices::selectSpeakerphone5110() { record("selectSpeakerphone5110"); }

QWidget* FakeMainWindowServices::mainWidget()
{
    record("mainWidget");
    // Needs no lock, since m_window is set in the constructor and not replaced afterwards. The
    // fake keeps ownership, so the caller must not delete the widget.
    return m_window.get();
}

QWidget* FakeMainWindowServices::deviceSelectionWidget()
{
    record("deviceSelectionWidget");
    return m_deviceSelection.get();
}

void FakeMainWindowServices::showMask(QWidget* widget, bool dim)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // The recorded argument is a plain pointer. Once the widget is deleted it can no longer be
    // followed, whereas the entry in m_onMask turns null.
    m_calls.append(Call{QStringLiteral("showMask"), {QVariant::fromValue(widget), dim}});
    // A null widget is recorded but not put on the mask. A widget shown twice is held once and
    // keeps its first place in the order.
    if (widget && !m_onMask.contains(widget))
        m_onMask.append(widget);
}

void FakeMainWindowServices::hidMask(QWidget* widget)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_calls.append(Call{QStringLiteral("hidMask"), {QVariant::fromValue(widget)}});
    // A widget that is not on the mask changes nothing. A null argument matches the entries whose
    // widgets have been deleted, and so clears them out.
    m_onMask.removeAll(widget);
}

MainWindowSignals* FakeMainWindowServices::windowSignals()
{
    record("windowSignals");
    // Points at a member, so it is valid as long as the fake. Connections made on it are the ones
    // emitClose() and emitNotInRecovery() reach.
    return &m_signals;
}

} // namespace hxtest
