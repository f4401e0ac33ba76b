// The speakerphone pages over device objects whose identity the test sets: the 5120 page with its
// firmware page and sub-unit strip (the version the update check asks about, refresh, a device
// removed during a download), and the 5102/5104 and 5110 pages that only present their device.
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5102View.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110ContentView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110ControlView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5110View.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120View.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"

#include "BackService/FirmwareUpdateService.h"
#include "FakeCloud.h"
#include "FirmwareTestSupport.h"
#include "ScriptedSpeaker5120.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/WebTimeouts.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/BtDevice5102.h>
#include <HXDevice/Speakerphone5110.h>

#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using firmwaretest::ScriptedSpeaker;
using hxtest::FakeCloud;

namespace {

// The page chooses its picture by the device's name, so the test needs a device whose name it can
// set freely.
class Named5102 : public BtDevice5102 {
public:
    explicit Named5102(std::string name) : BtDevice5102({}, "A5102", nullptr), m_name(std::move(name)) {}
    std::string Name() override { return m_name; }

private:
    std::string m_name;
};

class Named5110 : public Speakerphone5110 {
public:
    std::string Name() override { return "Helmix Speakerphone 5110"; }
};

// "A=2.0.5,B=2.0.7" as a reading; "" is the empty reading.
QMap<QString, QString> Reading(const QString& text)
{
    // QMap sorts by key, so the order in the text is lost; what the tests vary is which key holds
    // the lowest version. An entry without "=" would get an empty version.
    QMap<QString, QString> reading;
    for (const QString& entry : text.split(',', Qt::SkipEmptyParts))
        reading.insert(entry.section('=', 0, 0), entry.section('=', 1));
    return reading;
}

// QImage counts images of different formats as unequal, so the file is converted to the pixmap's
// format first. The null check matters because a missing resource would otherwise equal an empty
// pixmap.
bool SamePicture(const QPixmap& pixmap, const QString& path)
{
    return !pixmap.isNull() && pixmap.toImage() == QImage(path).convertToFormat(pixmap.toImage().format());
}

} // namespace

class SpeakerphonePagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void the5120PageIsItsFirmwarePageWithTheStrip();
    void theCheckAsksAboutTheLowestVersion_data();
    void theCheckAsksAboutTheLowestVersion();
    void aNewLowestVersionReachesTheCloud();
    void theShellSwitchesTheStripsRefresh();
    void aRemovedDeviceStopsThePackageDownload();
    void the5102AndThe5104ShowTheirOwnPicture_data();
    void the5102AndThe5104ShowTheirOwnPicture();
    void the5110PagePresentsTheDevice();

private:
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<firmwaretest::ModalAnswerer> m_answerer;
    // Shared with the page, which lets a test set versions and units before the page is built.
    std::shared_ptr<ScriptedSpeaker> m_speaker;
};

void SpeakerphonePagesTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void SpeakerphonePagesTest::init()
{
    QVERIFY(m_cloud->Clear());
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    m_answerer = std::make_unique<firmwaretest::ModalAnswerer>();
    m_speaker = std::make_shared<ScriptedSpeaker>();
    m_speaker->SetVersion("2.0.9");
}

void SpeakerphonePagesTest::cleanup()
{
    // The held speaker is let go before the wait, because waitForDone would not return while a
    // pool task is still held. Only when the pool is idle is the speaker dropped.
    m_speaker->Hold(false);
    QThreadPool::globalInstance()->waitForDone();
    m_speaker.reset();
    m_answerer.reset();
    m_window.reset();
    WebTimeouts::Reset();
}

