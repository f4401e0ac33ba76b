#pragma once
// The pop-up service's JSON, read and written with jsoncpp: the bodies of the query and the
// button report, and the two kinds of answer. A member of another JSON type than expected reads
// as empty (0, false, ""), so a malformed answer never throws.

#include "PopUps/InviteReviewRecords.h"

#include <QByteArray>
#include <QString>

namespace InviteReviewJson {

// Parse kinds, as the logs name them.
enum ParseKind { RevType_Need = 1, RevType_PopState = 2 };

// "app_version", "area", "device", "language", "product_code", "user", and "type" "app_invite"
// for kind 1 or "img" for kind 2 (none for another kind); compact.
QByteArray QueryBody(const stInviteStateQue& query, const QString& user);
// "app_version", "button_value", "pop_up_id" (integer), "device", "product_code", "user".
QByteArray ReportBody(const stInviteStateChg& report, const QString& user);

// A review-invitation answer into a fresh record; false (the record untouched) when the body is
// no JSON object.
bool ParseInvitation(const QByteArray& body, stInviteState& state);
// An image-notice or button-report answer into a fresh record; false (the record untouched)
// when the body is no JSON object.
bool ParsePopState(const QByteArray& body, stRtnIvMsg& answer);

} // namespace InviteReviewJson
