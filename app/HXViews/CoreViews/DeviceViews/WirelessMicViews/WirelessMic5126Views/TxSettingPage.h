#pragma once
// The transmitter's "Device Setting" tab: mute, microphone gain, recording override, the power
// button's short-press function, the firmware version and how much of the transmitter's storage
// is used. Settings are read once through the page's device-call queue; each change is sent at
// once, and a refused change puts its control back and shows the setup-failed warning (the gain
// slider once, at its release). The storage figure is looked up on the thread pool.

#include "Controls/BlockWidget.h"

#include <QFuture>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class CheckBoxSettingItem;
class DeviceCommandQueue;
class HXCardControl;
class HXListPanel;
class HXSliderNoMouseEvent;
class IEventTrack;
class QCheckBox;
class QLabel;
class ToggleButtonGroupSettingItem;
class WirelessMicDevice5126;

class TxSettingPage : public BlockWidget {
    Q_OBJECT
public:
    // The transmitter's storage and what a minute of recording takes of it.
    static constexpr qint64 kCapacityBytes = 3908567040LL;
    static constexpr qint64 kBytesPerMinute = 8640000LL;
    static constexpr qint64 kFullBelowBytes = 1048576LL;
    static constexpr int kStorageTries = 20;
    // A storage figure not known yet, or that could not be read.
    static const QString kUnknownFigure;

    // The pause between two storage look-ups (500 ms).
    static void SetStorageRetryMs(int ms);

    struct StorageFigure {
        int percent = 0;
        qint64 usedMinutes = 0;
        qint64 totalMinutes = 0;
    };
    // What the storage row shows for the free bytes of the transmitter's volume.
    static StorageFigure FigureForFree(qint64 freeBytes);

    TxSettingPage(std::shared_ptr<WirelessMicDevice5126> device, std::shared_ptr<IEventTrack> tracker,
                  DeviceCommandQueue* commands, QWidget* parent = nullptr);
    ~TxSettingPage() override;

    void RetranslateUi() override;

    bool IsLoaded() const { return m_loaded; }
    QString StorageMinutesText() const;
    QString StoragePercentText() const;
    bool IsStorageTaskRunning() const { return m_storageFuture.isRunning(); }

signals:
    void micStateChanged(uchar state);
    void recordStateChanged(uchar state);
    void restoreResult(bool ok);

public slots:
    void onRefreshStorageUI();
    void onMuteCheckedChanged(bool checked);
    void onFunctionBtnClicked(int id, bool checked);
    void onGainSliderValueChanged(int value);
    void onGainSliderRelease();
    void onRECCheckedChanged(bool checked);
    void onRECOverrideCheckedChange(bool checked);

private:
    void BuildRecordingCard();
    void BuildBackupCard();
    void BuildBasicCard();
    void ReadSettings();
    void ShowStorage(qint64 freeBytes);
    void ShowPercent(int percent);
    void ShowFunction(int id);
    void ShowGain(int gain);
    void PutGainBack();
    void SetupFailed();

    std::shared_ptr<WirelessMicDevice5126> m_device;
    std::shared_ptr<IEventTrack> m_tracker;
    DeviceCommandQueue* m_commands = nullptr;
    QString m_rootPath;
    QString m_usedMinutes = kUnknownFigure;
    QString m_totalMinutes = kUnknownFigure;
    QString m_muteDetail;
    QString m_markerDetail;
    QString m_noneDetail;
    QFuture<void> m_storageFuture;
    std::shared_ptr<std::atomic<bool>> m_closing;
    bool m_loaded = false;

    // What the transmitter last accepted.
    bool m_muted = false;
    int m_gain = 0;
    bool m_recOverride = false;
    int m_function = -1;
    bool m_gainRefused = false;
    bool m_gainPutBackPending = false;

    HXListPanel* m_list = nullptr;
    HXCardControl* m_recordingCard = nullptr;
    HXCardControl* m_backupCard = nullptr;
    HXCardControl* m_basicCard = nullptr;
    CheckBoxSettingItem* m_muteItem = nullptr;
    QLabel* m_gainTitle = nullptr;
    HXSliderNoMouseEvent* m_gainSlider = nullptr;
    QLabel* m_gainLabel = nullptr;
    QLabel* m_recTitle = nullptr;
    QLabel* m_recDetail = nullptr;
    QCheckBox* m_recOverrideBox = nullptr;
    QLabel* m_storageTitle = nullptr;
    QWidget* m_storageBackground = nullptr;
    QLabel* m_storageElapsed = nullptr;
    QLabel* m_storageElapsedFull = nullptr;
    QLabel* m_storageElapsedEmpty = nullptr;
    QLabel* m_storagePercentLabel = nullptr;
    QLabel* m_storageMinutesLabel = nullptr;
    ToggleButtonGroupSettingItem* m_functionGroup = nullptr;
    QLabel* m_versionTitle = nullptr;
    QLabel* m_versionLabel = nullptr;
};
