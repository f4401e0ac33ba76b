#pragma once
// The emulated program's run inside the real one: made once the application object exists, it
// waits for the main window, then plays the scenario's steps at their times, or tours every page
// of the present device families, saving a picture of each page and state, and quits.

#include "EmulatedOptions.h"
#include "TourPages.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class HXHomeWindow;

namespace hxtest {
class FakeCloud;
} // namespace hxtest

namespace e2e {

class EmulatedDevices;

class EmulatedRun : public QObject {
    Q_OBJECT
public:
    EmulatedRun(const EmulatedOptions& options, EmulatedDevices& devices);
    ~EmulatedRun() override;

    // Starts the fake cloud when asked (before the program reads its settings) and begins to
    // wait for the main window.
    bool Begin(QString& error);

private:
    bool UseScenarioDeployment(QString& error);
    void CheckForMainWindow();
    void PlayScenario();
    // Runs the steps whose time has come, in order; an expectation or a click holds the rest
    // until it is done.
    void PlayNextSteps();
    void RunStep(const ScenarioStep& step);
    // Polls the condition until it holds (then done(true)) or the step's time runs out.
    void WaitThen(const ScenarioStep& step, const std::function<bool()>& condition,
                  const std::function<void(bool)>& done);
    // The shown widgets that the step's "object", "text" ("context"), "within", "enabled" and
    // "full" describe.
    QList<QWidget*> MatchingWidgets(const ScenarioStep& step) const;
    void Expect(const ScenarioStep& step);
    void Click(const ScenarioStep& step);
    void ShortenUpdateWaits();
    QString Enter(const ScenarioStep& step);
    QString HoldPackageChecks();
    void ReleasePackageChecks();
    // Watches for the device's page (or its absence) until the step's time runs out.
    void ExpectPage(const ScenarioStep& step);
    QString OfferFirmware(const ScenarioStep& step);
    QString StartUpdate(const ScenarioStep& step);
    // Stores a package on the fake cloud's storage and offers it for the product code.
    // A null md5 is the package's own; an empty one leaves the offer without.
    QString Release(const QString& productCode, const QString& version, const QByteArray& bytes,
                    const QString& changeLog, bool forced, const QString& md5 = QString());
    void RunTour();
    QString VisitFamily(const TourFamily& family);
    QString VisitCamera(const TourFamily& family);
    QString TourTwoDevices(const QStringList& devices);
    QString TourMainPages();
    // With the fake cloud: the message centre opened from the title bar, loaded.
    QString TourMessageCentre();
    QString TourFirmwareUpdate();
    // With the fake cloud: the 5230's offer through the camera frame's prompt, downloaded and
    // checked against the offer's MD5 on the webcam page.
    QString TourCameraFirmwareOffer();

    bool WaitFor(const std::function<bool()>& condition, int timeoutMs);
    std::shared_ptr<IHXDeviceView> PageOfType(int deviceType) const;
    bool PageShown(const std::shared_ptr<IHXDeviceView>& page) const;
    // Waits for the page in front, going to it with the shown page's arrows when it is not.
    bool ShowPage(const std::shared_ptr<IHXDeviceView>& page);
    QString PlugAndWait(const QString& device, int deviceType, std::shared_ptr<IHXDeviceView>& page);
    // The window's page and the control centre's current page, for a failure's text.
    QString WhatIsShown() const;
    bool WindowSettled() const;
    bool Moving() const;
    void Settle();
    // The main window with what is shown over it, or one window of its own.
    void Shot(const QString& name, QWidget* only = nullptr);
    void Fail(const QString& what);
    void CloseUnexpectedDialog();

    EmulatedOptions m_options;
    EmulatedDevices& m_devices;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    QPointer<HXHomeWindow> m_window;
    QTimer m_poll;
    QTimer m_dialogWatch;
    QTimer m_modeWatch;
    int m_unexpectedDialogs = 0;
    bool m_signInPromptSeen = false;
    QStringList m_failures;
    int m_nextStep = 0;
    QElapsedTimer m_scenarioClock;
    class PackageCheckHold;
    std::unique_ptr<PackageCheckHold> m_checkHold;
    QStringList m_saved;
};

} // namespace e2e
