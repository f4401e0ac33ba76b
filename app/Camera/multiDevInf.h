#pragma once
// The catalogue of the device models the camera home and the legacy pages know, with the
// current selection: which model the camera frame, title bar, settings, firmware and feedback
// pages serve. It also finds which models are attached (cameras, serial ports, the HID
// interfaces of three speakerphones) and holds the 5110 speakerphone's open HID interfaces.
//
// One process-wide object (GetInstance). Selection and refresh run on the GUI thread; the HID
// operations also run on the camera-settings worker's thread.

#include "Camera/HidOpe.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// The catalogue index and the current device type.
enum enum_deviceInf : int {
    DEVICE_NONE = 0,
    DEVICE_5230 = 1,  // webcam V31
    DEVICE_5232 = 2,  // webcam V33
    DEVICE_5240 = 3,  // webcam V21
    DEVICE_5238 = 4,  // webcam V24
    DEVICE_5110 = 5,  // speakerphone R14
    DEVICE_5244 = 6,  // video bar L70
    DEVICE_5114 = 7,  // speakerphone R16
    DEVICE_5116 = 8,  // speakerphone R12
    DEVICE_6150 = 9,  // headset E77 through the dongle
    DEVICE_6152 = 10, // headset E55 through the dongle
    DEVICE_6154 = 11, // headset E33
    DEVICE_5126 = 12, // wireless microphone set W40
    DEVICE_5120 = 13, // speakerphone R18
    DEVICE_5248 = 14, // conference bar L50
    DEVICE_5236 = 15, // webcam V35
};
Q_DECLARE_METATYPE(enum_deviceInf)

// One catalogue record, copied to callers.
struct stDeviceInf {
    bool online = false;  // seen attached by the last refresh (or set by setOnline)
    bool valid = false;   // entries 1 to 15
    enum_deviceInf type = DEVICE_NONE;
    QString fullName;
    QString shortName;
    QString pidText;      // "5230": matched after "pid_" in a camera's device name
    QString vidText;      // "4b5d" (entry 11: "4B5D"): matched after "vid_"
    QString modelCode;    // "A5230"
    int usbVid = 0;
    int usbPid = 0;
    int recoveryPid = 0;  // the product id of the serial port in recovery mode
    int connectedCount = 0;
};

// A 5114/5116 interface seen by openHidDevices (its handle is closed again at once).
struct SpeakerphoneHidRecord {
    std::wstring serialNumber;
    std::wstring product;
    std::wstring manufacturer;
    std::string path;
};

class multiDevInf : public QObject {
    Q_OBJECT
public:
    static constexpr int kEntryCount = 16;
    static constexpr int kHidSlots = 4;

    static multiDevInf* GetInstance();

    // The application uses GetInstance; tests make their own catalogues.
    multiDevInf();
    ~multiDevInf() override;

    enum_deviceInf getDeviceType() const { return static_cast<enum_deviceInf>(m_currentType.load()); }
    // Selects the current type: reports the use time of the previous one (event 300), stores
    // the model code (CUtility and "productId" in "user.ini") and announces the switch. A type
    // outside 1 to 15 selects none.
    void setDeviceType(enum_deviceInf type);
    void setDeviceType(int type);

    stDeviceInf getDeviceInf(enum_deviceInf type) const;
    stDeviceInf getCurrentDeviceInf() const;
    QString getDeviceName() const;
    QString getPidString() const;
    QString getVidString() const;
    QString getModelCode() const;
    int getPid() const;
    int getRecoveryPid() const;

    bool is5230Online() const { return isOnline(DEVICE_5230); }
    bool is5232Online() const { return isOnline(DEVICE_5232); }
    bool is5240Online() const { return isOnline(DEVICE_5240); }
    bool is5238Online() const { return isOnline(DEVICE_5238); }
    bool is5110Online() const { return isOnline(DEVICE_5110); }
    bool is5244Online() const { return isOnline(DEVICE_5244); }
    bool is5114Online() const { return isOnline(DEVICE_5114); }
    bool is5116Online() const { return isOnline(DEVICE_5116); }
    bool is6150Online() const { return isOnline(DEVICE_6150); }
    bool is5236Online() const { return isOnline(DEVICE_5236); }
    bool isOnline(enum_deviceInf type) const;
    void setOnline(enum_deviceInf type, bool online);
    int getOnlineCount() const;
    // The current entry is online, or its serial port is there in recovery mode.
    bool isCurrentOnline() const;

    // Counts the attached devices of every model (cameras, with serial ports when asked, and
    // the speakerphones' HID interfaces), sets the online flags and emits s_devicePlugIn when
    // another model than the current one gained a device.
    void refreshOnlineDevices(bool withSerialPorts);

    // Opens the 5110's telephony interfaces (at most four) and records those of the 5114 and
    // 5116; closeHidDevices closes and frees the 5110 handles.
    void openHidDevices();
    void closeHidDevices();
    // The 5110 interface of slot 0; an empty one (every read fails) when none is open.
    std::shared_ptr<HidOpe> getHidOpe();
    // The USB serial number of the first recorded 5116 (current type 8) or 5114 (type 7)
    // interface; empty otherwise.
    QString getSpeakerphoneHidSerial() const;
    QString getSpeakerphoneSn() const { return getSpeakerphoneHidSerial(); }

    // HID interfaces of the maker's vendor id with this product id and usage page.
    static int countHidInterfaces(uint16_t productId, uint16_t usagePage);

    // Milliseconds of a steady clock, for the use time; tests set their own.
    void setClock(std::function<qint64()> nowMs);

signals:
    void s_deviceTypeSwitch(enum_deviceInf type);
    void s_devicePlugIn();
    void s_setDeviceType();

private:
    using Counts = std::array<int, kEntryCount>;

    void countCameras(Counts& counts, std::array<bool, kEntryCount>& seen) const;
    void countSerialPorts(Counts& counts, std::array<bool, kEntryCount>& seen) const;
    static void countHid(Counts& counts, std::array<bool, kEntryCount>& seen);
    void recordSpeakerphones(uint16_t productId, uint16_t usagePage,
                             std::array<SpeakerphoneHidRecord, kHidSlots>& records, int& count);

    std::atomic<int> m_currentType{DEVICE_NONE};
    mutable std::mutex m_recordLock;
    std::array<stDeviceInf, kEntryCount> m_records;
    mutable std::mutex m_hidLock;
    std::array<std::shared_ptr<HidOpe>, kHidSlots> m_hid5110;
    std::array<SpeakerphoneHidRecord, kHidSlots> m_hid5114;
    std::array<SpeakerphoneHidRecord, kHidSlots> m_hid5116;
    int m_hid5114Count = 0;
    int m_hid5116Count = 0;
    qint64 m_selectedAtMs = -1; // -1: nothing selected yet
    std::function<qint64()> m_nowMs;
};
