/*
 * Turns the pop-up records into request bodies and service answers back into records. QueryBody
 * and ReportBody fill a JSON object and print it through Compact. ParseInvitation and
 * ParsePopState hand the bytes to Parse, read the members through Member and typed readers such as
 * Text and Int, and assign the caller's record only at the end. For an invitation, ReadPopUps also
 * picks the current pop-up by its state and the follow-up that its first button points to.
 */
#include "PopUps/InviteReviewJson.h"

#include "Common/HttpsAddress.h"

#include <QDebug>
#include <QStringList>

#include <json/json.h>

#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace InviteReviewJson {
namespace {

// Yields a shared null value when the object is no object or lacks the key, so lookups can be
// chained without checks. A found member is a reference into the object and lives only as long as
// that does.
const Json::Value& Member(const Json::Value& object, const char* key)
{
    static const Json::Value none;
    if (!object.isObject())
        return none;
    const Json::Value* found = object.find(key, key + std::strlen(key));
    return found ? *found : none;
}

const Json::Value& Member(const Json::Value& object, const char* key, const char* inner)
{
    return Member(Member(object, key), inner);
}

QString Text(const Json::Value& value)
{
    // asString would also turn numbers and booleans into text, so the type is tested first: 5
    // reads as empty, not as "5".
    return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

// Ids come as text or as a whole number.
QString TextOrNumber(const Json::Value& value)
{
    if (value.isString())
        return Text(value);
    if (value.isInt64())
        return QString::number(value.asInt64());
    // Reached only by whole numbers above the signed 64-bit range, such as 9223372036854775808.
    if (value.isUInt64())
        return QString::number(value.asUInt64());
    return QString();
}

int Int(const Json::Value& value)
{
    // isInt also checks the 32-bit range: 3000000000 gives 0, where asInt alone would throw.
    return value.isInt() ? value.asInt() : 0;
}

bool Bool(const Json::Value& value)
{
    if (value.isBool())
        return value.asBool();
    return value.isInt() && value.asInt() != 0;
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

QByteArray Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    // An empty indentation keeps the document on one line; emitUTF8 writes non-ASCII characters as
    // they are, not as escapes.
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return QByteArray::fromStdString(Json::writeString(writer, value));
}

// The body as JSON; false when it is none.
bool Parse(const QByteArray& body, Json::Value& root)
{
    qDebug().noquote() << "QInviteReviewSyn pReply content:" << QString::fromUtf8(body);
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    // Syntax errors make the reader return false, but nesting beyond its depth limit makes it
    // throw; both end in the same failure path.
    try {
        parsed = reader->parse(body.constData(), body.constData() + body.size(), &root, &errors);
    } catch (const std::exception& error) {
        errors = error.what();
    }
    if (!parsed) {
        qDebug().noquote() << "parseRtnMsg rawJson" << QString::fromUtf8(body) << QString::fromStdString(errors);
        return false;
    }
    // Valid JSON such as [] also stops here, because the answers are read by member name.
    if (!root.isObject()) {
        qDebug() << "parseRtnMsg root null";
        return false;
    }
    return true;
}

// The first element of the array whose "state" is the text.
const Json::Value* FindByState(const Json::Value& popUps, const QString& state)
{
    for (const Json::Value& element : popUps) {
        // An object without a text "state" reads as "" and so matches an empty search text; the
        // isObject test keeps other elements out of that match.
        if (element.isObject() && Text(Member(element, "state")) == state)
            return &element;
    }
    return nullptr;
}

stBtnInf Button(const Json::Value& button)
{
    return stBtnInf{Text(Member(button, "button_name")), Text(Member(button, "button_value"))};
}

// Two lookups in the same array: stateText selects the current pop-up, and the value of its first
// button is the state of the follow-up. With state "1_a" and a first button value "2_b", the
// element whose state is "2_b" becomes the follow-up.
void ReadPopUps(const Json::Value& popUps, const QString& stateText, stInviteState& state)
{
    QString followUpKey;
    if (const Json::Value* current = FindByState(popUps, stateText)) {
        state.content = Text(Member(*current, "content"));
        const Json::Value& buttons = Member(*current, "buttons");
        // With two or four buttons the flag stays 0, the buttons stay empty and no follow-up is
        // looked up.
        if (buttons.isArray() && buttons.size() == 3) {
            state.hasThreeButtons = 1;
            for (Json::ArrayIndex i = 0; i < 3; ++i)
                state.buttons[i] = Button(buttons[i]);
            followUpKey = state.buttons[0].value;
        }
    }
    // An empty key would match an element without a state, so the search ends here.
    if (followUpKey.isEmpty())
        return;
    const Json::Value* followUp = FindByState(popUps, followUpKey);
    if (!followUp)
        return;
    state.followUp.content = Text(Member(*followUp, "content"));
    const Json::Value& buttons = Member(*followUp, "buttons");
    if (!buttons.isArray())
        return;
    state.followUp.hasButtons = 1;
    // The record has a fixed number of slots: of 12 buttons the first 10 are kept.
    const Json::ArrayIndex count = qMin<Json::ArrayIndex>(buttons.size(), stInviteApp::kMaxButtons);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        state.followUp.buttons[i] = Button(buttons[i]);
        qDebug().noquote() << "[button value]" << i << state.followUp.buttons[i].value;
    }
}

QString HttpsOnly(const QString& url, const char* what)
{
    // An empty address passes without a warning, since the service may simply have sent none.
    if (url.isEmpty() || HttpsAddress::IsHttps(url))
        return url;
    qWarning().noquote() << "pop-up" << what << "ignored, not an https address:" << url;
    return QString();
}

} // namespace

