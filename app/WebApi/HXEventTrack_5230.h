#pragma once
// An event of the camera home, the main window and the help page in the older record, named by
// its id: ids 0 to 98 have names (but 27, 82 and 88); every other id is "APP_EVENT".

#include "WebApi/HXEventTrackBase.h"

class HXEventTrack_5230 : public HXEventTrackBase {
public:
    explicit HXEventTrack_5230(int eventId) : m_eventId(eventId) {}

    QString GetEventName() const override;
    int EventId() const { return m_eventId; }

    // The name of an id, "APP_EVENT" when it has none.
    static QString NameOf(int eventId);

private:
    int m_eventId;
};
