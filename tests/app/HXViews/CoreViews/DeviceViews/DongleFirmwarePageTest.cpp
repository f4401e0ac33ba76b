// The simple firmware page end to end over the real dongle object on the emulated dongle
// (umockdev tree, fake HID bus): a found version is downloaded from the fake cloud, verified and
// written to the dongle, which then holds exactly the package's bytes; a package of other bytes
// never reaches it.
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "FirmwareTestSupport.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/HXEventTrackCommon.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/LogCapture.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/Dongle6160.h>
#include <hxemu/Dongle6160Rig.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>
#include <thread>

using firmwaretest::ModalAnswerer;
using hxtest::FakeCloud;

namespace {

// A multiple of the dongle's 63-byte packets, so that what it received is the image itself.
QByteArray DongleImage()
{
    QByteArray bytes(63 * 40, '\0');
    // Values run from 3 to 202 and start over after 200 bytes. As 200 and 63 share no factor, no
    // two of the 40 packets hold the same bytes, so a lost, repeated or swapped packet shows when
    // the images are compared.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 200 + 3);
    return bytes;
}

QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Folds runs of the same state into one entry, so signals 2, 2, 3 give {2, 3}, while a state that
// comes back later is listed again: 2, 3, 2 stays as it is.
QList<int> States(const QSignalSpy& spy)
{
    QList<int> states;
    for (const QList<QVariant>& call : spy)
        if (states.isEmpty() || states.last() != call.at(0).toInt())
            states << call.at(0).toInt();
    return states;
}

} // namespace

// The cloud is started once and lives through the whole run. Page services, box answerer, rig and
// dongle are built anew by init() and taken down by cleanup(), so each test starts with a dongle
// that has received nothing.
class DongleFirmwarePageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theDongleReceivesExactlyThePackage();
    void otherBytesThanAnnouncedNeverReachTheDongle();

private:
    std::unique_ptr<SimpleFirmwareInfoView> MakePage();
    bool WaitForTheEnd(SimpleFirmwareInfoView& page);

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<hxemu::Dongle6160Rig> m_rig;
    std::shared_ptr<Dongle6160> m_dongle;
    hxtest::LogCapture m_logs;
};

