/*
 * Checks how close and sign-in events travel through the global EventBus to their handlers.
 * Publish has reached the handlers by the time it returns, so the tests look at the event or the
 * page straight afterwards. A Page leaves the bus in its destructor, which keeps the local pages
 * of one test out of the next.
 */
#include "ConfigManager/EventModels.h"

#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QtTest>

namespace {

// A page that vetoes the close while its update runs and follows sign-ins.
class Page : public EventHandler<EventModels::CloseMainWindowsEvent>, public EventHandler<EventModels::LoginEvent> {
public:
    // Both bases have a RemoveRegistrations, so each call names its base. It runs here, while the
    // members still exist, and not after them in a base destructor.
    ~Page() override
    {
        EventHandler<EventModels::CloseMainWindowsEvent>::RemoveRegistrations();
        EventHandler<EventModels::LoginEvent>::RemoveRegistrations();
    }
    void onEvent(EventModels::CloseMainWindowsEvent& event) override
    {
        // An idle page leaves the event alone, so it cannot undo another page's veto.
        if (updating)
            event.SetCanceled();
    }
    void onEvent(EventModels::LoginEvent& event) override { last = event; }
    bool updating = false;
    EventModels::LoginEvent last;
};

} // namespace

class EventModelsTest : public QObject {
    Q_OBJECT
private slots:
    void anyPageCanVetoTheClose();
    void aSignInReachesUnfilteredHandlersWithTheUserRecord();
};

void EventModelsTest::anyPageCanVetoTheClose()
{
    Page idle;
    Page busy;
    busy.updating = true;
    EventBus::Global().AddHandler<EventModels::CloseMainWindowsEvent>(idle);
    {
        EventModels::CloseMainWindowsEvent close;
        EventBus::Global().Publish(close);
        QVERIFY(!close.IsCanceled());
    }
    EventBus::Global().AddHandler<EventModels::CloseMainWindowsEvent>(busy);
    EventModels::CloseMainWindowsEvent close;
    EventBus::Global().Publish(close);
    QVERIFY(close.IsCanceled());
}

void EventModelsTest::aSignInReachesUnfilteredHandlersWithTheUserRecord()
{
    Page any;
    Page onlyFromOthers;
    // Only the address matters: it serves as a sender filter that the event below does not match.
    const int otherSender = 0;
    EventBus::Global().AddHandler<EventModels::LoginEvent>(any);
    EventBus::Global().AddHandler<EventModels::LoginEvent>(onlyFromOthers, &otherSender);
    EventModels::LoginEvent event; // sender 0
    event.UserInfo.UserId = "42";
    event.UserInfo.Email = "a@example.com";
    event.UserInfo.Token = "t";
    EventBus::Global().Publish(event);
    QCOMPARE(any.last.UserInfo, event.UserInfo);
    QCOMPARE(any.last.IsLogout, 0);
    QCOMPARE(onlyFromOthers.last.UserInfo, LoginUserInfo());
}

HX_QTEST_MAIN(EventModelsTest)
#include "EventModelsTest.moc"
