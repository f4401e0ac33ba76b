// The PDF viewer, on documents written here with QPdfWriter: pages rendered at twice their size
// and shown at the item width, the aspect kept on resizing, files that do not load, clearing and
// hiding during a render, a new Load during a render, and destruction during a render.

#include "Common/Dispatcher.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXPDFControl.h"

#include "hxtest/QtTestMain.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Sizes in whole points. The expected pixel sizes and heights below are worked out from these two,
// so a change here changes them too.
const QSizeF kA4(595, 842);
const QSizeF kLandscape(842, 595);

// Writes a document of `pages` pages of the given size in points.
QString WritePdf(const QTemporaryDir& folder, const QString& name, int pages, const QSizeF& points)
{
    const QString path = folder.filePath(name);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(points, QPageSize::Point));
    // With no margins the writer's width and height span the whole page, so the text is centred on
    // the sheet itself.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Declared after the writer and therefore destroyed before it: painting ends first, then the
    // writer goes, and the caller gets the path of a finished file.
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The writer starts with its first page open, so a new page is begun just between pages:
        // three pages take two calls. Calling it for page 0 would put a blank page in front.
        if (page > 0)
            writer.newPage();
        QFont font = painter.font();
        font.setPointSize(48);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::AlignCenter,
                         QString("%1 page %2").arg(name).arg(page + 1));
    }
    return path;
}

// Runs one turn of the event loop at a time (at most one page hand-over each) until done; false
// after 30 s.
bool PumpUntil(const std::function<bool()>& done)
{
    // WaitForMoreEvents sleeps until something arrives. This timer wakes it every 100 ms, so the
    // condition and the time limit are looked at again even when nothing else happens.
    QTimer wake;
    wake.start(100);
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before any event is handled, so one that already holds returns true
    // without letting another page in.
    while (!done()) {
        if (clock.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Swallows the hand-overs queued to a dispatcher, so that the render waits for one that never runs.
class HandOverTrap : public QObject {
public:
    // Queued calls to an object arrive as MetaCall events. Returning true ends the delivery, so
    // the call is dropped rather than delayed; other events go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MetaCall)
            return QObject::eventFilter(watched, event);
        ++swallowed;
        return true;
    }
    int swallowed = 0;
};

// A shown viewer whose pages are `itemWidth` wide.
struct Viewer {
    // Load returns while the render runs, and pages enter the panel through the event loop.
    // Between two pumps the panel therefore stands still, which lets a test look at a render
    // halfway. The control is held by a QPointer, so a test may delete it early and the destructor
    // then deletes null.
    explicit Viewer(int itemWidth = 500)
    {
        control = new HXPDFControl;
        control->resize(600, 800);
        control->show();
        if (!QTest::qWaitForWindowExposed(control))
            qWarning("the viewer was not exposed");
        SetItemWidth(itemWidth);
    }
    ~Viewer() { delete control.data(); }

    void SetItemWidth(int width)
    {
        // The item width cannot be set directly, so the control is resized by the difference: at a
        // width of 600 with items of 560, asking for 500 gives 540. This relies on the items
        // growing and shrinking pixel for pixel with the control.
        control->resize(control->width() + width - control->Panel()->ItemWidth(), control->height());
        // Lets posted resize and layout events take effect before the caller measures the pages.
        QCoreApplication::processEvents();
    }
    bool Finish()
    {
        return PumpUntil([this] { return !control->IsRendering(); });
    }
    QList<QWidget*> Pages() const { return control->Panel()->Items(); }

    QPointer<HXPDFControl> control;
};

} // namespace

class PdfViewerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesAreRenderedAtTwiceTheirSizeAndShownAtTheItemWidth();
    void aWiderWindowReappliesTheAspect();
    void aFileThatDoesNotLoadLeavesThePanelEmpty_data();
    void aFileThatDoesNotLoadLeavesThePanelEmpty();
    void clearPagesDuringARenderRemovesNothing();
    void hidingDuringARenderLeavesThePanelEmptyAtItsEnd();
    void aLoadDuringARenderRendersTheLatestFile_data();
    void aLoadDuringARenderRendersTheLatestFile();
    void aLoadAfterARenderReplacesThePages();
    void destroyingTheViewerDuringARender_data();
    void destroyingTheViewerDuringARender();

private:
    // Holds the documents for the whole run and removes them when the test object goes. They are
    // written once in initTestCase and then just read.
    QTemporaryDir m_folder;
    QString m_twoPages;
    QString m_sixPages;
    QString m_onePage;
    QString m_landscape;
};

