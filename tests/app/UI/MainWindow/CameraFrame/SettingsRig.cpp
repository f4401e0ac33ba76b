#include "SettingsRig.h"

#include "Common/DeviceSettingsFile.h"
#include "UI/CameraHome/CammeraParamSet.h"

#include <QFile>
#include <QtTest>

namespace cameraframe {

bool SettingsRig::start(int productId, enum_deviceInf type)
{
    removeFile();
    for (CammeraParamSet& entry : CammeraParamSet::modeTable())
        entry = CammeraParamSet();
    if (!m_worker.start(productId, type))
        return false;
    QSignalSpy deviceInfo(m_worker.worker(), &QCameraSettingSyn::s_FingetDeviceSNandVer);
    m_rig = std::make_unique<uitest::WindowRig>(false);
    // With the preview running, the start-up's retranslation asks for the camera's serial number
    // and firmware; the answer sets the feature gates before a case sets its own.
    if (m_worker.worker()->IsStart() && (!deviceInfo.isEmpty() || deviceInfo.wait(15000)))
        QCoreApplication::processEvents();
    multiDevInf::GetInstance()->setDeviceType(type);
    // A set-up reads the camera's serial number and firmware: the file is named by that number,
    // and the firmware has every feature.
    hxemu::CameraFeatureUnit::State state = camera().unit()->state();
    state.firmwareVersion = "9.9";
    camera().unit()->setState(state);
    CUtility::setCurrentDeviceSn(QString::fromStdString(state.serialNumber));
    removeFile();
    m_defaultAnswers = std::make_unique<QSignalSpy>(m_worker.worker(), &QCameraSettingSyn::s_FingetHDRIsOpenandAntiFlicker);
    m_setUps = std::make_unique<QSignalSpy>(m_worker.worker(), &QCameraSettingSyn::s_deviceSetupReady);
    return true;
}

void SettingsRig::selectType(enum_deviceInf type)
{
    multiDevInf::GetInstance()->setDeviceType(type);
    CUtility::setCurrentDeviceSn(QString::fromStdString(camera().unit()->state().serialNumber));
}

void SettingsRig::mark()
{
    m_markedSetUps = m_setUps->count();
    m_markedAnswers = m_defaultAnswers->count();
}

bool SettingsRig::settle()
{
    if (!QTest::qWaitFor([&] { return m_setUps->count() > m_markedSetUps; }, 15000))
        return false;
    return waitForRestore(m_markedAnswers);
}

void SettingsRig::stop()
{
    m_setUps.reset();
    m_defaultAnswers.reset();
    m_rig.reset();
    m_worker.stop();
    removeFile();
}

HXHomeSettingWidget& SettingsRig::panel()
{
    return *window().homeSettingPanel();
}

QString SettingsRig::fileId()
{
    return CUtility::getCurrentDeviceSn();
}

bool SettingsRig::readFile(DeviceImageState& record)
{
    return CUtility::readDeviceParams(fileId(), record);
}

void SettingsRig::writeFile(const QList<QPair<QString, QString>>& values)
{
    removeFile();
    QVERIFY(DeviceSettingsFile::Write(fileId(), values));
}

void SettingsRig::removeFile()
{
    const QString id = fileId();
    if (!id.isEmpty())
        QFile::remove(DeviceSettingsFile::PathFor(id));
}

bool SettingsRig::waitForRestore(int answers)
{
    return QTest::qWaitFor([&] { return m_defaultAnswers->count() > answers && !window().isSetupRestorePending(); },
                           15000);
}

void SettingsRig::setUpAgain()
{
    const int answers = m_defaultAnswers->count();
    emit m_worker.worker()->s_deviceSetupReady();
    QVERIFY(waitForRestore(answers));
    // The answer is queued to the window after the spy's copy.
    QCoreApplication::processEvents();
    roundTrip();
}

} // namespace cameraframe
