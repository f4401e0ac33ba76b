#pragma once
// The common firmware page: the device's picture, name, serial number, MAC address and version,
// the newest firmware with its notes, the update button, the download and install progress, the
// result toast, per-unit versions and serial numbers of multi-unit sets, a notice holder, the
// sub-unit strip and the restore-factory bar with its dialogs. It checks, downloads and installs
// nothing itself: the derived pages do, and drive the page through the states below.
//
// Update states: 0 up to date, 1 newer version shown but not installable here, 2 newer version
// installable, 3 update requested, 4 downloading, 5 installing. An update that passes
// CheckBeforeUpgrade emits UpdateStstusChanged(0); OnUpgradeResult emits UpdateStstusChanged(1).
// GUI thread only.

#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/MaskOwnerRef.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"
#include "HXViews/CoreViews/IUpgradeView.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

class HXButton;
class HXCopyLabel;
class HXIconButton;
class HXListPanel;
class HXTextEditA;
class IconLabel;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;
class QResizeEvent;
class QTimer;
class QVBoxLayout;

class BaseFirmwareInfoView : public IUpgradeView {
    Q_OBJECT
public:
    enum UpdateState {
        UpToDate = 0,
        NewVersionShown = 1,
        Updatable = 2,
        UpdateRequested = 3,
        Downloading = 4,
        Installing = 5,
    };

    explicit BaseFirmwareInfoView(bool hasBackButton, QWidget* parent = nullptr);
    ~BaseFirmwareInfoView() override;

    // IUpgradeView; CanUpgrade is left to the derived pages.
    bool IsUpgrading() const override;
    bool HasNewVersion() const override;
    QString GetLatestVersion() const override;
    QString GetVersionDescription() const override;
    bool IsForceUpdate() const override;

    void RetranslateUi() override;
    // Base: nothing.
    virtual void RefreshErrorText();
    // Base: true. False stops an update before it starts.
    virtual bool CheckBeforeUpgrade();

    int UpdateState() const { return m_state; }
    QString CurrentVersion() const { return m_currentVersion; }
    // The product's name as its device page shows it; it wins over the name the device reports.
    void SetProductName(const QString& name);
    QString ShownName() const;
    QString ProductCode() const { return m_productCode; }

    void SetDeviceImage(const QPixmap& pixmap);
    // Title and copy label together.
    void SetSNVisible(bool visible);
    void SetMacVisible(bool visible);
    void SetRestoreBarVisible(bool visible);
    bool IsRestoreBarVisible() const;
    // The holder under the notes takes at most one widget; the one it held leaves (deleted later
    // when deleteOld is set). Null only empties it.
    void SetNoticeWidget(QWidget* widget, bool deleteOld);
    // The sub-unit strip goes into the notice holder (the old widget is deleted).
    void SetSubDevicesView(SubDevicesFirmwareInfoView* view);
    SubDevicesFirmwareInfoView* SubDevicesView() const;
    // The strip refreshes every 3000 ms (on) or stops (off).
    void SetSubDevicesRefresh(bool on);
    // Marks the strip's cards below the latest version as updating (on), or none (off).
    void SetSubDevicesUpdating(bool on);
    // Off hides the sub-unit updating icon; on shows it only when the latest version is higher
    // than the current one.
    void SetSubUpdatingIconVisible(bool on);
    int GetSubDeviceCount() const;
    // Only while installing: "Updating <name> ...".
    void SetUpdatingItemName(const QString& name);
    // One pill per version; the last of the list stands leftmost. Empty hides the list.
    void SetFirmwareVersionList(const QStringList& versions);
    // The pills from left to right.
    QList<QPushButton*> VersionPills() const;
    // Unit name to serial number; replaces the single serial number by the "View All" button.
    void SetSNList(const QMap<QString, QString>& serials);
    void SetNewVersionState();
    void SetUpdatableState();
    // The width of the release-notes box (for wrapping a notice).
    int GetContentWidth() const;
    // The error line: shown exactly while it has a text.
    QString ErrorText() const;
    bool IsErrorTextVisible() const;
    // True once a newer version was offered: the button then starts the update instead of a check.
    bool UpgradeButtonOffersUpdate() const;
    // One speed sample: the bytes received since the previous sample, shown per second. The
    // speed timer calls it every 1000 ms during a download.
    void SampleDownloadSpeed();

public slots:
    virtual void StartUpgrade() = 0;
    void SetDownloadProgress(qlonglong received, qlonglong total);
    void SetUpgradeProgress(int percent);
    void SetErrorText(QString text);
    // Base: shows the "Resetting" control on the main window's mask.
    virtual void onRestoreBtnClicked();
    // Base: hides the restore dialog; true when the button is its Yes button.
    virtual bool onRestoreConfirm(HXButton* button);
    // Builds the reset question (not shown).
    void InitRestoreConfirmDialog();
    // Builds the one-button battery dialog (not shown).
    void InitCheckBatteryDialog(QString text);
    // Base: the check, state 3, UpdateStstusChanged(0), StartUpgrade.
    virtual void onUpgradeBtnClicked();
    void onMultiSNBtnClicked();

signals:
    // Every entry into an update state, also into the state the page is in.
    void updateStateChanged(int state);

protected:
    // The page's toasts close with it: none is carried onto another device's page.
    void hideEvent(QHideEvent* event) override;
    void SetUpdateState(int state);
    void SetDownloadingState();
    void SetUpdatingState();
    // Success: toast and state 0, the installed version shown as the current one and the
    // button back to its check role; failure: state 2. Emits UpdateStstusChanged(1).
    void OnUpgradeResult(bool success);
    void ShowDeviceInfo(const QString& productCode, const QString& name, const QString& version,
                        const QString& serialNumber, const QString& mac);
    void SetCurrentVersion(const QString& version);
    // State 0 with the button in its check role.
    void SetUpToDateState();
    // Ignored while an update runs unless it is for the version already shown.
    void SetVersionInfo(const QString& version, const QString& description, qint64 size, bool isForced);
    // Takes the "Resetting" control away and shows the reset result.
    void OnRestoreFinished(bool ok);
    // The restore and battery dialogs, shown over the nearest top-level mask window.
    void ShowRestoreDialog();
    void ShowBatteryDialog();

