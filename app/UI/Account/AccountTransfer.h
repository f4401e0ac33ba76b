#pragma once
// One exchange with the account service: the request (method, path after the API base, the
// further headers, an optional JSON body) and what came back. The exchange runs on the calling
// thread through a network manager of its own, in a local event loop that ends when the reply
// finishes, when the time limit expires, when the thread is told to quit or when the
// application quits. Nothing of a request's headers or body reaches the log.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <string>
#include <vector>

struct AccountRequest {
    QByteArray method; // "GET", "POST", "PUT" or "DELETE"
    QString path;      // appended to the API base unchanged
    QList<QPair<QByteArray, QByteArray>> headers; // beside "Content-Type" and "user-agent"
    QByteArray body;

    // A further header with the text as UTF-8; an empty text still goes out.
    void AddHeader(const char* name, const std::string& value);
};

struct AccountReply {
    bool received = false; // a status arrived and the reply finished
    int httpStatus = 0;
    QByteArray body;
    QString failure; // why nothing was received, for the log
};

// The members of a JSON body, written as jsoncpp's stream writer does with its default settings
// (members in key order, tab indentation).
class AccountBody {
public:
    AccountBody& Text(const char* key, const std::string& value);
    AccountBody& Truth(const char* key, bool value);
    QByteArray Bytes() const;

private:
    struct Member {
        std::string key;
        std::string text;
        bool isTruth = false;
        bool truth = false;
    };
    std::vector<Member> m_members;
};

namespace AccountTransfer {

// Runs the exchange; a reply that has not finished within timeoutMs is aborted and counts as not
// received.
AccountReply Send(const AccountRequest& request, int timeoutMs);

// Data that ends a path: percent-encoded where it could leave its segment or the path (an
// ordinary e-mail address or phone number stays as it is), and never a segment of dots alone.
QString PathSegment(const std::string& text);

// The limits, from the deployment settings: 15000 ms per request, 5000 ms per host lookup.
int RequestTimeoutMs();
int LookupTimeoutMs();
// The host whose lookup tells whether the network is there.
QString OnlineCheckHost();

} // namespace AccountTransfer
