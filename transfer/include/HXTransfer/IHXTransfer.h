#pragma once
// The byte transport of the device library: open, close, write and read of byte vectors and
// buffers, with a set of data-received handlers that a transport with a receive task feeds.

#include <HXTransfer/HXTransferExport.h>

#include <cstdint>
#include <mutex>
#include <unordered_set>
#include <vector>

// Called with each chunk of bytes a transport's receive task reads. Handlers are owned by
// whoever registered them; the transport never deletes one.
class IDataReceivedEventHandler {
public:
    virtual void HandleDataReceived(const std::vector<uint8_t>& data) = 0;
};

// No virtual destructor: a transport is always destroyed through its own class (owners hold
// std::shared_ptr to the concrete class). Results: byte counts for success, negative for errors.
class HXTRANSFER_EXPORT IHXTransfer {
public:
    IHXTransfer();
    IHXTransfer(const IHXTransfer&) = delete;
    IHXTransfer& operator=(const IHXTransfer&) = delete;

    // Opens the device for use and starts delivering received data to the handlers.
    virtual bool OpenTransfer();
    // Closes the device and ends the delivery.
    virtual bool CloseTransfer();
    virtual bool IsOpen();
    // Sends the whole vector; bytes written or negative.
    virtual int Write(const std::vector<uint8_t>& data);
    // Fetches one unit (one report for HID) into data, replacing its contents.
    virtual int Read(std::vector<uint8_t>& data);
    // Raw operations, without any receive task.
    virtual bool open();
    virtual void close();
    virtual int write(uint8_t* data, int length);
    virtual int read(uint8_t* buffer, int length, int timeoutMs);
    virtual void flush();

    // Null is ignored; a handler is held at most once.
    void AddDataReceivedEventHandler(IDataReceivedEventHandler* handler);
    // When this returns, no call of the handler runs and none will start.
    void RemoveDataReceivedEventHandler(IDataReceivedEventHandler* handler);

protected:
    ~IHXTransfer();
    // Hands one chunk to every handler, on the calling thread, under the handler mutex (not
    // recursive: a handler must not add or remove handlers of the same transport).
    void OnDataReceived(const std::vector<uint8_t>& data);

private:
    std::mutex m_handlerMutex;
    std::unordered_set<IDataReceivedEventHandler*> m_handlers;
};
