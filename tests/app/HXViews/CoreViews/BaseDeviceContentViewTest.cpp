// The common content page: the fitting rule of its pictures, their places after a resize, the
// title lines, and the user-manual overlay.
#include "HXViews/CoreViews/BaseDeviceContentView.h"

#include "hxtest/QtTestMain.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A content page with a user-manual overlay of its own, as a family installs it.
class ManualContentView : public BaseDeviceContentView {
public:
    // Hidden explicitly, because a child made before its parent is first shown would otherwise
    // appear together with it.
    ManualContentView()
    {
        m_userManualView = new QWidget(this);
        m_userManualView->hide();
    }
    // These accessors open members inherited from the base page, so that the tests can compare
    // geometry directly.
    QWidget* Overlay() const { return m_userManualView; }
    QLabel* Background() const { return m_backgroundLabel; }
    QLabel* Picture() const { return m_deviceImageLabel; }
};

// Finds a child by object name. A wrong name gives null, which the callers dereference without a
// check.
QLabel* Label(QWidget* page, const char* name)
{
    return page->findChild<QLabel*>(QString::fromLatin1(name));
}

} // namespace

// Each test builds its own page. Those that check places show it first and wait for exposure,
// since a resize of a hidden widget is only delivered when it is shown. The pictures are made on
// demand in a temporary folder that goes with the test object.
class BaseDeviceContentViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_pictures;

    // The size is the file name, so each size is written once and later calls get the same path.
    QString Picture(int width, int height)
    {
        const QString path = m_pictures.filePath(QString("%1x%2.png").arg(width).arg(height));
        if (!QFile::exists(path)) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(path);
        }
        return path;
    }