// QtTest runs this once before the first test. The web API object is a singleton, so the base URL
// set here holds for each page made later.
void DongleFirmwarePageTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void DongleFirmwarePageTest::init()
{
    // The cloud outlives the single test, so packages and releases put there by the one before are
    // cleared first.
    QVERIFY(m_cloud->Clear());
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    m_answerer = std::make_unique<ModalAnswerer>();
    m_rig = std::make_unique<hxemu::Dongle6160Rig>();
    QVERIFY(hxtest::UMockdevBed::underWrapper());
    // The dongle object works on what the rig opened for it, which is why cleanup() lets go of the
    // dongle before the rig.
    m_dongle = Dongle6160::Create(m_rig->OpenCommandCollection(), nullptr, m_logs.logger("Dongle6160"));
    QVERIFY(m_dongle);
    // The dongle's pauses between packets shrink to a millisecond.
    m_dongle->SetSleeper([](unsigned int ms) {
        // Pauses of up to 5 ms become 1 ms, and longer ones return at once: a request for 5 sleeps
        // 1 ms, a request for 500 does not sleep.
        if (ms <= 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    QVERIFY(m_dongle->Open());
}

// The page is a local of the test and already gone here, so this reset drops the fixture's own
// hold on the dongle before the rig under it is destroyed.
void DongleFirmwarePageTest::cleanup()
{
    m_answerer.reset();
    m_dongle.reset();
    m_rig.reset();
    m_window.reset();
    firmwaretest::CloseToasts();
}

std::unique_ptr<SimpleFirmwareInfoView> DongleFirmwarePageTest::MakePage()
{
    return std::make_unique<SimpleFirmwareInfoView>(m_dongle, CreateEventTrack("A6160", "DG6160A001", "", ""),
                                                    m_logs.logger("Dongle6160Update"), false);
}

bool DongleFirmwarePageTest::WaitForTheEnd(SimpleFirmwareInfoView& page)
{
    // qWait() keeps the event loop turning, so the page's signals and timers run while this polls.
    // After at most 60 seconds the install task is joined in either case, and false tells the
    // caller that the page was still upgrading.
    QDeadlineTimer deadline(60000);
    while (page.IsUpgrading() && !deadline.hasExpired())
        QTest::qWait(10);
    page.WaitForInstallTask();
    return !page.IsUpgrading();
}

void DongleFirmwarePageTest::theDongleReceivesExactlyThePackage()
{
    const QByteArray image = DongleImage();
    // The emulator is told the image before the update starts, as it has to know it by the time
    // packets arrive.
    m_rig->Emulator().SetExpectedImage(std::vector<uint8_t>(image.begin(), image.end()));
    m_cloud->Control(QJsonObject{{"op", "storage.put"}, {"path", "/fw/A6160_2.0.0.bin"},
                                 {"body_b64", QString::fromLatin1(image.toBase64())}});
    // The announced size and MD5 are computed from the same image that was stored above, so the
    // download passes the page's check.
    const QJsonObject package{{"version", "2.0.0"}, {"url", m_cloud->Url("storage", "/fw/A6160_2.0.0.bin")},
                              {"md5", Md5(image)},   {"size", image.size()},
                              {"change_log", "Fixes."}, {"is_forced", false}};
    m_cloud->Control(QJsonObject{{"op", "firmware.release"}, {"product_code", "A6160"}, {"package", package}});

    auto page = MakePage();
    // Both spies are attached before SetDeviceInfo(), otherwise the first change to state 2 could
    // be missed and the list below would not start with it.
    QSignalSpy states(page.get(), &BaseFirmwareInfoView::updateStateChanged);
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    page->SetDeviceInfo("Dongle", "A6160", QString::fromStdString(m_dongle->FirmwareVersion()), "DG6160A001", "");
    QTRY_COMPARE_WITH_TIMEOUT(page->UpdateState(), 2, 15000);
    QTest::mouseClick(page->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    QVERIFY(WaitForTheEnd(*page));

    QCOMPARE(States(states), (QList<int>{2, 3, 4, 5, 0}));
    QCOMPARE(status.count(), 2);
    // value(0) yields an empty box when the list is empty, so the failure text can be built
    // whether or not a box came up.
    QVERIFY2(m_answerer->Boxes().isEmpty(), qPrintable(m_answerer->Boxes().value(0).texts.join("|")));
    const std::vector<uint8_t> received = m_rig->Emulator().ReceivedImage();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(received.data()), int(received.size())), image);
    QVERIFY(!QFile::exists(page->Package().path));
    QCOMPARE(m_dongle->GetDeviceState(), IHXDevice::Normal);
}

void DongleFirmwarePageTest::otherBytesThanAnnouncedNeverReachTheDongle()
{
    const QByteArray image = DongleImage();
    QByteArray other = image;
    // One byte changes and the length stays at 2520, so the announced size still fits and the MD5
    // alone gives the package away. Byte 100 is 0x67 and becomes 0x32.
    other[100] = char(other[100] ^ 0x55);
    m_cloud->Control(QJsonObject{{"op", "storage.put"}, {"path", "/fw/A6160_2.0.1.bin"},
                                 {"body_b64", QString::fromLatin1(other.toBase64())}});
    auto page = MakePage();
    // The version is handed to the page directly, without a release in the cloud: the MD5 belongs
    // to the original image, the URL leads to the altered one.
    page->SetNewVersionInfo("2.0.1", Md5(image), "Fixes.", m_cloud->Url("storage", "/fw/A6160_2.0.1.bin"),
                            image.size(), false);
    QTest::mouseClick(page->findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    QVERIFY(WaitForTheEnd(*page));
    // The page falls back to the state in which the version is offered, so the user can try again.
    QCOMPARE(page->UpdateState(), 2);
    QCOMPARE(m_answerer->Boxes().size(), 1);
    QVERIFY(m_rig->Emulator().ReceivedImage().empty());
    // Not a single packet may have gone out, which is stricter than an empty image: it also rules
    // out a transfer that was begun and dropped.
    QCOMPARE(m_rig->Emulator().PacketCount(), 0);
}

HX_QTEST_MAIN(DongleFirmwarePageTest)
#include "DongleFirmwarePageTest.moc"
