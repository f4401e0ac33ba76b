/*
 * Supplies default transport operations that do nothing and report failure or zero bytes, plus a
 * handler list through which OnDataReceived passes received bytes on. Adding, removing and
 * delivering share one mutex.
 */
#include <HXTransfer/IHXTransfer.h>

IHXTransfer::IHXTransfer() = default;
IHXTransfer::~IHXTransfer() = default;

bool IHXTransfer::OpenTransfer() { return false; }
bool IHXTransfer::CloseTransfer() { return false; }
bool IHXTransfer::IsOpen() { return false; }
int IHXTransfer::Write(const std::vector<uint8_t>&) { return 0; }
int IHXTransfer::Read(std::vector<uint8_t>&) { return 0; }
bool IHXTransfer::open() { return false; }
void IHXTransfer::close() {}
int IHXTransfer::write(uint8_t*, int) { return 0; }
int IHXTransfer::read(uint8_t*, int, int) { return 0; }
void IHXTransfer::flush() {}

void IHXTransfer::AddDataReceivedEventHandler(IDataReceivedEventHandler* handler)
{
    if (!handler)
        return;
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    m_handlers.insert(handler);
}

void IHXTransfer::RemoveDataReceivedEventHandler(IDataReceivedEventHandler* handler)
{
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    m_handlers.erase(handler);
}

void IHXTransfer::OnDataReceived(const std::vector<uint8_t>& data)
{
    // Held during the callbacks, so RemoveDataReceivedEventHandler returns only after a running
    // delivery has ended. A handler must not add or remove handlers from its callback, since the
    // mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    for (IDataReceivedEventHandler* handler : m_handlers)
        handler->HandleDataReceived(data);
}
