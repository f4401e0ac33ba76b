#pragma once
// The dongle page's content page: the dongle's picture under the title "Bluetooth Dongle".

#include "HXViews/CoreViews/BaseDeviceContentView.h"

#include <QString>

class Dongle6160ContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    explicit Dongle6160ContentView(QWidget* parent = nullptr);

    QString NewVersion() const { return m_newVersion; }

public slots:
    // Kept for a caller that announces a newer firmware; not shown.
    void OnNewVersion(QString version, QString changeLog);

private:
    QString m_newVersion;
    QString m_changeLog;
};
