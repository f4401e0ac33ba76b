#include "Common/Dispatcher.h"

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
    Task::MetaTypeId();
    QMetaObject::invokeMethod(dispatcher, "dispatch", Qt::QueuedConnection,
                              Q_ARG(QVariant, QVariant::fromValue(std::move(task))));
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
    QMetaObject::invokeMethod(dispatcher, "dispatch", type, Q_ARG(QVariant, address));
}

void Dispatcher::dispatch(QVariant value)
{
    // Only the exact integer type that invoke() sends counts as an address.
    if (value.userType() == QMetaType::ULongLong) {
        auto* task = reinterpret_cast<Task*>(static_cast<std::uintptr_t>(value.toULongLong()));
        if (task)
            task->Run();
        return;
    }
    if (value.userType() != Task::MetaTypeId())
        return;
    Task task = value.value<Task>();
    try {
        task.Run();
    } catch (const std::exception& error) {
        qCritical() << "Dispatcher: a posted task threw:" << error.what();
    } catch (...) {
        qCritical() << "Dispatcher: a posted task threw an unknown exception";
    }
}
