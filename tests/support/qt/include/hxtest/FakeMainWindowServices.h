#pragma once
// A recording stand-in for the main window's services. Every call through the interface is kept
// with its arguments, in order; queries answer what the test set; the window, the device-selection
// view and the mask parent are real (hidden) widgets; the legacy-dialog signals are emitted on
// demand. Calls may come from any thread.

#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/MainWindowServices/MainWindowSignals.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <mutex>

class QWidget;

namespace hxtest {

class FakeMainWindowServices : public IMainWindowServices {
public:
    struct Call {
        QString name;
        // The arguments as given; widgets as QVariant::fromValue<QWidget*>.
        QVariantList args;
    };

    FakeMainWindowServices();
    // Removes the fake (and its widget links) from the core again when it is still installed there.
    ~FakeMainWindowServices() override;

    FakeMainWindowServices(const FakeMainWindowServices&) = delete;
    FakeMainWindowServices& operator=(const FakeMainWindowServices&) = delete;

    // Makes the fake the core's main window (CoreLinks::MainWindow()) and installs its widgets as
    // the core's mainWindowWidget and deviceSelectionWidget links.
    void install();

    // --- What was called ---
    QList<Call> calls() const;
    // The names of all calls, oldest first.
    QStringList callNames() const;
    // The arguments of every call of that name, oldest first.
    QList<QVariantList> argsOf(const QString& name) const;
    int count(const QString& name) const;
    void clearCalls();
    // The widgets shown on the mask and not taken off again (deleted ones drop out), oldest first.
    QList<QWidget*> widgetsOnMask() const;

    // --- Answers of the queries (false, and no device pages, until set) ---
    void answerControlCenterShown(bool shown);
    void answerInMainFrame(bool inMainFrame);
    void answerSolutionPageShown(bool shown);
    void answerGuidePageShown(bool shown);
    // The camera-check flag: true at start; setCameraCheckEnabled changes it too.
    void answerCameraCheckEnabled(bool enabled);
    void answerDeviceViews(const QList<std::shared_ptr<IHXDeviceView>>& views);
    // The control centre's flag that its device list changed; setDeviceConnectedChanged sets it too.
    void answerDeviceConnectedChanged(bool changed);
    void answerControlCenterHasDeviceView(bool has);
    // The gesture flag: false at start; setGestureEnabled changes it too.
    void answerGestureEnabled(bool enabled);

    // --- The legacy-dialog signals ---
    void emitClose();
    void emitNotInRecovery();

    // --- IMainWindowServices ---
    void onInit() override;
    void showWindow() override;
    void checkInvReviewAndNotif() override;
    void queryInvitePopUp() override;
    void reportPopState(int popUpId, const QString& buttonValue) override;
    bool isControlCenterShown() const override;
    bool IsInMainFrame() const override;
    bool isSolutionPageShown() const override;
    bool guidePageIsShow() const override;
    void setGlobalPage(int index) override;
    void setTitleBarCtrlEnabled(bool enabled) override;
    void setFullScreen(bool full) override;
    void requestDeviceSwitch() override;
    void showNetworkConfigPage() override;
    void updateDeviceViewsActivity() override;
    bool isCameraCheckEnabled() const override;
    void setCameraCheckEnabled(bool enabled) override;
    void startCameraPreview() override;
    bool isGestureEnabled() const override;
    void setGestureEnabled(bool enabled) override;
    void disableGestures() override;
    void switchWheelConfirm() override;
    // Records the text and returns at once (no tip is shown).
    void showUpgradeTip(const QString& text) override;
    QList<std::shared_ptr<IHXDeviceView>> getDeviceViews() const override;
    bool hasDeviceConnectedChanged() const override;
    void setDeviceConnectedChanged(bool changed) override;
    bool controlCenterHasDeviceView() const override;
    void updateDeviceButtons() override;
    void selectSpeakerphone5110() override;
    QWidget* mainWidget() override;
    QWidget* deviceSelectionWidget() override;
    void showMask(QWidget* widget, bool dim) override;
    void hidMask(QWidget* widget) override;
    MainWindowSignals* windowSignals() override;

private:
    void record(const char* name, QVariantList args = {}) const;
    bool answer(const char* name, const bool& value) const;

    mutable std::mutex m_lock;
    mutable QList<Call> m_calls;
    QList<QPointer<QWidget>> m_onMask;
    bool m_controlCenterShown = false;
    bool m_inMainFrame = false;
    bool m_solutionPageShown = false;
    bool m_guidePageShown = false;
    bool m_cameraCheckEnabled = true;
    bool m_deviceConnectedChanged = false;
    bool m_controlCenterHasDeviceView = false;
    bool m_gestureEnabled = false;
    QList<std::shared_ptr<IHXDeviceView>> m_deviceViews;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QWidget> m_deviceSelection;
    MainWindowSignals m_signals;
};

} // namespace hxtest
