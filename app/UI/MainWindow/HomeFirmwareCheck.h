#pragma once
// The camera frame's firmware check and upgrade prompt: the camera's serial number and version
// are recorded wherever they are read, the sections that need newer firmware follow the version,
// and once per run the cloud is asked for a newer package, which the user is offered. The main
// window owns it and forwards its slots of the same names here. GUI thread only.

#include "UI/MainWindow/HomeFirmwarePackage.h"

#include <QObject>
#include <QPointer>
#include <QString>

class FeedBack;
class HXEventTrackManager;
class HXHomeWindow;
class HomeFrameLayout;
class LegacyUpgradeViews;
class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
struct Ui_HXHomeWindow;

class HomeFirmwareCheck : public QObject {
    Q_OBJECT
public:
    HomeFirmwareCheck(HXHomeWindow& window, Ui_HXHomeWindow& form, HomeFrameLayout& frameLayout,
                      LegacyUpgradeViews& upgradeViews, HXEventTrackManager& eventTrack);

    // The worker's answer goes to the window's slot while no tour is due (a tour connects its own).
    void connectDeviceInfo();
    // An unplugged camera leaves no serial number; a recovery package shows on the firmware page.
    void connectCamera();

    // The update checker's ask: the camera's serial number and version for a firmware query.
    void checkOtaInfo();
    // Asks the camera worker for the current camera's serial number and firmware version.
    void loadDeviceInfo();
    // The worker's serial number and firmware version of the camera (tag: the request's id).
    void loadDeviceInfoFin(const QString& tag, const QString& sn, const QString& version);
    // The same answer while a guided tour may run: kept, and passed on when no tour shows.
    void onDeviceInfoWhileTour(const QString& tag, const QString& sn, const QString& version);
    // The answer kept while the tour ran, once it ended; nothing when none came meanwhile.
    void passAnswerKeptDuringTour();

    // Shows the side panel's sections the firmware supports, and tells the settings flow.
    void applyFirmwareFeatureGates(const QString& version);
    // Starts the firmware query.
    void checkFirmwareUpdate();
    void showFirmwareUpdatePrompt();
    void slotUpgradeNow();
    void slotNotUpgradeNow();
    // The side panel's Update button.
    void onSideUpdateClicked();
    // Reads the firmware query's reply as the recovery package of the legacy firmware page.
    void on_updateFirmwareFinished();

    // The help page reads the serial number and firmware version once the camera reported them.
    void shareDeviceReferences(FeedBack* page);
    QString deviceSerialNumber() const { return m_deviceSn; }
    QString deviceFirmwareVersion() const { return m_firmwareVersion; }
    QString deviceInfoRequestId() const { return m_deviceInfoRequestId; }
    QString firmwareCheckRequestId() const { return m_firmwareCheckRequestId; }

private:
    void onFirmwareCheckFinished();
    // Keeps the package of a query's "lastPackage"; false (nothing kept) for a refused URL.
    bool storePackage(const QJsonObject& package);
    // The kept package's description on the camera frame's firmware page.
    void showPackageInfo();
    void showRecoveryFirmware(bool ok);
    void showWebcamPackage();
    // Types with a legacy upgrade dialog (5240, 5238, 5244) check in it on the firmware page.
    bool checkInLegacyDialog(int type);
    // Records what the camera reported: the settings file, the firmware record, the help page and
    // the connected-device configuration.
    void recordFirmwareVersion(const QString& sn, const QString& version);
    void saveConnectedDevice(const QString& sn, const QString& version);

    HXHomeWindow& m_window;
    Ui_HXHomeWindow& m_form;
    HomeFrameLayout& m_frameLayout;
    LegacyUpgradeViews& m_upgradeViews;
    HXEventTrackManager& m_eventTrack;
    QString m_deviceSn;
    QString m_firmwareVersion;
    QString m_deviceInfoRequestId;
    QString m_firmwareCheckRequestId;
    // The help page reads the serial number and firmware version once the camera reported them.
    bool m_helpHasDeviceReferences = false;
    // A device-info answer held back while the tour runs.
    struct TourAnswer {
        bool pending = false;
        QString tag;
        QString sn;
        QString version;
    };
    TourAnswer m_tourAnswer;
    bool m_firmwareQueryStarted = false;
    QNetworkAccessManager* m_firmwareNetwork = nullptr;
    QPointer<QNetworkReply> m_firmwareReply;
    HomeFirmwarePackage m_package;
    // The camera a query's offer was for: a camera set up again with the same firmware keeps the
    // side panel's mark (the run's one query does not come again).
    struct Offer {
        bool stands = false;
        QString sn;
        QString version;
    };
    Offer m_offer;
    float m_packageSizeMb = 0;
    bool m_forcedUpdate = false;
};
