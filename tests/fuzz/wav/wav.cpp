// The WAV reader: header, "maxi" and "mark" chunks, the waveform readers (also the asynchronous
// one) and a partial export, over any file.
#include <HXUtils/WaveData.h>

#include "FuzzFiles.h"

#include <thread>
#include <vector>

// Compares no results: a run fails only if a call crashes, hangs or trips a checker.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = hxfuzz::writeFile("in.wav", data, size);
    WaveData wave(path.c_str(), [](const char*) {});
    if (wave.existError())
        return 0;
    const unsigned length = wave.getDataLength();
    wave.caculateSampleNum(0, wave.getDurationMsec());
    wave.readSampleMaxRange(0, 1, 100);
    wave.readSampleMaxRange(1, 2, 100);
    std::vector<int> buckets(16);
    wave.readSampleData(buckets.data(), static_cast<int>(buckets.size()), 7, 100);
    wave.readSampleData(buckets.data(), static_cast<int>(buckets.size()), 1, 0);
    const std::string part = hxfuzz::scratchDir() + "/part.wav";
    // Integer division: a length of 10 gives 3 and 10, while a length under 3 gives 0 as the first
    // number.
    wave.exportWavePart(part.c_str(), static_cast<int>(length / 3), static_cast<int>(length),
                        [](int) { return true; });
    wave.readSampleAsynch(1, 100);
    // The buffer is fetched only once it is reported ready; this wait has no time limit.
    while (!wave.isSampleBuffReady())
        std::this_thread::yield();
    const int* samples = wave.getSampleBuff();
    // Volatile keeps the compiler from dropping the loop, so every sample is really read; a null
    // buffer skips it.
    volatile int sink = 0;
    for (int i = 0; samples && i < wave.getSampleBuffSize(); ++i)
        sink = sink + samples[i];
    return 0;
}
