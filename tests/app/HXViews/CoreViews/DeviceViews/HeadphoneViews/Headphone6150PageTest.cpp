// The dongle headset's page over the real device objects on the emulated dongle: the pictures of
// each variant, the battery and microphone icons, the beginner guide once per installation, the
// usage statistics and the firmware page's notice.
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150ContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150FirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150SettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/SettingContainerView.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/HXBatteryControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXMicrophoneControl.h"
#include "Controls/IconLabel.h"
#include "FakeCloud.h"
#include "Headset6150Bed.h"
#include "HXViews/GuideViews/BeginnerGuidview.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/BtDevice6150.h>

#include <QJsonArray>
#include <QLabel>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

using headsettest::Headset6150Bed;

namespace {

// Builds the headset page over a device connected to an emulated headset and checks what the page
// shows, stores and posts. A test first sets the headset's state, then connects through m_bed into
// m_device, and only then calls MakePage(), which reads m_device. Later changes come as
// notifications from the emulated side, and usage events are read back from the fake cloud.
// Results arrive asynchronously, so they are polled, with kWaitMs as the upper limit rather than a
// fixed pause. The cloud lasts for the whole run and is cleared before each test, while bed and
// device are made anew.
constexpr int kWaitMs = 15000;

// Shortens the page's delays so the tests run quickly. The guide's delay is kept above zero
// because one test has to hide the page before it runs out.
Headphone6150Timing FastTiming()
{
    Headphone6150Timing timing;
    timing.infoRetryMs = 20;
    timing.smartMutePauseMs = 10;
    timing.guideDelayMs = 50;
    return timing;
}

// Looks through the top-level widgets, since the guide is a window of its own and not a child
// found from the page. A guide that exists but is hidden does not count; null means none is open.
BeginnerGuidview* OpenGuide()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* guide = qobject_cast<BeginnerGuidview*>(widget); guide && guide->isVisible())
            return guide;
    return nullptr;
}

} // namespace

class Headphone6150PageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void picturesFollowTheVariant_data();
    void picturesFollowTheVariant();
    void batteryAndMicrophoneFollowTheHeadset();
    void leavingBeforeTheDelayShowsNoGuide();
    void guideShowsOnceAfterStoringTheSetting();
    void usageStatisticsGoAsUpperCaseHex_data();
    void usageStatisticsGoAsUpperCaseHex();
    void firmwareNoticeIsBuiltOnceAndRetranslated();

private:
    std::unique_ptr<Headphone6150View> MakePage();
    // The events of that name on the fake cloud: their operation and value texts.
    QList<QPair<QString, QString>> Events(const QString& name);

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    // Made in init() and released in cleanup() after m_device, which was connected through it.
    std::unique_ptr<Headset6150Bed> m_bed;
    // Set by each test before MakePage() and shared with the page.
    std::shared_ptr<BtDevice6150> m_device;
};

// The guide setting outlives a single test: it is set to true once here, and the two guide tests
// switch it back to false for themselves.
void Headphone6150PageTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // The guide has its own tests here; the others start with it done.
    AppConfig::Init();
    AppConfig::SetDontShowA6150BeginnerGuidview(true);
}

void Headphone6150PageTest::init()
{
    // Tests compare absolute numbers of events, so requests recorded by an earlier test must be
    // gone.
    QVERIFY(m_cloud->Clear());
    m_bed = std::make_unique<Headset6150Bed>();
    QVERIFY(hxtest::UMockdevBed::underWrapper());
}

// The order matters. Pending deleteLater() deletions run first, then the thread pool is drained so
// that no pool task is still running when the device is released, and the bed goes last because
// the device was connected through it.
void Headphone6150PageTest::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone();
    m_device.reset();
    m_bed.reset();
}

// Needs m_device to be set. The test owns the page through a local pointer, so the page is
// destroyed when the test function returns, before cleanup() releases the device.
std::unique_ptr<Headphone6150View> Headphone6150PageTest::MakePage()
{
    return std::unique_ptr<Headphone6150View>(new Headphone6150View(m_device, FastTiming()));
}

// Takes only the first entry of each request's "events" array. A body without that array gives an
// empty object, whose empty name does not match, so such a request is skipped without an error.
// Each pair holds the event's "type" and its "value_string".
QList<QPair<QString, QString>> Headphone6150PageTest::Events(const QString& name)
{
    QList<QPair<QString, QString>> events;
    for (const hxtest::RecordedRequest& request : m_cloud->RequestsUnder("/push_log_hdfs")) {
        const QJsonObject event = request.JsonBody().value("events").toArray().at(0).toObject();
        if (event.value("name").toString() == name)
            events.append({event.value("type").toString(), event.value("value_string").toString()});
    }
    return events;
}

