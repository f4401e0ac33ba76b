#pragma once
// What the tour visits for each device family: the family's page in the control centre and the
// states reached from it. A page issue adds its family here, or states to its family's row
// (see README.md in this folder).

#include "UI/MainWindow/QTitleBar.h"

#include <QList>
#include <QString>

#include <functional>

class BaseFirmwareInfoView;
class HXHomeWindow;
class HXControlCenterView;
class HXIconButton;
class IHXDeviceView;
class QWidget;

namespace e2e {

class EmulatedDevices;

// What a state's step can reach; each step returns an empty text or what went wrong.
struct TourContext {
    HXHomeWindow* window = nullptr;
    HXControlCenterView* centre = nullptr;
    IHXDeviceView* page = nullptr; // the family's page
    EmulatedDevices* devices = nullptr;
    // Waits, running the event loop, until the condition holds; false when it did not in time.
    std::function<bool(const std::function<bool()>&, int timeoutMs)> waitFor;
    // Saves a picture of the window with the state's name.
    std::function<void(const QString& state)> shot;
    // Saves a picture of another top-level window (and its pop-ups) with the state's name.
    std::function<void(QWidget* window, const QString& state)> shotOf;
};

using TourStep = std::function<QString(TourContext&)>;

struct TourState {
    QString name;   // the picture's name after the family's: "<device>-<name>.png"
    TourStep enter; // brings the page into the state and takes its pictures
};

// Where a family's page is seen.
enum class TourPlace {
    ControlCentre, // the control centre's device container
    Kept,          // kept by the view manager, never shown (the Bluetooth speakerphones)
    CameraHome,    // the device selection's camera button and the camera frame
};

struct TourFamily {
    QString device;  // the --devices name
    int deviceType;  // HXDeviceType of its page; for the camera home the catalogue's type
    TourPlace place;
    QList<TourState> states;
    // Pages of the same set that may be in front in its place (the microphones of the receiver).
    QList<int> peerTypes = {};
};

// Every family that has a page today, in the order visited.
const QList<TourFamily>& TourFamilies();

// Steps shared by the families' states.
namespace steps {
using WaitFor = std::function<bool(const std::function<bool()>&, int timeoutMs)>;
// Clicks the container's Firmware Info button and waits for the firmware page.
QString OpenFirmwarePage(HXControlCenterView* centre, BaseFirmwareInfoView*& firmware, const WaitFor& waitFor);
// Clicks the firmware page's Back button and waits for it to go.
QString CloseFirmwarePage(HXControlCenterView* centre, BaseFirmwareInfoView* firmware, const WaitFor& waitFor);
// Opens the page's firmware page from its Firmware Info button, takes "<state>" and goes back.
QString FirmwarePage(TourContext& context, const QString& state);
// The title bar's button of a command: the button where the bar places it, or null.
HXIconButton* TitleBarButton(QTitleBar* bar, btnCtrl_type type);
} // namespace steps

} // namespace e2e
