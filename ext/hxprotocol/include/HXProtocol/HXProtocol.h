#pragma once
// Packet framing of the device command protocol (HID reports and USB serial ports).
//
// Wire layout of one frame, all multi-byte numbers little-endian:
//
//   [RID]    report id, only when enabled with setReportID(id, true) (HID transports)
//   0        0xFF  sync
//   1        direction: 0x08 host to device, 0x09 device to host
//   2        function type (1 link, keep-alive and identity commands; 4 tagged command family)
//   3        slave id (0 until setSlaveID; the id the device gave at connect)
//   4        flags: the caller's flag in bits 0-6; bit 7 set on every package of a split
//            payload but the last
//   5-6      command; a reply carries the request's command with bit 0x800 set
//   7-8      payload length n
//   9..      payload (n bytes); replies start with a status byte, 0 meaning success, then
//            items of one tag byte, one length byte and the value
//   9+n      checksum: low 8 bits of the sum of bytes 0 .. 8+n (sync through payload)
//
// getProtocolHeadSize() is the overhead of one frame: 10, or 11 with a report id. Over HID each
// input report carries the report id in its first byte; the parser strips it from every chunk
// that starts with it, so a frame may span several reports. A frame of the device thus starts
// with the bytes FF 09 (after the report id).
//
// The parser keeps the bytes of a stream that it has not consumed yet: a frame split over
// several reads is joined, and bytes of further frames stay for the next parse or for
// remainingData(). Bytes before a sync are skipped; a frame whose checksum does not match is
// dropped. One object serves one interface, one thread at a time.

#include <HXProtocol/HXProtocolExport.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

// One assembled package of a split payload; the caller owns both the record and the bytes
// (delete[] data, then delete the record).
struct HXPROTOCOL_EXPORT PackageBuff {
    unsigned char* data = nullptr;
    int length = 0;
};

class HXPROTOCOL_EXPORT HXProtocol {
public:
    // Host: assembles host-to-device frames and parses device frames. Device: the reverse
    // (emulators and loopback tests).
    enum ProtocolType { Host = 0, Device = 1 };
    enum FunctionType { Link = 1, Tagged = 4 };
    using LogCallBack = std::function<void(std::string)>;

    static constexpr unsigned char kSync = 0xFF;
    static constexpr unsigned char kHostToDevice = 0x08;
    static constexpr unsigned char kDeviceToHost = 0x09;
    static constexpr unsigned char kMoreFlag = 0x80;
    static constexpr int kFrameOverhead = 10;
    static constexpr int kMaxPayload = 0xFFFF;

    // Parse results besides a positive payload length.
    static constexpr int kIncomplete = 0;      // no whole frame yet
    static constexpr int kBadChecksum = -1;    // a frame was dropped for its checksum
    static constexpr int kTooLarge = -2;       // payload longer than the output buffer (dropped)
    static constexpr int kEmptyPayload = -3;   // a frame without payload (cmd is set)
    static constexpr int kInvalidArgument = -4;

    HXProtocol(ProtocolType type, LogCallBack logCallBack);
    HXProtocol(int type, LogCallBack logCallBack);
    HXProtocol(const HXProtocol&) = delete;
    HXProtocol& operator=(const HXProtocol&) = delete;

    void setLogCallBack(LogCallBack logCallBack);
    // Traces every frame assembled or parsed, in hex, through the log callback.
    void setDebugInfoEnable(bool enable);
    // Frames of these commands are traced without their payload (they carry secrets).
    void addSecretCommand(unsigned short cmd);

    void setReportID(char id, bool enabled);
    void setSlaveID(char id);
    void setFunctionType(FunctionType type);
    void setFunctionType(int type);
    unsigned char functionType() const { return m_functionType; }
    unsigned char slaveID() const { return m_slaveId; }

    int getProtocolHeadSize() const;

    // One frame into out (exactly length + head size bytes from its start). Returns the frame
    // size, or kInvalidArgument when out is too small or length is out of range.
    int assembleData(unsigned short cmd, const unsigned char* data, int length, unsigned char* out,
                     int outLength, char flag);
    // The frames of a long payload, each at most limit bytes (empty when limit leaves no room
    // for payload or length is negative). An empty payload gives one frame.
    std::vector<PackageBuff*> assembleData(unsigned short cmd, const unsigned char* data, int length,
                                           char flag, int limit);

    // Appends in to the unconsumed bytes and takes out the first whole frame: cmd is its
    // command, extra its flags byte, out its payload; the result is the payload length or one
    // of the codes above.
    int parseData(unsigned short& cmd, unsigned char& extra, const unsigned char* in, int inLength,
                  unsigned char* out, int outLength);
    // Moves up to max unconsumed bytes to out and returns their count.
    int remainingData(unsigned char* out, int max);
    // Drops every unconsumed byte.
    void discardRemaining();
    int remainingSize() const { return static_cast<int>(m_pending.size()); }
    // Bytes still needed to finish the frame begun in the unconsumed bytes (the header size
    // while no header is complete).
    int missingBytes() const;

private:
    void trace(const char* what, unsigned short cmd, const unsigned char* frame, int length) const;
    void writeHeader(unsigned char* out, unsigned short cmd, int length, unsigned char flags) const;
    unsigned char expectedDirection() const;
    int findSync(size_t from) const;

    ProtocolType m_type;
    LogCallBack m_log;
    bool m_debug = false;
    std::set<unsigned short> m_secretCommands;
    unsigned char m_reportId = 0;
    bool m_reportIdEnabled = false;
    unsigned char m_slaveId = 0;
    unsigned char m_functionType = 1;
    std::vector<unsigned char> m_pending;
};