void SpeakerphonePagesTest::the5120PageIsItsFirmwarePageWithTheStrip()
{
    m_speaker->SetUnits({{"SUB1", "2.0.5"}});
    Speakerphone5120View page(m_speaker);
    QCOMPARE(page.GetViewKind(), int(IHXDeviceView::FirmwareOnlyView));
    OTAFlowFirmwareInfoView* firmware = page.FirmwarePage();
    QVERIFY(firmware);
    // The cast gives the firmware page's address as its IUpgradeView base, so both sides of the
    // comparison have the same type.
    QCOMPARE(page.GetUpgradeView().data(), static_cast<IUpgradeView*>(firmware));
    QCOMPARE(firmware->SubDevicesView(), page.SubDevicesStrip());
    QCOMPARE(firmware->findChild<QLabel*>("Title1")->text(), QString("Helmix Speakerphone 5120"));
    QCOMPARE(firmware->findChild<QLabel*>("CurVersionLabel")->text(), QString("Current version: 2.0.9"));
    QVERIFY(firmware->findChild<QWidget*>("BackButton") == nullptr);
    QVERIFY(!firmware->findChild<QLabel*>("DeviceImageLabel")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(SamePicture(page.GetDeviceMiniImage(), Speakerphone5120View::kMiniImage));
    QVERIFY(SamePicture(page.GetDeviceImage(), Speakerphone5120View::kImage));
    QCOMPARE(page.GetDeviceImagePath(), QString(Speakerphone5120View::kImage));
    // No reading has been taken yet, so the main unit's own version counts. After the refresh the
    // sub-unit's 2.0.5 is lower and replaces it; the reading arrives later, hence the polling.
    QCOMPARE(page.EffectiveFirmwareVersion(), QString("2.0.9"));
    // The strip's readings reach the page.
    page.SubDevicesStrip()->RefreshNow();
    QTRY_COMPARE(page.EffectiveFirmwareVersion(), QString("2.0.5"));
    QCOMPARE(firmware->GetSubDeviceCount(), 1);
}

void SpeakerphonePagesTest::theCheckAsksAboutTheLowestVersion_data()
{
    // "readings" are fed one after the other and "effective" gives the version expected after
    // each, so both lists have the same length. The lowest is worked out anew each time: with the
    // main unit at 2.0.9, A=2.0.5 gives 2.0.5, and once only B=2.0.7 is left the answer rises to
    // 2.0.7.
    QTest::addColumn<QString>("main");
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QStringList>("effective");
    QTest::newRow("one lower sub-unit") << "2.0.9" << QStringList{"A=2.0.5"} << QStringList{"2.0.5"};
    QTest::newRow("the lowest of two at once")
        << "2.0.9" << QStringList{"A=2.0.5,B=2.0.7", "A=2.0.5,B=2.0.7"} << QStringList{"2.0.5", "2.0.5"};
    QTest::newRow("key order does not matter") << "2.0.9" << QStringList{"A=2.0.7,B=2.0.5"} << QStringList{"2.0.5"};
    // Compared as text, 2.0.10 would sort before 2.0.9; by numbers the sub-unit is the lower one.
    QTest::newRow("numeric comparison") << "2.0.10" << QStringList{"A=2.0.9"} << QStringList{"2.0.9"};
    QTest::newRow("the lowest unit detached")
        << "2.0.9" << QStringList{"A=2.0.5,B=2.0.7", "B=2.0.7"} << QStringList{"2.0.5", "2.0.7"};
    QTest::newRow("only higher units left")
        << "2.0.9" << QStringList{"A=2.0.5", "C=3.0.0"} << QStringList{"2.0.5", "2.0.9"};
    // An empty reading is not taken as a change: the last result stays, where a reading with only
    // higher units falls back to the main version.
    QTest::newRow("all detached") << "2.0.9" << QStringList{"A=2.0.5", ""} << QStringList{"2.0.5", "2.0.5"};
    // Only versions of three parts take part. B=1 would otherwise be the lowest; in the last row
    // the main version has two parts, and then even 1.0.0 does not replace it.
    QTest::newRow("two-part versions are ignored") << "2.0.9" << QStringList{"A=2.1,B=1"} << QStringList{"2.0.9"};
    QTest::newRow("higher sub-units") << "2.0.9" << QStringList{"A=3.0.0"} << QStringList{"2.0.9"};
    QTest::newRow("main unit of two parts") << "2.1" << QStringList{"A=1.0.0"} << QStringList{"2.1"};
}

void SpeakerphonePagesTest::theCheckAsksAboutTheLowestVersion()
{
    QFETCH(QString, main);
    QFETCH(QStringList, readings);
    QFETCH(QStringList, effective);
    m_speaker->SetVersion(main.toStdString());
    Speakerphone5120View page(m_speaker);
    // The strip's own timer would bring in readings of the scripted speaker between those fed
    // here.
    page.SetRefreshEnabled(false);
    QStringList seen;
    for (const QString& reading : readings) {
        page.onSubDevsNotify(Reading(reading));
        seen << page.EffectiveFirmwareVersion();
    }
    QCOMPARE(seen, effective);
}

void SpeakerphonePagesTest::aNewLowestVersionReachesTheCloud()
{
    Speakerphone5120View page(m_speaker);
    page.SetRefreshEnabled(false);
    const QString path = "/v1/device/helmix/A5120/firmware/update";
    // The page asks once by itself. Waiting for that request keeps it apart from the second, which
    // must carry the lower version.
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder(path).size(), 1, 10000);
    QCOMPARE(m_cloud->RequestsUnder(path).first().JsonBody().value("version").toString(), QString("2.0.9"));
    page.onSubDevsNotify(Reading("A=2.0.5,B=2.0.7"));
    page.FirmwarePage()->VersionService()->Trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder(path).size(), 2, 10000);
    const QJsonObject asked = m_cloud->RequestsUnder(path).last().JsonBody();
    // Only the version comes from a sub-unit; serial number and product code remain those of the
    // main device.
    QCOMPARE(asked.value("version").toString(), QString("2.0.5"));
    QCOMPARE(asked.value("sn").toString(), QString("SP5120000042"));
    QCOMPARE(asked.value("product_code").toString(), QString("A5120"));
}

