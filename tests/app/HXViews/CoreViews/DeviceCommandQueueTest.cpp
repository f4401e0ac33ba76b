/*
 * Checks a queue that runs device calls one at a time on a thread of its own and brings the
 * replies back to the GUI thread. QueueDevice records what ran and can hold one call inside, which
 * lets a test arrange the queue's state before letting it go on. PageRig joins a device, a
 * dispatcher, a receiver and the queue as a page would, and collects replies as text. The usual
 * order is: set holdNext, make a call, wait on entered, queue more or destroy something, then
 * release.
 */
#include "HXViews/CoreViews/DeviceCommandQueue.h"

#include "hxtest/QtTestMain.h"

#include <HXDevice/IHXDevice.h>

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A device whose one setting the calls write; each call is recorded with the thread it ran on,
// and calls may be held until the test lets them go.
class QueueDevice : public IHXDevice {
public:
    std::string Name() override { return "Queue device"; }
    std::string ProductCode() override { return "A0000"; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::UsbHid; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Speakerphone5120; }
    std::string FirmwareVersion() override { return "1.0.0"; }
    std::string SN() override { return "SN0"; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }

    // Records the call; the device accepts values up to 100.
    bool Write(const std::string& call, int value = 0)
    {
        // Counted before the lock is taken, so two overlapping calls would both be inside and
        // m_maxInside would reach 2.
        const int inside = ++m_inside;
        {
            // The lock ends before the hold below, so the test can read Calls() while a call is
            // stuck.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(call);
            m_threads.push_back(QThread::currentThread());
            m_maxInside = std::max(m_maxInside, inside);
        }
        // The exchange clears the flag, so exactly one call is held and those behind it pass
        // straight through.
        if (holdNext.exchange(false)) {
            entered.release();
            release.acquire();
        }
        --m_inside;
        // Counted after the hold, so a test that sees it rise knows the held call has been let go.
        ++finished;
        return value <= 100;
    }

    std::vector<std::string> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    std::vector<QThread*> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    int MaxInside() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_maxInside;
    }

    // The next call announces itself on entered and waits for release.
    std::atomic<bool> holdNext{false};
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> finished{0};

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::vector<QThread*> m_threads;
    std::atomic<int> m_inside{0};
    int m_maxInside = 0;
};

// Another model: calls for QueueDevice fail on it.
class UnrelatedDevice : public IHXDevice {
public:
    std::string Name() override { return "Other"; }
    std::string ProductCode() override { return "B0000"; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::UsbHid; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Camera5236; }
    std::string FirmwareVersion() override { return "1.0.0"; }
    std::string SN() override { return "SN1"; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }
};

// The page's side: its dispatcher, the replies it got (on the GUI thread) and the queue.
struct PageRig {
    // The queue takes this->device because the parameter of the same name has been moved from by
    // then. Members are initialised in the order they are declared, so queue has to stay below
    // device and dispatcher.
    explicit PageRig(std::shared_ptr<IHXDevice> device = std::make_shared<QueueDevice>())
        : device(std::move(device)), dispatcher(new Dispatcher), receiver(new QObject),
          queue(std::make_unique<DeviceCommandQueue>(dispatcher.data(), this->device))
    {
    }
    // The queue goes first, while its dispatcher still lives. The QPointers turn null if a test
    // has already deleted the object, and deleting null does nothing.
    ~PageRig()
    {
        queue.reset();
        delete receiver.data();
        delete dispatcher.data();
    }
    // An unchecked cast: use it only while the rig holds a QueueDevice, not with an
    // UnrelatedDevice or after device has been reset.
    QueueDevice& Device() { return static_cast<QueueDevice&>(*device); }

