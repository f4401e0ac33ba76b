#pragma once
// The UVC controller of the camera frame over a capture kit: the preview loop, which turns the
// camera's pictures into preview images while it serves the worker's queued requests, the
// standard properties, the extension-unit commands (CameraXuCommands) with one recovery of the
// control side after a failed command, and the white-balance and focus writer.
//
// The preview loop sleeps until a picture, a request or a stop arrives; it never spins.

#include "Camera/CameraXuCommands.h"
#include "Camera/ICaptureKit.h"
#include "Camera/UVCCtrlBase.h"

#include <QImage>

#include <atomic>
#include <memory>
#include <mutex>

class WbFocusWriter;

class VideoInputOp : public UVCCtrlBase {
    Q_OBJECT
public:
    // factory: makes a kit per preview start (CaptureKit when empty).
    explicit VideoInputOp(QObject* parent = nullptr, CaptureKitFactory factory = {});
    ~VideoInputOp() override;

    bool isStart() override;
    void stopVideo(bool needClose) override;
    void startObtain(QString strDeviceName, QString devDescription, int vid, int pid) override;
    void setProperty(enum_property proy, long lValue, int flags) override;
    void getRangeProperty(enum_property proy, int flag) override;
    void setResolution(int iWidth, int iHeigth) override;
    void setFPS(int iFps) override;
    void setResolutionAndFPS(int iWidth, int iHeigth, int iFps) override;
    void changePanInf(bool bAdd) override;
    void changeTiltInf(bool bAdd) override;
    int getPanInf() override;
    int getTilInf() override;
    void setTil(int iVal) override;
    void setPan(int iVal) override;
    void setTilPan(int iPan, int iTil) override;
    bool isWheelMode() override;
    bool setHorizalFlip(bool isOn) override;
    bool setHdr(bool isOn) override;
    bool setAntiFlicker(bool isOn, int hz) override;
    bool setAutoFrame(bool isOn) override;
    bool setSelfFrame(bool isOn) override;
    void switchToRecoveryMode(QString strUUID) override;
    bool setRestoreFactory() override;
    void getDeviceSNandVer(QString strUUID) override;
    void getHDRIsOpenandAntiFlicker(QString strUUId) override;
    void wheelMode(wheelModeInf inf) override;
    bool setGesture(int ctrlType, int valueType) override;
    bool getGesture() override;
    bool setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare) override;
    void getLightParam() override;
    void switchToDeviceLogMode(QString strUUID) override;
    bool setSoundPickUpMode(int status) override;
    void getSoundPickUpMode() override;
    bool setRebootEnum() override;
    bool resetWheelAngle() override;
    bool getGestureUserData() override;

    // The capture size and rate the next set-up asks for (worker thread; for tests).
    QSize captureSize() const { return QSize(m_width, m_height); }
    int captureRate() const { return m_fps; }

public slots:
    bool slot_fovChanged(int index) override;

signals:
    void s_deviceSetupReady();
    void s_frameAvailable(QImage pmap);
    void s_FingetHDRIsOpenandAntiFlicker(QString strUUId, bool isHDR, int antiVal);
    void s_finishRangeProperty(RangeInf inf);
    void s_FingetDeviceSNandVer(QString strUUID, QString strSn, QString strVer);
    void s_FinswitchToRecoveryMode(bool bRtn, QString strUUID);
    void s_FingetSoundPickUpMode(int status);

private:
    enum class SetupResult { Ready, Refused, Threw };

    bool hasCamera() const { return m_kit && m_index >= 0; }
    void createKit();
    void destroyKit();
    void setIndex(int index);
    SetupResult setupDevice();
    bool restartDevice();
    // Runs until the preview ends; false when a restart failed or the camera was lost.
    bool previewLoop();
    void deliverFrame();
    void endPreview();
    void takeFromBudget(int report);
    // Wakes the worker thread's wait for events.
    void wake();
    bool readRange(enum_property property, CapturePropertyRange& range);
    void stepPanTilt(enum_property property, bool add);
    void setPanTilt(enum_property property, int value);
    int readPanTilt(enum_property property);
    // One extension-unit transfer, with one recovery of the control side after a failure.
    bool xuTransfer(bool write, int selector, CameraXuCommands::Block& block);
    bool xuTransferOnce(bool write, int selector, CameraXuCommands::Block& block);
    bool recoverControl();
    bool writePending(int property, int value);

    CaptureKitFactory m_factory;
    // Guards replacing the kit and the index against the white-balance and focus writer.
    std::mutex m_kitMutex;
    std::unique_ptr<ICaptureKit> m_kit;
    int m_index = -1;
    std::atomic<bool> m_run{false};
    std::atomic<bool> m_restart{false};
    std::atomic<bool> m_ready{false};
    CameraXuCommands m_xu;
    std::unique_ptr<WbFocusWriter> m_writer;
};
