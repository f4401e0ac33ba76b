#include "RunHelmix.h"

#include "Startup/AppStartup.h"
#include "Startup/ConsentGate.h"
#include "Startup/CrashReporting.h"
#include "Startup/HXSingleApplication.h"
#include "Startup/HelmixConnect.h"
#include "Startup/RasterFirstWindows.h"
#include "AppUpdate/SparkDeal.h"
#include "Startup/TerminationSignals.h"
#include "Startup/UploadLogTask.h"

#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "Camera/CameraLinks.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/HeapTuning.h"
#include "Common/LanguageFont.h"
#include "Common/LogSystemInformation.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/GlDriverWarmUp.h"
#include "UI/Account/AccountLinks.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/ServiceHosts.h"

#include <HXLogger/HXLogger.h>

#include <QDebug>
#include <QIcon>
#include <QImageReader>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSslSocket>
#include <QTimer>
#include <QVariantMap>
#include <QWindow>
#include <QtConcurrentRun>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const char* const kInstanceId = "D9CF0D0E-7784-4181-9D91-EBE77E2F1C39";
const char* const kShowMessage = "show";
constexpr int kShowTimeoutMs = 3000;
constexpr int kPolicyTimeoutMs = 3000;
// By then the start-up's web calls, pictures decoded ahead and driver loading are over.
constexpr int kStartUpSettledMs = 10000;

// Qt's messages go through this logger once it exists; until then they are dropped.
std::shared_ptr<HXLog::HXLogger> g_outputMessage;

void OutputMessageHandler(QtMsgType, const QMessageLogContext&, const QString& text)
{
    const auto logger = std::atomic_load(&g_outputMessage);
    if (logger)
        logger->logger->log(spdlog::source_loc{}, spdlog::level::info, "{}", text.toLocal8Bit().toStdString());
}

// Scanned left to right; the value after a switch is not skipped, so it may itself be a switch.
void ParseCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (argument == "-AppDataPathPath" && hasValue)
            DataPath::SetAppDataPath(QString::fromUtf8(argv[i + 1]));
        else if (argument == "-DocumentPath" && hasValue)
            DataPath::SetDocumentPath(QString::fromUtf8(argv[i + 1]));
        // "-TolvarHelperTool" and anything else: no effect.
    }
}

void InstallLinks(const QPointer<HXHomeWindow>* mainWindow)
{
    CoreLinks::Links links;
    links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
    links.bindDevice = DeviceWebApi::BindDeviceLink();
    links.mainWindowWidget = [mainWindow]() -> QWidget* { return mainWindow->data(); };
    links.deviceSelectionWidget = []() -> QWidget* { return MultiDevSel::GetInstance(); };
    links.currentDeviceType = [] { return static_cast<int>(multiDevInf::GetInstance()->getDeviceType()); };
    links.currentDeviceProductId = [] { return multiDevInf::GetInstance()->getPid(); };
    AccountLinks::Fill(links);
    CoreLinks::Install(std::move(links));

    CameraLinks::Links camera;
    camera.trackEvent = [](int eventId, int operation, const QVariant& value) { TrackEvent(eventId, operation, value); };
    CameraLinks::Install(std::move(camera));
}

void ScramblerSelfTest()
{
    const QString sample = QStringLiteral("Helmix-2.5.9");
    qDebug() << "strOriginal" << sample;
    const QString scrambled = CUtility::encryptText(sample);
    qDebug() << "strOriginal encry:" << scrambled;
    qDebug() << "strOriginal decry:" << CUtility::decryptText(scrambled);
}

void LoadStartUpLibraries()
{
    // Qt asks every image format plug-in before its own PNG reader, so the first picture loads them all.
    QImageReader::supportedImageFormats();
    // The SVG icon engine, by the file name's suffix.
    QIcon(QStringLiteral(":/icon-engine.svg"));
    // The TLS library. (The network bearer plug-ins load as the application starts, with the
    // first access manager: see WebApi/QtNetworkTeardown.)
    QSslSocket::supportsSsl();
}

bool AnyNativeWindow()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWindow* window) { return window->handle(); });
}

void ShowMainWindow(HXHomeWindow* window, bool rasterWindows, std::unique_ptr<GlDriverWarmUp>& glDriver)
{
    // Unless windows are raster-only, the first native window loads the GL driver: loaded
    // meanwhile on a thread of its own while the pages are built, and waited for before the window
    // is made. Not sooner: while the driver loads, every new thread waits for the loader, and the
    // window's build and the web calls have started theirs by now.
    if (!rasterWindows && !glDriver && !AnyNativeWindow())
        glDriver = std::make_unique<GlDriverWarmUp>();
    window->onInit();
    // The window's polish and layout need no native window: done while the driver loads.
    window->ensurePolished();
    if (QLayout* layout = window->layout())
        layout->activate();
    if (glDriver)
        glDriver->Wait();
    window->showWindow();
    QTimer::singleShot(kStartUpSettledMs, window, [] { HeapTuning::ReturnFreePages(); });
}

