// The frame renderer and the grey histogram: pictures read back from the GL frame buffer (the
// first row at the top, rows of an odd byte width unskewed, black after Clear), buffer
// allocation and its failures, frames from a producer thread while the widget is destroyed, the
// histogram's sampling and grey levels, and the pixels of the histogram overlay.

#include "Controls/GrayHistogramWidget.h"
#include "Controls/OpenGLRgbRenderWidget1.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Colouring = std::function<QColor(int x, int y)>;

// A frame as the capture engine hands it over: packed RGB rows, top to bottom.
std::shared_ptr<Frame> MakeFrame(int width, int height, const Colouring& colour)
{
    // Widening to size_t before multiplying keeps large frames out of int overflow. Rows follow
    // one another without padding, so a frame 641 pixels wide starts its second row at byte 1923.
    auto pixels = std::make_shared<std::vector<uint8_t>>(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QColor c = colour(x, y);
            uint8_t* pixel = pixels->data() + (size_t(y) * width + x) * 3;
            pixel[0] = uint8_t(c.red());
            pixel[1] = uint8_t(c.green());
            pixel[2] = uint8_t(c.blue());
        }
    // The frame holds just a raw pointer to the bytes. The deleter's copy of pixels keeps the
    // vector alive until the last owner lets go of the frame; without it plane[0] would dangle as
    // soon as this function returns.
    std::shared_ptr<Frame> frame(new Frame, [pixels](Frame* gone) { delete gone; });
    frame->width = width;
    frame->height = height;
    frame->plane[0] = pixels->data();
    frame->size[0] = int(pixels->size());
    frame->layout = FramePixelRGB24;
    return frame;
}

std::shared_ptr<Frame> Solid(int width, int height, const QColor& colour)
{
    return MakeFrame(width, height, [colour](int, int) { return colour; });
}

// Compares channel by channel and ignores alpha. The default tolerance of 1 absorbs rounding on
// the way through the frame buffer; the on-screen checks pass 2.
bool Near(const QColor& a, const QColor& b, int tolerance = 1)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString Text(const QColor& colour)
{
    return QString("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Debug lines of the program while a test runs.
QStringList* g_log = nullptr;
QtMessageHandler g_previousHandler = nullptr;

// Keeps messages of every type in the list while a LogCapture lives. Everything but debug output
// also goes on to the earlier handler, so warnings are still seen there.
void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_log)
        g_log->append(message);
    if (g_previousHandler && type != QtDebugMsg)
        g_previousHandler(type, context, message);
}

// One capture at a time: a nested one would get Record back as the previous handler, and the next
// warning would then make Record call itself without end.
struct LogCapture {
    LogCapture()
    {
        // The list is set before the handler goes in, so the first message already has somewhere
        // to go.
        g_log = &lines;
        g_previousHandler = qInstallMessageHandler(Record);
    }
    ~LogCapture()
    {
        // Taken down in reverse order: messages stop reaching Record before the list pointer is
        // cleared and the lines are destroyed.
        qInstallMessageHandler(g_previousHandler);
        g_log = nullptr;
    }
    // The start is escaped and anchored, so characters such as brackets count literally and a
    // match in the middle of a line does not count.
    QStringList Matching(const QString& start) const { return lines.filter(QRegularExpression("^" + QRegularExpression::escape(start))); }
    QStringList lines;
};

// The sum over the bins is the number of pixels sampled, which is how the tests see the sampling
// step from outside.
int Total(const std::vector<int>& bins)
{
    int total = 0;
    for (int count : bins)
        total += count;
    return total;
}

// A renderer that runs a hook as its destruction begins, while the whole widget is still there.
class RendererWithFarewell : public OpenGLRgbRenderWidget1 {
public:
    std::function<void()> farewell;
    // A derived destructor's body runs before the base destructor, so until the hook returns
    // another thread may still be inside a call to the complete renderer.
    ~RendererWithFarewell() override
    {
        if (farewell)
            farewell();
    }
};

} // namespace

