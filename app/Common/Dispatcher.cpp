#include "Common/Dispatcher.h"

#include "Common/HandOff.h"

#include <QDebug>
#include <QMetaObject>

#include <cstdint>
#include <stdexcept>

void Dispatcher::Task::Run()
{
    if (!m_function)
        throw std::bad_function_call();
    m_function(state, exception);
}

int Dispatcher::Task::MetaTypeId()
{
    static const int id = qRegisterMetaType<Dispatcher::Task>("Dispatcher::Task");
    return id;
}

Dispatcher::Dispatcher(QObject* parent) : QObject(parent)
{
    Task::MetaTypeId();
}

void Dispatcher::PostTask(Dispatcher* dispatcher, Task task)
{
    // The event holds the only copy of the task: it is made here and run and freed on the
    // dispatcher's thread (or freed with the dispatcher).
    QMetaObject::invokeMethod(
        dispatcher, HandOff::Post([task = std::move(task)]() mutable { RunPosted(task); }),
        Qt::QueuedConnection);
}

void Dispatcher::RunPosted(Task& task)
{
    try {
        task.Run();
    } catch (const std::exception& error) {
        qCritical() << "Dispatcher: a posted task threw:" << error.what();
    } catch (...) {
        qCritical() << "Dispatcher: a posted task threw an unknown exception";
    }
}

void Dispatcher::InvokeTask(Dispatcher* dispatcher, Task& task)
{
    if (!dispatcher) {
        task.exception = std::make_exception_ptr(std::invalid_argument("Dispatcher::invoke: no dispatcher"));
        return;
    }
    const QVariant address = QVariant::fromValue<qulonglong>(reinterpret_cast<std::uintptr_t>(&task));
    const Qt::ConnectionType type = dispatcher->thread() == QThread::currentThread()
                                        ? Qt::DirectConnection
                                        : Qt::BlockingQueuedConnection;
    // The caller waits on a semaphore inside Qt: the task's address orders its run both ways.
    HandOff::Release(&task);
    QMetaObject::invokeMethod(dispatcher, "dispatch", type, Q_ARG(QVariant, address));
    HandOff::Acquire(&task);
}

void Dispatcher::dispatch(QVariant value)
{
    // Only the exact integer type that invoke() sends counts as an address.
    if (value.userType() == QMetaType::ULongLong) {
        auto* task = reinterpret_cast<Task*>(static_cast<std::uintptr_t>(value.toULongLong()));
        if (task) {
            HandOff::Acquire(task);
            task->Run();
            HandOff::Release(task);
        }
        return;
    }
    if (value.userType() != Task::MetaTypeId())
        return;
    Task task = value.value<Task>();
    RunPosted(task);
}
