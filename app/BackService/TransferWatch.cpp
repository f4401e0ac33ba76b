/*
 * Couples a repeating timer to a blocking transfer: each tick weighs the stop request and the time
 * since the last reported movement, and aborts the client if either calls for it.
 */
#include "BackService/TransferWatch.h"

#include "BackService/BackServiceBase.h"
#include "WebApi/HttpClient.h"

TransferWatch::TransferWatch(HttpClient& client, std::function<bool()> stopRequested, int idleLimitMs)
    : m_client(client), m_stopRequested(std::move(stopRequested)), m_idleLimitMs(idleLimitMs)
{
    m_sinceMove.start();
    connect(&m_timer, &QTimer::timeout, this, &TransferWatch::Check);
    m_timer.start(BackServiceBase::kTickMs);
}

void TransferWatch::Moved()
{
    m_sinceMove.restart();
}

void TransferWatch::Check()
{
    if (m_client.IsExiting())
        return;
    // Tested before the idle limit, so an abort on request leaves Stalled() false.
    if (m_stopRequested && m_stopRequested()) {
        m_client.Abort();
    } else if (m_idleLimitMs > 0 && m_sinceMove.elapsed() >= m_idleLimitMs) {
        m_stalled = true;
        m_client.Abort();
    }
}
