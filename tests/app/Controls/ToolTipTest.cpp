// Nine-patch stretching, the tool tip's placement and content, and icon loading.

#include "Controls/HXToolTip.h"
#include "Controls/IconPixmap.h"
#include "Controls/NinePatch.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The 30 x 20 fixture: row 0 marks columns 10 ... 19, column 0 marks rows 5 ... 14; the content
// is red, green and blue in the three column runs.
QImage Fixture(int markAlpha = 255)
{
    // This format stores colour and alpha unmultiplied, so a mark keeps exactly the alpha given,
    // which the threshold test relies on.
    QImage image(30, 20, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Clearing it makes the unmarked guide pixels transparent,
    // so they cannot be taken for marks.
    image.fill(Qt::transparent);
    for (int x = 10; x <= 19; ++x)
        image.setPixel(x, 0, qRgba(0, 0, 0, markAlpha));
    for (int y = 5; y <= 14; ++y)
        image.setPixel(0, y, qRgba(0, 0, 0, markAlpha));
    // The outermost pixel on all four sides stays out of the content, which leaves 28 x 18 pixels
    // of the 30 x 20.
    for (int y = 1; y <= 18; ++y)
        for (int x = 1; x <= 28; ++x)
            image.setPixel(x, y, x <= 9 ? qRgb(255, 0, 0) : x <= 19 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
    return image;
}

// Turns runs into one comparable string, S for stretchable and F for fixed, then start and length:
// a stretchable run of 10 from 9 reads "S9+10".
QString Describe(const QVector<NinePatchSegment>& segments)
{
    QStringList parts;
    for (const NinePatchSegment& s : segments)
        parts << QString("%1%2+%3").arg(s.stretchable ? "S" : "F").arg(s.start).arg(s.length);
    return parts.join(' ');
}

// Writes spans as half-open intervals, so neighbours share a number: "[0,9) [9,91)" has neither
// gap nor overlap at 9.
QString Describe(const QVector<NinePatchSpan>& spans)
{
    QStringList parts;
    for (const NinePatchSpan& s : spans)
        parts << QString("[%1,%2)").arg(s.begin).arg(s.end);
    return parts.join(' ');
}

// Gives the number of the fixture's column run by its strongest colour: 0 red, 1 green, 2 blue.
// Comparing channels instead of exact colours still works where scaling has blended neighbouring
// pixels.
int Dominant(const QColor& colour)
{
    if (colour.red() > colour.green() && colour.red() > colour.blue())
        return 0;
    return colour.green() > colour.blue() ? 1 : 2;
}

} // namespace

// Covers the path from a marked image to a stretched pixmap, the bubble drawn with it and the
// helpers that load icons and pictures. The expected positions are worked out in global
// coordinates from the anchor, the content size and fixed margins. The image files are written
// once in initTestCase, which Qt Test runs before the other test functions and their data.
class ToolTipTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theFixtureGivesThreeColumnRunsAndThreeRowRuns();
    void thePixelsOfEachRunLandInTheirSpans();
    void guideAlpha_data();
    void guideAlpha();
    void imagesOrTargetsTooSmallGiveNoPixmap_data();
    void imagesOrTargetsTooSmallGiveNoPixmap();
    void aSmallerTargetIsRenderedAtTheImageSizeAndScaledDown();
    void showAtPlacesTheBubbleBesideTheAnchor_data();
    void showAtPlacesTheBubbleBesideTheAnchor();
    void showAtKeepsTheBubbleInsideTheWindow_data();
    void showAtKeepsTheBubbleInsideTheWindow();
    void showAtWithoutContentOrAnchorShowsNothing();
    void updateTextChangesOnlyATextContent();
    void theBackgroundIsTheSidesNinePatch();
    void aHiddenTipHoldsNoBackground();
    void iconSizes_data();
    void iconSizes();
    void aPictureDecodedAtFirstShowLooksAsTheFullPictureScaledByTheLabel_data();
    void aPictureDecodedAtFirstShowLooksAsTheFullPictureScaledByTheLabel();

private:
    // Owns the files behind the three paths below and deletes them when the test object goes.
    QTemporaryDir m_dir;
    QString m_svg;
    QString m_png;
    QString m_picture;
};