void PdfViewerTest::initTestCase()
{
    // Qt Test runs this function first and skips the test functions when it fails, so none of them
    // starts without its documents.
    QVERIFY(m_folder.isValid());
    m_twoPages = WritePdf(m_folder, "two.pdf", 2, kA4);
    m_sixPages = WritePdf(m_folder, "six.pdf", 6, kA4);
    m_onePage = WritePdf(m_folder, "one.pdf", 1, kA4);
    m_landscape = WritePdf(m_folder, "landscape.pdf", 3, kLandscape);
}

void PdfViewerTest::pagesAreRenderedAtTwiceTheirSizeAndShownAtTheItemWidth()
{
    Viewer viewer;
    viewer.control->Load(m_twoPages);
    QVERIFY(viewer.control->IsRendering());
    QVERIFY(viewer.Finish());
    QCOMPARE(viewer.control->PageSizes(), QList<QSizeF>({kA4, kA4}));
    QCOMPARE(viewer.Pages().size(), 2);
    for (QWidget* page : viewer.Pages()) {
        auto* label = qobject_cast<QLabel*>(page);
        QVERIFY(label);
        // The pixmap keeps the rendered size, 2 x 595 = 1190 by 2 x 842 = 1684, and the label
        // scales it down to the item width when drawing.
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(1190, 1684));
        QVERIFY(label->hasScaledContents());
        QCOMPARE(label->width(), 500);
        // The fraction is cut off, not rounded: rounding would give 708.
        QCOMPARE(label->height(), 707); // 500 x 842 / 595 = 707.56
    }
}

void PdfViewerTest::aWiderWindowReappliesTheAspect()
{
    Viewer viewer;
    viewer.control->Load(m_twoPages);
    QVERIFY(viewer.Finish());
    // No new Load follows: the labels already in the panel get new heights, first for a wider item
    // and then for a narrower one.
    viewer.SetItemWidth(700);
    for (QWidget* page : viewer.Pages()) {
        QCOMPARE(page->width(), 700);
        QCOMPARE(page->height(), 990); // 700 x 842 / 595 = 990.59
    }
    viewer.SetItemWidth(300);
    for (QWidget* page : viewer.Pages())
        QCOMPARE(page->height(), 424); // 300 x 842 / 595 = 424.54
}

void PdfViewerTest::aFileThatDoesNotLoadLeavesThePanelEmpty_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("damaged") << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >>\ngarbage\n%%EOF\n");
    QTest::newRow("not a pdf") << QByteArray("this is a user manual, in words only");
}

