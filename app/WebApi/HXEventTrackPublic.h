#pragma once
// The help page's product buttons in the older record: id 0 is "APP_HELP_CLICK_PRODUCT", any
// other id has an empty name.

#include "WebApi/HXEventTrackBase.h"

class HXEventTrackPublic : public HXEventTrackBase {
public:
    explicit HXEventTrackPublic(int eventId) : m_eventId(eventId) {}

    QString GetEventName() const override
    {
        return m_eventId == 0 ? QStringLiteral("APP_HELP_CLICK_PRODUCT") : QString();
    }

private:
    int m_eventId;
};
