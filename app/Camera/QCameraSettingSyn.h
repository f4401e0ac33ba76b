#pragma once
// The camera-settings worker: the broker between the user interface and the camera of the
// camera frame. It lives on a thread of its own with its UVC controller (VideoInputOp). Wrappers
// called on the GUI thread emit a request signal (s_...); the request runs queued on the
// worker's thread in its slot (slot_...); answers come back as result signals (s_Fin... and a
// few others), which GUI receivers get queued.
//
// Six wrappers wait for their answer in a local event loop of their own (the GUI keeps
// processing events meanwhile): IsWheelMode, getPanInf, getTilInf, refreashHid, releaseHid and
// switchCdcHid. Each ends on its own answer, or when the application quits.

#include "Camera/CameraSettingTypes.h"
#include "Camera/ICaptureKit.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>

class QThread;
class UVCCtrlBase;

class QCameraSettingSyn : public QObject {
    Q_OBJECT
public:
    static QCameraSettingSyn* GetInstance();
    // At shutdown (main): stops the preview and joins the worker's thread; a later GetInstance
    // makes a new worker.
    static void DestroyInstance();
    // The capture kit of the process-wide worker, given before its first GetInstance (tests of
    // the windows script their camera with it); the default kit otherwise.
    static void SetInstanceKitFactory(CaptureKitFactory kitFactory);

    // The application uses GetInstance; tests make their own workers over their own kits.
    explicit QCameraSettingSyn(CaptureKitFactory kitFactory = {});
    // Stops the preview, quits and joins the thread.
    ~QCameraSettingSyn() override;

    // --- wrappers that return at once ---
    void startObtain(QString strDeviceName, QString devDescription, int vid, int pid);
    void setProperty(enum_property proy, long lValue, int flags);
    void getRangeProperty(enum_property proy, int flag);
    void changePanInf(bool bAdd);
    void changeTiltInf(bool bAdd);
    void setTil(int iVal);
    void setPan(int iVal);
    bool setHorizalFlip(bool isOn);
    bool setHdr(bool isOn);
    bool setAntiFlicker(bool isOn, int hz);
    bool setAutoFrame(bool isOn);
    bool setSelfFrame(bool isOn);
    bool fovChanged(int index);
    void setResolutionAndFPS(int iWidth, int iHeigth, int iFps);
    void switchToRecoveryMode(QString strUUID);
    void switchToDeviceLogMode(QString strUUID);
    void getDeviceSNandVer(QString strUUID);
    void setRestoreFactory();
    void getHDRIsOpenandAntiFlicker(QString strUUId);
    void wheelMode(wheelModeInf inf);
    bool setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare);
    void getLightParam();
    bool setGesture(int ctrlType, int valueType);
    bool getGesture();
    bool getGestureUserData();
    void getdeviceSnVerHid();
    void setSoundPickUpMode(int status);
    void getSoundPickUpMode();
    void resetWheelAngle();

    // --- wrappers that wait for the worker's answer ---
    bool IsWheelMode();
    int getPanInf();
    int getTilInf();
    void refreashHid();
    void releaseHid();
    void switchCdcHid();

    // --- direct calls into the controller (no thread hop) ---
    bool IsStart();
    void setWbFocusEnabled(bool on);
    void setFocusAndWhiteBalanceEnabled(bool on) { setWbFocusEnabled(on); }

    UVCCtrlBase* controller() const { return m_ctrl; }
    // Pause after a failed speakerphone HID try (1000 ms); tests shorten it.
    void setHidRetryPauseMs(int ms) { m_hidRetryPauseMs = ms; }

public slots:
    // The preview pane's size: frames are scaled into it (none are sent before it is known).
    void setPixSize(QSize size);
    // Also called directly when the application is about to quit.
    void slot_stopVideo(bool needClose);