void SpeakerphonePagesTest::theShellSwitchesTheStripsRefresh()
{
    Speakerphone5120View page(m_speaker);
    SubDevicesFirmwareInfoView* strip = page.SubDevicesStrip();
    QVERIFY(strip->IsRefreshing());
    QCOMPARE(strip->RefreshTimer()->interval(), 3000);
    page.SetRefreshEnabled(false);
    QVERIFY(!strip->IsRefreshing());
    page.SetRefreshEnabled(true);
    QVERIFY(strip->IsRefreshing());
    // Switching off and on again must keep the 3000 ms interval and not just restart the timer.
    QCOMPARE(strip->RefreshTimer()->interval(), 3000);
}

void SpeakerphonePagesTest::aRemovedDeviceStopsThePackageDownload()
{
    const QByteArray bytes(4096, 'p');
    // The body is held back for a minute, so the removal falls into a running download and the
    // return to state 2 cannot come from the transfer finishing.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/fw/a5120.bin"}, {"delay_after_headers_ms", 60000},
                                        {"body_b64", QString::fromLatin1(bytes.toBase64())}}));
    Speakerphone5120View page(m_speaker);
    page.SetRefreshEnabled(false);
    OTAFlowFirmwareInfoView* firmware = page.FirmwarePage();
    QSignalSpy status(firmware, &IUpgradeView::UpdateStstusChanged);
    firmware->SetNewVersionInfo("2.1.0", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()),
                                "", m_cloud->Url("storage", "/fw/a5120.bin"), bytes.size(), false);
    firmware->onUpgradeBtnClicked();
    QCOMPARE(firmware->UpdateState(), 4);
    QTRY_VERIFY(!m_cloud->RequestsUnder("/fw/a5120.bin").isEmpty());
    page.OnDeviceRemoved();
    QTRY_COMPARE(firmware->UpdateState(), 2);
    // One change for the start and one for the end, as with a cancel by the user, and likewise
    // without a dialog.
    QCOMPARE(status.count(), 2);
    QVERIFY(m_answerer->Boxes().isEmpty());
    QVERIFY(page.property("deviceRemoved").toBool());
}

void SpeakerphonePagesTest::the5102AndThe5104ShowTheirOwnPicture_data()
{
    // The name decides between the two pictures, and the comparison respects case: the lower-case
    // name in the last row gets the 5102 picture.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::newRow("5104") << "Tolvar Parleo R10 Pro"
                          << ":/Images/Images/Common/DeviceImage/Speakerphone5104/DeviceSelectImageMini@3x.png";
    QTest::newRow("5102") << "Helmix Speak 5102"
                          << ":/Images/Images/Common/DeviceImage/Speakerphone5102/DeviceSelectImageMini@3x.png";
    QTest::newRow("case matters") << "tolvar parleo r10"
                                  << ":/Images/Images/Common/DeviceImage/Speakerphone5102/DeviceSelectImageMini@3x.png";
}

void SpeakerphonePagesTest::the5102AndThe5104ShowTheirOwnPicture()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    Speakerphone5102View page(std::make_shared<Named5102>(name.toStdString()));
    QCOMPARE(page.GetViewKind(), int(IHXDeviceView::HiddenView));
    QCOMPARE(page.GetDeviceMiniImagePath(), picture);
    QVERIFY(SamePicture(page.GetDeviceMiniImage(), picture));
    QVERIFY(page.GetDeviceImage().isNull());
    QVERIFY(page.GetDeviceImagePath().isEmpty());
    // This page only supplies pictures for its device; callers must expect null for both the
    // content and the upgrade view.
    QVERIFY(!page.GetContentView());
    QVERIFY(!page.GetUpgradeView());
    QVERIFY(page.CanLeave());
}

void SpeakerphonePagesTest::the5110PagePresentsTheDevice()
{
    Speakerphone5110View page(std::make_shared<Named5110>());
    QCOMPARE(page.GetViewKind(), int(IHXDeviceView::HiddenView));
    Speakerphone5110ContentView* content = page.ContentPage();
    QVERIFY(content);
    QCOMPARE(page.GetContentView().data(), static_cast<IContentView*>(content));
    QVERIFY(page.ControlPage());
    QVERIFY(!page.GetUpgradeView());
    // The title drops the product-name prefix.
    QStringList texts;
    // The title is searched among all labels by its full text, so "Speakerphone 5110" has to stand
    // alone, without the first word of the device's name.
    for (QLabel* label : content->findChildren<QLabel*>())
        texts << label->text();
    QVERIFY2(texts.contains("Speakerphone 5110"), qPrintable(texts.join("|")));
    QVERIFY(SamePicture(page.GetDeviceMiniImage(), Speakerphone5110View::kMiniImage));
    QVERIFY(SamePicture(page.GetDeviceImage(), Speakerphone5110View::kImage));
    QCOMPARE(page.GetDeviceImagePath(), QString(Speakerphone5110View::kImage));
    QVERIFY(page.CanLeave());
}

HX_QTEST_MAIN(SpeakerphonePagesTest)
#include "SpeakerphonePagesTest.moc"
