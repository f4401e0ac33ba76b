#pragma once
// The rules of the help page's feedback form and chat button, apart from the widgets: which
// e-mail addresses pass, how the comment is held to its length, where WhatsApp is offered, and
// whose serial number and firmware version a submission carries.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace FeedbackRules {

constexpr int kCommentMaxChars = 200;

// The whole address matches ^[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,14}$.
bool IsEmailAccepted(const QString& email);

// A comment over the limit loses the characters that end at the cursor; the cursor moves back
// by as many. Texts within the limit come back unchanged.
struct TrimmedComment {
    QString text;
    int cursor = 0;
    bool changed = false;
};
TrimmedComment TrimComment(const QString& text, int cursor, int maxChars = kCommentMaxChars);

// The regions whose chat button offers WhatsApp in place of the live chat.
QStringList WhatsAppRegions();
bool IsWhatsAppRegion(const QString& regionCode);

// What a submission knows of the device it is about.
struct DeviceIdentity {
    QString sn;
    QString firmware;
};
struct DevicePageIdentity {
    QString productCode;
    QString sn;
    QString firmware;
};
struct IdentitySources {
    // the current camera's values (CUtility)
    QString currentSn;
    QString currentFirmware;
    // the control centre's pages, in their order
    QList<DevicePageIdentity> pages;
    // the connected-device records, in their order
    std::vector<DevicePageIdentity> connected;
};
// The product code sent with the feedback: "A0000" when none is selected.
QString SubmittedCode(const QString& selectedCode);
// Serial number and firmware for a selected product code: "888888" and "888" without a code;
// the current camera's for the camera-frame models that have one; else the first control-centre
// page of the code; else the last connected-device record of the code.
DeviceIdentity ResolveIdentity(const QString& selectedCode, const IdentitySources& sources);

// The camera types whose submissions need the serial number the main window published.
bool NeedsPublishedSerial(int deviceType);

} // namespace FeedbackRules
