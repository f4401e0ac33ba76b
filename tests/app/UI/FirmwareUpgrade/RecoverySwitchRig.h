#pragma once
// The main window's answer to a dialog's install() as the camera home gives it, over the real
// camera-settings worker: the camera (an emulator behind the video-system fake, previewing
// FFmpeg's test source) is asked to switch to its update mode through its extension unit
// (selector 13), and the reload wait starts once the worker reports the switch. A refused
// switch ends in the window's not-in-recovery signal.
#include "CameraHomeTestSupport.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"

#include <hxtest/FakeMainWindowServices.h>

#include <QObject>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <memory>

namespace hxtest {

class RecoverySwitchRig : public QObject {
public:
    RecoverySwitchRig()
        : m_cameras(std::make_unique<camhome::Cameras>()),
          m_worker(std::make_unique<QCameraSettingSyn>([this] {
              CaptureKit::Options options;
              options.source = m_source.resolver();
              return std::make_unique<CaptureKit>(options);
          })),
          m_answers(std::make_unique<camhome::Answers>(m_worker.get()))
    {
    }
    ~RecoverySwitchRig() override
    {
        m_answers.reset();
        m_worker.reset();
        m_cameras.reset();
    }

    // Plugs the camera and opens it as the camera home does; true once the worker reports it.
    bool start(int productId)
    {
        m_camera = &m_cameras->plug(productId);
        m_worker->setPixSize(QSize(160, 90));
        m_worker->startObtain(camhome::Cameras::deviceName(*m_camera), QString(), 0, 0);
        return QTest::qWaitFor([this] { return !m_answers->startResults.isEmpty(); }, 20000) &&
               m_answers->startResults.first() == 2002;
    }

    // On each install() of dialog: the switch with a fresh identifier; its own answer starts the
    // reload wait (startWait), a refusal sends not-in-recovery through the window.
    template <class Dialog>
    void answerInstall(Dialog* dialog, FakeMainWindowServices& window, std::function<void()> startWait)
    {
        connect(dialog, &Dialog::install, this, [this] {
            m_pending = QUuid::createUuid().toString();
            m_worker->switchToRecoveryMode(m_pending);
        });
        connect(m_worker.get(), &QCameraSettingSyn::s_FinswitchToRecoveryMode, this,
                [this, &window, startWait](bool ok, QString id) {
                    if (id != m_pending)
                        return;
                    m_pending.clear();
                    if (ok)
                        startWait();
                    else
                        window.emitNotInRecovery();
                });
    }

    // The blocks written to the camera's device-mode selector (13).
    std::vector<std::vector<uint8_t>> modeWrites() const { return m_camera->unit()->writes(13); }
    hxemu::CameraEmulator& camera() { return *m_camera; }

private:
    camhome::PreviewSource m_source;
    std::unique_ptr<camhome::Cameras> m_cameras;
    std::unique_ptr<QCameraSettingSyn> m_worker;
    std::unique_ptr<camhome::Answers> m_answers;
    hxemu::CameraEmulator* m_camera = nullptr;
    QString m_pending;
};

} // namespace hxtest