void ReportStartUpEvents()
{
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    const QString resolution = QStringLiteral("%1*%2").arg(screen.width()).arg(screen.height());
    TrackEvent(HXEventTrackType::USER_USE_RESOLUTION, 1, resolution);
    const QString language = QLocale(AppConfig::GetLanguage()).name().left(2);
    TrackEvent(HXEventTrackType::USER_USE_LAUNCH, 1,
               QVariantMap{{QStringLiteral("resolution"), resolution}, {QStringLiteral("language"), language}});
    TrackEvent(HXEventTrackType::COMMON_CLIENT_FIRING_CLICK, 0, QVariant());
    TrackEvent(HXEventTrackType::COMMON_CLIENT_TIME_MONITOR, 2, QString::number(AppConfig::GetAppUsegeTime()));
}

} // namespace

int RunHelmix(int argc, char** argv)
{
    HeapTuning::LimitArenas();
    // The data folders are named after the application, also before the application object exists.
    QCoreApplication::setApplicationName(QStringLiteral("Helmix"));
    // X11 (or XWayland) unless the user chose a platform: pop-ups and tips place themselves there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    CrashReporting::Start();
    qInstallMessageHandler(OutputMessageHandler);

    auto app = std::make_unique<HXSingleApplication>(QString::fromLatin1(kInstanceId), argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(HX_DESKTOP_FILE_NAME));
    ParseCommandLine(argc, argv);
    if (app->isRunning()) {
        CrashReporting::Stop();
        app->sendMessage(QString::fromLatin1(kShowMessage), kShowTimeoutMs);
        app.reset();
        return 0;
    }

    // Windows raster-only where the server allows it: the GL driver loads with the first preview.
    const bool rasterWindows = RasterFirstWindows::Install();
    // The libraries the first window and the first web call would load: loaded on a pool thread
    // while the fonts and settings are read.
    QFuture<void> libraries = QtConcurrent::run(LoadStartUpLibraries);
    LanguageFont::InstallSubstitutions(LanguageFont::CjkFamily());
    QPointer<HXHomeWindow> mainWindow;
    InstallLinks(&mainWindow);
    SetRegion(CUtility::getRegionAbbr());

    TerminationSignals::QuitOnTermination();
    auto startup = std::make_unique<AppStartup>();
    startup->Init();
    std::atomic_store(&g_outputMessage, HXLog::CreateLogger("outputMessage"));
    // What the program logs reaches the file within a second, for whoever reads it meanwhile.
    spdlog::flush_every(std::chrono::seconds(1));
    // Process and GPU lists read off the GUI thread; the block's lines may interleave with others.
    QFuture<void> systemInformation = QtConcurrent::run(LogSystemInformation);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    ScramblerSelfTest();
    QCoreApplication::addLibraryPath(QStringLiteral("./"));
    QCoreApplication::setApplicationName(QStringLiteral("Helmix"));

    // The last device's identity, read whole before the main window resets the device type.
    const UploadLogTask startUpLog = UploadLogTask::ForLastDevice();
    // The links and the single instance take the main window below; made behind the consent
    // window, it is handed to them when made.
    bool mainWindowHanded = false;
    const auto handMainWindow = [&mainWindow, &app] {
        CoreLinks::SetMainWindow(mainWindow.data());
        app->setActivationWindow(mainWindow.data());
    };
    const auto makeMainWindow = [&mainWindow, &mainWindowHanded, &handMainWindow] {
        mainWindow = HXHomeWindow::GetInstance();
        if (mainWindowHanded)
            handMainWindow();
    };
    std::unique_ptr<GlDriverWarmUp> glDriver;
    ConsentGate::Open(HelmixConnect::GetInstance(), kPolicyTimeoutMs, makeMainWindow,
                      [&mainWindow, rasterWindows, &glDriver] {
                          if (mainWindow)
                              ShowMainWindow(mainWindow, rasterWindows, glDriver);
                      });

    QFuture<void> upload = QtConcurrent::run([startUpLog] { UploadLog(startUpLog); });
    QFuture<void> crashReports = CrashReporting::SendPendingReports();
    ReportStartUpEvents();
    CUtility::markStartTime();
    handMainWindow();
    mainWindowHanded = true;
    QObject::connect(app.get(), &HXSingleApplication::messageReceived, app.get(), [&mainWindow](const QString& message) {
        qInfo().noquote() << "message from a second start:" << message << "main window visible:"
                          << (mainWindow && mainWindow->isVisible());
    });

    const int result = app->exec();

    startup->Exit();
    glDriver.reset();
    // The transcription requests were aborted: every job stops and its thread is joined.
    AsrTranscribeToolManager::StopInstance();
    // The web requests were aborted: both tasks end at once.
    upload.waitForFinished();
    crashReports.waitForFinished();
    systemInformation.waitForFinished();
    libraries.waitForFinished();
    CoreLinks::SetMainWindow(nullptr);
    app->setActivationWindow(nullptr);
    delete mainWindow.data();
    QCameraSettingSyn::DestroyInstance();
    AppConfig::Release();
    if (auto logger = spdlog::default_logger())
        SPDLOG_LOGGER_INFO(logger, "-----------------------Helmix Exit----------------------------");
    std::atomic_store(&g_outputMessage, std::shared_ptr<HXLog::HXLogger>());
    spdlog::drop_all();
    HXLog::SetDefaultLoggerFactory(nullptr);
    CrashReporting::Stop();
    startup.reset();
    app.reset();
    return result;
}
