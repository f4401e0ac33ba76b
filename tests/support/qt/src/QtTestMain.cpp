#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>

namespace hxtest {
namespace {

std::unique_ptr<QTemporaryDir>& HomeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void SetEnv(const char* name, const QString& value)
{
    qputenv(name, QFile::encodeName(value));
}

} // namespace

void PrepareQtTestEnvironment(const char* programName)
{
    Q_UNUSED(programName);
    HomeDir() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/hx-qttest-XXXXXX");
    const QString home = HomeDir()->path();
    for (const char* sub : {"config", "data", "cache", "Documents", "Downloads", "runtime"})
        QDir(home).mkpath(sub);
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetEnv("HOME", home);
    SetEnv("XDG_CONFIG_HOME", home + "/config");
    SetEnv("XDG_DATA_HOME", home + "/data");
    SetEnv("XDG_CACHE_HOME", home + "/cache");
    SetEnv("XDG_DOCUMENTS_DIR", home + "/Documents");
    SetEnv("XDG_DOWNLOAD_DIR", home + "/Downloads");
    SetEnv("XDG_RUNTIME_DIR", home + "/runtime");
    // Without a session bus, libdbus would fork to launch one at Qt's first bus call; under
    // umockdev's preload that child can stop on the library's lock before its exec, and the test
    // waits on it for good. A socket that does not exist fails at once, as the launch would.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        SetEnv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/runtime/no-session-bus");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
}

void SetUpQtTestApplication()
{
    // As the program: the data root is ~/.config/Helmix, shared with the device library.
    QCoreApplication::setApplicationName("Helmix");
    // The kit's fonts, when the program's resources are linked in: fixed text metrics.
    const QString regular = ":/font/Roboto-Regular.ttf";
    if (QFile::exists(regular)) {
        QFontDatabase::addApplicationFont(":/font/Roboto-Medium.ttf");
        const int id = QFontDatabase::addApplicationFont(regular);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            QFont font(families.first());
            font.setPixelSize(14);
            QApplication::setFont(font);
        }
    }
}

void KeepGlDriverLoaded()
{
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's drivers are the shared objects named "*_dri.so". Opened again with RTLD_NODELETE and
    // never closed: the open only marks the loaded object.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && QByteArray(info->dlpi_name).endsWith("_dri.so"))
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

QString TestHome()
{
    return HomeDir() ? HomeDir()->path() : QString();
}

} // namespace hxtest