// The first and third rows share colour 0, so only the name can tell the 6152 folder from the 6150
// one.
void Headphone6150PageTest::picturesFollowTheVariant_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("folder");
    QTest::newRow("6150") << "Parleo E33" << 0 << "Headphone6150";
    QTest::newRow("6150B") << "Parleo E77" << 1 << "Headphone6150B";
    QTest::newRow("6152") << "Parleo E22" << 0 << "Headphone6152";
}

void Headphone6150PageTest::picturesFollowTheVariant()
{
    QFETCH(QString, name);
    QFETCH(int, color);
    QFETCH(QString, folder);
    // Set before Connect(), so the colour is in place before the device can ask for it.
    m_bed->Headset().SetColor(static_cast<uint8_t>(color));
    m_device = m_bed->Connect(name.toStdString());
    QVERIFY(m_device);
    auto page = MakePage();
    const QString base = ":/Images/Images/Common/DeviceImage/" + folder + "/";
    QCOMPARE(page->Content()->DeviceImagePath(), base + "ProductImage@3x.png");
    QCOMPARE(page->GetDeviceImagePath(), base + "DeviceSelectImage@3x.png");
    // The comparisons above only look at path strings. A path with no picture behind it loads as a
    // null pixmap, which these checks catch.
    QVERIFY(!page->GetDeviceImage().isNull());
    QVERIFY(!page->GetDeviceMiniImage().isNull());
    QVERIFY(!QPixmap(page->Content()->DeviceImagePath()).isNull());
    QVERIFY(page->HasUserManualView());
    // The two lookups differ on purpose in this check: for the same name the selection picture
    // comes from the B folder and the content picture from the plain one, so one cannot replace
    // the other.
    QCOMPARE(Headphone6150View::SelectionImageFolder("Dongle-A6150B"), QString("Headphone6150B"));
    QCOMPARE(Headphone6150ContentView::ImageFolder("Dongle-A6150B"), QString("Headphone6150"));
}

void Headphone6150PageTest::batteryAndMicrophoneFollowTheHeadset()
{
    m_bed->Headset().SetBattery(7, 0);
    m_bed->Headset().SetMicMute(1);
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    // Read from the device before the page exists, so the icon is compared with the real starting
    // state rather than an assumed one.
    const bool available = m_device->MicrophoneAvailable();
    auto page = MakePage();
    Headphone6150ContentView* content = page->Content();
    page->resize(1200, 760);
    page->show();
    // Clamped to the icon's five steps; the muted headset shows the closed microphone.
    QTRY_COMPARE_WITH_TIMEOUT(content->Battery()->Level(), 5, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(content->Microphone()->IsMuted(), kWaitMs);
    QCOMPARE(content->Battery()->PicturePath(), QString(":/Images/Images/Dongle6150/icons/Battery/battery_5.svg"));
    QCOMPARE(!content->Microphone()->isHidden(), available);

    // The headset's reports, each on a device thread.
    m_bed->Peer().Notify(m_bed->Headset().BatteryNotification(2));
    // Each report is waited for before the next one is sent, so a state in between cannot be
    // passed over unseen.
    QTRY_COMPARE_WITH_TIMEOUT(content->Battery()->Level(), 2, kWaitMs);
    m_bed->Peer().Notify(m_bed->Headset().ChargeNotification(1));
    QTRY_VERIFY_WITH_TIMEOUT(content->Battery()->IsCharging(), kWaitMs);
    m_bed->Peer().Notify(m_bed->Headset().MicMuteNotification(0));
    QTRY_VERIFY_WITH_TIMEOUT(!content->Microphone()->IsMuted(), kWaitMs);
    // The first channel setting must hide the microphone icon and the second must bring it back.
    // isHidden() tests the icon's own state, whatever its parents do.
    m_bed->Rig().Emulator().SetAudioChannel(1, 1, true);
    QTRY_VERIFY_WITH_TIMEOUT(content->Microphone()->isHidden(), kWaitMs);
    m_bed->Rig().Emulator().SetAudioChannel(2, 2, true);
    QTRY_VERIFY_WITH_TIMEOUT(!content->Microphone()->isHidden(), kWaitMs);
    // The status row sits below the title.
    QCOMPARE(content->StatusRow()->geometry().topLeft(), QPoint(24, 113));
}

void Headphone6150PageTest::leavingBeforeTheDelayShowsNoGuide()
{
    AppConfig::SetDontShowA6150BeginnerGuidview(false);
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    auto page = MakePage();
    Headphone6150ContentView* content = page->Content();
    QSignalSpy closed(content, &Headphone6150ContentView::guideClosed);
    page->show();
    // The guide is already pending right after show(), and no event loop runs before hide(), so
    // the delay cannot end in between.
    QVERIFY(Headphone6150ContentView::IsGuidePending());
    page->hide();
    // Waits until the pending state has cleared before looking for a guide; an earlier look would
    // prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!Headphone6150ContentView::IsGuidePending(), kWaitMs);
    QVERIFY(!OpenGuide());
    QCOMPARE(closed.count(), 0);
    // The setting stays false, so the guide is still due on a later visit. The next test sets it
    // to false itself and ends with it stored as true, which the tests after it rely on.
    QVERIFY(!AppConfig::GetDontShowA6150BeginnerGuidview());
}

void Headphone6150PageTest::guideShowsOnceAfterStoringTheSetting()
{
    AppConfig::SetDontShowA6150BeginnerGuidview(false);
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    auto page = MakePage();
    Headphone6150ContentView* content = page->Content();
    QSignalSpy closed(content, &Headphone6150ContentView::guideClosed);
    int guidesSeen = 0;
    bool storedWhileOpen = false;
    QTimer closer;
    closer.setInterval(10);
    // A timer looks for the guide, so it can be answered even while a nested event loop is
    // running. The lambda captures locals by reference; closer is declared after them and
    // therefore destroyed before them.
    connect(&closer, &QTimer::timeout, [&] {
        BeginnerGuidview* guide = OpenGuide();
        if (!guide)
            return;
        // Counts ticks that find a visible guide, not distinct guides. The final value of 1 thus
        // also shows that the skip button closed it before the next tick.
        ++guidesSeen;
        // Read before the skip button is pressed, so it shows that the setting is stored when the
        // guide opens and not when it closes.
        storedWhileOpen = AppConfig::GetDontShowA6150BeginnerGuidview();
        if (auto* skip = guide->findChild<HXButton*>("SkipButton"))
            skip->click();
    });
    closer.start();
    page->show();
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, kWaitMs);
    QCOMPARE(guidesSeen, 1);
    QVERIFY(storedWhileOpen);
    QVERIFY(!Headphone6150ContentView::IsGuidePending());
    // A second visit, or a second headset page, shows none.
    page->hide();
    page->show();
    // The first page is still alive and shown here, so two pages exist side by side.
    auto second = MakePage();
    second->show();
    // The stored setting leaves nothing pending: no timer, no guide.
    QVERIFY(!Headphone6150ContentView::IsGuidePending());
    QVERIFY(!OpenGuide());
    QCOMPARE(guidesSeen, 1);
}

