#pragma once
// The application-wide record of run-time facts (current device, flags every layer reads) and
// the helpers every part of the program uses: window placement, the recovery-mode check on
// serial ports, version comparison, the remembered sign-in scrambler, region and country data,
// time stamps and the request token, and the user and per-device settings files.
//
// Every field of the record is read and written under its lock: workers read them as well.
// The scrambler key and the token salt come from the deployment settings; secrets ("pcdata",
// "pcToken") live in the Secret Service, never in "user.ini", and never reach a log.

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <mutex>

class QObject;
class QSerialPortInfo;
class QWidget;

// The sixteen camera parameters of a "datainfo_" file, in this order.
struct CameraParamRecord {
    int resolutionW = 0;
    int resolutionH = 0;
    int fps = 0;
    int brightness = 0;
    int sharpness = 0;
    int saturation = 0;
    int contrast = 0;
    int whiteBalance = 0;
    int autoWhiteBalance = 0;
    int focusValue = 0;
    int autoFocus = 0;
    int horiFilp = 0;
    int degreeIndex = 0;
    int modeIndex = 0;
    int lightTemp = 0;
    int brighteningMode = 0;
};

class CUtility {
public:
    // The application version of this build.
    static constexpr const char* kAppVersion = "2.5.9";
    // The USB product id under which a device in recovery mode shows its serial port.
    static constexpr int kRecoveryProductId = 0x0019;
    // The maker's USB vendor id, when the deployment settings name none.
    static constexpr int kDefaultSerialVendorId = 0x4B5D;

    // The singleton, created on first use and never destroyed.
    static CUtility* GetInstance();

    // --- the record (thread-safe) ---
    QString appVersion() const { return QString::fromLatin1(kAppVersion); }
    // Serial number and firmware version of the current device ("1.00" after a recovery find).
    QString deviceSn() const;
    void setDeviceSn(const QString& sn);
    QString deviceVersion() const;
    void setDeviceVersion(const QString& version);
    // The firmware version the serial firmware update works with.
    QString otaVersion() const;
    void setOtaVersion(const QString& version);
    // The folder camera snapshots are written to.
    QString mediaFileLocation() const;
    void setMediaFileLocation(const QString& folder);
    // The device name of the camera the camera list watcher selected.
    QString cameraName() const;
    void setCameraName(const QString& name);
    // The dump file and the device log the help page may send (nothing assigns them yet).
    QString dumpFilePath() const;
    void setDumpFilePath(const QString& path);
    QString deviceLogPath() const;
    void setDeviceLogPath(const QString& path);

    // Network available (set at creation).
    bool isOnline() const { return m_online.load(); }
    void setOnline(bool on) { m_online.store(on); }
    // A firmware update runs.
    bool isUpdating() const { return m_updating.load(); }
    void setUpdating(bool on) { m_updating.store(on); }
    // The main window forces the update of the current camera.
    bool isForcedUpdate() const { return m_forcedUpdate.load(); }
    void setForcedUpdate(bool on) { m_forcedUpdate.store(on); }
    // Page and device switches allowed (set at creation; cleared by the help page while it puts
    // a camera into recovery mode for its log).
    bool isInteractionAllowed() const { return m_interactionAllowed.load(); }
    void setInteractionAllowed(bool on) { m_interactionAllowed.store(on); }
    // A catalogue camera was found in recovery mode.
    bool isRecovery() const { return m_recovery.load(); }
    void setRecovery(bool on) { m_recovery.store(on); }
    // A downloaded legacy firmware package is being installed.
    bool isUpgradeInProgress() const { return m_upgradeInProgress.load(); }
    void setUpgradeInProgress(bool on) { m_upgradeInProgress.store(on); }
    // The device waits for a restart.
    bool isRestartPending() const { return m_restartPending.load(); }
    void setRestartPending(bool on) { m_restartPending.store(on); }
    // Seconds since the epoch at the end of start-up (markStartTime); 0 before.
    qint64 startTime() const { return m_startTimeSeconds.load(); }

    // --- windows ---
    static void moveToScreenCenter(QWidget* widget);
    static void moveToParentCenter(QWidget* widget, QWidget* parent);
    static void moveToParentCenterLower(QWidget* widget, QWidget* parent);
    // The main window when it is visible, else the device-selection view; may be null.
    static QWidget* getTopWindow();