// Each test builds its own renderer. Tests that read pixels back skip without GL, while those on
// buffer size, log lines and histogram use a renderer that is never shown, because SetFrame alone
// must bring these about. A slot ending in _data supplies the rows for the slot of the same name.
class RendererTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theFirstRowIsAtTheTop();
    void rowsOfAnOddByteWidthAreNotSkewed();
    void clearShowsBlackAndDropsTheNextEightFrames();
    void aRasterOnlyWindowShowsThePictureOnScreen_data();
    void aRasterOnlyWindowShowsThePictureOnScreen();
    void aNewSizeReallocatesOnceAndLogsIt();
    void framesOfAnotherLayoutAreRefused();
    void allocationFailuresAreReportedOncePer21_data();
    void allocationFailuresAreReportedOncePer21();
    void framesFromAProducerWhileTheWidgetIsDestroyed();
    void histogramSampling_data();
    void histogramSampling();
    void histogramGreyLevels_data();
    void histogramGreyLevels();
    void histogramWidgetPixels_data();
    void histogramWidgetPixels();

private:
    // A shown renderer of the frame's size with the frame drawn; null without GL.
    QImage Draw(OpenGLRgbRenderWidget1& widget, const std::shared_ptr<Frame>& frame);
    // Set once by initTestCase, which Qt Test runs before the other slots.
    bool m_hasGl = false;
};

void RendererTest::initTestCase()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    // Creating a context is not enough, it must also become current on a surface. A failure here
    // leaves the flag false, so the drawing tests skip instead of failing.
    m_hasGl = context.create() && context.makeCurrent(&surface);
    if (m_hasGl)
        context.doneCurrent();
}

// The first call sizes the widget to the frame and shows it; later calls find it visible and keep
// that size, so one widget can take a series of frames. A window that is not exposed in time gives
// a null image, which fails the caller's checks.
QImage RendererTest::Draw(OpenGLRgbRenderWidget1& widget, const std::shared_ptr<Frame>& frame)
{
    if (!widget.isVisible()) {
        widget.resize(frame->width, frame->height);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget))
            return QImage();
    }
    widget.SetFrame(frame);
    // grabFramebuffer renders before it reads back, so there is no need to wait for the repaint of
    // the new frame.
    return widget.grabFramebuffer();
}

void RendererTest::theFirstRowIsAtTheTop()
{
    if (!m_hasGl)
        QSKIP("no OpenGL on this platform");
    OpenGLRgbRenderWidget1 widget;
    // Different colours at both ends tell a flipped picture from a correct one: upside down, row 0
    // would come back blue and row 47 red.
    const QImage image = Draw(widget, MakeFrame(64, 48, [](int, int y) {
                                  return y == 0 ? QColor(Qt::red) : y == 47 ? QColor(Qt::blue) : QColor(Qt::green);
                              }));
    QCOMPARE(image.size(), QSize(64, 48));
    QVERIFY2(Near(image.pixelColor(10, 0), Qt::red), qPrintable(Text(image.pixelColor(10, 0))));
    QVERIFY(Near(image.pixelColor(10, 20), Qt::green));
    QVERIFY2(Near(image.pixelColor(10, 47), Qt::blue), qPrintable(Text(image.pixelColor(10, 47))));
}

void RendererTest::rowsOfAnOddByteWidthAreNotSkewed()
{
    if (!m_hasGl)
        QSKIP("no OpenGL on this platform");
    // 641 x 3 = 1923 bytes a row: not a multiple of 4.
    const Colouring colour = [](int x, int y) {
        // The colour changes along both axes so that a shift shows up. With GL's default unpack
        // alignment of 4, a row of 1923 bytes would be read as 1924 and each row would start one
        // byte later than the one before. Pixel (3, 2) should be (83, 9, 81).
        return QColor((x * 7 + y * 31) % 256, (x * 3) % 256, (y * 40 + x / 3) % 256);
    };
    OpenGLRgbRenderWidget1 widget;
    const QImage image = Draw(widget, MakeFrame(641, 9, colour));
    QCOMPARE(image.size(), QSize(641, 9));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 641; ++x)
            if (!Near(image.pixelColor(x, y), colour(x, y)))
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Text(image.pixelColor(x, y)), Text(colour(x, y)))));
}

