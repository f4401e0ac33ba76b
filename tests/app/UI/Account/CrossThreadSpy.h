#pragma once
// A signal spy for signals a worker emits on its own thread. QSignalSpy appends to its list on the
// emitting thread while the test reads the list on its own, unordered. This spy copies the
// arguments on the emitting thread and appends them on the thread it lives on (the test's),
// through a posted callable; an emit on that thread appends at once.

#include "Common/HandOff.h"

#include <QDebug>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QTestEventLoop>
#include <QThread>
#include <QVariant>

class CrossThreadSpy : public QObject, public QList<QList<QVariant>> {
public:
    // signal as SIGNAL() gives it.
    CrossThreadSpy(const QObject* object, const char* signal)
    {
        if (!object || !signal || signal[0] - '0' != QSIGNAL_CODE) {
            qWarning("CrossThreadSpy: not a signal");
            return;
        }
        const QByteArray signature = QMetaObject::normalizedSignature(signal + 1);
        Connect(object, object->metaObject()->method(object->metaObject()->indexOfSignal(signature)));
    }

    template <typename Signal>
    CrossThreadSpy(const typename QtPrivate::FunctionPointer<Signal>::Object* object, Signal signal)
    {
        Connect(object, QMetaMethod::fromSignal(signal));
    }

    bool isValid() const { return m_valid; }

    // True when another emit arrives within the time.
    bool wait(int timeoutMs = 5000)
    {
        const int before = count();
        m_waiting = true;
        m_loop.enterLoopMSecs(timeoutMs);
        m_waiting = false;
        return count() > before;
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0)
            return id;
        if (call == QMetaObject::InvokeMetaMethod) {
            if (id == 0)
                Record(arguments);
            --id;
        }
        return id;
    }

private:
    void Connect(const QObject* object, const QMetaMethod& signal)
    {
        if (!signal.isValid() || signal.methodType() != QMetaMethod::Signal) {
            qWarning("CrossThreadSpy: no such signal");
            return;
        }
        for (int i = 0; i < signal.parameterCount(); ++i) {
            const int type = signal.parameterType(i);
            if (type == QMetaType::UnknownType)
                qWarning() << "CrossThreadSpy: cannot copy an argument of type" << signal.parameterTypes().at(i);
            m_types.append(type);
        }
        // The first method past QObject's own: qt_metacall above answers it.
        m_valid = QMetaObject::connect(object, signal.methodIndex(), this, QObject::staticMetaObject.methodCount(),
                                       Qt::DirectConnection, nullptr);
    }

    void Record(void** arguments)
    {
        QList<QVariant> values;
        for (int i = 0; i < m_types.size(); ++i) {
            const int type = m_types.at(i);
            if (type == QMetaType::QVariant)
                values.append(*static_cast<const QVariant*>(arguments[i + 1]));
            else if (type != QMetaType::UnknownType)
                values.append(QVariant(type, arguments[i + 1]));
            else
                values.append(QVariant());
        }
        if (QThread::currentThread() == thread()) {
            Append(values);
            return;
        }
        QMetaObject::invokeMethod(
            this, HandOff::Post([this, values] { Append(values); }), Qt::QueuedConnection);
    }

    void Append(const QList<QVariant>& values)
    {
        append(values);
        if (m_waiting)
            m_loop.exitLoop();
    }

    QList<int> m_types;
    bool m_valid = false;
    bool m_waiting = false;
    QTestEventLoop m_loop;
};
