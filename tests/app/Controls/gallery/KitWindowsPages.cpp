// Gallery pages of the kit's windows: the frameless main window, the timeline ruler, the frame
// renderer with its grey histogram, the PDF viewer.

#include "Gallery.h"

#include "Controls/CFramelessWindowMain.h"
#include "Controls/GrayHistogramWidget.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXPDFControl.h"
#include "Controls/OpenGLRgbRenderWidget1.h"
#include "Controls/StyleSheetFiles.h"
#include "Controls/TimelineControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

const char* const kCloseIcon = ":/Images/Images/Dongle6150/Buttons/Close/close.svg";

// An icon takes precedence: when one is given, the text is ignored. The button comes back without
// a parent and gets one from the layout it is added to.
QToolButton* TitleButton(const QString& text, const QString& icon = QString())
{
    auto* button = new QToolButton;
    button->setFixedSize(32, 32);
    button->setAutoRaise(true);
    if (icon.isEmpty())
        button->setText(text);
    else
        button->setIcon(QIcon(icon));
    button->setStyleSheet("QToolButton { color: #FFFFFF; border: none; font-size: 16px; }"
                          "QToolButton:hover { background: #3A3A3A; }");
    return button;
}

// A picture as the camera would give it: colour bars over a grey ramp, packed RGB rows.
std::shared_ptr<Frame> TestPicture(int width, int height, std::vector<uint8_t>& pixels)
{
    static const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    pixels.assign(size_t(width) * height * 3, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            QColor colour;
            if (y < height * 2 / 3) {
                // Splits the width into seven equal bars using whole numbers. At a width of 1280,
                // x = 182 still gives 0, x = 183 gives 1, and the last column, 1279, gives 6, so
                // the index stays inside the table.
                colour = bars[x * 7 / width];
            } else {
                // Dividing by width - 1 lets the ramp reach exactly 255 in the last column. The
                // width must therefore be at least 2.
                const int level = x * 255 / (width - 1);
                colour = QColor(level, level, level);
            }
            // Rows follow each other without padding, at three bytes a pixel. The offset is
            // computed in size_t, so large pictures do not overflow an int.
            uint8_t* pixel = pixels.data() + (size_t(y) * width + x) * 3;
            pixel[0] = uint8_t(colour.red());
            pixel[1] = uint8_t(colour.green());
            pixel[2] = uint8_t(colour.blue());
        }
    auto frame = std::make_shared<Frame>();
    frame->width = width;
    frame->height = height;
    // The frame borrows the caller's buffer and does not copy it. The vector must stay alive and
    // keep its size for as long as something may read the frame.
    frame->plane[0] = pixels.data();
    frame->size[0] = int(pixels.size());
    frame->layout = FramePixelRGB24;
    return frame;
}

// A small manual: a title page and a page of text, A4.
QString WriteManual(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("manual.pdf");
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(595, 842), QPageSize::Point));
    // Without margins the writer's width and height cover the whole sheet, so the blue band
    // reaches the paper's edges. Size and margins are set before the painter starts, so that they
    // hold for the first page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    // These are device units of the writer, not points. The layout below is made of fractions of
    // the page, and the font sizes are in points, so neither depends on the resolution.
    const QRect page(0, 0, writer.width(), writer.height());
    QFont font("Roboto");
    font.setPointSize(36);
    painter.setFont(font);
    painter.fillRect(QRect(0, 0, page.width(), page.height() / 3), QColor(0x12, 0x8F, 0xFF));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, page.width(), page.height() / 3), Qt::AlignCenter, "Video bar\nUser manual");
    writer.newPage();
    // The painter carries its state over to the new page; with the pen still white, the text would
    // not show on the paper.
    painter.setPen(Qt::black);
    font.setPointSize(14);
    painter.setFont(font);
    const int margin = page.width() / 10;
    painter.drawText(page.adjusted(margin, margin, -margin, -margin), Qt::TextWordWrap,
                     "1. Connect the video bar to the computer with the USB cable.\n\n"
                     "2. Open Helmix: the device appears on the Device page.\n\n"
                     "3. Choose the framing, the light and the sound pick-up on its settings tabs.");
    // The painter and then the writer are destroyed on return, which completes the PDF, so the
    // caller gets the path of a finished file.
    return path;
}

} // namespace

HX_GALLERY_PAGE(framelesswindow)
{
    auto* window = new CFramelessWindowMain;
    gallery.Keep(window);
    window->setObjectName("GalleryFrameless");
    window->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") +
                          "#GalleryFrameless { background-color: #1C1C1C; border: 1px solid #333333; }"
                          "#GalleryTitleBar { background-color: #262626; }");
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titleBar = new QWidget;
    titleBar->setObjectName("GalleryTitleBar");
    titleBar->setAttribute(Qt::WA_StyledBackground);
    titleBar->setFixedHeight(48);
    auto* row = new QHBoxLayout(titleBar);
    row->setContentsMargins(16, 0, 8, 0);
    auto* name = new QLabel("Helmix");
    name->setObjectName("Title1");
    row->addWidget(name);
    row->addStretch();
    row->addWidget(TitleButton(QString::fromUtf8("\u2013")));
    row->addWidget(TitleButton(QString::fromUtf8("\u25A1")));
    row->addWidget(TitleButton(QString(), kCloseIcon));
    layout->addWidget(titleBar);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(32, 24, 32, 24);
    auto* title = new QLabel("Device settings");
    title->setObjectName("Title1");
    contentLayout->addWidget(title);
    auto* text = new QLabel("Drag the title bar to move the window; pull an edge or a corner to resize it.");
    text->setObjectName("Content0");
    contentLayout->addWidget(text);
    contentLayout->addStretch();
    // The stretch gives the content the height that the fixed title bar leaves over.
    layout->addWidget(content, 1);

    window->setCentralWidget(central);
    // The title bar is an ordinary widget inside the central one, so the window has to be told
    // which part acts as its title bar. The label lying on it is registered separately, on the
    // next line.
    window->setTitleBarWidget(titleBar);
    window->addCaptionWidget(name);
    window->setBorderWidth(8);
    window->setGeometry(100, 100, 800, 500);
    window->show();
    // Waits until the window is really on screen; if that does not happen, the page fails here and
    // takes no shot.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    gallery.Shoot("normal", window);
}