void RendererTest::clearShowsBlackAndDropsTheNextEightFrames()
{
    if (!m_hasGl)
        QSKIP("no OpenGL on this platform");
    OpenGLRgbRenderWidget1 widget;
    // Red is shown first, so the black after Clear cannot simply be a widget that has not drawn
    // yet.
    QVERIFY(Near(Draw(widget, Solid(32, 24, Qt::red)).pixelColor(16, 12), Qt::red));
    widget.Clear();
    QVERIFY(Near(widget.grabFramebuffer().pixelColor(16, 12), Qt::black));
    // Each skipped frame is checked, not just the last, so a renderer that shows one too early
    // fails with its number. The green frame after the loop must be the first to appear, which
    // catches skipping one too many.
    for (int frame = 1; frame <= OpenGLRgbRenderWidget1::kFramesSkippedAfterClear; ++frame) {
        const QColor shown = Draw(widget, Solid(32, 24, Qt::green)).pixelColor(16, 12);
        QVERIFY2(Near(shown, Qt::black), qPrintable(QString("frame %1: %2").arg(frame).arg(Text(shown))));
    }
    QVERIFY(Near(Draw(widget, Solid(32, 24, Qt::green)).pixelColor(16, 12), Qt::green));
}

// Windows made raster-only for a quick start: the picture shows once the renderer does, in a
// window first shown without it (the camera page after the home page), and in the window its page
// becomes (full screen).
void RendererTest::aRasterOnlyWindowShowsThePictureOnScreen_data()
{
    QTest::addColumn<bool>("pageBecomesWindow");
    QTest::newRow("page shown in the window") << false;
    QTest::newRow("page made a window") << true;
}

void RendererTest::aRasterOnlyWindowShowsThePictureOnScreen()
{
    QFETCH(bool, pageBecomesWindow);
    // The test reads pixels from the screen itself with grabWindow, not from the renderer's frame
    // buffer, hence the tie to an X server.
    if (!m_hasGl || QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs GL on an X server");
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // QVERIFY returns from the function on failure, so a guard is needed to keep the attribute
    // from leaking into later tests. It is declared before the window and therefore runs after the
    // window is destroyed.
    const auto restore = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false); });
    QWidget window;
    window.resize(200, 150);
    window.setStyleSheet(QStringLiteral("background: #2060a0;"));
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 200, 150);
    auto* renderer = new OpenGLRgbRenderWidget1(page);
    renderer->setGeometry(20, 20, 64, 48);
    // Hidden before the window is shown, so the window gets its native surface with no visible GL
    // child. The raster surface type checked below confirms this starting point.
    page->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);

    page->show();
    QWidget* shown = &window;
    if (pageBecomesWindow) {
        // setWindowFlags hides the widget, hence the second show. The page keeps its parent, so it
        // is still deleted together with the window.
        page->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        page->resize(200, 150);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        shown = page;
    }
    renderer->SetFrame(Solid(64, 48, Qt::red));
    const auto onScreen = [shown](int x, int y) {
        return QGuiApplication::primaryScreen()->grabWindow(shown->winId()).toImage().pixelColor(x, y);
    };
    // (52, 44) is the renderer's centre: 20 + 64 / 2 and 20 + 48 / 2. The check repeats because
    // the picture may reach the screen some time after SetFrame.
    QTRY_VERIFY2(Near(onScreen(52, 44), Qt::red, 2), qPrintable(Text(onScreen(52, 44))));
    // The renderer ends at (84, 68), so this point lies on the page around it, whose background
    // must survive the switch to GL composition.
    QVERIFY2(Near(onScreen(150, 120), QColor(0x20, 0x60, 0xa0), 2), qPrintable(Text(onScreen(150, 120))));
    QCOMPARE(shown->windowHandle()->surfaceType(), QSurface::RasterGLSurface);
}

