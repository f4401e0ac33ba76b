/*
 * Carries the request engine of SyncCore over a shared transport. On the way out, Request calls
 * Write and, in direct mode, Read; on the way in, chunks reach HandleDataReceived and go on to
 * OnReceived, which wakes a waiting request or queues an event. The transport's return values
 * become SyncErrorCode results here. Without a transport, Open returns false and Write and Read
 * give SyncUninitialized.
 */
#pragma once
// A SyncCore bound to a byte transport: it writes and reads through it and receives from it as
// one of its data-received handlers.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/SyncCore.h>
#include <HXLogger/HXLogger.h>
#include <HXTransfer/IHXTransfer.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The bytes as upper-case hexadecimal without leading zeros, each followed by one space.
HXDEVICE_EXPORT std::string SyncCoreHexDump(const std::vector<uint8_t>& bytes);

template <typename Cmd, typename Event>
class TransferSyncCore : public SyncCore<Cmd, Event>, public IDataReceivedEventHandler {
public:
    // Registers the handler last, once every member is set, since the transport may call in from
    // then on. Data tracing is decided once here, so a later change in the logger has no effect.
    TransferSyncCore(std::shared_ptr<IPraser<Cmd, Event>> codec, std::shared_ptr<IHXTransfer> transport,
                     std::shared_ptr<HXLog::HXLogger> logger)
        : SyncCore<Cmd, Event>(std::move(codec)),
          m_transport(std::move(transport)),
          m_logger(std::move(logger)),
          m_dataTrace(m_logger && m_logger->IsDataTrace())
    {
        if (m_transport)
            m_transport->AddDataReceivedEventHandler(this);
    }

    // No delivery reaches the core once this has begun; the transport is not closed.
    ~TransferSyncCore() override
    {
        if (m_transport)
            m_transport->RemoveDataReceivedEventHandler(this);
        m_logger.reset();
        m_transport.reset();
        SyncCore<Cmd, Event>::Close();
    }

    bool Open() override
    {
        // The closed flag must be cleared first: a dispatcher that still finds it set ends after a
        // single event.
        SyncCore<Cmd, Event>::Open();
        return m_transport ? m_transport->OpenTransfer() : false;
    }

    bool Close() override
    {
        // The transport goes first, then the dispatchers. Calling this from an event callback
        // while the core is open would block, as the dispatcher would wait for itself.
        if (m_transport && m_transport->IsOpen())
            m_transport->CloseTransfer();
        return SyncCore<Cmd, Event>::Close();
    }

    int Write(const std::vector<uint8_t>& bytes) override
    {
        if (!m_transport || !m_transport->IsOpen())
            return SyncUninitialized;
        if (m_dataTrace)
            HXLOG_DEBUG(m_logger, "准备写入的数据为：{}", SyncCoreHexDump(bytes));
        const int written = m_transport->Write(bytes);
        if (m_dataTrace)
            HXLOG_DEBUG(m_logger, "{}", written > 0 ? "写入成功" : "写入失败");
        if (written > 0)
            return SyncSuccess;
        // A result of -2 reads as "not open", while 0 and the other negative values are device
        // errors.
        return written == -2 ? SyncUninitialized : SyncDeviceError;
    }

    int Read(std::vector<uint8_t>& bytes) override
    {
        if (!m_transport || !m_transport->IsOpen())
            return SyncUninitialized;
        std::vector<uint8_t> buffer;
        const int result = m_transport->Read(buffer);
        bytes = buffer;
        if (m_dataTrace) {
            if (result > 0)
                HXLOG_DEBUG(m_logger, "读取到的数据为：{}", SyncCoreHexDump(bytes));
            else if (result == 0)
                HXLOG_DEBUG(m_logger, "未读取到任何数据");
            else
                HXLOG_DEBUG(m_logger, "读取失败，返回值：{}", result);
        }
        // An empty read (0) is an error too, so a direct request ends before parsing.
        return result >= 1 ? SyncSuccess : SyncDeviceError;
    }

    void HandleDataReceived(const std::vector<uint8_t>& data) override
    {
        if (m_dataTrace && !data.empty())
            HXLOG_DEBUG(m_logger, "收到设备的数据为：{}", SyncCoreHexDump(data));
        this->OnReceived(data);
    }

    std::shared_ptr<IHXTransfer> Transport() const { return m_transport; }

private:
    std::shared_ptr<IHXTransfer> m_transport;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    // Must stay declared after m_logger, from which it is initialised.
    bool m_dataTrace;
};