void PdfViewerTest::aFileThatDoesNotLoadLeavesThePanelEmpty()
{
    QFETCH(QByteArray, content);
    // The row's name goes into the file name, so rows do not find each other's files; for
    // "missing" the path stays without a file.
    const QString path = m_folder.filePath(QString("bad-%1.pdf").arg(QTest::currentDataTag()));
    if (!content.isEmpty()) {
        // The file lives in this block so that it is closed, and its content written out, before
        // the viewer opens the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Viewer viewer;
    // Pages of a good file are put in first, so the empty panel below shows that the failed load
    // also took the old ones away.
    viewer.control->Load(m_twoPages);
    QVERIFY(viewer.Finish());
    QCOMPARE(viewer.Pages().size(), 2);
    // Must be set before Load. It keeps the warning out of the log and also demands it: the test
    // fails if no matching message comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not loaded"));
    viewer.control->Load(path);
    QVERIFY(viewer.Finish());
    QVERIFY(viewer.Pages().isEmpty());
    QVERIFY(viewer.control->PageSizes().isEmpty());
    // The viewer takes the next file as before.
    viewer.control->Load(m_onePage);
    QVERIFY(viewer.Finish());
    QCOMPARE(viewer.Pages().size(), 1);
}

void PdfViewerTest::clearPagesDuringARenderRemovesNothing()
{
    Viewer viewer;
    viewer.control->Load(m_sixPages);
    // Six pages leave the render with work to do once the first has arrived, which the next check
    // confirms.
    QVERIFY(PumpUntil([&] { return !viewer.Pages().isEmpty(); }));
    QVERIFY(viewer.control->IsRendering());
    const QList<QWidget*> before = viewer.Pages();
    viewer.control->ClearPages();
    // Compares the widget pointers in order, so pages removed and built again would not pass.
    QCOMPARE(viewer.Pages(), before);
    QVERIFY(viewer.Finish());
    QCOMPARE(viewer.Pages().size(), 6);
    QCOMPARE(viewer.control->PageSizes().size(), 6);
    // Once idle, ClearPages empties the panel.
    viewer.control->ClearPages();
    QVERIFY(viewer.Pages().isEmpty());
    QVERIFY(viewer.control->PageSizes().isEmpty());
}

void PdfViewerTest::hidingDuringARenderLeavesThePanelEmptyAtItsEnd()
{
    Viewer viewer;
    viewer.control->Load(m_sixPages);
    QVERIFY(PumpUntil([&] { return !viewer.Pages().isEmpty(); }));
    viewer.control->hide();
    // The test above shows that ClearPages during a render has no later effect, all six pages
    // being there at its end. The empty panel below is therefore owed to the hiding.
    viewer.control->ClearPages(); // ignored: the render runs
    QVERIFY(!viewer.Pages().isEmpty());
    QVERIFY(viewer.Finish());
    QVERIFY(viewer.Pages().isEmpty());
    QVERIFY(viewer.control->PageSizes().isEmpty());
}

void PdfViewerTest::aLoadDuringARenderRendersTheLatestFile_data()
{
    QTest::addColumn<bool>("afterFirstPage");
    // In the first case no page of the old file is in the panel yet; in the second, pages already
    // there have to go as well.
    QTest::newRow("before any page arrived") << false;
    QTest::newRow("after the first page arrived") << true;
}

void PdfViewerTest::aLoadDuringARenderRendersTheLatestFile()
{
    QFETCH(bool, afterFirstPage);
    Viewer viewer;
    viewer.control->Load(m_sixPages);
    if (afterFirstPage)
        QVERIFY(PumpUntil([&] { return !viewer.Pages().isEmpty(); }));
    QVERIFY(viewer.control->IsRendering());
    // Another device's manual, then a third: the latest one is shown.
    viewer.control->Load(m_onePage);
    // Replaces a request that is itself still waiting, so the one-page file must not turn up at
    // the end.
    viewer.control->Load(m_landscape);
    QVERIFY(viewer.Finish());
    // Size and count tell the three files apart: the other two hold A4 pages, six and one of them.
    // A page left over from either would break one of these checks.
    QCOMPARE(viewer.control->PageSizes(), QList<QSizeF>({kLandscape, kLandscape, kLandscape}));
    QCOMPARE(viewer.Pages().size(), 3);
    for (QWidget* page : viewer.Pages())
        QCOMPARE(page->height(), 353); // 500 x 595 / 842 = 353.3
}

void PdfViewerTest::aLoadAfterARenderReplacesThePages()
{
    Viewer viewer;
    viewer.control->Load(m_twoPages);
    QVERIFY(viewer.Finish());
    // These pointers may dangle after the next Load. They are just compared below, never followed.
    const QList<QWidget*> first = viewer.Pages();
    viewer.control->Load(m_landscape);
    QVERIFY(viewer.Finish());
    QCOMPARE(viewer.Pages().size(), 3);
    for (QWidget* page : viewer.Pages())
        QVERIFY(!first.contains(page));
    QCOMPARE(viewer.control->PageSizes().first(), kLandscape);
}

void PdfViewerTest::destroyingTheViewerDuringARender_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("before any page arrived") << "start";
    QTest::newRow("while pages arrive") << "pages";
    QTest::newRow("while a hand-over waits for this thread") << "waiting";
}

void PdfViewerTest::destroyingTheViewerDuringARender()
{
    QFETCH(QString, moment);
    {
        Viewer viewer;
        viewer.control->Load(m_sixPages);
        if (moment != "start")
            QVERIFY(PumpUntil([&] { return viewer.Pages().size() >= 2; }));
        // Outlives the delete below, so the filter stays in place for as long as the dispatcher
        // exists.
        HandOverTrap trap;
        if (moment == "waiting") {
            auto* dispatcher = viewer.control->findChild<Dispatcher*>();
            QVERIFY(dispatcher);
            dispatcher->installEventFilter(&trap);
            // Returns once a hand-over has been taken away, so the viewer is destroyed with a page
            // sent off but never put into the panel.
            QVERIFY(PumpUntil([&] { return trap.swallowed > 0; }));
        }
        // Guards the point of the test: a render that had already ended would make the delete
        // below prove nothing.
        QVERIFY(viewer.control->IsRendering());
        delete viewer.control.data();
        QVERIFY(viewer.control.isNull());
    }
    // The work on the global pool has to come to an end with the viewer gone. If it still waited
    // for a hand-over to this thread, the wait would run out after 30 s and fail here.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    // Nothing of the viewer is left to run.
    QCoreApplication::processEvents();
}

HX_QTEST_MAIN(PdfViewerTest)
#include "PdfViewerTest.moc"
