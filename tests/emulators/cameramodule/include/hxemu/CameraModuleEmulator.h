#pragma once
// The camera module of the 5248 behind its upgrade extension unit: version, status, log request,
// error status, state register, data channel and flash progress, decoded byte by byte from what
// the host sends and answered from the record layouts of the module.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hxemu {

class CameraModuleEmulator {
public:
    struct Identity {
        uint16_t protocolVersion = 0x0103;     // major 1, minor 3
        uint32_t chipId = 0x3516;
        uint32_t flashBytes = 16u << 20;
        std::string buildText = "20261130";   // software text at 0
        std::string model = "L50";            // software text at 32
        std::string branch = "release";       // software text at 64
        uint8_t soc[3] = {1, 4, 12};
        uint16_t vendorId = 0x4b5d, productId = 0x5248, releaseNumber = 0x0102;
        std::string serialNumber = "SN52480001";
        std::string product = "Helmix L50";
        uint8_t maxSpeed = 5;
        bool video = true, audio = true;
        uint32_t statusFlags = 0x04 | 0x10;    // video and speaker streaming
        uint8_t currentSpeed = 3;
    };

    struct FlashStep {
        uint8_t status;
        uint32_t intervalMs, written, total;
    };

    struct Faults {
        uint16_t channelLength = 3085;          // GET_LEN of the data channel
        bool corruptRecordCrc = false;          // info packets carry a wrong CRC-32
        bool corruptSentFile = false;           // a file sent to the host has a wrong byte
        bool alwaysNotReady = false;            // every data-channel read answers "not ready"
        unsigned notReadyBeforeEachPacket = 0;  // "not ready" answers before each real packet
        uint8_t errorOnRecordPacket = 0;        // error status raised by an incoming record packet
        long silentAfterQueries = -1;           // stop answering after so many requests
        unsigned absentListingsAfterRestart = 2; // listings without the camera after a restart
        int32_t recordLengthChange = 0;         // added to the record length an info packet states
        std::vector<FlashStep> flashScript{{0x81, 10, 50, 100}, {0x85, 10, 100, 100}};
    };

    CameraModuleEmulator();

    // One UVCIOC_CTRL_QUERY: 0 or an errno value.
    int query(uint8_t selector, uint8_t request, uint8_t* data, uint16_t size);

    void setIdentity(const Identity& identity);
    Identity identity() const;
    void setFaults(const Faults& faults);
    void stopAnswering();
    void addFile(const std::string& name, const std::vector<uint8_t>& contents);

    // What the module received: files by state code and name.
    std::vector<uint8_t> receivedFile(uint8_t stateCode, const std::string& name) const;
    bool hasReceived(uint8_t stateCode, const std::string& name) const;
    std::vector<uint8_t> statesWritten() const;
    // Payload lengths of the data packets of the last file received.
    std::vector<uint32_t> dataPacketLengths() const;
    unsigned restarts() const;
    bool logRequested() const;
    // Listing support: true while the module is away after a restart (each call uses one listing).
    bool takeAbsence();
    unsigned queries() const;

private:
    enum class Phase { Idle, Record, Data };
    std::vector<uint8_t> recordBytes(uint8_t code) const;
    std::vector<uint8_t> packet(uint8_t type, uint32_t offset, uint32_t total, const uint8_t* payload,
                                uint32_t length) const;
    void queueChunks(uint8_t type, const std::vector<uint8_t>& bytes);
    void writeState(uint8_t code);
    void readData(uint8_t* data);
    void writeData(const uint8_t* data);
    void receiveSerialNumber(uint8_t type, uint32_t offset, uint32_t total, const uint8_t* payload, uint32_t length);
    void receiveFile(uint8_t type, uint32_t offset, uint32_t total, const uint8_t* payload, uint32_t length);
    void receiveRequest(uint8_t type, uint32_t offset, uint32_t total, const uint8_t* payload, uint32_t length);
    void fileComplete();
    void restart();
    uint16_t controlLength(uint8_t selector) const;

    mutable std::mutex m_mutex;
    Identity m_identity;
    Faults m_faults;
    bool m_silent = false;
    unsigned m_queries = 0;
    uint8_t m_state = 0;
    uint8_t m_errorStatus = 0;
    std::vector<uint8_t> m_statesWritten;
    std::deque<std::vector<uint8_t>> m_outgoing;
    unsigned m_notReadyLeft = 0;
    // Incoming transfer.
    Phase m_phase = Phase::Idle;
    std::vector<uint8_t> m_record;
    std::vector<uint8_t> m_data;
    std::vector<uint32_t> m_dataPacketLengths;
    uint32_t m_expectedCrc = 0;
    std::string m_fileName;
    uint32_t m_fileSize = 0;
    uint8_t m_fileMd5[16] = {};
    std::map<std::pair<uint8_t, std::string>, std::vector<uint8_t>> m_received;
    std::map<std::string, std::vector<uint8_t>> m_files;
    bool m_logRequested = false;
    unsigned m_restarts = 0;
    unsigned m_absentListings = 0;
    bool m_flashing = false;
    size_t m_flashStep = 0;
};

} // namespace hxemu