    // A write whose reply records "<call>:<accepted|refused|failed>".
    void Write(const QString& setting, const std::string& call, int value = 0)
    {
        // An empty optional means that the call gave no answer; true or false is the device's own.
        // Replies are checked to run on the GUI thread, so the vector needs no lock.
        auto reply = [this, call](std::optional<bool> accepted) {
            QVERIFY(QThread::currentThread() == qApp->thread());
            replies.push_back(call + (!accepted ? ":failed" : *accepted ? ":accepted" : ":refused"));
        };
        // Runs later on the queue's thread, so it captures copies and nothing of the rig.
        auto work = [call, value](QueueDevice& device) { return device.Write(call, value); };
        // Without a setting the call is a plain one that is never merged. With one, a newer call
        // replaces a pending call to the same setting.
        if (setting.isEmpty())
            queue->Call<QueueDevice>(receiver.data(), work, reply);
        else
            queue->Set<QueueDevice>(setting, receiver.data(), work, reply);
    }
    // Serves events while it waits, for up to 5 s. Idle speaks of the calls; the tests still wait
    // for the replies separately.
    bool WaitIdle() { return QTest::qWaitFor([this] { return queue->IsIdle(); }, 5000); }

    std::shared_ptr<IHXDevice> device;
    QPointer<Dispatcher> dispatcher;
    QPointer<QObject> receiver;
    std::unique_ptr<DeviceCommandQueue> queue;
    std::vector<std::string> replies;
};

using Strings = std::vector<std::string>;

} // namespace

// Lets QTest carry Strings in data columns. The macro has to stand at global scope, so it comes
// after the unnamed namespace.
Q_DECLARE_METATYPE(Strings)

class DeviceCommandQueueTest : public QObject {
    Q_OBJECT
private slots:
    void callsRunInOrderOneAtATimeOffTheGuiThread();
    void pendingCallsToOneSettingKeepTheLatest_data();
    void pendingCallsToOneSettingKeepTheLatest();
    void aCallThatNeverReturnsHoldsOnlyItsQueue();
    void destroyedWithCallsQueuedRepliesNothing();
    void aPageGoneFirstClosesItsQueue();
    void aReceiverGoneDropsOnlyItsReply();
    void aGoneDeviceEndsQueuedAndLaterCallsAsFailed();
    void aFreedDeviceEndsTheQueueAsFailed();
    void aCallForAnotherModelOrOneThatThrowsFails();
    void workWithoutResultRepliesWhetherItRan();
};

// The values run from 0 to 190 in steps of 10: call10 with 100 is still accepted, call11 with 110
// is refused. The refusals show that a false answer neither stops the queue nor changes the order.
void DeviceCommandQueueTest::callsRunInOrderOneAtATimeOffTheGuiThread()
{
    PageRig rig;
    Strings expected;
    for (int i = 0; i < 20; ++i) {
        rig.Write(QString(), "call" + std::to_string(i), i * 10);
        expected.push_back("call" + std::to_string(i));
    }
    QVERIFY(rig.WaitIdle());
    QCOMPARE(rig.Device().Calls(), expected);
    // A peak of one means that no two calls were ever in the device together.
    QCOMPARE(rig.Device().MaxInside(), 1);
    for (QThread* thread : rig.Device().Threads())
        QVERIFY(thread != qApp->thread());
    QTRY_COMPARE(rig.replies.size(), expected.size());
    // Values above 100 are refused, and the reply says so in the call's place.
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(rig.replies[i], expected[i] + (i * 10 <= 100 ? ":accepted" : ":refused"));
}

