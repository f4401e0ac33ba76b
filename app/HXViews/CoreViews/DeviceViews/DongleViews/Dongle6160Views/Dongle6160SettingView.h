#pragma once
// The dongle page's pairing page: a headset is chosen from the dongle's pairing history or
// found by its serial number through the cloud; pairing writes the headset's address into the
// dongle and restarts it. The page keeps the history file ("DongleConnectRecord.json"), marks
// the headset linked now, and warns once the dongle reports a headset in use elsewhere. Every
// dongle call goes through the page's command queue.

#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DongleConnectRecordConfig.h"
#include "Controls/BlockWidget.h"

#include <HXLogger/HXLogger.h>
#include <HXRx/Subject.h>

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ComboBoxDongleItem;
class DeviceCommandQueue;
class IDongle;
class IEventTrack;
class PagePostGate;
class SNInputBox;

// The pairing page's waits; tests shorten them.
struct Dongle6160Timing {
    // From showing the page to the connected-elsewhere warning.
    int warningDelayMs = 200;
};

class Dongle6160SettingView : public BlockWidget {
    Q_OBJECT
public:
    using HistoryManager = ConfigManager<DongleModels::DongleConnectRecordConfig, 0>;

    // Without commands the page makes its own queue over the dongle.
    Dongle6160SettingView(std::shared_ptr<IDongle> dongle, std::shared_ptr<IEventTrack> tracker,
                          QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = {},
                          Dongle6160Timing timing = {});
    ~Dongle6160SettingView() override;

    void RetranslateUi() override;

    // "AA:BB:...": each byte as two upper-case hex digits.
    static QString MacBytesToText(const QByteArray& bytes);
    // Six ":"-separated parts give six bytes (a part that does not parse gives 0); else empty.
    static QByteArray MacTextToBytes(const QString& text);
    // Twelve characters give six bytes (a pair that does not parse gives 0); else empty.
    static QByteArray QStringToMacAdressV2(const QString& text);
    // Twelve hexadecimal digits: the only server addresses written to the dongle.
    static bool IsHexMac(const QString& text);

    // The history as kept, latest last.
    std::vector<DongleModels::DongleConnectRecord> Records() const;
    ComboBoxDongleItem* HistoryRow() const { return m_historyRow; }
    SNInputBox* SerialInput() const { return m_serialInput; }
    bool IsCheckingSerial() const;
    // The history file's path.
    static QString HistoryFilePath();

public slots:
    void OnBtDeviceConnectChanged();
    void onHisDeviceConnectClicked(int index, QString mac, QString name);
    void onSNInputBoxClicked(QString sn);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct PairResult;

    void updataConnectedItemList(bool connected, const QString& mac, const QString& name);
    // Rebuilds the rows, latest first, marking the one of mac.
    void ShowRecords(const QString& mac);
    void ShowConnectedElsewhereWarning();
    void PairWithMac(QByteArray mac);
    // Writes the address, then restarts the dongle; paired runs when both were taken, else the
    // warning is shown.
    void SendAddress(const QByteArray& mac, std::function<void()> paired);
    bool ConfirmPairing();
    void ShowPairingFailed(bool dongleCrashed);
    void Track(int eventId, int operation);

    std::shared_ptr<IDongle> m_dongle;
    std::shared_ptr<IEventTrack> m_tracker;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    Dongle6160Timing m_timing;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<HistoryManager> m_history;
    std::vector<DongleModels::DongleConnectRecord> m_records;
    std::shared_ptr<PagePostGate> m_gate;
    ComboBoxDongleItem* m_historyRow = nullptr;
    SNInputBox* m_serialInput = nullptr;
    QFuture<void> m_macCheckFuture;
    bool m_connectedElsewherePending = false;
    hxrx::subscription m_deviceChanged;
    hxrx::subscription m_connectFailed;
};