private slots:
    // A page larger than the picture in both directions keeps the picture's own size. Otherwise
    // the aspect ratios decide which side is filled, and what is left over is split evenly around
    // the picture.
    void pictureFitsThePage_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("smaller in both directions: own size, centred")
            << QSize(1000, 800) << QSize(600, 300) << QRect(200, 250, 600, 300);
        // 1000/500 = 2 is above 600/600 = 1, so the height is filled: 500 x 500, with (1000 - 500)
        // / 2 = 250 to the left.
        QTest::newRow("page relatively wider: to the page's height")
            << QSize(1000, 500) << QSize(600, 600) << QRect(250, 0, 500, 500);
        QTest::newRow("page relatively higher: to the page's width")
            << QSize(500, 1000) << QSize(600, 600) << QRect(0, 250, 500, 500);
        QTest::newRow("as wide as the page: the scaling rule already")
            << QSize(600, 800) << QSize(600, 300) << QRect(0, 250, 600, 300);
        // The heights are equal, so the own-size case does not apply. 900/300 = 3 is above 600/300
        // = 2, and filling the height happens to give 600 x 300 again.
        QTest::newRow("as high as the page: the scaling rule already")
            << QSize(900, 300) << QSize(600, 300) << QRect(150, 0, 600, 300);
        QTest::newRow("equal aspect ratios: to the page's width")
            << QSize(400, 200) << QSize(800, 400) << QRect(0, 0, 400, 200);
        // The height is filled: 700 * 333 / 1000 = 233.1 becomes 234, and (1000 - 234) / 2 = 383.
        QTest::newRow("uneven scale rounds up")
            << QSize(1000, 333) << QSize(700, 1000) << QRect(383, 0, 234, 333);
        QTest::newRow("missing picture: nothing, centred") << QSize(640, 480) << QSize(0, 0) << QRect(320, 240, 0, 0);
    }

    void pictureFitsThePage()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, picture);
        QFETCH(QRect, placed);
        ManualContentView view;
        // An empty size stands for a path that cannot be loaded. The 3 divides the picture's pixel
        // size for the label's first size; the resize below then replaces that size.
        view.SetDeviceImage(picture.isEmpty() ? QString("/no/such/picture.png") : Picture(picture.width(),
                                                                                             picture.height()),
                            3);
        view.resize(page);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.Picture()->geometry(), placed);
        QCOMPARE(BaseDeviceContentView::FittedSize(page, picture), placed.size());
        // The size is that of the picture scaled as the page shows it.
        if (!picture.isEmpty() && !(page.width() > picture.width() && page.height() > picture.height())) {
            const QPixmap pixmap(Picture(picture.width(), picture.height()));
            // The cast keeps the fractions: in integers 700/1000 would be 0. The comparison is
            // strict, so equal ratios go by width.
            const bool byHeight = double(page.width()) / page.height() > double(picture.width()) / picture.height();
            const QPixmap scaled = byHeight ? pixmap.scaledToHeight(page.height(), Qt::SmoothTransformation)
                                            : pixmap.scaledToWidth(page.width(), Qt::SmoothTransformation);
            QCOMPARE(scaled.size(), placed.size());
        }
    }

    void theBackgroundIsFittedToo()
    {
        ManualContentView view;
        // At construction: a third of the picture's pixel size (2082 x 1845).
        QCOMPARE(view.Background()->size(), QSize(694, 615));
        view.resize(1200, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // 1200/700 is about 1.71 and 2082/1845 about 1.13, so the height is filled: 2082 * 700 /
        // 1845 = 789.9 becomes 790, placed at (1200 - 790) / 2 = 205.
        QCOMPARE(view.Background()->geometry(), QRect(205, 0, 790, 700));
        // Shown pages share one decoded picture.
        ManualContentView second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        const QPixmap first = view.Background()->pixmap(Qt::ReturnByValue);
        // The label keeps the picture at full pixel size although it is only 790 x 700 itself.
        // Equal cache keys mean that both pixmaps share the same data.
        QCOMPARE(first.size(), QSize(2082, 1845));
        QCOMPARE(second.Background()->pixmap(Qt::ReturnByValue).cacheKey(), first.cacheKey());
    }

    void aNewPictureKeepsItsThirdUntilTheNextResize()
    {
        ManualContentView view;
        view.resize(1000, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Setting a picture on a shown page only gives the label a third of its size, 600/3 by
        // 300/3. The fitting rule waits for a resize or a direct UpdateImageLayout.
        view.SetDeviceImage(Picture(600, 300), 3);
        QCOMPARE(view.Picture()->size(), QSize(200, 100));
        view.UpdateImageLayout();
        QCOMPARE(view.Picture()->geometry(), QRect(200, 250, 600, 300));
    }

    void titleLinesSitTopLeft()
    {
        ManualContentView view;
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(Label(&view, "TitlePrefixLabel")->pos(), QPoint(24, 40));
        QCOMPARE(Label(&view, "TitlePrefixLabel")->size(), QSize(107, 16));
        QCOMPARE(Label(&view, "TitleLabel")->pos(), QPoint(24, 64));
        // The title reaches from its left margin of 24 to the page's right edge.
        QCOMPARE(Label(&view, "TitleLabel")->minimumWidth(), 900 - 24);
    }

    void theTitleLosesTheProductPrefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("prefix") << "Helmix E33 Mono" << "E33 Mono";
        QTest::newRow("none") << "Parleo R14" << "Parleo R14";
        // Every "Helmix " goes, not just a leading one. The match includes the blank and respects
        // case, as the next two rows show.
        QTest::newRow("twice") << "Helmix W40 Helmix RX" << "W40 RX";
        QTest::newRow("lower case stays") << "helmix E33" << "helmix E33";
        QTest::newRow("without the blank stays") << "HelmixE33" << "HelmixE33";
    }

    void theTitleLosesTheProductPrefix()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        BaseDeviceContentView view;
        view.SetTitle(name);
        QCOMPARE(Label(&view, "TitleLabel")->text(), title);
    }

    void withoutAnOverlayThereIsNoManual()
    {
        BaseDeviceContentView view;
        QVERIFY(!view.HasUserManualView());
        QVERIFY(!view.IsUserManualViewVisible());
        // Showing a manual that was never installed must do nothing, not dereference the null
        // overlay.
        view.ShowUserManualView();
        QVERIFY(!view.IsUserManualViewVisible());
    }

    void theOverlayCoversThePageWhenShown()
    {
        ManualContentView view;
        // Made after the overlay, so it lies above it at first. Later children are painted on top,
        // and the index check below proves that showing the manual raised it.
        auto* other = new QWidget(&view);
        view.resize(800, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.HasUserManualView());
        QVERIFY(!view.IsUserManualViewVisible());
        view.ShowUserManualView();
        QVERIFY(view.IsUserManualViewVisible());
        QCOMPARE(view.Overlay()->geometry(), QRect(0, 0, 800, 500));
        QVERIFY(view.children().indexOf(view.Overlay()) > view.children().indexOf(other));
        // The overlay is not in a layout, so the page has to resize it each time.
        view.resize(640, 400);
        QCOMPARE(view.Overlay()->geometry(), QRect(0, 0, 640, 400));
    }

    void hiddenContentStillFollowsResizes()
    {
        ManualContentView view;
        view.SetDeviceImage(Picture(600, 600), 3);
        // Called before the first show, so the background is already hidden when the page would
        // first need its picture.
        view.HideDefaultContent();
        view.resize(1000, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (const char* name : {"TitleLabel", "TitlePrefixLabel"})
            QVERIFY(Label(&view, name)->isHidden());
        QVERIFY(view.Picture()->isHidden());
        QVERIFY(view.Background()->isHidden());
        // A hidden background is never decoded.
        QVERIFY(view.Background()->pixmap(Qt::ReturnByValue).isNull());
        // The expected size comes from the picture's known pixel size, as the label holds no
        // pixmap to ask.
        QCOMPARE(view.Background()->size(), BaseDeviceContentView::FittedSize(QSize(1000, 500), QSize(2082, 1845)));
        QCOMPARE(view.Picture()->geometry(), QRect(250, 0, 500, 500));
        QCOMPARE(view.Overlay()->geometry(), QRect(0, 0, 1000, 500));
    }
};

HX_QTEST_MAIN(BaseDeviceContentViewTest)
#include "BaseDeviceContentViewTest.moc"
