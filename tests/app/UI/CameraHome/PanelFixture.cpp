/*
 * Sets up the worker the panel tests share and reads back what it did to the emulated camera.
 * start() hands the worker the fake video source before asking it to stream, stop() destroys the
 * worker before its camera, and askRanges() lets the camera's answers reach the panels.
 */
#include "PanelFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

namespace camhomeui {

bool WorkerFixture::start(int productId, enum_deviceInf type)
{
    m_cameras = std::make_unique<camhome::Cameras>();
    QCameraSettingSyn::SetInstanceKitFactory([this] {
        CaptureKit::Options options;
        options.source = m_source.resolver();
        return std::make_unique<CaptureKit>(options);
    });
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    worker->setPixSize(QSize(320, 180));
    m_camera = &m_cameras->plug(productId);
    multiDevInf::GetInstance()->setDeviceType(type);
    // Listens before startObtain(), so that a result reported at once is not missed.
    QSignalSpy started(worker, &QCameraSettingSyn::s_startResult);
    worker->startObtain(camhome::Cameras::deviceName(*m_camera), QString(), 0, 0);
    if (!QTest::qWaitFor([&] { return !started.isEmpty(); }, 20000) || started.first().first().toInt() != 2002)
        return false;
    // Writes made while starting are dropped, so writesOf() counts from here.
    m_camera->node()->clearLog();
    return true;
}

void WorkerFixture::stop()
{
    // The worker goes first, as its capture kit reads from the source and camera held by this
    // fixture.
    QCameraSettingSyn::DestroyInstance();
    m_camera = nullptr;
    m_cameras.reset();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
}

void WorkerFixture::roundTrip() const
{
    worker()->getTilInf();
}

QList<int> WorkerFixture::writesOf(uint32_t controlId) const
{
    QList<int> values;
    for (const auto& write : m_camera->node()->controlWrites())
        if (write.first == controlId)
            values.push_back(write.second);
    return values;
}

void WorkerFixture::askRanges(const std::vector<enum_property>& properties)
{
    QSignalSpy answers(worker(), &QCameraSettingSyn::s_finishRangeProperty);
    for (enum_property property : properties)
        worker()->getRangeProperty(property, 0);
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), int(properties.size()), 10000);
    // The panels' queued copies of the answers arrive in order after the spy's.
    QCoreApplication::processEvents();
}

} // namespace camhomeui