// The bytes 0a bc ff must become "0ABCFF": the leading zero is kept and the letters are upper
// case.
void Headphone6150PageTest::usageStatisticsGoAsUpperCaseHex_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("three bytes") << QByteArray::fromHex("0abcff") << "0ABCFF";
    QTest::newRow("empty reply") << QByteArray() << "";
}

void Headphone6150PageTest::usageStatisticsGoAsUpperCaseHex()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    m_bed->Headset().SetUsageStatistics(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    auto page = MakePage();
    // The click below must come after the headset has received this command, otherwise its event
    // could not serve as a marker.
    QTRY_VERIFY_WITH_TIMEOUT(m_bed->CommandsOf(0x110) == 1, kWaitMs);
    // A later event of the same tracker marks where the statistics' event would be.
    page->Settings()->TabButton(SettingContainerView::DeviceInfoTab)->click();
    QTRY_COMPARE_WITH_TIMEOUT(Events("EARPHONE_SETTING_DEVICE_INFO_CLICK").size(), 1, kWaitMs);
    // An empty text stands for no event at all, not for an event with an empty value, so the
    // comparison below is skipped.
    if (text.isEmpty()) {
        QVERIFY(Events("DEVICE_USE_DATA").isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(Events("DEVICE_USE_DATA").size(), 1, kWaitMs);
    QCOMPARE(Events("DEVICE_USE_DATA").first(), (QPair<QString, QString>("1", text)));
}

void Headphone6150PageTest::firmwareNoticeIsBuiltOnceAndRetranslated()
{
    m_device = m_bed->Connect();
    QVERIFY(m_device);
    auto page = MakePage();
    Headphone6150FirmwareInfoView* firmware = page->Firmware();
    QVERIFY(!firmware->CanUpgrade());
    QVERIFY(!firmware->NoticeLabel());
    // The signal is emitted directly, without a version check. The second, different version must
    // reuse the label made for the first.
    emit firmware->NewFirmwareVersionFound("9.9.9", "notes", false);
    emit firmware->NewFirmwareVersionFound("9.9.10", "notes", false);
    QVERIFY(firmware->NoticeLabel());
    // Counts by object name over all descendants, so a second label would be found even if it were
    // hidden or no longer returned by NoticeLabel().
    QCOMPARE(firmware->findChildren<IconLabel*>("GoTOPhoneUpdateLabel").size(), 1);
    QCOMPARE(firmware->NoticeLabel()->Text(), QString("Please go to the Helmix mobile app to update."));
    // Blanked so that only a real retranslation can bring the text back.
    firmware->NoticeLabel()->SetText(QString());
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(firmware, &languageChange);
    QCOMPARE(firmware->NoticeLabel()->Text(), QString("Please go to the Helmix mobile app to update."));
    QVERIFY(!firmware->CanUpgrade());
}

HX_QTEST_MAIN(Headphone6150PageTest)
#include "Headphone6150PageTest.moc"