void ToolTipTest::initTestCase()
{
    m_svg = m_dir.filePath("icon24.svg");
    QFile svg(m_svg);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
              "<rect x=\"2\" y=\"2\" width=\"20\" height=\"20\" fill=\"#128FFF\"/></svg>");
    // Closing writes out the buffered text; the later tests open the file by its path and need all
    // of it.
    svg.close();
    m_png = m_dir.filePath("bitmap30x20.png");
    QImage bitmap(30, 20, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    QVERIFY(bitmap.save(m_png));
    // Gradients in colour and alpha, so that a different filter or conversion shows.
    m_picture = m_dir.filePath("picture90x60.png");
    QImage picture(90, 60, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 2, (x * y) % 256, 255 - y * 4, 40 + (x + y) * 3 / 2));
    QVERIFY(picture.save(m_picture));
}

void ToolTipTest::theFixtureGivesThreeColumnRunsAndThreeRowRuns()
{
    const QImage image = Fixture();
    // Runs count from the first content column, one past the guide column, so marks at 10 to 19
    // become start 9, length 10. The lengths 9 + 10 + 9 make up the 28 content columns.
    QCOMPARE(Describe(NinePatchSegments(image, Qt::Horizontal)), QString("F0+9 S9+10 F19+9"));
    QCOMPARE(Describe(NinePatchSegments(image, Qt::Vertical)), QString("F0+4 S4+10 F14+4"));
    // Sx = 10: fx = (100 - 30 + 2 + 10) / 10 = 8.2.
    QCOMPARE(Describe(NinePatchSpans(NinePatchSegments(image, Qt::Horizontal), 30, 100)),
             QString("[0,9) [9,91) [91,100)"));
    // The rows follow the same sum: (40 - 20 + 2 + 10) / 10 = 3.2, so the 10 stretchable rows take
    // 32 pixels, from 4 to 36.
    QCOMPARE(Describe(NinePatchSpans(NinePatchSegments(image, Qt::Vertical), 20, 40)),
             QString("[0,4) [4,36) [36,40)"));
    // f = 2.5: the first run gets 7 pixels and carries half a pixel to the second, which gets 8;
    // the last run reaches the edge.
    const QVector<NinePatchSegment> twoRuns{{false, 0, 2}, {true, 2, 3}, {false, 5, 1}, {true, 6, 3},
                                            {false, 9, 2}};
    // The fixed runs take 2 + 1 + 2 = 5 pixels and the stretchable ones hold 6, so f = (20 - 13 +
    // 2 + 6) / 6 = 2.5 and each run of 3 is due 7.5 pixels.
    QCOMPARE(Describe(NinePatchSpans(twoRuns, 13, 20)), QString("[0,2) [2,9) [9,10) [10,18) [18,20)"));
}

void ToolTipTest::thePixelsOfEachRunLandInTheirSpans()
{
    const QImage rendered = RenderNinePatch(Fixture(), 100, 40).toImage();
    QCOMPARE(rendered.size(), QSize(100, 40));
    // Row 20 lies in the middle of the stretched rows 4 to 36, away from their borders.
    const int y = 20;
    // The borders fall at columns 9 and 91. The samples on either side keep about two pixels away,
    // so blending at a border cannot change the dominant colour.
    for (const auto& [x, run] : {std::pair{0, 0}, {7, 0}, {11, 1}, {50, 1}, {89, 1}, {93, 2}, {99, 2}})
        QVERIFY2(Dominant(rendered.pixelColor(x, y)) == run, qPrintable(QString("column %1").arg(x)));
    // The guide row and column are not drawn.
    QCOMPARE(qAlpha(rendered.pixel(50, 0)), 255);
    // The marks are opaque black, so the alpha test alone would also pass with the guide row
    // drawn; the green value tells the two apart.
    QVERIFY(rendered.pixelColor(50, 0).green() > 200);
}

void ToolTipTest::guideAlpha_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("columns");
    // Without a mark the whole width is one fixed run of 28 columns.
    QTest::newRow("127 is not a mark") << 127 << "F0+28";
    QTest::newRow("128 is a mark") << 128 << "F0+9 S9+10 F19+9";
    QTest::newRow("opaque") << 255 << "F0+9 S9+10 F19+9";
}