void DeviceCommandQueueTest::pendingCallsToOneSettingKeepTheLatest_data()
{
    // Each entry is "<setting>=<call>" (no setting: a plain call); the first entry is held
    // running while the others are queued.
    QTest::addColumn<Strings>("queued");
    QTest::addColumn<Strings>("ran");
    QTest::newRow("a drag sends its last value")
        << Strings{"=hold", "volume=v1", "volume=v2", "volume=v3"} << Strings{"hold", "v3"};
    // While hold runs, v1 and m1 wait. v2 then takes over v1's place instead of joining the end,
    // so it still runs before m1 and read.
    QTest::newRow("the latest takes the first one's place")
        << Strings{"=hold", "volume=v1", "mute=m1", "volume=v2", "=read"} << Strings{"hold", "v2", "m1", "read"};
    // v0 has already left the waiting list, so v1 is queued anew and only v1 is replaced by v2.
    QTest::newRow("a running call is not replaced")
        << Strings{"volume=v0", "volume=v1", "volume=v2"} << Strings{"v0", "v2"};
    QTest::newRow("plain calls are never merged")
        << Strings{"=hold", "=read", "=read"} << Strings{"hold", "read", "read"};
    QTest::newRow("settings apart stay apart")
        << Strings{"=hold", "volume=v1", "mute=m1", "mute=m2", "volume=v2"} << Strings{"hold", "v2", "m2"};
}

void DeviceCommandQueueTest::pendingCallsToOneSettingKeepTheLatest()
{
    QFETCH(Strings, queued);
    QFETCH(Strings, ran);
    PageRig rig;
    // Set before the first write, or that call could pass through without being held.
    rig.Device().holdNext = true;
    for (size_t i = 0; i < queued.size(); ++i) {
        const std::string& entry = queued[i];
        // Splits at the first "=". In "=hold" it stands at 0, which leaves an empty setting and so
        // makes a plain call.
        const size_t split = entry.find('=');
        rig.Write(QString::fromStdString(entry.substr(0, split)), entry.substr(split + 1));
        // The first call must be inside the device before the next is queued. Still waiting, v0
        // could be replaced by v1 and the row would fail by chance.
        if (i == 0)
            QVERIFY(rig.Device().entered.tryAcquire(1, 5000));
    }
    rig.Device().release.release();
    QVERIFY(rig.WaitIdle());
    QCOMPARE(rig.Device().Calls(), ran);
    // Only the calls that ran reply; the replaced ones get nothing.
    QTRY_COMPARE(rig.replies.size(), ran.size());
    for (size_t i = 0; i < ran.size(); ++i)
        QCOMPARE(rig.replies[i], ran[i] + ":accepted");
}

void DeviceCommandQueueTest::aCallThatNeverReturnsHoldsOnlyItsQueue()
{
    PageRig stuck;
    PageRig other;
    stuck.Device().holdNext = true;
    stuck.Write(QString(), "stuck");
    QVERIFY(stuck.Device().entered.tryAcquire(1, 5000));
    stuck.Write(QString(), "behind");
    // The GUI thread goes on, another page's queue too; the stuck queue keeps its call waiting.
    other.Write(QString(), "other");
    QTRY_COMPARE(other.replies, Strings{"other:accepted"});
    // Gives the waiting call time to run wrongly before the checks that it did not.
    QTest::qWait(50);
    QCOMPARE(stuck.Device().Calls(), Strings{"stuck"});
    // Pending counts the calls that wait, without the one that is running.
    QCOMPARE(stuck.queue->Pending(), 1);
    QVERIFY(stuck.replies.empty());

    // Unplugged while stuck: the waiting call fails at once.
    stuck.queue->DeviceGone();
    QTRY_COMPARE(stuck.replies, Strings{"behind:failed"});

    // Closing the page does not wait for the call; its late answer reaches nobody.
    QElapsedTimer timer;
    // The call is still held here, so a destructor that joined the thread would hang, not just be
    // slow.
    timer.start();
    stuck.queue.reset();
    QVERIFY(timer.elapsed() < 1000);
    // The rig's own pointer keeps the device alive, so the stuck call can still finish after its
    // queue has gone.
    stuck.Device().release.release();
    QTRY_COMPARE(stuck.Device().finished.load(), 1);
    QTest::qWait(50);
    QCOMPARE(stuck.replies, Strings{"behind:failed"});
}

