#pragma once
// One QNetworkAccessManager per thread for the blocking web calls: the calls of one thread share
// its connections and TLS sessions in place of a new connection and handshake each. Made on the
// first call on a thread and deleted when that thread ends (the GUI thread's with the
// application object). Everything a call sets (headers, redirect rule, TLS configuration,
// limits) stays on its request and reply; the manager keeps no cookies, so no call sends what an
// earlier reply set.

class QNetworkAccessManager;

namespace ThreadNetwork {

// The calling thread's manager, for requests with the default TLS configuration (the configured
// CA trusted first): when that configuration changes, the kept connections are dropped. Use it
// on this thread only.
QNetworkAccessManager& Manager();

} // namespace ThreadNetwork
