#include <HXMultimedia/MsbcDecoder.h>

#include <sbc/sbc.h>

struct MsbcDecoder::State {
    sbc_t sbc;
    // libsbc sets its synthesis up from the first frame it is given, even from one it refuses;
    // until a frame has decoded, a refused one must leave no trace.
    bool primed = false;

    void Init()
    {
        sbc_init_msbc(&sbc, 0);
        sbc.endian = SBC_LE;
        primed = false;
    }
};

MsbcDecoder::MsbcDecoder() : m_state(std::make_unique<State>())
{
    m_state->Init();
}

MsbcDecoder::~MsbcDecoder()
{
    sbc_finish(&m_state->sbc);
}

void MsbcDecoder::Reset()
{
    sbc_finish(&m_state->sbc);
    m_state->Init();
}

int MsbcDecoder::DecodeFrame(const uint8_t* frame, uint8_t* pcm)
{
    // The mSBC header: sync byte, then two reserved bytes that are zero.
    if (frame[0] != kSyncByte || frame[1] != 0 || frame[2] != 0)
        return -1;
    size_t written = 0;
    const ssize_t used = sbc_decode(&m_state->sbc, frame, kFrameBytes, pcm, kPcmBytes, &written);
    if (used <= 0 || written != kPcmBytes) {
        if (!m_state->primed)
            Reset();
        return -1;
    }
    m_state->primed = true;
    return static_cast<int>(written);
}
