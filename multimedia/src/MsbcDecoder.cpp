#include <HXMultimedia/MsbcDecoder.h>

#include <sbc/sbc.h>

struct MsbcDecoder::State {
    sbc_t sbc;
};

MsbcDecoder::MsbcDecoder() : m_state(std::make_unique<State>())
{
    sbc_init_msbc(&m_state->sbc, 0);
    m_state->sbc.endian = SBC_LE;
}

MsbcDecoder::~MsbcDecoder()
{
    sbc_finish(&m_state->sbc);
}

void MsbcDecoder::Reset()
{
    sbc_finish(&m_state->sbc);
    sbc_init_msbc(&m_state->sbc, 0);
    m_state->sbc.endian = SBC_LE;
}

int MsbcDecoder::DecodeFrame(const uint8_t* frame, uint8_t* pcm)
{
    if (frame[0] != kSyncByte)
        return -1;
    size_t written = 0;
    const ssize_t used = sbc_decode(&m_state->sbc, frame, kFrameBytes, pcm, kPcmBytes, &written);
    if (used <= 0 || written != kPcmBytes)
        return -1;
    return static_cast<int>(written);
}