void RendererTest::aNewSizeReallocatesOnceAndLogsIt()
{
    OpenGLRgbRenderWidget1 widget;
    LogCapture log;
    widget.SetFrame(Solid(1280, 720, Qt::gray));
    // The same size again must reuse the buffer: five frames in two sizes leave two allocation
    // lines in the log, for 1280 x 720 x 3 = 2764800 and 1920 x 1080 x 3 = 6220800 bytes.
    widget.SetFrame(Solid(1280, 720, Qt::gray));
    QCOMPARE(widget.BufferSizeBytes(), qint64(1280 * 720 * 3));
    QCOMPARE(Total(widget.GrayHistogram()), 640 * 360);
    for (int i = 0; i < 3; ++i)
        widget.SetFrame(Solid(1920, 1080, Qt::gray));
    QCOMPARE(log.Matching("alloc video memory , size:"),
             QStringList({"alloc video memory , size: 2764800", "alloc video memory , size: 6220800"}));
    QCOMPARE(log.Matching("alloc success").size(), 2);
    QCOMPARE(widget.BufferWidth(), 1920);
    QCOMPARE(widget.BufferHeight(), 1080);
    // The histogram now samples every fourth pixel.
    QCOMPARE(Total(widget.GrayHistogram()), 480 * 270);
}

void RendererTest::framesOfAnotherLayoutAreRefused()
{
    OpenGLRgbRenderWidget1 widget;
    auto frame = Solid(64, 48, Qt::white);
    // Just the label changes, the bytes remain RGB, so the refusal has to come from the layout
    // field. The expected warning is registered before SetFrame because Qt Test matches messages
    // as they arrive, and it fails the test if none does.
    frame->layout = FramePixelYUV420P;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("frame refused \\(layout 2"));
    widget.SetFrame(frame);
    QCOMPARE(widget.BufferSizeBytes(), qint64(0));
    // A picture shorter than its size says fills what it has and reads nothing past its end.
    auto shortFrame = Solid(64, 48, Qt::white);
    // Ten of the 48 rows are present. At a step of 2 the sampled rows 0, 2, 4, 6 and 8 are white,
    // giving 32 x 5 = 160 samples; the other 768 - 160 = 608 must count as black.
    shortFrame->size[0] = 64 * 3 * 10;
    widget.SetFrame(shortFrame);
    const std::vector<int> bins = widget.GrayHistogram();
    QCOMPARE(bins[255], 32 * 5);
    QCOMPARE(bins[0], 32 * 24 - 32 * 5);
}

// The rows sit on both sides of each multiple of 21. In the last one 15 + 15 = 30 failures would
// give a report if the success between them did not reset the count.
void RendererTest::allocationFailuresAreReportedOncePer21_data()
{
    QTest::addColumn<int>("failuresBefore");
    QTest::addColumn<bool>("succeedBetween");
    QTest::addColumn<int>("failuresAfter");
    QTest::addColumn<int>("reports");
    QTest::newRow("20 failures") << 20 << false << 0 << 0;
    QTest::newRow("21 failures") << 21 << false << 0 << 1;
    QTest::newRow("41 failures") << 41 << false << 0 << 1;
    QTest::newRow("42 failures") << 42 << false << 0 << 2;
    QTest::newRow("a success starts the count over") << 15 << true << 15 << 0;
}