    // --- devices ---
    // The USB vendor id of the maker's serial ports, in normal and in update (recovery) mode:
    // the deployment setting "SerialPorts/VendorId" (decimal or 0x hex), 0x4B5D when it is
    // missing or unreadable.
    static int serialPortVendorId();
    // The one rule of every serial-port check: the port belongs to the maker (its vendor id is
    // serialPortVendorId) and its product id is one of the two (an id <= 0 matches nothing).
    // A port without USB ids (vendorId or productId -1) never matches.
    static bool isMakerSerialPort(int vendorId, int productId, int wantedProductId, int otherProductId);
    static bool isMakerSerialPort(const QSerialPortInfo& port, int wantedProductId, int otherProductId);
    // The first maker serial port of the recovery product id or of the catalogue's current
    // product id: its serial number becomes the device serial number and "1.00" the firmware
    // version (not for catalogue type 5).
    static bool checkIsRecovery();
    // Starts reading the system's serial ports on the thread pool for a checkIsRecovery() that
    // follows within a moment: that call then takes the list read here (waiting for it if need
    // be) instead of asking udev on its own thread; a list older than two seconds is not used.
    static void prefetchSerialPorts();
    // Any maker serial port with one of the two USB product ids.
    static bool isSerialPortPresent(int productId, int otherProductId);
    // The USB product ids of the present maker serial ports, from one enumeration (which costs
    // some milliseconds: callers that test several ids take this once).
    static QSet<int> serialPortProductIds();
    static QString getCurrentDeviceSn();
    static void setCurrentDeviceSn(const QString& sn);
    static QString getCurrentModelCode();
    static void setCurrentModelCode(const QString& code);

    // --- texts ---
    // True when candidate is a higher dotted version than current.
    static bool isVersionNewer(const QString& current, const QString& candidate);
    // The remembered sign-in scrambler (not encryption: it only keeps values from plain sight).
    static QString encryptText(const QString& text);
    static QString decryptText(const QString& text);
    static QString xorText(const QString& text);
    static QString makeDots(int count);
    static QString getScaledImageName(const QString& name, qreal devicePixelRatio);

    // --- region and country ---
    static QString getRegionAbbr();
    static void setRegionAbbr(const QString& abbr);
    // English name -> {"abbr", "chinese", "code", "english", "spell"}.
    static QMap<QString, QVariant> getCountryList();
    // The same list from the text of a country.json: its first member's array of country
    // objects, keyed by "english"; empty for any other text.
    static QMap<QString, QVariant> parseCountryList(QByteArray text);
    // The language the package was installed with ("-" for "_"); empty when unknown.
    static QString readInstalledLanguage();

    // --- requests ---
    // Seconds since the epoch as text, from the request clock.
    static QString getTimestamp();
    // The signed token of a time stamp. A signed request reads the clock once and sends the
    // token of the very time stamp it sends.
    static QString getSignToken(const QString& timestamp);
    // The signed token of the clock's current second (for requests that send no time stamp).
    static QString getSignToken();
    // The request clock in seconds since the epoch (tests tick it); null for the system clock.
    static void setRequestClock(std::function<qint64()> clock);
    static QString getApiBaseUrl();
    static QString getUserAgent();

    // --- application state ---
    static bool isAppExiting();
    static void setAppExiting();
    // True when called again on the object within ms (the first call arms it).
    static bool isTooFrequent(QObject* object, int ms);
    static void markStartTime();

    // --- settings files in the application-data folder ---
    // One key of group "config" of the INI file; false for an empty file name or key. A missing
    // key reads as an empty value. "pcdata" and "pcToken" go to the Secret Service instead.
    static bool readUserValue(const QString& file, const QString& key, QString& value);
    // False for an empty file name or key, or when the value could not be stored.
    static bool writeUserValue(const QString& file, const QString& key, const QString& value);
    // The secrets of those two without waiting for the Secret Service, for the GUI thread: done
    // runs later on the GUI thread, unless context has gone, with whether the secret could be
    // asked (false: no answer in time or refused) and its value (empty when there is none).
    static void readUserSecret(const QString& file, const QString& key, QObject* context,
                               std::function<void(bool ok, const QString& value)> done);
    // An empty value forgets the secret. Failures are logged.
    static void writeUserSecret(const QString& file, const QString& key, const QString& value);
    // The same on "datainfo_" + id + ".ini", shared with the device library.
    static bool readDeviceValue(const QString& id, const QString& key, QString& value);
    static bool writeDeviceValue(const QString& id, const QString& key, const QString& value);
    // The camera parameters of "datainfo_" + id + ".ini"; false (record unchanged) when the file
    // does not exist.
    static bool readDeviceParams(const QString& id, CameraParamRecord& record);
    static bool writeDeviceParams(const QString& id, const CameraParamRecord& record);

private:
    CUtility() = default;

    QString get(const QString& member) const;
    void set(QString& member, const QString& value);

    mutable std::mutex m_lock;
    QString m_deviceSn;
    QString m_deviceVersion;
    QString m_otaVersion;
    QString m_mediaFileLocation;
    QString m_cameraName;
    QString m_dumpFilePath;
    QString m_deviceLogPath;
    std::atomic<bool> m_online{true};
    std::atomic<bool> m_updating{false};
    std::atomic<bool> m_forcedUpdate{false};
    std::atomic<bool> m_interactionAllowed{true};
    std::atomic<bool> m_recovery{false};
    std::atomic<bool> m_upgradeInProgress{false};
    std::atomic<bool> m_restartPending{false};
    std::atomic<qint64> m_startTimeSeconds{0};
};
