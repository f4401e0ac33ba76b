/*
 * Cuts a Bluetooth frame into fixed-size payloads and joins received ones back into a frame. The
 * leading countdown byte drives both directions: Split counts down to 0, and Append collects data
 * in m_buffer until it sees that 0. Append relies on the fragments of one frame arriving in order
 * and unmixed with another's.
 */
#include "DongleFrameAssembler.h"

#include <algorithm>

std::vector<std::vector<uint8_t>> DongleFrameAssembler::Split(const std::vector<uint8_t>& frame)
{
    const size_t n = frame.size();
    // 130 bytes give three fragments of 60, 60 and 10 bytes with countdowns 2, 1 and 0. An empty
    // frame still gives one fragment, of length 0.
    const size_t count = n <= kDataPerFragment ? 1 : n / kDataPerFragment + (n % kDataPerFragment ? 1 : 0);
    std::vector<std::vector<uint8_t>> payloads;
    payloads.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = i * kDataPerFragment;
        const size_t length = std::min(kDataPerFragment, n - offset);
        std::vector<uint8_t> payload(kPayloadSize, 0);
        // One byte holds the countdown, so a frame may have at most 256 fragments, or 15360 bytes.
        payload[0] = static_cast<uint8_t>(count - i - 1);
        payload[1] = static_cast<uint8_t>(length);
        std::copy(frame.begin() + offset, frame.begin() + offset + length, payload.begin() + 2);
        payloads.push_back(std::move(payload));
    }
    return payloads;
}

bool DongleFrameAssembler::Append(const std::vector<uint8_t>& payload, std::vector<uint8_t>& frame,
                                  bool& overflowed)
{
    overflowed = false;
    if (payload.size() < 2)
        return false;
    const size_t available = payload.size() - 2;
    // The length byte comes from the wire and is capped by the data present: a claimed 200 with 30
    // bytes behind it takes 30.
    const size_t length = std::min<size_t>({payload[1], kDataPerFragment, available});
    if (!m_overflow) {
        if (m_buffer.size() + length > kMaxFrameBytes) {
            // The flag stays set until the fragment with countdown 0, so the rest of the frame is
            // skipped too.
            m_overflow = true;
            m_buffer.clear();
            m_buffer.shrink_to_fit();
        } else {
            m_buffer.insert(m_buffer.end(), payload.begin() + 2, payload.begin() + 2 + length);
        }
    }
    if (payload[0] != 0)
        return false;
    if (m_overflow) {
        m_overflow = false;
        overflowed = true;
        return false;
    }
    frame.clear();
    // Since frame was just cleared, the swap also leaves m_buffer empty for the next frame.
    frame.swap(m_buffer);
    return true;
}

void DongleFrameAssembler::Clear()
{
    m_buffer.clear();
    m_overflow = false;
}
