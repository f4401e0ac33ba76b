#pragma once
// The state of the recording in progress as the bar and its list row show it.

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

enum RecordingState : int {
    Pause = 0,
    Ready = 1,
    Recording = 2,
};

// "Pause", "Ready" or "Recording...", translated; empty for any other value.
inline QString RecordingStateText(int state)
{
    switch (state) {
    case Pause:
        return QCoreApplication::translate("QObject", "Pause");
    case Ready:
        return QCoreApplication::translate("QObject", "Ready");
    case Recording:
        return QCoreApplication::translate("QObject", "Recording") + "...";
    default:
        return QString();
    }
}

Q_DECLARE_METATYPE(RecordingState)