HX_GALLERY_PAGE(timeline)
{
    QWidget* stage = gallery.Stage(QSize(640, 200));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(0, 24, 0, 24);
    layout->setSpacing(0);
    auto* upper = new TimelineControl(1);
    upper->setFixedHeight(32);
    auto* wave = new QLabel;
    wave->setFixedHeight(80);
    QPixmap waveform(640, 80);
    // The block ends the painter before the pixmap is handed to the label.
    waveform.fill(QColor(0x26, 0x26, 0x26));
    {
        QPainter painter(&waveform);
        painter.setPen(QColor(0x12, 0x8F, 0xFF));
        for (int x = 0; x < 640; x += 2) {
            // Half the height of a stroke, from 2 to 32 pixels. Around the middle at y = 40 the
            // wave stays between 8 and 72, inside the 80-pixel strip, and the 2 keeps a short
            // stroke visible where the sine is zero.
            const int half = int(30 * std::abs(std::sin(x / 17.0) * std::cos(x / 53.0))) + 2;
            painter.drawLine(x, 40 - half, x, 40 + half);
        }
        painter.setPen(QColor(0xEB, 0x4F, 0x00));
        painter.drawLine(320, 0, 320, 80);
    }
    wave->setPixmap(waveform);
    auto* lower = new TimelineControl(0);
    lower->setFixedHeight(32);
    layout->addWidget(upper);
    layout->addWidget(wave);
    layout->addWidget(lower);
    layout->addStretch();
    // Lets the layout give the rulers their width before they receive a duration and a position.
    Gallery::Settle();
    for (TimelineControl* ruler : {upper, lower}) {
        // Read as milliseconds, the recording lasts 3 minutes 5 seconds, and the next shot stands
        // at 1 minute 35.5 seconds.
        ruler->SetTotalDuration(185000);
        ruler->SetCurrentPosition(0);
    }
    gallery.Shoot("start", stage);
    for (TimelineControl* ruler : {upper, lower})
        ruler->SetCurrentPosition(95500);
    gallery.Shoot("playing", stage);
    for (TimelineControl* ruler : {upper, lower}) {
        // Now 2 hours, 2 minutes and 5 seconds, with the position at 59 minutes 40 seconds, so the
        // labels around it pass from minutes to hours.
        ruler->SetTotalDuration(qint64(2) * 3600000 + 125000);
        ruler->SetCurrentPosition(3600000 - 20000);
    }
    gallery.Shoot("hours", stage);
}

HX_GALLERY_PAGE(renderer)
{
    QWidget* stage = gallery.Stage(QSize(680, 400));
    auto* renderer = new OpenGLRgbRenderWidget1(stage);
    renderer->setGeometry(20, 20, 640, 360);
    auto* histogram = new GrayHistogramWidget(stage);
    // The renderer ends at y = 20 + 360 = 380, so this places the histogram 16 pixels inside its
    // lower left corner.
    histogram->move(36, 380 - 16 - GrayHistogramWidget::kHeight);
    renderer->show();
    histogram->show();
    histogram->raise();
    Gallery::Settle();
    // Holds the pixels that the frame points to, so it lives in the page function and not inside
    // TestPicture.
    std::vector<uint8_t> pixels;
    // The picture has twice the width and height of the renderer, so the proportions match and
    // nothing needs to be stretched unevenly.
    renderer->SetFrame(TestPicture(1280, 720, pixels));
    histogram->SetData(renderer->GrayHistogram());
    Gallery::Settle(100);
    gallery.Shoot("picture", stage);
    renderer->Clear();
    // The histogram is not connected to the renderer here; it shows what SetData last gave it, so
    // it is fed again after the picture is cleared.
    histogram->SetData(renderer->GrayHistogram());
    Gallery::Settle(100);
    gallery.Shoot("cleared", stage);
}

HX_GALLERY_PAGE(pdfviewer)
{
    // Declared first, so the folder with the manual remains until the function ends, while the
    // viewer reads from it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString manual = WriteManual(folder);
    QWidget* stage = gallery.Stage(QSize(560, 720));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(0, 16, 0, 16);
    auto* viewer = new HXPDFControl;
    layout->addWidget(viewer);
    Gallery::Settle();
    viewer->Load(manual);
    QElapsedTimer clock;
    clock.start();
    // Rendering goes on while events are processed, so the loop keeps them running instead of
    // blocking. It gives up after 30 seconds, and the check behind it tells a finished document
    // from a timeout.
    while (viewer->IsRendering() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QVERIFY(!viewer->IsRendering());
    // One item for each page that WriteManual writes. The check also protects the call to last()
    // below, which needs a list that is not empty.
    QCOMPARE(viewer->Panel()->Items().size(), 2);
    gallery.Shoot("manual", stage);
    viewer->Panel()->ScrollToItem(viewer->Panel()->Items().last(), false);
    gallery.Shoot("second-page", stage);
}
