#pragma once
// Base of every event model carried by the event bus: the sender (any object's address, null
// for none) and the cancel flag that handlers set to veto what the publisher is about to do.

class Event {
public:
    explicit Event(const void* sender = nullptr) : m_sender(sender) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const void* Sender() const { return m_sender; }
    void SetSender(const void* sender) { m_sender = sender; }

    bool IsCanceled() const { return m_canceled; }
    void SetCanceled(bool canceled = true) { m_canceled = canceled; }

private:
    const void* m_sender;
    bool m_canceled = false;
};
