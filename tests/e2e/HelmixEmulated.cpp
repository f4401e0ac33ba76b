// HelmixEmulated: the real Helmix program over emulated devices and, with --cloud, the fake
// cloud. It reads its own options, makes the devices, and runs the program's composition root
// with the rest of the command line. It runs in a private home (the user's data and a running
// Helmix stay untouched) with the guided tours counted as done. Bad options or a bad scenario
// end it with 2 before any window opens.

#include "EmulatedDevices.h"
#include "EmulatedOptions.h"
#include "EmulatedRun.h"

#include "Camera/CaptureKitSource.h"
#include "ConfigManager/AppConfig.h"
#include "RunHelmix.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<e2e::EmulatedRun> g_run;
QString g_language;

// The private home: data, documents and the single-instance lock under one folder of this run.
bool MakePrivateHome(QString& home)
{
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/helmix-emulated-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return false;
    home = QString::fromLocal8Bit(pattern);
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},        {"XDG_CACHE_HOME", "cache"},
                   {"XDG_RUNTIME_DIR", "run"},    {"XDG_DOCUMENTS_DIR", "Documents"}};
    for (const auto& entry : folders) {
        const QString path = home + "/" + entry.folder;
        if (!QDir().mkpath(path) || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                     QFileDevice::ExeOwner))
            return false;
        qputenv(entry.variable, path.toLocal8Bit());
    }
    qputenv("HOME", home.toLocal8Bit());
    return true;
}

// Runs inside the application object's constructor, before the program reads its settings.
void StartEmulatedRun()
{
    if (!g_run)
        return;
    // A user who went through the guided tours: devices get their pages at once.
    AppConfig::Init();
    AppConfig::SetDontShowNoDevConGuidview(true);
    AppConfig::SetDontShowDevConGuidview(true);
    AppConfig::SetDontShowMiniModeGuidview(true);
    AppConfig::SetDontShowA6150BeginnerGuidview(true);
    if (!g_language.isEmpty())
        AppConfig::SetLanguage(g_language);
    AppConfig::WaitForBindings();
    AppConfig::Release();
    QString error;
    if (!g_run->Begin(error)) {
        std::fprintf(stderr, "HelmixEmulated: %s\n", qPrintable(error));
        std::_Exit(1);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartEmulatedRun)

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.contains(QStringLiteral("--help"))) {
        std::printf("%s", qPrintable(e2e::EmulatedUsage()));
        return 0;
    }
    e2e::EmulatedOptions options;
    QString error;
    if (!e2e::ParseEmulatedOptions(arguments, options, error)) {
        std::fprintf(stderr, "HelmixEmulated: %s\n\n%s", qPrintable(error), qPrintable(e2e::EmulatedUsage()));
        return 2;
    }
    bool needsUmockdev = options.tour && options.devices.isEmpty();
    for (const QString& device : options.devices)
        needsUmockdev = needsUmockdev || (device != QLatin1String("speaker5120") && !device.startsWith("camera"));
    // umockdev's library is preloaded; its test bed, made later, would report the wrapper only then.
    if (needsUmockdev && !qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("libumockdev-preload"))) {
        std::fprintf(stderr, "HelmixEmulated: the HID devices need umockdev: run it under umockdev-wrapper "
                             "(scripts/run-emulated does)\n");
        return 2;
    }
    QString home;
    if (!MakePrivateHome(home)) {
        std::fprintf(stderr, "HelmixEmulated: cannot make a private home under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    std::fprintf(stderr, "HelmixEmulated: private home %s\n", qPrintable(home));
    // With no session bus, libdbus forks to launch one when Qt first asks for it. umockdev's
    // preloaded library locks around open(); a fork while another thread holds that lock leaves
    // the child stuck before its exec, and the GUI thread waits on the child forever. Pointed at
    // no bus, D-Bus fails at once, as the launch would have.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home + "/run/no-session-bus").toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Helmix"));

    auto devices = std::make_unique<e2e::EmulatedDevices>();
    // The cameras' pictures: FFmpeg's test source at the size and rate the preview asks for.
    CaptureKitSource::Install([](const vexlen::VideoNodeFacts&, int width, int height, int fps) {
        const int rate = fps > 0 ? fps : 30;
        const std::string size = width > 0 && height > 0 ? std::to_string(width) + "x" + std::to_string(height)
                                                         : std::string("1280x720");
        return CaptureKit::Source{"lavfi", "testsrc2=size=" + size + ":rate=" + std::to_string(rate) + ",realtime", ""};
    });
    g_language = options.language;
    g_run = std::make_unique<e2e::EmulatedRun>(options, *devices);
    std::vector<QByteArray> storage;
    for (const QString& argument : options.programArguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> programArgv;
    for (QByteArray& argument : storage)
        programArgv.push_back(argument.data());
    programArgv.push_back(nullptr);
    const int result = RunHelmix(static_cast<int>(storage.size()), programArgv.data());
    g_run.reset();
    CaptureKitSource::Install({});
    devices.reset();
    QDir(home).removeRecursively();
    return result;
}