void ToolTipTest::guideAlpha()
{
    QFETCH(int, alpha);
    QFETCH(QString, columns);
    QCOMPARE(Describe(NinePatchSegments(Fixture(alpha), Qt::Horizontal)), columns);
}

void ToolTipTest::imagesOrTargetsTooSmallGiveNoPixmap_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("target");
    // The guide border takes two pixels from each dimension, so an image 2 pixels wide or high has
    // no content left.
    QTest::newRow("2 x 10 image") << QSize(2, 10) << QSize(50, 50);
    QTest::newRow("10 x 2 image") << QSize(10, 2) << QSize(50, 50);
    QTest::newRow("zero width") << QSize(30, 20) << QSize(0, 40);
    QTest::newRow("negative height") << QSize(30, 20) << QSize(100, -1);
    QTest::newRow("null image") << QSize(0, 0) << QSize(50, 50);
}

void ToolTipTest::imagesOrTargetsTooSmallGiveNoPixmap()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, target);
    QImage image;
    // An empty size leaves the image null, which is the "null image" row; the other rows get an
    // opaque image of the size asked for.
    if (!imageSize.isEmpty()) {
        image = QImage(imageSize, QImage::Format_ARGB32);
        image.fill(Qt::black);
    }
    QVERIFY(RenderNinePatch(image, target.width(), target.height()).isNull());
    QVERIFY(NinePatchPixmap(image, target.width(), target.height()).isNull());
}

void ToolTipTest::aSmallerTargetIsRenderedAtTheImageSizeAndScaledDown()
{
    // The targets are smaller than the 30 x 20 image in both directions, in width only and in
    // height only. The fixed runs alone need 18 columns and 8 rows, so widths of 10 and a height
    // of 5 could not hold them unscaled.
    for (const QSize& target : {QSize(10, 10), QSize(10, 40), QSize(100, 5)}) {
        const QPixmap pixmap = NinePatchPixmap(Fixture(), target.width(), target.height());
        QCOMPARE(pixmap.size(), target);
        // Scaled down, not cut: the right column is still the blue run.
        QCOMPARE(Dominant(pixmap.toImage().pixelColor(target.width() - 1, target.height() / 2)), 2);
    }
}

void ToolTipTest::showAtPlacesTheBubbleBesideTheAnchor_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("expected");
    // Content 64 x 8: 80 x 30 above or below (margins 16 x 22), 86 x 24 beside.
    QTest::newRow("below") << int(HXToolTip::Below) << QPoint() << QPoint(210, 344);
    // The gap to the anchor is 4 pixels: 300 - 30 - 4 = 266 above, 340 + 4 = 344 below. Both are
    // centred on the anchor's width: 200 + (100 - 80) / 2 = 210.
    QTest::newRow("above") << int(HXToolTip::Above) << QPoint() << QPoint(210, 266);
    // Beside the anchor the same gap gives 200 - 86 - 4 = 110 on the left and 300 + 4 = 304 on the
    // right, centred at 300 + (40 - 24) / 2 = 308.
    QTest::newRow("left") << int(HXToolTip::Left) << QPoint() << QPoint(110, 308);
    QTest::newRow("right") << int(HXToolTip::Right) << QPoint() << QPoint(304, 308);
    // Offsets are added to the finished position: 210 + 3 and 344 - 2.
    QTest::newRow("below with offsets") << int(HXToolTip::Below) << QPoint(3, -2) << QPoint(213, 342);
    // A value that names no side puts the bubble at the anchor's own top left corner, and
    // Direction() still returns the value.
    QTest::newRow("another side value") << 7 << QPoint() << QPoint(200, 300);
}

void ToolTipTest::showAtPlacesTheBubbleBesideTheAnchor()
{
    QFETCH(int, side);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, expected);
    QWidget anchor;
    anchor.setGeometry(200, 300, 100, 40);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    // The expected positions hold only if the window system put the anchor exactly where it was
    // asked to.
    QCOMPARE(anchor.mapToGlobal(QPoint(0, 0)), QPoint(200, 300));
    HXToolTip tip(&anchor);
    auto* content = new QWidget;
    content->setFixedSize(64, 8);
    tip.SetWidget(content);
    tip.ShowAt(&anchor, side, offset.x(), offset.y());
    QVERIFY(tip.isVisible());
    QCOMPARE(tip.pos(), expected);
    QCOMPARE(tip.Direction(), side);
}