QByteArray QueryBody(const stInviteStateQue& query, const QString& user)
{
    Json::Value body(Json::objectValue);
    body["app_version"] = Std(query.appVersion);
    body["area"] = Std(query.area);
    body["device"] = Std(query.device);
    body["language"] = Std(query.language);
    body["product_code"] = Std(query.productCode);
    body["user"] = Std(user);
    if (query.kind == RevType_Need)
        body["type"] = "app_invite";
    else if (query.kind == RevType_PopState)
        body["type"] = "img";
    return Compact(body);
}

QByteArray ReportBody(const stInviteStateChg& report, const QString& user)
{
    Json::Value body(Json::objectValue);
    body["app_version"] = Std(report.appVersion);
    body["button_value"] = Std(report.buttonValue);
    body["pop_up_id"] = report.popUpId;
    body["device"] = Std(report.device);
    body["product_code"] = Std(report.productCode);
    body["user"] = Std(user);
    return Compact(body);
}

bool ParseInvitation(const QByteArray& body, stInviteState& state)
{
    qDebug() << "handle RevType_Need response";
    Json::Value root;
    if (!Parse(body, root))
        return false;
    stInviteState answer;
    answer.answered = true;
    answer.resultCode = Int(Member(root, "res_code"));
    answer.message = Text(Member(root, "message"));
    // Any other code still counts as an answer: the function returns true with only the code and
    // the message filled in.
    if (answer.resultCode == 1) {
        answer.need = Bool(Member(root, "is_need"));
        const QString type = Text(Member(root, "type"));
        if (type == QLatin1String("app_invite"))
            answer.invitationType = 1;
        else if (type == QLatin1String("amazon_invite"))
            answer.invitationType = 2;
        else
            qDebug().noquote() << "unkonwn type:" << type;
        const Json::Value& content = Member(root, "content");
        QString stateText;
        if (content.isObject() && answer.invitationType == 1) {
            stateText = Text(Member(content, "state"));
            // "3_x" gives 3; "3" has no underscore and leaves 0, as does a first part that is no
            // number.
            const QStringList parts = stateText.split(QLatin1Char('_'));
            if (parts.size() >= 2)
                answer.stateNumber = parts[0].toInt();
            answer.delay = Int(Member(content, "delay"));
        }
        const Json::Value& popUps = Member(content, "pop_ups");
        if (popUps.isArray())
            ReadPopUps(popUps, stateText, answer);
    }
    state = answer;
    return true;
}

bool ParsePopState(const QByteArray& body, stRtnIvMsg& answer)
{
    qDebug() << "handle RevType_PopState response";
    Json::Value root;
    if (!Parse(body, root))
        return false;
    stRtnIvMsg parsed;
    parsed.answered = 1;
    parsed.resultCode = Int(Member(root, "res_code"));
    parsed.message = Text(Member(root, "message"));
    parsed.type = Text(Member(root, "type"));
    parsed.id = TextOrNumber(Member(root, "id"));
    const Json::Value& popUps = Member(root, "content", "pop_ups");
    // The array must have a first element before popUps[0] is read; for another type both
    // addresses stay empty.
    if (parsed.type == QLatin1String("img") && popUps.isArray() && !popUps.empty()) {
        parsed.imageUrl = HttpsOnly(Text(Member(popUps[0], "img", "url")), "image");
        parsed.webUrl = HttpsOnly(Text(Member(popUps[0], "url", "web")), "link");
    }
    answer = parsed;
    return true;
}

} // namespace InviteReviewJson
