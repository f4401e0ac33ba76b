// A feedback about the V35 camera with its log: the page reads the log through the device
// library from a real 5236 camera on the camera emulator and its serial emulator, and uploads
// it with the feedback; without the camera's page, or when the camera refuses its log mode, the
// feedback goes without the log. Run under umockdev-wrapper.
#include "UI/Help/FeedBack.h"
#include "ui_FeedBack.h"

#include "Camera/multiDevInf.h"
#include "CameraTestBed.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HelpTestSupport.h"
#include "SerialTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/CameraDevice5236.h>

#include <QThreadPool>
#include <QtTest>

using Bed5236 = CameraTestBed<CameraDevice5236>;
using Fault = hxemu::CameraFeatureUnit::Fault;

namespace {

// The control centre's page of a device, as the help page finds it.
class DevicePage : public IHXDeviceView {
public:
    // Hands the device to the base class, which holds it by shared pointer; the image getters
    // return empty values because the test is about the device, not its pictures.
    explicit DevicePage(std::shared_ptr<IHXDevice> device) : IHXDeviceView(std::move(device), OrdinaryView) {}
    QPixmap GetDeviceMiniImage() override { return {}; }
    QPixmap GetDeviceImage() override { return {}; }
    QString GetDeviceImagePath() override { return {}; }
};

} // namespace

class FeedbackCameraLogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theV35LogGoesWithTheFeedback();
    void withoutTheLogTheFeedbackStillGoes_data();
    void withoutTheLogTheFeedbackStillGoes();

private:
    // Dereferences the rig, so it may be called only after initTestCase() has built it.
    hxtest::FakeCloud& cloud() { return *m_rig->cloud; }
    QStringList submit(FeedBack& page);
    QJsonObject onlyFeedback();

    std::unique_ptr<helptest::HelpRig> m_rig;
};

void FeedbackCameraLogTest::initTestCase()
{
    // One rig serves all tests of the class; what a test leaves behind in it is put back by init()
    // and cleanup().
    m_rig = std::make_unique<helptest::HelpRig>();
    QVERIFY2(cloud().IsReady(), qPrintable(cloud().Error()));
}

void FeedbackCameraLogTest::init()
{
    QVERIFY(cloud().Clear());
    // The catalogue is a singleton that keeps its state between tests, so the types are switched
    // off before the one needed here is switched on.
    multiDevInf* catalogue = multiDevInf::GetInstance();
    for (int type = 1; type <= 15; ++type)
        catalogue->setOnline(static_cast<enum_deviceInf>(type), false);
    catalogue->setOnline(DEVICE_5236, true);
    catalogue->setDeviceType(DEVICE_NONE);
    CUtility::GetInstance()->setInteractionAllowed(true);
    m_rig->window->clearCalls();
}

void FeedbackCameraLogTest::cleanup()
{
    // Repeated here because a failed QCOMPARE returns from the test before it reaches its own
    // call, and the window would still offer that test's camera page.
    m_rig->window->answerDeviceViews({});
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
}

// Fills the form, submits it and returns the status texts in the order the page showed them, so
// that a test can compare the whole course.
QStringList FeedbackCameraLogTest::submit(FeedBack& page)
{
    QStringList states;
    QObject::connect(&page, &FeedBack::statusShown, [&states](const QString& text) { states << text; });
    Ui_FeedBack& ui = *page.form();
    page.show();
    // Looked up by the entry's data, not by its position in the box.
    ui.comboBox->setCurrentIndex(ui.comboBox->findData(15));
    ui.textEdit->setPlainText("the picture is dark");
    ui.lineEdit->setText("v35@example.com");
    ui.checkBox->show();
    ui.checkBox->setChecked(true);
    // click() does nothing on a disabled button, so Submit has to be rechecked after the fields
    // were set from code.
    page.reFreashSubmit();
    ui.pushButton_4->click();
    // On a timeout the macro executes a plain return, which would not compile in a function with a
    // result; the lambda takes that return, and the states gathered so far still reach the caller.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!page.isBusy(), 20000); }();
    return states;
}