void ToolTipTest::showAtKeepsTheBubbleInsideTheWindow_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QPoint>("anchorAt"); // in the window 400 x 200 at (200, 300)
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<int>("arrowAt"); // along the arrow's side, from the bubble's left or top edge
    // Content 144 x 8: 160 x 30 above or below, 166 x 24 beside; the anchor is 40 x 40. The arrow
    // keeps pointing at the anchor's middle, no nearer to an end than half the patch (14 px); a
    // bubble shorter than the patch keeps it in the middle.
    const QSize wide(144, 8);
    // In global terms the window spans x 200 to 600 and y 300 to 500. The anchor's middle is at
    // 220, so a centred bubble would start at 140; it is held at 200 and the arrow moves to 220 -
    // 200 = 20.
    QTest::newRow("below, at the left edge") << int(HXToolTip::Below) << wide << QPoint(0, 0) << QPoint(200, 344) << 20;
    // The anchor's middle is at 580. Centred, the bubble would end at 660, so it is pushed back to
    // 600 - 160 = 440, with the arrow at 580 - 440 = 140.
    QTest::newRow("below, at the right edge") << int(HXToolTip::Below) << wide << QPoint(360, 0) << QPoint(440, 344)
                                              << 140;
    // With the anchor's middle at 400 the bubble fits at 400 - 80 = 320, and the arrow stays in
    // its middle.
    QTest::newRow("below, room on both sides") << int(HXToolTip::Below) << wide << QPoint(180, 0) << QPoint(320, 344)
                                               << 80;
    // The anchor hangs out of the window and its middle is at 190, left of the bubble's edge at
    // 200. The arrow would land at -10, so it stops at the limit of 14.
    QTest::newRow("below, in the corner") << int(HXToolTip::Below) << wide << QPoint(-30, 0) << QPoint(200, 344)
                                          << 14;
    // The anchor's top is at 400, so the bubble sits at 400 - 30 - 4 = 366; sideways it is held as
    // in the first row.
    QTest::newRow("above, at the left edge") << int(HXToolTip::Above) << wide << QPoint(0, 100) << QPoint(200, 366)
                                             << 20;
    // The anchor's middle is at y 300, so a centred bubble would start at 288 and is held at 300.
    // It is only 24 high, less than two ends of 14, so the arrow goes to the middle at 12.
    QTest::newRow("right, over the top edge") << int(HXToolTip::Right) << wide << QPoint(0, -20) << QPoint(244, 300)
                                              << 12;
    // The left edge is 560 - 166 - 4 = 390. Centred on y 500 the bubble would end at 512, so it
    // moves up to 500 - 24 = 476.
    QTest::newRow("left, at the bottom edge") << int(HXToolTip::Left) << wide << QPoint(360, 180) << QPoint(390, 476)
                                              << 12;
    // 166 x 76 beside the anchor.
    QTest::newRow("right, tall, over the top edge") << int(HXToolTip::Right) << QSize(144, 60) << QPoint(0, 10)
                                                    << QPoint(244, 300) << 30;
}

// Where the arrow's tip stands along its side: the middle of the outermost opaque row (above or
// below) or column (beside) on the anchor's side.
int ArrowTip(const QImage& shot, int side)
{
    const bool alongWidth = side == HXToolTip::Above || side == HXToolTip::Below;
    const int across = alongWidth ? shot.height() : shot.width();
    const int along = alongWidth ? shot.width() : shot.height();
    for (int step = 0; step < across; ++step) {
        // The arrow is on the edge that faces the anchor: a bubble below or to the right has it at
        // the top or left, so the scan starts at 0. For the other two sides it starts at the far
        // edge and comes inwards.
        const int line = (side == HXToolTip::Below || side == HXToolTip::Right) ? step : across - 1 - step;
        int sum = 0;
        int count = 0;
        for (int i = 0; i < along; ++i) {
            const QPoint at = alongWidth ? QPoint(i, line) : QPoint(line, i);
            // Faint pixels do not count, so a soft edge or shadow outside the arrow does not end
            // the scan early.
            if (shot.pixelColor(at).alpha() > 128) {
                sum += i;
                ++count;
            }
        }
        // The first line with opaque pixels is the tip, and its mean is the middle: pixels 19, 20
        // and 21 give 60 / 3 = 20.
        if (count > 0)
            return sum / count;
    }
    // Nothing opaque was found. The smallest expected place is 12, so -1 is far outside the
    // caller's tolerance of 2 and fails the test.
    return -1;
}

