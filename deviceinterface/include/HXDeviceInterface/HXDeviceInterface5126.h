#pragma once
// Command interface of the 5126 wireless microphone set (receiver and transmitters) over HID.
// Every command uses function type 4 and the item form of the base; enumeration values are the
// device's own codes, passed through unchanged (queries store the number, settings send its low
// byte). Failures answer false (pairDevices: -1 or -2) and leave the out-values untouched.

#include <HXDeviceInterface/HXDeviceInterface.h>

#include <map>
#include <string>
#include <vector>

class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5126 : public HXDeviceInterface {
public:
    enum SoundModeType : int { Stereo = 0, Mono = 1 };
    enum AudioFuncState : int { FuncOff = 0, FuncOn = 1 };
    enum NoiseModes : int { NoiseOff = 0, NoiseLow = 1, NoiseHigh = 2 };
    enum LowCutFreqType : int { LowCutOff = 0, LowCut75Hz = 1, LowCut150Hz = 2 };
    enum DevButtonFuncType : int { ButtonToggleMute = 0, ButtonSetMarker = 1 };
    enum DeviceLanguage : int {
        English = 0, SimplifiedChinese = 1, German = 2, Spanish = 3, French = 4, Japanese = 5,
        Italian = 6, Portuguese = 7
    };
    enum SubDeviceType : int { Receiver = 0, Transmitter1 = 1, Transmitter2 = 2 };
    enum FrequencyType : int {};

    static constexpr int kMaxEqBands = 42;

    HXDeviceInterface5126(unsigned short vid, unsigned short pid, unsigned short usagePage,
                          unsigned char reportId, LogCallBack logCallBack);
    HXDeviceInterface5126(std::string path, unsigned char reportId, LogCallBack logCallBack);
    // Ends the command link (command 0x02) when the interface is open.
    ~HXDeviceInterface5126() override;

    // Factory reset (command 0x27).
    bool restoreDevice() override;

    virtual bool getSoundMode(SoundModeType& mode);
    virtual bool getSafeMode(AudioFuncState& state);
    virtual bool getNoiseMode(NoiseModes& mode);
    virtual bool getNoiseModeData(NoiseModes mode, unsigned char& p1, unsigned char& p2, unsigned char& p3,
                                  unsigned char& p4, unsigned char& p5, LowCutFreqType& lowCut);
    virtual bool getMicGain(short& gain);
    virtual bool getMicState(AudioFuncState& state);
    virtual bool getRecordState(AudioFuncState& state);
    virtual bool getRecordOverrideState(AudioFuncState& state);
    virtual bool getAudioInfo(SoundModeType& sound, AudioFuncState& safe, NoiseModes& noise,
                              unsigned char& gain, AudioFuncState& mic, AudioFuncState& record);
    virtual bool setSoundMode(const SoundModeType& mode);
    virtual bool setSafeMode(const AudioFuncState& state);
    virtual bool setNoiseMode(const NoiseModes& mode);
    virtual bool setNoiseModeData(const NoiseModes& mode, const unsigned char& p1, const unsigned char& p2,
                                  const unsigned char& p3, const unsigned char& p4, const unsigned char& p5,
                                  const LowCutFreqType& lowCut);
    virtual bool setMicGain(const short& gain);
    virtual bool setMicState(const AudioFuncState& state);
    virtual bool setRecordState(const AudioFuncState& state);
    virtual bool setRecordOverrideState(const AudioFuncState& state);
    // Sends gain, microphone and record state; sound, safe and noise are not sent.
    virtual bool setAudioFunc(const SoundModeType& sound, const AudioFuncState& safe, const NoiseModes& noise,
                              const unsigned char& gain, const AudioFuncState& mic, const AudioFuncState& record);
    virtual bool getLanguage(DeviceLanguage& language);
    virtual bool getMonitorOffTime(unsigned short& offTime);
    virtual bool getMonitorInfo(DeviceLanguage& language, unsigned char& offTime);
    virtual bool setLanguage(const DeviceLanguage& language);
    virtual bool setMonitorOffTime(const unsigned short& offTime);
    virtual bool setMonitorInfo(const DeviceLanguage& language, const unsigned char& offTime);
    // -1 when id has fewer than 5 characters (nothing sent), -2 when the device refuses;
    // otherwise the pairing result the device reports.
    virtual int pairDevices(const std::string& id);
    virtual bool getSubDevInfo(SubDeviceType& type, int& count, std::vector<int>& indexes,
                               std::vector<std::string>& ids);
    virtual bool getBatteryInfo(unsigned char& level);
    virtual bool getDevButtonFunction(DevButtonFuncType& function);
    virtual bool setDevButtonFunction(const DevButtonFuncType& function);
    // At most 42 bands (the payload length is one byte).
    virtual bool setEQ(std::map<FrequencyType, unsigned char> bands);
    virtual bool setDRC(int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8);
    virtual bool setNoiseSuppression(int v1, int v2, int v3, int v4, int v5, int v6);
    virtual bool setEQHighLow(int v1, int v2, int v3, int v4);
    virtual bool setEQBand(unsigned char a, unsigned char b, int c, int d, int e);
    virtual bool setDspGain(int gain);
    // The receiver switches into its firmware-update mode (command 0x30).
    virtual bool setADFU();

    // Over a transport the caller made (an emulated receiver).
    HXDeviceInterface5126(std::shared_ptr<IHXTransfer> transfer, unsigned char reportId, LogCallBack logCallBack);

    bool getLightingState(bool& state);
    // Command cmd asking with mask; the value of item tag (0 when absent), -1 on failure.
    int64_t getInfo(unsigned char cmd, unsigned int mask, unsigned char tag);
    bool setFunc(unsigned char cmd, unsigned char tag, unsigned char value);

private:
    bool sendSetting(unsigned char cmd, unsigned char* payload, int length);
    bool queryEmpty(unsigned char cmd, unsigned char tag, uint64_t& value);
    template <typename T>
    bool queryInto(unsigned char cmd, unsigned int mask, unsigned char tag, T& out);
};