signals:
    // --- requests ---
    void s_startObtain(QString strDeviceName, QString devDescription, int vid, int pid);
    void s_setProperty(enum_property proy, long lValue, int flags);
    void s_getRangeProperty(enum_property proy, int flag);
    void s_changePanInf(bool bAdd);
    void s_changeTiltInf(bool bAdd);
    void s_setTil(int iVal);
    void s_setPan(int iVal);
    void s_setHorizalFlip(bool isOn);
    void s_setHdr(bool isOn);
    void s_setAntiFlicker(bool isOn, int hz);
    void s_setAutoFrame(bool isOn);
    void s_setSelfFrame(bool isOn);
    void s_fovChanged(int index);
    void s_setResolutionAndFPS(int iWidth, int iHeigth, int iFps);
    void s_switchToRecoveryMode(QString strUUID);
    void s_switchToDeviceLogMode(QString strUUID);
    void s_getDeviceSNandVer(QString strUUID);
    void s_setRestoreFactory();
    void s_getHDRIsOpenandAntiFlicker(QString strUUId);
    void s_wheelMode(wheelModeInf inf);
    void s_setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare);
    void s_getLightParam();
    void s_setGesture(int ctrlType, int valueType);
    void s_getGesture();
    void s_getGestureUserData();
    void s_getdeviceSnVerHid();
    void s_setSoundPickUpMode(int status);
    void s_getSoundPickUpMode();
    void s_resetWheelAngle();
    void s_stopVideo(bool needClose);
    void s_IsWheelMode();
    void s_getPanInf();
    void s_getTilInf();
    void s_refreashHid();
    void s_releaseHid();
    void s_switchCdcHid();
    // Served, but nothing in the application emits them.
    void s_Setting();
    void s_setResolution(int iWidth, int iHeigth);
    void s_setFPS(int iFps);
    void s_setTilPan(int iPan, int iTil);
    void s_IsStart();
    void s_Enumerate5110SUM();
    void s_setRebootEnum();

    // --- answers ---
    void s_startResult(int bRtn);
    // A preview that had started has ended: the next start may follow.
    void s_previewEnded();
    void s_deviceSetupReady();
    void s_frameAvailable(QImage pmap);
    void s_finishRangeProperty(RangeInf inf);
    void s_FinswitchToRecoveryMode(bool bRtn, QString strUUID);
    void s_FingetDeviceSNandVer(QString strUUID, QString strSn, QString strVer);
    void s_FinsetRestoreFactory(bool bRtn);
    void s_FingetHDRIsOpenandAntiFlicker(QString strUUId, bool isHDR, int antiVal);
    void s_FingetLightParams(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare);
    void s_FingetGesture(int gstEnable, int gstPaper, int gstScissors, int gstRock, int gstPhotoFrame);
    void s_FingetGestureUserData(QByteArray data);
    void s_fingetdeviceSnVerHid(QString strSn, QString strVer);
    void s_FingetSoundPickUpMode(int status);
    void s_FinIsWheelMode();
    void s_FingetPanInf();
    void s_FingetTilInf();
    void s_FinrefreashHid();
    void s_FinreleaseHid();
    void s_FinswitchCdcHid();
    void s_FinIsStart();
    void s_FinEnumerate5110SUM(int isum);

private slots:
    void slot_startObtain(QString strDeviceName, QString devDescription, int vid = 0, int pid = 0);
    void slot_setProperty(enum_property proy, long lValue, int flags);
    void slot_getRangeProperty(enum_property proy, int flag);
    void slot_changePanInf(bool bAdd);
    void slot_changeTiltInf(bool bAdd);
    void slot_setTil(int iVal);
    void slot_setPan(int iVal);
    void slot_setHorizalFlip(bool isOn);
    void slot_setHdr(bool isOn);
    void slot_setAntiFlicker(bool isOn, int hz);
    void slot_setAutoFrame(bool isOn);
    void slot_setSelfFrame(bool isOn);
    void slot_fovChanged(int index);
    void slot_setResolutionAndFPS(int iWidth, int iHeigth, int iFps);
    void slot_switchToRecoveryMode(QString strUUID);
    void slot_switchToDeviceLogMode(QString strUUID);
    void slot_getDeviceSNandVer(QString strUUID);
    void slot_setRestoreFactory();
    void slot_getHDRIsOpenandAntiFlicker(QString strUUId);
    void slot_wheelMode(wheelModeInf inf);
    void slot_setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare);
    void slot_getLightParam();
    void slot_setGesture(int ctrlType, int valueType);
    void slot_getGesture();
    void slot_getGestureUserData();
    void slot_getdeviceSnVerHid();
    void slot_setSoundPickUpMode(int status);
    void slot_getSoundPickUpMode();
    void slot_resetWheelAngle();
    void slot_IswheelMode();
    void slot_getPanInf();
    void slot_getTilInf();
    void slot_refreashHid();
    void slot_releaseHid();
    void slot_switchCdcHid();
    void slot_Setting();
    void slot_setResolution(int iWidth, int iHeigth);
    void slot_setFPS(int iFps);
    void slot_setTilPan(int iPan, int iTil);
    void slot_IsStart();
    void slot_Enumerate5110SUM();
    void slot_setRebootEnum();

private:
    // Requests and answers of one waiting wrapper: a wrapper waits until the answers reach the
    // number its own request got.
    struct WaitCounter {
        std::atomic<quint64> requested{0};
        std::atomic<quint64> answered{0};
    };
    void waitFor(WaitCounter& counter, void (QCameraSettingSyn::*answer)(), void (QCameraSettingSyn::*request)());
    void answer(WaitCounter& counter, void (QCameraSettingSyn::*answerSignal)());
    void connectRequests();
    void connectController();
    void pauseAfterHidFailure();

    QThread* m_thread = nullptr;
    UVCCtrlBase* m_ctrl = nullptr;
    int m_5110Count = 0;
    std::atomic<int> m_panValue{0};
    std::atomic<int> m_tiltValue{0};
    std::atomic<bool> m_isStart{false};
    std::atomic<bool> m_isWheelMode{false};
    std::atomic<int> m_hidRetryPauseMs{1000};
    WaitCounter m_wheelModeWait;
    WaitCounter m_panWait;
    WaitCounter m_tiltWait;
    WaitCounter m_refreshHidWait;
    WaitCounter m_releaseHidWait;
    WaitCounter m_cdcWait;
};