// A bubble whose anchor sits at the window's edge stays inside the window along that edge, its
// arrow still at the anchor.
void ToolTipTest::showAtKeepsTheBubbleInsideTheWindow()
{
    QFETCH(int, side);
    QFETCH(QSize, content);
    QFETCH(QPoint, anchorAt);
    QFETCH(QPoint, expected);
    QFETCH(int, arrowAt);
    QWidget window;
    window.setGeometry(200, 300, 400, 200);
    auto* anchor = new QWidget(&window);
    // The position is relative to the window, so (-30, 0) puts the anchor's left part outside it.
    anchor->setGeometry(QRect(anchorAt, QSize(40, 40)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HXToolTip tip(&window);
    auto* inside = new QWidget;
    inside->setFixedSize(content);
    tip.SetWidget(inside);
    tip.ShowAt(anchor, side);
    QCOMPARE(tip.pos(), expected);
    const int tipAt = ArrowTip(tip.grab().toImage(), side);
    QVERIFY2(std::abs(tipAt - arrowAt) <= 2, qPrintable(QString("arrow at %1").arg(tipAt)));
}

void ToolTipTest::showAtWithoutContentOrAnchorShowsNothing()
{
    QWidget anchor;
    anchor.show();
    HXToolTip tip(&anchor);
    tip.ShowAt(&anchor, HXToolTip::Left);
    QVERIFY(!tip.isVisible());
    // The refused call does not store its side: Direction() still gives Below, although Left was
    // asked for.
    QCOMPARE(tip.Direction(), int(HXToolTip::Below));
    // Now there is content, so the missing anchor alone must keep the tip hidden.
    tip.SetText("hint", -1, true);
    tip.ShowAt(nullptr, HXToolTip::Left);
    QVERIFY(!tip.isVisible());
    QVERIFY(tip.windowFlags() & Qt::ToolTip);
    QVERIFY(tip.windowFlags() & Qt::WindowStaysOnTopHint);
}

void ToolTipTest::updateTextChangesOnlyATextContent()
{
    QWidget owner;
    HXToolTip tip(&owner);
    tip.SetText("first", 100, false);
    auto* label = qobject_cast<QLabel*>(tip.Content());
    QVERIFY(label);
    QCOMPARE(label->objectName(), QString("ToolTipLabel"));
    QCOMPARE(label->maximumWidth(), 100);
    QVERIFY(!label->wordWrap());
    tip.UpdateText("second");
    QCOMPARE(label->text(), QString("second"));
    // QPointer turns null when the label is destroyed, so it shows that replaced content is
    // deleted and not merely hidden. The plain pointer must not be used after that.
    QPointer<QLabel> old(label);
    tip.SetPixmap(QPixmap(16, 16), 8, 8);
    kittest::FlushDeletes();
    QVERIFY(old.isNull());
    // The picture is held by a QLabel too, so the type of the content alone does not tell text
    // from picture. Setting a text here would replace the pixmap.
    tip.UpdateText("third");
    auto* picture = qobject_cast<QLabel*>(tip.Content());
    QVERIFY(picture);
    QCOMPARE(picture->text(), QString());
    QCOMPARE(picture->size(), QSize(8, 8));
}

void ToolTipTest::theBackgroundIsTheSidesNinePatch()
{
    QWidget anchor;
    anchor.setGeometry(300, 300, 100, 40);
    anchor.show();
    HXToolTip tip(&anchor);
    auto* content = new QWidget;
    content->setFixedSize(100, 30);
    tip.SetWidget(content);
    // Below the anchor: the arrow points up from the middle of the top edge.
    tip.ShowAt(&anchor, HXToolTip::Below);
    QImage shot = tip.grab().toImage();
    // The margins add 16 to the width and 22 to the height: 100 + 16 and 30 + 22.
    QCOMPARE(shot.size(), QSize(116, 52));
    QCOMPARE(shot.pixelColor(58, 30), QColor(0x44, 0x44, 0x44));
    QVERIFY(shot.pixelColor(58, 3).alpha() > 200);
    // Column 40 lies beside the arrow, which is centred at 58. Near the top edge it is almost
    // clear, while the same column near the bottom is already bubble.
    QVERIFY(shot.pixelColor(40, 2).alpha() < 50);
    QVERIFY(shot.pixelColor(40, 49).alpha() > 200);
    // Above it, the same size: the arrow moves to the bottom edge.
    tip.ShowAt(&anchor, HXToolTip::Above);
    shot = tip.grab().toImage();
    QCOMPARE(shot.size(), QSize(116, 52));
    QVERIFY(shot.pixelColor(40, 2).alpha() > 200);
    QVERIFY(shot.pixelColor(40, 49).alpha() < 50);
    QVERIFY(shot.pixelColor(58, 49).alpha() > 200);
}

void ToolTipTest::aHiddenTipHoldsNoBackground()
{
    QWidget anchor;
    anchor.setGeometry(300, 300, 100, 40);
    anchor.show();
    HXToolTip tip(&anchor);
    tip.SetText("A tip", 200, false);
    // Finds the label that draws the nine-patch: a direct child that scales its contents, which
    // the text label does not. It returns a copy, null when the label holds no pixmap.
    const auto background = [&tip] {
        QLabel* label = nullptr;
        for (QLabel* child : tip.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->hasScaledContents())
                label = child;
        return label ? label->pixmap(Qt::ReturnByValue) : QPixmap();
    };
    tip.resize(150, 60);
    QVERIFY(background().isNull());
    tip.ShowAt(&anchor, HXToolTip::Below);
    const QImage shown = tip.grab().toImage();
    // The background is kept at three times the tip's size in each direction and scaled down by
    // its label.
    QCOMPARE(background().size(), tip.size() * 3);
    tip.hide();
    QVERIFY(background().isNull());
    // Resized while hidden: still nothing; shown again, drawn as it was.
    tip.resize(160, 70);
    QVERIFY(background().isNull());
    tip.ShowAt(&anchor, HXToolTip::Below);
    QCOMPARE(background().size(), tip.size() * 3);
    // The same image after a resize to 160 x 70 shows that ShowAt sizes the tip from its content
    // again instead of keeping the size set while hidden.
    QCOMPARE(tip.grab().toImage(), shown);
}

void ToolTipTest::iconSizes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("svg scaled by 3") << "svg" << "scaled 3" << QSize(72, 72);
    QTest::newRow("bitmap scaled by 1.5") << "png" << "scaled 1.5" << QSize(45, 30);
    // An SVG takes exactly the size asked for, even when that changes its proportions.
    QTest::newRow("svg at a size") << "svg" << "40x30" << QSize(40, 30);
    // A negative width also sets the given height aside: the result is 26 x 26, not 10 high.
    QTest::newRow("svg with a negative width") << "svg" << "-1x10" << QSize(26, 26);
    // A bitmap is fitted into the box: the smaller of 15 / 30 and 15 / 20 is 0.5, which gives 15 x
    // 10.
    QTest::newRow("bitmap keeps its aspect") << "png" << "15x15" << QSize(15, 10);
    QTest::newRow("bitmap at its own size") << "png" << "-1x-1" << QSize(30, 20);
}

void ToolTipTest::iconSizes()
{
    QFETCH(QString, file);
    QFETCH(QString, call);
    QFETCH(QSize, expected);
    const QString path = file == "svg" ? m_svg : m_png;
    QPixmap pixmap;
    // The call column is a small notation: "scaled 1.5" passes the factor after the space, "-1x10"
    // passes -1 and 10, split at the x.
    if (call.startsWith("scaled"))
        pixmap = LoadIconPixmapScaled(path, call.section(' ', 1).toFloat());
    else
        pixmap = LoadIconPixmap(path, call.section('x', 0, 0).toInt(), call.section('x', 1).toInt());
    QCOMPARE(pixmap.size(), expected);
    if (file == "svg") {
        // Transparent outside the drawn square, the colour written into the file inside it.
        const QImage image = pixmap.toImage();
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x12, 0x8F, 0xFF));
    }
}