// Gives an empty object unless exactly one feedback arrived, so a missing or doubled upload fails
// the caller's field comparisons.
QJsonObject FeedbackCameraLogTest::onlyFeedback()
{
    const QJsonArray feedback = cloud().Control({{"op", "help.feedback"}}).value("feedback").toArray();
    return feedback.size() == 1 ? feedback[0].toObject() : QJsonObject();
}

void FeedbackCameraLogTest::theV35LogGoesWithTheFeedback()
{
    Bed5236 bed(0x5236);
    SerialBed serial;
    hxemu::Camera5236SerialEmulator::Script script;
    // The log is ten times the piece size, so it has to be put together from several pieces.
    script.log = std::string(1000, 'v');
    script.pieceSize = 100;
    serial.emulator.setScript(script);
    QVERIFY(bed.device->Open());
    bed.device->setLocationPath(serial.locationPath);
    serial.attach(bed.device->logReader().link());
    // The raw pointer passes from the bed to the shared pointer; the bed's device is empty
    // afterwards, so everything reached through it has to be set up before this line.
    std::shared_ptr<CameraDevice5236> camera(bed.device.release());
    m_rig->window->answerDeviceViews({std::make_shared<DevicePage>(camera)});
    {
        // The inner scope ends the page before the camera it read from is let go.
        FeedBack page;
        const QStringList states = submit(page);
        QCOMPARE(states, (QStringList{"Switch to recovery mode ...", "Reading log ...", "Read log success.",
                                      "Submit feedback ...", "Submit feedback success."}));
        // The V35 does not restart and switching was never blocked.
        QCOMPARE(states.last(), QString("Submit feedback success."));
        QVERIFY(CUtility::GetInstance()->isInteractionAllowed());
        QCOMPARE(m_rig->window->count("setCameraCheckEnabled"), 0);
        const QJsonObject feedback = onlyFeedback();
        QCOMPARE(feedback.value("code").toString(), QString("A5236"));
        QCOMPARE(feedback.value("part_names").toArray().first().toString(), QString("file"));
        // The text and its terminating zero.
        QCOMPARE(QByteArray::fromBase64(feedback.value("file_b64").toString().toLatin1()),
                 QByteArray(1000, 'v') + QByteArray(1, '\0'));
        // init() set the type to DEVICE_NONE, so this value was set in the course of the test.
        QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), DEVICE_5236);
    }
    m_rig->window->answerDeviceViews({});
    camera.reset();
}

void FeedbackCameraLogTest::withoutTheLogTheFeedbackStillGoes_data()
{
    // The camera is open and carries the fault in both rows; they differ only in whether the
    // window offers its page.
    QTest::addColumn<bool>("withPage");
    QTest::newRow("no V35 page") << false;
    QTest::newRow("the camera refuses its log mode") << true;
}

void FeedbackCameraLogTest::withoutTheLogTheFeedbackStillGoes()
{
    QFETCH(bool, withPage);
    Bed5236 bed(0x5236);
    QVERIFY(bed.device->Open());
    // Set after Open(), so that opening succeeds and the refusal comes later.
    bed.unit().setFault(13, Fault::Refuse);
    std::shared_ptr<CameraDevice5236> camera(bed.device.release());
    if (withPage)
        m_rig->window->answerDeviceViews({std::make_shared<DevicePage>(camera)});
    {
        FeedBack page;
        const QStringList states = submit(page);
        // Compares from the failure on, whatever was shown before it. If the text is absent, the
        // result cannot contain it and the comparison fails.
        QCOMPARE(states.mid(states.indexOf("Read log fail!")),
                 (QStringList{"Read log fail!", "Submit feedback ...", "Submit feedback success."}));
        QCOMPARE(states.last(), QString("Submit feedback success."));
        const QJsonObject feedback = onlyFeedback();
        // With a log the first part is "file"; "email" in first place shows that no log was
        // attached.
        QCOMPARE(feedback.value("part_names").toArray().first().toString(), QString("email"));
    }
    m_rig->window->answerDeviceViews({});
    camera.reset();
}

HX_QTEST_MAIN(FeedbackCameraLogTest)
#include "FeedbackCameraLogTest.moc"
