#pragma once
// A device page's calls to its device: run in order, one at a time, on a thread of the queue's
// own, never on the GUI thread. Each reply comes back on the GUI thread through the page's
// dispatcher, and only while the queue and the call's receiver are alive: a page that closes
// with calls queued gets nothing back and never waits for its device. Of the calls to one
// setting that have not started, only the latest runs, in the place of the first (a slider drag
// sends its last value, not every step); the replaced ones get no reply. Once the device is gone
// (DeviceGone(), or the device object freed), queued and later calls end as failed.
//
// A device page makes one on the GUI thread, with its dispatcher and device, hands it to its
// sub-pages and destroys it there, at the latest with the page:
//
//     m_commands = std::make_unique<DeviceCommandQueue>(GetDispatcher(), GetDevice());
//
//     // A reading: the reply gets std::nullopt when the call failed (device gone, not of the
//     // model asked for, or the call threw).
//     m_commands->Call<HXSpeaker5120>(this,
//         [](HXSpeaker5120& speaker) { return speaker.GetVolume(); },
//         [this](std::optional<int> volume) { if (volume) m_slider->setValue(*volume); });
//
//     // A setting: the control ends up showing what the device accepted.
//     m_commands->Set<HXSpeaker5120>("volume", this,
//         [value](HXSpeaker5120& speaker) { return speaker.SetVolume(value); },
//         [this, value](std::optional<bool> ok) { ShowVolume(ok && *ok ? value : m_deviceVolume); });
//
//     void MyPage::OnDeviceRemoved() { m_commands->DeviceGone(); IHXDeviceView::OnDeviceRemoved(); }
//
// A call whose work returns nothing gets a bool reply: whether it ran. The receiver (the page or
// one of its sub-pages) lives on the GUI thread; a reply is dropped once it is gone.

#include "Common/Dispatcher.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

class IHXDevice;

class DeviceCommandQueue {
public:
    // Made on the GUI thread with the page's dispatcher (HXWidgetBase::GetDispatcher()). The
    // queue closes by itself when the dispatcher goes first.
    DeviceCommandQueue(QPointer<Dispatcher> dispatcher, std::weak_ptr<IHXDevice> device);
    // Drops the queued calls without replies and returns at once, even while a call runs; that
    // call finishes on its thread and its reply is dropped.
    ~DeviceCommandQueue();
    DeviceCommandQueue(const DeviceCommandQueue&) = delete;
    DeviceCommandQueue& operator=(const DeviceCommandQueue&) = delete;

    // Queues work(device) behind every earlier call; reply(result) follows on the GUI thread.
    template <typename Device = IHXDevice, typename Work, typename Reply>
    void Call(QObject* receiver, Work work, Reply reply)
    {
        Enqueue(QString(), MakeCommand<Device>(receiver, std::move(work), std::move(reply)));
    }

    // As Call, but a call to the same setting that has not started yet is replaced by this one.
    template <typename Device = IHXDevice, typename Work, typename Reply>
    void Set(const QString& setting, QObject* receiver, Work work, Reply reply)
    {
        Enqueue(setting, MakeCommand<Device>(receiver, std::move(work), std::move(reply)));
    }

    // The device was removed: queued calls, and every later one, reply as failed. A call that is
    // running finishes and replies as it ends.
    void DeviceGone();

    // Calls queued and not started yet.
    int Pending() const;
    // No call queued or running.
    bool IsIdle() const;

private:
    struct Command {
        QString setting;
        QPointer<QObject> receiver;
        // Runs on the queue's thread and returns the reply to run on the GUI thread.
        std::function<std::function<void()>(const std::shared_ptr<IHXDevice>&)> run;
        // The reply of a call that could not run.
        std::function<void()> fail;
    };
    struct State;

    template <typename Device, typename Work, typename Reply>
    static Command MakeCommand(QObject* receiver, Work work, Reply reply)
    {
        using Result = std::invoke_result_t<Work&, Device&>;
        Command command;
        command.receiver = receiver;
        if constexpr (std::is_void_v<Result>) {
            command.fail = [reply] { reply(false); };
            command.run = [work, reply](const std::shared_ptr<IHXDevice>& device) mutable -> std::function<void()> {
                auto* typed = dynamic_cast<Device*>(device.get());
                if (!typed)
                    return [reply] { reply(false); };
                try {
                    work(*typed);
                } catch (const std::exception& error) {
                    LogThrown(error.what());
                    return [reply] { reply(false); };
                } catch (...) {
                    LogThrown(nullptr);
                    return [reply] { reply(false); };
                }
                return [reply] { reply(true); };
            };
        } else {
            using Value = std::decay_t<Result>;
            command.fail = [reply] { reply(std::optional<Value>()); };
            command.run = [work, reply](const std::shared_ptr<IHXDevice>& device) mutable -> std::function<void()> {
                auto* typed = dynamic_cast<Device*>(device.get());
                if (!typed)
                    return [reply] { reply(std::optional<Value>()); };
                try {
                    std::optional<Value> value(work(*typed));
                    return [reply, value] { reply(value); };
                } catch (const std::exception& error) {
                    LogThrown(error.what());
                } catch (...) {
                    LogThrown(nullptr);
                }
                return [reply] { reply(std::optional<Value>()); };
            };
        }
        return command;
    }

    static void LogThrown(const char* what);
    static void Drain(std::shared_ptr<State> state);
    // Hands a reply to the GUI thread unless the queue closed; takes the state's lock.
    static void PostReply(const std::shared_ptr<State>& state, QPointer<QObject> receiver,
                          std::function<void()> reply);
    // As PostReply, with the state's lock held by the caller.
    static void PostReplyLocked(const std::shared_ptr<State>& state, QPointer<QObject> receiver,
                                std::function<void()> reply);
    void Enqueue(const QString& setting, Command command);

    std::shared_ptr<State> m_state;
    QMetaObject::Connection m_dispatcherGone;
};