void ToolTipTest::aPictureDecodedAtFirstShowLooksAsTheFullPictureScaledByTheLabel_data()
{
    QTest::addColumn<QSize>("labelSize");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QSize>("kept");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QString>("how");
    // Each way of setting the picture runs through the same six cases, which makes 24 rows.
    for (const QString how : {"at first show", "decoded ahead", "at a fixed size", "decoded ahead at a fixed size"}) {
        const QByteArray when = how.toUtf8();
        QTest::addRow("a third of the file, %s", when.constData())
            << QSize(30, 20) << QString() << QSize(30, 20) << false << how;
        // The padding takes 5 pixels from each side, so a 40 x 30 label leaves 30 x 20 for the
        // picture, and only that size is kept.
        QTest::addRow("padding inside the label, %s", when.constData())
            << QSize(40, 30) << "QLabel { padding: 5px; }" << QSize(30, 20) << false << how;
        // Half the width but a quarter of the height: the picture is stretched to the label, as
        // scaled contents do.
        QTest::addRow("not kept in proportion, %s", when.constData())
            << QSize(45, 15) << QString() << QSize(45, 15) << false << how;
        QTest::addRow("the file's own size, %s", when.constData())
            << QSize(90, 60) << QString() << QSize(90, 60) << false << how;
        QTest::addRow("an opaque picture, %s", when.constData())
            << QSize(30, 20) << QString() << QSize(30, 20) << true << how;
        QTest::addRow("an opaque picture at its own size, %s", when.constData())
            << QSize(90, 60) << QString() << QSize(90, 60) << true << how;
    }
}

