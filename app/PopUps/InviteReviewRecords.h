#pragma once
// The records of the pop-up worker: the queries and reports the main window fills, and the
// answers of the pop-up service. Value types, registered as Qt meta types under their own
// names so that they travel in queued signals.

#include <QMetaType>
#include <QString>

#include <array>

// One pop-up button: JSON "button_name" and "button_value".
struct stBtnInf {
    QString name;
    QString value;
};

// A pop-up with up to ten buttons: the follow-up of a review invitation.
struct stInviteApp {
    static constexpr int kMaxButtons = 10;
    QString content;
    std::array<stBtnInf, kMaxButtons> buttons;
    // 1 when the pop-up has a "buttons" array.
    int hasButtons = 0;
};

// A pop-up query, filled by the main window.
struct stInviteStateQue {
    // 1 review invitation, 2 image notice.
    int kind = 0;
    // Filled by the caller; the worker builds its own token and time stamp.
    QString token;
    QString timestamp;
    // Sent as the header "user-agent".
    QString userAgent;
    QString spare;
    // Sent as "app_version", "area" (region abbreviation), "device" (serial number of the
    // current device), "language" and "product_code".
    QString appVersion;
    QString area;
    QString device;
    QString language;
    QString productCode;
    // The machine code; only logged.
    QString appUser;
};

// The report of a button the user pressed on a pop-up.
struct stInviteStateChg {
    QString token;
    QString timestamp;
    QString userAgent;
    QString spare;
    QString appVersion;
    // Sent as "button_value".
    QString buttonValue;
    QString device;
    // Sent as "pop_up_id" (a JSON integer).
    int popUpId = 0;
    QString productCode;
    QString machineCode;
};

// The answer of a review-invitation query.
struct stInviteState {
    // True once an answer's top level was a JSON object.
    bool answered = false;
    // JSON "is_need".
    bool need = false;
    // 1 "app_invite", 2 "amazon_invite", otherwise 0.
    int invitationType = 0;
    QString spare;
    QString message;
    // "delay" and the leading number of "state" inside "content".
    int delay = 0;
    int stateNumber = 0;
    // JSON "res_code"; -1 until an answer has been parsed.
    int resultCode = -1;
    stInviteApp followUp;
    // The current pop-up: its content and buttons.
    QString content;
    std::array<stBtnInf, 3> buttons;
    // 1 when the current pop-up has exactly three buttons.
    int hasThreeButtons = 0;
};

// The answer of an image-notice query or of a button report.
struct stRtnIvMsg {
    // 1 once an answer's top level was a JSON object.
    int answered = 0;
    QString message;
    int resultCode = 0;
    QString type;
    // The image and the link of the notice's first pop-up (type "img"); https addresses only,
    // anything else is kept empty.
    QString imageUrl;
    QString webUrl;
    QString id;
};

Q_DECLARE_METATYPE(stBtnInf)
Q_DECLARE_METATYPE(stInviteApp)
Q_DECLARE_METATYPE(stInviteState)
Q_DECLARE_METATYPE(stInviteStateQue)
Q_DECLARE_METATYPE(stInviteStateChg)
Q_DECLARE_METATYPE(stRtnIvMsg)
