#include "UiTestSupport.h"

#include "Common/CUtility.h"
#include "ConfigManager/EventModels.h"
#include "UI/MainWindow/HXHomeWindow.h"

#include <HXEventBus/EventBus.h>

#include "hxtest/QtTestMain.h"

#include <QTimer>
#include <QtTest>

namespace {

constexpr int kNoQuit = 7;

class Veto : public EventHandler<EventModels::CloseMainWindowsEvent> {
public:
    Veto() { EventBus::Global().AddHandler<EventModels::CloseMainWindowsEvent>(*this); }
    void onEvent(EventModels::CloseMainWindowsEvent& event) override { event.SetCanceled(); }
};

} // namespace

// Closing the main window ends the application: the window itself for the other types, the
// legacy dialog of the current device for types 3 and 5 to 8, nobody after a veto. Each case
// runs the application's own event loop, which a quit ends with 0.
class HomeWindowQuitTest : public QObject {
    Q_OBJECT
private slots:
    void closingQuitsUnlessVetoed_data();
    void closingQuitsUnlessVetoed();
};

void HomeWindowQuitTest::closingQuitsUnlessVetoed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("veto");
    QTest::addColumn<bool>("quits");
    QTest::newRow("type 2, vetoed") << 2 << true << false;
    QTest::newRow("type 3 with its dialog, vetoed") << 3 << true << false;
    QTest::newRow("type 0") << 0 << false << true;
    QTest::newRow("type 4") << 4 << false << true;
    QTest::newRow("type 3 with its dialog") << 3 << false << true;
    QTest::newRow("type 7 with its dialog") << 7 << false << true;
}

void HomeWindowQuitTest::closingQuitsUnlessVetoed()
{
    QFETCH(int, type);
    QFETCH(bool, veto);
    QFETCH(bool, quits);
    uitest::WindowRig rig;
    std::unique_ptr<Veto> vetoing(veto ? new Veto() : nullptr);
    multiDevInf::GetInstance()->setDeviceType(type);
    rig.window().initUpgradeView(type);
    QTimer::singleShot(0, &rig.window(), [&rig] {
        rig.window().close();
        QTimer::singleShot(0, [] { QCoreApplication::exit(kNoQuit); });
    });
    const int code = QCoreApplication::exec();
    QCOMPARE(code == 0, quits);
    if (quits)
        QVERIFY(CUtility::isAppExiting());
    else
        QVERIFY(rig.window().isVisible());
}

HX_QTEST_MAIN(HomeWindowQuitTest)
#include "HomeWindowQuitTest.moc"