void DeviceCommandQueueTest::destroyedWithCallsQueuedRepliesNothing()
{
    // Owned outside the rig, so that its record can be read once the whole rig has been destroyed.
    auto device = std::make_shared<QueueDevice>();
    {
        PageRig rig(device);
        device->holdNext = true;
        rig.Write(QString(), "running");
        QVERIFY(device->entered.tryAcquire(1, 5000));
        // The queue holds both kinds when it is destroyed: writes to one setting, which merge, and
        // a plain read.
        for (int i = 0; i < 5; ++i)
            rig.Write(QStringLiteral("volume"), "queued" + std::to_string(i));
        rig.Write(QString(), "read");
        rig.queue.reset();
        device->release.release();
        QTRY_COMPARE(device->finished.load(), 1);
        QTest::qWait(50);
        QVERIFY(rig.replies.empty());
    }
    QCOMPARE(device->Calls(), Strings{"running"});
}

void DeviceCommandQueueTest::aPageGoneFirstClosesItsQueue()
{
    // The page (its dispatcher) is destroyed while the queue still exists, with a call running
    // and one queued: nothing runs or replies afterwards, and the queue goes without a crash.
    auto device = std::make_shared<QueueDevice>();
    // Built without a PageRig, because here the dispatcher has to die before the queue. The
    // receiver outlives both, so missing replies cannot be put down to it.
    auto dispatcher = new Dispatcher;
    QObject receiver;
    Strings replies;
    auto queue = std::make_unique<DeviceCommandQueue>(dispatcher, device);
    auto reply = [&replies](std::optional<bool>) { replies.push_back("reply"); };
    device->holdNext = true;
    queue->Call<QueueDevice>(&receiver, [](QueueDevice& d) { return d.Write("running"); }, reply);
    QVERIFY(device->entered.tryAcquire(1, 5000));
    queue->Call<QueueDevice>(&receiver, [](QueueDevice& d) { return d.Write("queued"); }, reply);
    delete dispatcher;
    // The waiting call is dropped during the delete itself, while the running one is still held.
    QCOMPARE(queue->Pending(), 0);
    device->release.release();
    QTRY_VERIFY(queue->IsIdle());
    // A closed queue still takes calls, but neither runs them nor reports a failure.
    queue->Call<QueueDevice>(&receiver, [](QueueDevice& d) { return d.Write("later"); }, reply);
    QTest::qWait(50);
    queue.reset();
    QCOMPARE(device->Calls(), Strings{"running"});
    QVERIFY(replies.empty());
}

void DeviceCommandQueueTest::aReceiverGoneDropsOnlyItsReply()
{
    PageRig rig;
    auto subPage = std::make_unique<QObject>();
    Strings subReplies;
    rig.Device().holdNext = true;
    rig.queue->Call<QueueDevice>(subPage.get(), [](QueueDevice& d) { return d.Write("sub"); },
                                 [&subReplies](std::optional<bool>) { subReplies.push_back("sub"); });
    QVERIFY(rig.Device().entered.tryAcquire(1, 5000));
    rig.Write(QString(), "page");
    // Destroyed while its call is held in the device. The call itself still runs to its end; only
    // the reply has nowhere to go.
    subPage.reset();
    rig.Device().release.release();
    // Replies come in call order, so once the page's has arrived, one for the sub-page would have
    // come before it.
    QTRY_COMPARE(rig.replies, Strings{"page:accepted"});
    QCOMPARE(rig.Device().Calls(), (Strings{"sub", "page"}));
    QVERIFY(subReplies.empty());
}