void RendererTest::allocationFailuresAreReportedOncePer21()
{
    QFETCH(int, failuresBefore);
    QFETCH(bool, succeedBetween);
    QFETCH(int, failuresAfter);
    QFETCH(int, reports);
    OpenGLRgbRenderWidget1 widget;
    QSignalSpy errors(&widget, &OpenGLRgbRenderWidget1::s_allocateMemoryError);
    bool refuse = true;
    // The gate reads the flag by reference, so flipping refuse changes the answer for the next
    // allocation without installing a new gate.
    widget.SetAllocationGate([&refuse](qint64) { return !refuse; });
    LogCapture log;
    for (int i = 0; i < failuresBefore; ++i)
        widget.SetFrame(Solid(16, 8, Qt::white));
    QCOMPARE(widget.BufferSizeBytes(), qint64(0));
    QCOMPARE(Total(widget.GrayHistogram()), 0);
    if (succeedBetween) {
        refuse = false;
        widget.SetFrame(Solid(16, 8, Qt::white));
        QCOMPARE(widget.BufferSizeBytes(), qint64(16 * 8 * 3));
        refuse = true;
        // Another size: a new allocation, refused.
        for (int i = 0; i < failuresAfter; ++i)
            widget.SetFrame(Solid(18, 8, Qt::white));
    }
    QCOMPARE(errors.count(), reports);
    // Each refused frame is logged, and just the signal is thinned out: 42 failures give 42 lines
    // and 2 signals. It also shows that frames of an unchanged size try again after a refusal.
    QCOMPARE(log.Matching("alloc video memory error").size(), failuresBefore + failuresAfter);
}

void RendererTest::framesFromAProducerWhileTheWidgetIsDestroyed()
{
    auto* widget = new RendererWithFarewell;
    widget->resize(320, 180);
    if (m_hasGl) {
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
    }
    // Alternating sizes make the buffer change between 172800 and 43200 bytes while the GUI thread
    // may be painting from it.
    const std::shared_ptr<Frame> frames[] = {Solid(320, 180, Qt::red), Solid(160, 90, Qt::blue)};
    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    std::thread producer([&] {
        while (!stop) {
            const int n = delivered++;
            widget->SetFrame(frames[n % 2]);
            // Seven is odd, so the clears fall after frames of both sizes: n = 0 is red, n = 7 is
            // blue.
            if (n % 7 == 0)
                widget->Clear();
            widget->GrayHistogram();
        }
    });
    // The producer delivers until the widget's destruction begins; the renderer's own teardown
    // then runs with those frames and their repaints still pending. (QWidget's destroyed signal
    // comes after the renderer's destructor: a producer stopped there called a renderer that was
    // gone.)
    widget->farewell = [&] {
        // The flag must be set before the join, or the producer would loop on and the join would
        // not return. The GUI thread waits here inside the destructor.
        stop = true;
        producer.join();
    };
    // Processing events lets repaints run while the producer delivers, so painting and SetFrame
    // overlap before the deletion starts.
    while (delivered < 200)
        QCoreApplication::processEvents();
    delete widget;
    // A thread that is no longer joinable shows that the hook ran. Destroying a joinable
    // std::thread would end the program.
    QVERIFY(!producer.joinable());
    QVERIFY(delivered >= 200);
    // Repaints asked for by the producer went with the widget.
    QCoreApplication::processEvents();
}

// Width alone picks the step: 1919 and 1920 share a height but sample every second and every
// fourth pixel. Counts round up, since sampling starts at 0: 1919 gives 960 columns, and 641 x 3
// gives 321 columns in rows 0 and 2, so 642 samples.
void RendererTest::histogramSampling_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("samples");
    QTest::newRow("1280 x 720, every second pixel") << 1280 << 720 << 640 * 360;
    QTest::newRow("1919 x 1080, every second pixel") << 1919 << 1080 << 960 * 540;
    QTest::newRow("1920 x 1080, every fourth pixel") << 1920 << 1080 << 480 * 270;
    QTest::newRow("3840 x 2160, every fourth pixel") << 3840 << 2160 << 960 * 540;
    QTest::newRow("641 x 3: the last column is sampled") << 641 << 3 << 321 * 2;
}

void RendererTest::histogramSampling()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, samples);
    OpenGLRgbRenderWidget1 widget;
    // Before the first frame the histogram may already be read and counts nothing.
    QCOMPARE(Total(widget.GrayHistogram()), 0);
    widget.SetFrame(Solid(width, height, Qt::black));
    const std::vector<int> bins = widget.GrayHistogram();
    QCOMPARE(int(bins.size()), 256);
    // An all-black frame: every sample in bin 0.
    QCOMPARE(bins[0], samples);
    QCOMPARE(Total(bins), samples);
}

