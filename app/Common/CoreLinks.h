#pragma once
// Calls of the core into the layers above it (web API base, device binding, main window,
// device-selection view, camera catalogue, sign-in dialog). `main` installs them before start-up; tests install
// fakes. Every link may be empty: a caller then acts as if the object were missing.

#include "ConfigManager/LoginUserInfo.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;
class IMainWindowServices;

namespace DeviceWebModels {
struct DeviceInfoRequest;
}

namespace CoreLinks {

struct Links {
    // GetBaseUrl(kind) of the web layer.
    std::function<QString(int kind)> baseUrl;
    // DeviceWebApi::BindDevice; returns the reply's res_code and message (for the log).
    std::function<std::pair<int, QString>(const DeviceWebModels::DeviceInfoRequest&)> bindDevice;
    // The main window as a widget (the parent of dialogs and tips while it is visible).
    std::function<QWidget*()> mainWindowWidget;
    // The device-selection view, created on first use (the top window when the main window is hidden).
    std::function<QWidget*()> deviceSelectionWidget;
    // The camera catalogue: current device type and the USB product id of its current entry.
    std::function<int()> currentDeviceType;
    std::function<int()> currentDeviceProductId;
    // The sign-in dialog rebuilds its agreement text from the current document addresses; call
    // it on the GUI thread.
    std::function<void()> updateAgreementText;
    // The account worker, an object with the signal s_loginSuc(bool) (emitted on its own thread
    // whenever the signed-in user was set, changed or signed out), and a copy of its signed-in
    // user (empty texts while nobody is signed in); any thread.
    std::function<QObject*()> accountWorker;
    std::function<LoginUserInfo()> signedInUser;
    // Shows the sign-in dialog on its sign-in page; GUI thread.
    std::function<void()> showSignIn;
};

// The installed links; read on any thread, installed once before start-up.
const Links& Get();
void Install(Links links);

// The main window's services; null until main sets it.
IMainWindowServices* MainWindow();
void SetMainWindow(IMainWindowServices* window);

} // namespace CoreLinks
