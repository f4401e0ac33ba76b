#pragma once
// The camera controller behind the camera-settings worker: the camera frame's preview, the
// camera's standard properties and the model's own commands. Lives on the worker's thread; the
// worker calls isStart, setPixSize, setWbFocusEnabled and stopVideo directly from the GUI thread.

#include "Camera/CameraSettingTypes.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <mutex>

class UVCCtrlBase : public QObject {
    Q_OBJECT
public:
    explicit UVCCtrlBase(QObject* parent = nullptr);
    ~UVCCtrlBase() override;

    virtual bool isStart() = 0;
    // Thread-safe: the preview loop ends at its next turn.
    virtual void stopVideo(bool needClose) = 0;
    // The preview loop; returns when the preview ends.
    virtual void startObtain(QString strDeviceName, QString devDescription, int vid, int pid) = 0;
    virtual void setProperty(enum_property proy, long lValue, int flags) = 0;
    virtual void getRangeProperty(enum_property proy, int flag) = 0;
    virtual void setResolution(int iWidth, int iHeigth) = 0;
    virtual void setFPS(int iFps) = 0;
    virtual void setResolutionAndFPS(int iWidth, int iHeigth, int iFps) = 0;
    virtual void changePanInf(bool bAdd) = 0;
    virtual void changeTiltInf(bool bAdd) = 0;
    virtual int getPanInf() = 0;
    virtual int getTilInf() = 0;
    virtual void setTil(int iVal) = 0;
    virtual void setPan(int iVal) = 0;
    virtual void setTilPan(int iPan, int iTil) = 0;
    virtual bool isWheelMode() = 0;
    virtual bool setHorizalFlip(bool isOn) = 0;
    virtual bool setHdr(bool isOn) = 0;
    virtual bool setAntiFlicker(bool isOn, int hz) = 0;
    virtual bool setAutoFrame(bool isOn) = 0;
    virtual bool setSelfFrame(bool isOn) = 0;
    virtual bool slot_fovChanged(int index) = 0;
    virtual void switchToRecoveryMode(QString strUUID) = 0;
    virtual bool setRestoreFactory() = 0;
    virtual void getDeviceSNandVer(QString strUUID) = 0;
    virtual void getHDRIsOpenandAntiFlicker(QString strUUId) = 0;
    virtual void wheelMode(wheelModeInf inf) = 0;
    // The preview's target size (invalid until the pane tells it); thread-safe.
    virtual void setPixSize(QSize size);
    virtual QSize pixSize();
    virtual bool setGesture(int ctrlType, int valueType) = 0;
    virtual bool getGesture() = 0;
    virtual bool setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare) = 0;
    virtual void getLightParam() = 0;
    virtual void switchToDeviceLogMode(QString strUUID) = 0;
    virtual bool setSoundPickUpMode(int status) = 0;
    virtual void getSoundPickUpMode() = 0;
    virtual bool setRebootEnum() = 0;
    virtual bool resetWheelAngle() = 0;
    virtual bool getGestureUserData() = 0;
    // White-balance and focus writes are applied (true) or ignored (false); thread-safe.
    virtual void setWbFocusEnabled(bool on);

signals:
    void s_startResult(int bRtn);
    // A preview that had started has ended (stopped, or the camera was lost); the controller is
    // free for the next start.
    void s_previewEnded();
    void s_FingetLightParams(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare);
    void s_FingetGesture(int gstEnable, int gstPaper, int gstScissors, int gstRock, int gstPhotoFrame);
    void s_FingetGestureUserData(QByteArray data);

protected:
    bool wbFocusEnabled() const { return m_wbFocusEnabled.load(); }

    // Capture size and rate of the next set-up (worker thread).
    int m_width = 640;
    int m_height = 360;
    int m_fps = 30;
    // Set-ups that may still fail silently before failures are reported.
    int m_retryBudget = 10;
    // The open camera's device name (worker thread).
    QString m_cameraName;

private:
    mutable std::mutex m_sizeMutex;
    QSize m_pixSize{-1, -1};
    std::atomic<bool> m_wbFocusEnabled{false};
};
