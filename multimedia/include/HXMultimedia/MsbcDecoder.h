#pragma once
// One mSBC decoder (libsbc: 16 kHz mono, 15 blocks, 8 sub-bands, bitpool 26) with little-endian
// 16-bit output. A decoder keeps its synthesis state from frame to frame; it is not thread-safe.

#include <HXMultimedia/HXMultimediaExport.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class HXMULTIMEDIA_EXPORT MsbcDecoder {
public:
    static constexpr size_t kFrameBytes = 57;
    static constexpr uint8_t kSyncByte = 0xAD;
    static constexpr size_t kFrameSamples = 120;
    static constexpr size_t kPcmBytes = kFrameSamples * 2;

    MsbcDecoder();
    ~MsbcDecoder();
    MsbcDecoder(const MsbcDecoder&) = delete;
    MsbcDecoder& operator=(const MsbcDecoder&) = delete;

    // Frees the state and starts afresh.
    void Reset();
    // Decodes one 57-byte frame into pcm (room for kPcmBytes). Returns the bytes written, or -1
    // when the frame cannot be decoded (bad sync, header or checksum); pcm is then undefined.
    int DecodeFrame(const uint8_t* frame, uint8_t* pcm);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
