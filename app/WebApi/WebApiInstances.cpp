#include "WebApi/WebApiInstances.h"

#include "WebApi/HttpClient.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>
#include <vector>

namespace WebApiInstances {
namespace {

std::mutex g_mutex;
bool g_aborted = false;

std::vector<HttpClient*>& Clients()
{
    static auto* clients = new std::vector<HttpClient*>;
    return *clients;
}

} // namespace

void Keep(HttpClient& client)
{
    // A singleton first used on a worker keeps its client on the main thread, which outlives it.
    if (QCoreApplication::instance() && client.thread() != QCoreApplication::instance()->thread())
        client.moveToThread(QCoreApplication::instance()->thread());
    std::lock_guard<std::mutex> lock(g_mutex);
    Clients().push_back(&client);
    if (g_aborted)
        client.Abort();
}

void AbortAll()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_aborted = true;
    for (HttpClient* client : Clients())
        client->Abort();
}

} // namespace WebApiInstances