void ToolTipTest::aPictureDecodedAtFirstShowLooksAsTheFullPictureScaledByTheLabel()
{
    QFETCH(QSize, labelSize);
    QFETCH(QString, sheet);
    QFETCH(QSize, kept);
    QFETCH(bool, opaque);
    QFETCH(QString, how);
    QString path = m_picture;
    if (opaque) {
        path = m_dir.filePath("opaque90x60.png");
        // RGB32 has no alpha channel, so the saved file has none either, and the pixmap read from
        // it must report that.
        QVERIFY(QImage(m_picture).convertToFormat(QImage::Format_RGB32).save(path));
    }
    QWidget window;
    window.resize(200, 200);
    auto* reference = new QLabel(&window);
    auto* late = new QLabel(&window);
    // Both labels get the same sheet, size and scaling, so a difference in the grabs can come only
    // from how the picture was set.
    for (QLabel* label : {reference, late}) {
        label->setStyleSheet(sheet);
        label->setFixedSize(labelSize);
        label->setScaledContents(true);
    }
    late->move(100, 100);
    reference->setPixmap(QPixmap(path));
    const bool fixed = how.endsWith(QLatin1String("at a fixed size"));
    const bool ahead = how.startsWith(QLatin1String("decoded ahead"));
    if (ahead && fixed)
        SetFixedSizePictureDecodedAhead(late, path);
    else if (ahead)
        SetScaledPictureDecodedAhead(late, path);
    else if (fixed)
        SetFixedSizePictureOnFirstShow(late, path);
    else
        SetScaledPictureOnFirstShow(late, path);
    // Even a picture decoded ahead is not given to the label before it is shown.
    QVERIFY(late->pixmap(Qt::ReturnByValue).isNull());

    window.show();
    // Read directly after show(), without waiting, so the picture has to be in place by the time
    // show() returns.
    const QPixmap decoded = late->pixmap(Qt::ReturnByValue);
    QCOMPARE(decoded.size(), kept);
    QCOMPARE(decoded.hasAlphaChannel(), !opaque);
    // Drawn as it is, the label keeps no scaled copy.
    QCOMPARE(late->hasScaledContents(), !fixed);
    QCOMPARE(late->grab().toImage(), reference->grab().toImage());
    QCOMPARE(decoded.toImage(), LoadPictureAtSize(path, kept).toImage());

    // Hidden and shown again, the label keeps the picture it was given.
    window.hide();
    window.show();
    // Equal cache keys mean the same pixmap data; decoding again would give a new key even for
    // identical pixels.
    QCOMPARE(late->pixmap(Qt::ReturnByValue).cacheKey(), decoded.cacheKey());
}

HX_QTEST_MAIN(ToolTipTest)
#include "ToolTipTest.moc"
