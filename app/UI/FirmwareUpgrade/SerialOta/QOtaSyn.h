#pragma once
// The process-wide worker through which the legacy upgrade dialogs drive the serial update
// controllers. It owns one controller per catalogue type 1 to 8, runs them on a thread of its
// own, forwards each request to the controller of the catalogue's current type at the moment
// the request runs, and relays the controllers' results under the same signal names.
//
// Requests are signals (queued to the worker thread, run in emission order); results arrive
// queued on the receiver's thread. setOtaFile is a plain call on the caller's thread.
// destroyInstance (also run when the application object goes) stops the controllers, quits
// the worker thread and joins it.

#include "UI/FirmwareUpgrade/SerialOta/OTACtrlBase.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>

#include <array>
#include <condition_variable>
#include <mutex>

namespace LegacyOta {

class QOtaSyn : public QObject {
    Q_OBJECT
public:
    static constexpr int kTableSize = 16;

    static QOtaSyn* GetInstance();
    static void destroyInstance();

    // The controller of the catalogue's current type; null for types 0 and 9 to 15.
    OTACtrlBase* getOTACtrl() const;
    // The controller of a type (tests tune its timing).
    OTACtrlBase* controller(int type) const;
    void setOtaFile(QString path);
    QThread* workerThread() { return &m_thread; }

signals:
    void s_startOTA();
    void s_initial();
    void s_otaSUC();
    void s_checkOTAFileResult(bool ok);
    void s_transfError();
    void s_intsallProgress(int percent);
    void s_installResult(bool ok);
    void s_transfProgress(int step);
    void s_sendOtaCtrl(bool flag);
    void s_serialNoFond();
    void s_receiveDeivceResponse();
    void s_installResultCode(QMap<QString, unsigned char> codes);
    void s_receiveDeviceFrame5(bool ok);

public slots:
    void slot_startOTA();
    void slot_initial();
    void slot_otaSUC();
    void slot_sendOtaCtrl(bool flag);

private:
    QOtaSyn();
    ~QOtaSyn() override;
    void relay(int index);
    void releaseControllers();

    QThread m_thread;
    mutable std::mutex m_tableLock;
    std::array<OTACtrlBase*, kTableSize> m_table{};
    bool m_initialised = false;
    std::condition_variable m_initialisedChanged;
};

} // namespace LegacyOta