    BaseMessageBoxEx* RestoreDialog() const { return m_restore.box; }
    BaseMessageBoxEx* BatteryDialog() const { return m_battery.box; }
    HXLoadingControl* CheckSpinner() const;
    // Shows or takes away the check spinner on the main window's mask.
    void ShowCheckSpinner();
    void HideCheckSpinner();

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ShownDialog {
        QPointer<BaseMessageBoxEx> box;
        MaskOwnerRef mask;
    };

    void BuildWidgets(bool hasBackButton);
    QWidget* BuildIdentityRow(QWidget* parent);
    // The current version stands at the right end of the identity row, or under it when the row
    // is too narrow for all its texts.
    void PlaceVersionLabel();
    QWidget* BuildVersionListArea(QWidget* parent);
    QWidget* BuildVersionArea(QWidget* parent);
    QWidget* BuildProgressRow(QWidget* parent);
    void BuildRestoreBar();
    void UpdateBackButton();
    void ApplyVersionTexts();
    QWidget* BuildSerialRow(const QString& unit, const QString& serial, QWidget* parent);
    void ShowDialog(ShownDialog& dialog);
    static void CloseDialog(ShownDialog& dialog);
    static void DeleteDialog(ShownDialog& dialog);

    int m_state = UpToDate;
    QString m_currentVersion;
    QString m_latestVersion;
    QString m_description;
    bool m_forced = false;
    const bool m_hasBackButton;
    QString m_productCode;
    mutable QMutex m_bytesMutex;
    qint64 m_receivedBytes = 0;
    qint64 m_lastSampledBytes = 0;
    QTimer* m_speedTimer = nullptr;
    QMap<QString, QString> m_serials;
    QMap<QString, QWidget*> m_serialRows;
    QList<QPushButton*> m_versionPills;
    ShownDialog m_restore;
    ShownDialog m_battery;
    ShownDialog m_serial;
    HXButton* m_restoreYes = nullptr;
    QWidget* m_serialRowsHolder = nullptr;
    QPointer<HXLoadingControl> m_resetting;
    QPointer<SubDevicesFirmwareInfoView> m_subDevicesView;

    HXButton* m_backButton = nullptr;
    QLabel* m_title0 = nullptr;
    HXListPanel* m_body = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_deviceImage = nullptr;
    QLabel* m_title1 = nullptr;
    QString m_productName;
    QWidget* m_identityRow = nullptr;
    QGridLayout* m_identityGrid = nullptr;
    QWidget* m_identityPart = nullptr;
    bool m_versionUnderneath = false;
    QLabel* m_snTitle = nullptr;
    HXCopyLabel* m_snCopy = nullptr;
    HXButton* m_multiSnButton = nullptr;
    QLabel* m_macTitle = nullptr;
    HXCopyLabel* m_macCopy = nullptr;
    QLabel* m_curVersionLabel = nullptr;
    QWidget* m_versionListArea = nullptr;
    QLabel* m_versionListTitle = nullptr;
    QHBoxLayout* m_pillRow = nullptr;
    QWidget* m_textEditPlaceholder = nullptr;
    QLabel* m_newVersionLabel = nullptr;
    QLabel* m_firmwareSizeLabel = nullptr;
    HXTextEditA* m_describeEdit = nullptr;
    QLabel* m_noNewVersionLabel = nullptr;
    QWidget* m_noticeHolder = nullptr;
    QVBoxLayout* m_noticeLayout = nullptr;
    QPointer<QWidget> m_notice;
    QWidget* m_buttonHolder = nullptr;
    HXButton* m_upgradeButton = nullptr;
    QWidget* m_progressRow = nullptr;
    IconLabel* m_progressIcon = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_progressStatus = nullptr;
    QWidget* m_errorHolder = nullptr;
    QLabel* m_errorLabel = nullptr;
    QLabel* m_subUpdatingIcon = nullptr;
    QMovie* m_subUpdatingMovie = nullptr;
    QWidget* m_restoreBar = nullptr;
    HXIconButton* m_restoreButton = nullptr;
    QPointer<HXLoadingControl> m_checkSpinner;
};
