// A 4 MiB package through the program's 5244 serial update controller over a pseudo-terminal
// to the serial update emulator, against writing the same control and data frames raw over the
// same line (the protocol's own minimum there; goal: at most 1.1 times). Each iteration runs
// until the emulator holds the whole package. The node sits in a umockdev tree so that the
// port search finds it; the program re-executes itself under umockdev-wrapper. The figures
// move with the machine's load; compare the two in one run, e.g.
//   SerialOtaBench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include "SerialOtaBed.h"

#include "Camera/multiDevInf.h"
#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5244.h"
#include "UI/FirmwareUpgrade/SerialOta/OtaFrame.h"

#include <hxemu/LegacyOtaDevice.h>
#include <hxemu/LegacyOtaLine.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kPackageBytes = 4 << 20;
hxtest::SerialOtaBed* g_bed = nullptr;
QString g_package;
QByteArray g_bytes;

hxemu::LegacyOtaDevice::Config videoBar()
{
    hxemu::LegacyOtaDevice::Config config;
    config.model = hxemu::LegacyOtaDevice::Model::VideoBar5244;
    return config;
}

void writeAll(int fd, const char* data, size_t length)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, data + done, length - done);
        if (n > 0)
            done += size_t(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return;
    }
}

void BM_Controller5244(benchmark::State& state)
{
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    LegacyOta::OTACtrl5244 ctrl;
    ctrl.setOtaFile(g_package);
    for (auto _ : state) {
        hxemu::LegacyOtaDevice device(videoBar());
        hxemu::LegacyOtaLine line(g_bed->deviceFd(0), device, hxemu::LegacyOtaLine::Faults(), false);
        const auto start = std::chrono::steady_clock::now();
        ctrl.startOTA();
        while (!device.transferComplete())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (device.image().size() != size_t(kPackageBytes))
            state.SkipWithError("the device did not get the package");
        ctrl.serialPort().close();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kPackageBytes);
}

void BM_RawFrames(benchmark::State& state)
{
    // The same frames, built once, written back to back on a raw line at the same rate.
    LegacyOta::OtaFrame::Control control;
    control.fileSize = quint32(kPackageBytes);
    control.frameCount = quint32(LegacyOta::OtaFrame::frameCount(kPackageBytes));
    QByteArray frames = LegacyOta::OtaFrame::control(control);
    QByteArray image = g_bytes + QByteArray(LegacyOta::OtaFrame::kDataBytes, '\0');
    for (quint32 i = 0; i < control.frameCount; ++i)
        frames += LegacyOta::OtaFrame::data(
            i, reinterpret_cast<const uchar*>(image.constData()) + qint64(i) * LegacyOta::OtaFrame::kDataBytes,
            LegacyOta::OtaFrame::kDataBytes);
    const std::string node = g_bed->node(0);
    for (auto _ : state) {
        hxemu::LegacyOtaDevice device(videoBar());
        hxemu::LegacyOtaLine line(g_bed->deviceFd(0), device, hxemu::LegacyOtaLine::Faults(), false);
        const auto start = std::chrono::steady_clock::now();
        const int fd = ::open(node.c_str(), O_RDWR | O_NOCTTY);
        termios tio{};
        ::tcgetattr(fd, &tio);
        ::cfmakeraw(&tio);
        ::cfsetspeed(&tio, B1500000);
        ::tcsetattr(fd, TCSANOW, &tio);
        writeAll(fd, frames.constData(), size_t(frames.size()));
        while (!device.transferComplete())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ::close(fd);
        if (device.image().size() != size_t(kPackageBytes))
            state.SkipWithError("the device did not get the package");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kPackageBytes);
}

BENCHMARK(BM_Controller5244)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
    QCoreApplication app(argc, argv);
    hxtest::SerialOtaBed bed(90, {{0x4B5D, 0x5244, "BENCH"}});
    g_bed = &bed;
    QTemporaryDir dir;
    g_bytes = QByteArray(kPackageBytes, '\0');
    for (int i = 0; i < kPackageBytes; ++i)
        g_bytes[i] = char((i * 131) >> 3);
    g_package = dir.filePath("package.bin");
    QFile file(g_package);
    if (!file.open(QIODevice::WriteOnly) || file.write(g_bytes) != g_bytes.size())
        return 1;
    file.close();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    return 0;
}