void DeviceCommandQueueTest::aGoneDeviceEndsQueuedAndLaterCallsAsFailed()
{
    PageRig rig;
    rig.Device().holdNext = true;
    rig.Write(QString(), "running");
    QVERIFY(rig.Device().entered.tryAcquire(1, 5000));
    rig.Write(QStringLiteral("volume"), "queued");
    rig.Write(QString(), "read");
    // Fails what is waiting and leaves the running call alone. The call made afterwards fails too,
    // behind the earlier ones.
    rig.queue->DeviceGone();
    rig.Write(QString(), "later");
    // Failures come back on the GUI thread after the call, never inside it.
    QVERIFY(rig.replies.empty());
    QTRY_COMPARE(rig.replies, (Strings{"queued:failed", "read:failed", "later:failed"}));
    // The running call still answers as it ends.
    rig.Device().release.release();
    QTRY_COMPARE(rig.replies.size(), size_t(4));
    // Made first but answered last, since it was held until the failures had arrived.
    QCOMPARE(rig.replies.back(), std::string("running:accepted"));
    QVERIFY(rig.WaitIdle());
    QCOMPARE(rig.Device().Calls(), Strings{"running"});
}

void DeviceCommandQueueTest::aFreedDeviceEndsTheQueueAsFailed()
{
    // The queue holds the device weakly: once its last owner lets go, calls fail, in the order
    // they were made, also while the queue's thread finds the device gone as calls keep coming.
    auto device = std::make_shared<QueueDevice>();
    PageRig rig(device);
    // Both owners have to let go, the test's pointer and the rig's; the weak one in the queue then
    // finds nothing. Device() must not be used from here on.
    device.reset();
    rig.device.reset();
    Strings expected;
    // Many calls, so that some are made before the queue's thread notices the missing device and
    // some after. The order of replies must not show where that happened.
    for (int call = 0; call < 400; ++call) {
        const std::string name = "call" + std::to_string(call);
        rig.Write(QString(), name);
        expected.push_back(name + ":failed");
    }
    QTRY_COMPARE(rig.replies.size(), expected.size());
    QCOMPARE(rig.replies, expected);
    QVERIFY(rig.WaitIdle());
}

void DeviceCommandQueueTest::aCallForAnotherModelOrOneThatThrowsFails()
{
    // Three calls on one queue: the wrong device type, an exception, and a good one. The last
    // shows that a failed call does not stop those behind it.
    PageRig rig(std::make_shared<UnrelatedDevice>());
    std::vector<std::optional<int>> values;
    auto reply = [&values](std::optional<int> value) { values.push_back(value); };
    rig.queue->Call<QueueDevice>(rig.receiver.data(), [](QueueDevice&) { return 1; }, reply);
    // The return type is spelled out because a lambda that only throws would count as void, and
    // the reply would then get a bool instead of an optional.
    rig.queue->Call(rig.receiver.data(), [](IHXDevice&) -> int { throw std::runtime_error("no answer"); }, reply);
    rig.queue->Call(rig.receiver.data(), [](IHXDevice& d) { return static_cast<int>(d.DeviceType()); }, reply);
    QTRY_COMPARE(values.size(), size_t(3));
    QVERIFY(!values[0]);
    QVERIFY(!values[1]);
    QCOMPARE(values[2], std::optional<int>(HXDeviceType::Camera5236));
}

// Work that returns nothing has no answer to pass on, so its reply gets a plain bool: true if it
// ran, false if the device had gone.
void DeviceCommandQueueTest::workWithoutResultRepliesWhetherItRan()
{
    PageRig rig;
    std::vector<bool> ran;
    auto reply = [&ran](bool done) { ran.push_back(done); };
    rig.queue->Call<QueueDevice>(rig.receiver.data(), [](QueueDevice& d) { d.Write("void"); }, reply);
    QTRY_COMPARE(ran, std::vector<bool>{true});
    rig.queue->DeviceGone();
    rig.queue->Call<QueueDevice>(rig.receiver.data(), [](QueueDevice& d) { d.Write("after"); }, reply);
    QTRY_COMPARE(ran, (std::vector<bool>{true, false}));
    QCOMPARE(rig.Device().Calls(), Strings{"void"});
}

HX_QTEST_MAIN(DeviceCommandQueueTest)
#include "DeviceCommandQueueTest.moc"
