#pragma once
// One attempt per start to make a device's user manual current, with the naming and comparison
// of DownloadUserManualService. Each start ends with exactly one signal: DownloadFinished when
// the manual is current (already, or put in place now) and also when the storage cannot be
// asked (the owner then shows whatever manual exists); ContentAccessDenied when the storage
// refuses the manual (not published); NetworkError when the download fails, stalls for the
// inactivity limit, is not a whole PDF or the temporary file cannot be written.
//
// Without a usable product code it sends nothing and ends with DownloadFinished.

#include "BackService/DownloadUserManualService.h"

class DownloadUserManualServiceNew : public DownloadUserManualService {
    Q_OBJECT
public:
    static constexpr int kDefaultInactivityLimitMs = 20000;

    explicit DownloadUserManualServiceNew(QObject* parent = nullptr);
    ~DownloadUserManualServiceNew() override;

    // A download ends when no byte arrived for this long (tests shorten it).
    void SetInactivityLimitMs(int limitMs) { m_inactivityLimitMs = limitMs; }
    int InactivityLimitMs() const { return m_inactivityLimitMs; }

signals:
    void ContentAccessDenied();
    void NetworkError();

protected:
    bool DoService() override;

private:
    std::atomic<int> m_inactivityLimitMs{kDefaultInactivityLimitMs};
};