// The grey level is 0.299 red + 0.587 green + 0.114 blue with the fraction cut off, not rounded:
// 149.685 lands in bin 149. The grey row guards against a sum that falls just below 100 and is cut
// to 99.
void RendererTest::histogramGreyLevels_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("bin");
    QTest::newRow("white") << QColor(255, 255, 255) << 255;
    QTest::newRow("a grey of equal channels keeps its value") << QColor(100, 100, 100) << 100;
    QTest::newRow("red") << QColor(255, 0, 0) << 76;     // 76.245
    QTest::newRow("green") << QColor(0, 255, 0) << 149;  // 149.685
    QTest::newRow("blue") << QColor(0, 0, 255) << 29;    // 29.07
    QTest::newRow("mixed") << QColor(10, 200, 30) << 123; // 2.99 + 117.4 + 3.42 = 123.81
}

void RendererTest::histogramGreyLevels()
{
    QFETCH(QColor, colour);
    QFETCH(int, bin);
    OpenGLRgbRenderWidget1 widget;
    widget.SetFrame(Solid(40, 20, colour));
    const std::vector<int> bins = widget.GrayHistogram();
    // 40 x 20 pixels at a step of 2 give 200 samples, and all of them must share the one bin.
    QCOMPARE(bins[size_t(bin)], 20 * 10);
}

void RendererTest::histogramWidgetPixels_data()
{
    QTest::addColumn<bool>("black");
    QTest::newRow("histogram of an all-black frame") << true;
    QTest::newRow("all bins zero") << false;
}

void RendererTest::histogramWidgetPixels()
{
    QFETCH(bool, black);
    // The all-zero case has no highest bin to scale by; the overlay must then paint its background
    // and no line.
    std::vector<int> bins(256, 0);
    if (black) {
        OpenGLRgbRenderWidget1 renderer;
        renderer.SetFrame(Solid(1920, 1080, Qt::black));
        bins = renderer.GrayHistogram();
    }
    // Over a white page, as it would lie over the picture.
    QWidget page;
    page.setFixedSize(128, 80);
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Qt::white);
    page.setPalette(palette);
    auto* overlay = new GrayHistogramWidget(&page);
    QCOMPARE(overlay->size(), QSize(128, 80));
    // Clicks must pass through the overlay to the widget beneath it.
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Handed over from the capture side's thread.
    std::thread capture([overlay, &bins] { overlay->SetData(bins); });
    // Joined before Data is read, so the read cannot race with SetData. The events processed
    // afterwards deliver a repaint requested from the other thread.
    capture.join();
    QCOMPARE(overlay->Data().size(), size_t(256));
    QCoreApplication::processEvents();
    const QImage image = page.grab().toImage();
    // White under black at 50 %.
    auto isBackground = [&](int x, int y) {
        // Half of 255 is 127.5, so 127 to 129 pass. The channels must also be equal, which rules
        // out a tint.
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - 128) <= 1 && c.red() == c.green() && c.green() == c.blue();
    };
    // One line at x = 0 from the bottom to 80 - 80 / 1.1 = 7.3; nothing elsewhere.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 128; ++x) {
            // The highest bin takes 80 / 1.1 = 72.7 of the 80 pixels, so the line's top is at 7.3
            // and rows 8 to 79 are fully covered. Without the black frame this is false
            // everywhere, and each pixel checked must be background.
            const bool line = black && x == 0 && y >= 8;
            if (y == 7 && x == 0)
                continue; // the line's end may cover part of this pixel
            if (line)
                QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), qPrintable(QString("line at y %1").arg(y)));
            else
                QVERIFY2(isBackground(x, y),
                         qPrintable(QString("(%1, %2): %3").arg(x).arg(y).arg(Text(image.pixelColor(x, y)))));
        }
}

HX_QTEST_MAIN(RendererTest)
#include "RendererTest.moc"
