#include "WebApi/ThreadNetwork.h"

#include "WebApi/QtNetworkTeardown.h"
#include "WebApi/WebSecurity.h"

#include <QNetworkAccessManager>
#include <QCoreApplication>
#include <QNetworkCookieJar>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QThreadStorage>

#include <memory>
#include <mutex>

namespace ThreadNetwork {
namespace {

class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

struct ThreadState {
    std::unique_ptr<QNetworkAccessManager> manager;
    // The TLS configuration the kept connections were opened with.
    QSslConfiguration tls;
};

// Never destroyed: a thread that ends during static destruction still frees its manager.
QThreadStorage<ThreadState*>& States()
{
    static auto* states = new QThreadStorage<ThreadState*>;
    return *states;
}

// The pool's threads end while the application object still stands: each frees its manager,
// which joins its own network thread. Left to the application's destructor, they end after it
// has cleared its instance, and a network thread still delivering a socket event races with that.
constexpr int kPoolJoinMs = 10000;

void JoinPoolThreads()
{
    QThreadPool::globalInstance()->waitForDone(kPoolJoinMs);
}

} // namespace

QNetworkAccessManager& Manager()
{
    QThreadStorage<ThreadState*>& states = States();
    if (!states.hasLocalData()) {
        static std::once_flag joinAtExit;
        std::call_once(joinAtExit, [] {
            QtNetworkTeardown::MakeConfigurationManagerFirst();
            qAddPostRoutine(&JoinPoolThreads);
        });
        auto* state = new ThreadState;
        state->manager = std::make_unique<QNetworkAccessManager>();
        state->manager->setCookieJar(new NoCookies(state->manager.get()));
        state->tls = QSslConfiguration::defaultConfiguration();
        states.setLocalData(state);
    }
    ThreadState& state = *states.localData();
    // A kept connection keeps the trust it was opened with: after a change (a CA added) the
    // calls take new connections.
    WebSecurity::TrustConfiguredCa();
    const QSslConfiguration current = QSslConfiguration::defaultConfiguration();
    if (!(current == state.tls)) {
        state.manager->clearConnectionCache();
        state.tls = current;
    }
    return *state.manager;
}

} // namespace ThreadNetwork
