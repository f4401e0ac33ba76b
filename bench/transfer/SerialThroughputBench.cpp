// Throughput of bytes from the device end of a pseudo-terminal to the program, both in one run
// over the same node: plain poll/read on the node, and HXSerialPortApiEx with its receive task
// handing chunks to a handler. The node sits in a umockdev tree so that the serial library
// finds it as a USB serial port; the program re-executes itself under umockdev-wrapper.
// The figures move with the machine's load; compare the two in one run, e.g.
//   HXTransferSerialBench --benchmark_repetitions=8 --benchmark_enable_random_interleaving=true

#include "SerialTestBed.h"

#include <HXTransfer/HXSerialPortApiEx.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kBytesPerIteration = 1 << 20;
constexpr size_t kWriteBlock = 4096;
const char* kNode = "/dev/ttyACM0";

hxtest::SerialTestBed* g_bed = nullptr;

void WriteFromDevice(int fd, size_t total)
{
    std::vector<uint8_t> block(kWriteBlock, 0x5A);
    size_t done = 0;
    while (done < total) {
        size_t n = std::min(kWriteBlock, total - done);
        ssize_t written = ::write(fd, block.data(), n);
        if (written > 0)
            done += static_cast<size_t>(written);
        else if (written < 0 && errno != EINTR)
            return;
    }
}

int DeviceFd()
{
    // Blocking: the device end writes as fast as the line takes the bytes.
    int fd = g_bed->deviceFd(kNode);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void BM_PlainReadWrite(benchmark::State& state)
{
    int device = DeviceFd();
    int fd = ::open(kNode, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("cannot open the node");
        return;
    }
    struct termios tio;
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B1500000);
    ::tcsetattr(fd, TCSANOW, &tio);
    std::vector<uint8_t> buffer(kWriteBlock);
    for (auto _ : state) {
        std::thread writer(WriteFromDevice, device, kBytesPerIteration);
        size_t received = 0;
        while (received < kBytesPerIteration) {
            struct pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                break;
            ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n > 0)
                received += static_cast<size_t>(n);
        }
        writer.join();
        if (received != kBytesPerIteration)
            state.SkipWithError("bytes lost");
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytesPerIteration));
}

class CountingHandler : public IDataReceivedEventHandler1 {
public:
    void handleDataReceived(const std::vector<uint8_t>& data) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes += data.size();
        ++m_chunks;
        if (m_bytes >= m_target)
            m_done.notify_all();
    }
    void Expect(size_t total)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes = 0;
        m_target = total;
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_done.wait_for(lock, std::chrono::seconds(10), [&] { return m_bytes >= m_target; });
    }
    size_t Chunks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_chunks;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    size_t m_bytes = 0;
    size_t m_target = 0;
    size_t m_chunks = 0;
};

void BM_ExtendedReceiveTask(benchmark::State& state)
{
    int device = DeviceFd();
    auto port = HXSerialPortApiEx::create(kNode);
    if (!port || !port->setBaudrate(1500000) || !port->open()) {
        state.SkipWithError("cannot open the port");
        return;
    }
    CountingHandler handler;
    port->addDataReceivedEventHandler(&handler);
    port->startReceive();
    for (auto _ : state) {
        handler.Expect(kBytesPerIteration);
        std::thread writer(WriteFromDevice, device, kBytesPerIteration);
        bool complete = handler.Wait();
        writer.join();
        if (!complete)
            state.SkipWithError("bytes lost");
    }
    state.counters["chunks"] = static_cast<double>(handler.Chunks());
    port->close();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytesPerIteration));
}

BENCHMARK(BM_PlainReadWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExtendedReceiveTask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainReadWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExtendedReceiveTask)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The test bed's redirection needs umockdev's preload library from the start.
    const char* preload = std::getenv("LD_PRELOAD");
    if (!preload || !std::strstr(preload, "libumockdev-preload")) {
        std::vector<char*> args;
        args.push_back(const_cast<char*>("umockdev-wrapper"));
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        ::execvp("umockdev-wrapper", args.data());
        std::perror("umockdev-wrapper");
        return 1;
    }
    hxtest::SerialTestBed bed;
    g_bed = &bed;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
