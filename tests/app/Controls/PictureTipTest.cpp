// The paged help dialog and the white picture tips: arrows and their kept places, pages added and
// replaced, pictures shown at a fraction of their size, the close button ending a running Exec.

#include "Controls/HXHelpTipDiolog.h"
#include "Controls/HXTipDoublePictureWidget.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture of that size with a different colour per page, saved under the folder.
QString PictureFile(const QTemporaryDir& dir, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // Size and colour make the name, as in 300x180-ff0000.png; mid(1) drops the # of the colour
    // name. Equal arguments give the same file again, so tests can share the folder.
    const QString path = dir.filePath(QString("%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(colour.name().mid(1)));
    image.save(path);
    return path;
}

QPixmap Picture(const QSize& size)
{
    QPixmap picture(size);
    // Dark cyan differs from the red and blue of the picture files, which tells a picture handed
    // in from one read from disk.
    picture.fill(Qt::darkCyan);
    return picture;
}

// Searches the whole widget tree by object name, so the names used below have to match those set
// in the tips. Null when there is none.
QPushButton* Button(QWidget* widget, const char* name)
{
    return widget->findChild<QPushButton*>(name);
}

QLabel* Label(QWidget* widget, const QString& name)
{
    return widget->findChild<QLabel*>(name);
}

// The picture label of the help dialog: the one between the two arrows.
QLabel* HelpPicture(QWidget* dialog)
{
    // Goes from the left arrow up to its parent and takes the first label found there. Another
    // label placed ahead of the picture under that parent would be returned instead.
    return dialog->findChild<QPushButton*>("leftSwitchBtn")->parentWidget()->findChild<QLabel*>();
}

} // namespace

class PictureTipTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // HXHelpTipDiolog.
    void arrowsOnTheFirstMiddleAndLastPageKeepTheirPlaces();
    void aSinglePageHasNoArrowsUntilAPageIsAdded();
    void addPageWithAnEmptyPartAddsNothing_data();
    void addPageWithAnEmptyPartAddsNothing();
    void setPageReplacesOnlyExistingPages_data();
    void setPageReplacesOnlyExistingPages();
    void aHelpPictureShowsAtAThirdOfItsSize();

    // HXTipPictureWidget.
    void arrowsFollowThePageCount_data();
    void arrowsFollowThePageCount();
    void aPageOutsideTheFiveIsLoggedAndIgnored();
    void setCurrentIndexLeavesTheArrowsAsTheyWere();
    void theCloseButtonEndsARunningExec();

    // Picture sizes of the text tip and the picture book.
    void picturesShowAtAFractionOfTheirSize_data();
    void picturesShowAtAFractionOfTheirSize();
    void pictureFilesAreSizedAtOnceAndDecodedWhenShown_data();
    void pictureFilesAreSizedAtOnceAndDecodedWhenShown();
    void closeButtonsHideTheirTips_data();
    void closeButtonsHideTheirTips();

private:
    QTemporaryDir m_dir;
};

void PictureTipTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void PictureTipTest::arrowsOnTheFirstMiddleAndLastPageKeepTheirPlaces()
{
    // One colour per page, so a single pixel is enough to tell which picture is shown.
    const QString first = PictureFile(m_dir, QSize(300, 180), Qt::red);
    const QString second = PictureFile(m_dir, QSize(300, 180), Qt::green);
    const QString third = PictureFile(m_dir, QSize(300, 180), Qt::blue);
    HXHelpTipDiolog dialog("Auto framing", first, "The camera keeps everyone in the picture.");
    dialog.AddPage("Speaker framing", second, "The camera follows the person who speaks.");
    dialog.AddPage("Manual", third, "You choose the picture yourself.");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* left = Button(&dialog, "leftSwitchBtn");
    QPushButton* right = Button(&dialog, "rightSwitchBtn");
    QLabel* detail = Label(&dialog, "detailText");
    QLabel* picture = HelpPicture(&dialog);
    // Measured on the first page, where just the right arrow is visible, and held against the
    // other pages below.
    const QRect pictureAt = picture->geometry();
    struct Expected {
        bool left;
        bool right;
        QString title;
        QString detail;
        QRgb colour;
    };
    const QList<Expected> pages{
        {false, true, "Auto framing", "The camera keeps everyone in the picture.", qRgb(255, 0, 0)},
        {true, true, "Speaker framing", "The camera follows the person who speaks.", qRgb(0, 255, 0)},
        {true, false, "Manual", "You choose the picture yourself.", qRgb(0, 0, 255)},
    };
    for (int page = 0; page < pages.size(); ++page) {
        // Page 0 is checked as the dialog opens, without a click; each later round moves on by
        // one.
        if (page > 0)
            QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(dialog.CurrentPage(), page);
        QCOMPARE(left->isVisible(), pages[page].left);
        QCOMPARE(right->isVisible(), pages[page].right);
        QCOMPARE(dialog.TitleLabel()->text(), pages[page].title);
        QCOMPARE(detail->text(), pages[page].detail);
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage().pixel(10, 10), pages[page].colour);
        // A hidden arrow keeps its place: the picture never moves.
        QCOMPARE(picture->geometry(), pictureAt);
    }
    // Past the last page nothing changes; back to the first again.
    right->click();
    QCOMPARE(dialog.CurrentPage(), 2);
    // Two clicks lead from page 2 back to 0. The left arrow is hidden by then, so the third press
    // uses click(), which also works on a hidden button, to try to go below the first page.
    QTest::mouseClick(left, Qt::LeftButton);
    QTest::mouseClick(left, Qt::LeftButton);
    left->click();
    QCOMPARE(dialog.CurrentPage(), 0);
    QVERIFY(!left->isVisible());
    QCOMPARE(picture->geometry(), pictureAt);
}

void PictureTipTest::aSinglePageHasNoArrowsUntilAPageIsAdded()
{
    const QString path = PictureFile(m_dir, QSize(150, 90), Qt::gray);
    HXHelpTipDiolog dialog("HDR", path, "Bright and dark parts both keep their detail.");
    dialog.show();
    QCOMPARE(dialog.PageCount(), 1);
    QVERIFY(!Button(&dialog, "leftSwitchBtn")->isVisible());
    QVERIFY(!Button(&dialog, "rightSwitchBtn")->isVisible());
    // Added while the dialog is on screen: the right arrow has to appear at once, though title and
    // picture stay those of the first page.
    dialog.AddPage("WDR", path, "Backlight no longer darkens faces.");
    QCOMPARE(dialog.PageCount(), 2);
    QVERIFY(Button(&dialog, "rightSwitchBtn")->isVisible());
    // Adding does not refresh the view.
    QCOMPARE(dialog.TitleLabel()->text(), QString("HDR"));
}

void PictureTipTest::addPageWithAnEmptyPartAddsNothing_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QString>("detail");
    // Each row leaves out one part and fills the other two, so a page is refused for that part
    // alone.
    QTest::newRow("no title") << "" << true << "Detail.";
    QTest::newRow("no picture") << "Title" << false << "Detail.";
    QTest::newRow("no detail") << "Title" << true << "";
}

void PictureTipTest::addPageWithAnEmptyPartAddsNothing()
{
    QFETCH(QString, title);
    QFETCH(bool, withPicture);
    QFETCH(QString, detail);
    const QString path = PictureFile(m_dir, QSize(150, 90), Qt::gray);
    HXHelpTipDiolog dialog("Light", path, "The ring light's brightness.");
    dialog.show();
    dialog.AddPage(title, withPicture ? path : QString(), detail);
    QCOMPARE(dialog.PageCount(), 1);
    QVERIFY(!Button(&dialog, "rightSwitchBtn")->isVisible());
    // A first page with an empty part is no page either.
    HXHelpTipDiolog empty(title, withPicture ? path : QString(), detail);
    QCOMPARE(empty.PageCount(), 0);
}

void PictureTipTest::setPageReplacesOnlyExistingPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("secondPageTitle");
    // shownTitle is the title right after SetPage, secondPageTitle the one after a press on the
    // right arrow. Replacing page 0 shows at once; replacing page 1 shows when that page is
    // reached.
    QTest::newRow("the current page") << 0 << "Bildausschnitt" << "Sprecher";
    QTest::newRow("another page") << 1 << "Framing" << "Bildausschnitt";
    // With two pages the valid indexes are 0 and 1, so 2 changes nothing and adds no page either.
    QTest::newRow("index equal to the count") << 2 << "Framing" << "Sprecher";
    QTest::newRow("negative index") << -1 << "Framing" << "Sprecher";
}

void PictureTipTest::setPageReplacesOnlyExistingPages()
{
    QFETCH(int, index);
    QFETCH(QString, shownTitle);
    QFETCH(QString, secondPageTitle);
    const QString path = PictureFile(m_dir, QSize(150, 90), Qt::gray);
    HXHelpTipDiolog dialog("Framing", path, "Keeps everyone in the picture.");
    dialog.AddPage("Sprecher", path, "Follows the speaker.");
    dialog.show();
    dialog.SetPage(index, "Bildausschnitt", path, "Alle bleiben im Bild.");
    QCOMPARE(dialog.PageCount(), 2);
    QCOMPARE(dialog.TitleLabel()->text(), shownTitle);
    Button(&dialog, "rightSwitchBtn")->click();
    QCOMPARE(dialog.TitleLabel()->text(), secondPageTitle);
}

void PictureTipTest::aHelpPictureShowsAtAThirdOfItsSize()
{
    HXHelpTipDiolog dialog("Image", PictureFile(m_dir, QSize(300, 180), Qt::yellow), "Brightness and contrast.");
    dialog.show();
    QLabel* picture = HelpPicture(&dialog);
    // 300 / 3 = 100 and 180 / 3 = 60. The label has this size and scales the full picture into it.
    QCOMPARE(picture->size(), QSize(100, 60));
    QVERIFY(picture->hasScaledContents());
    QCOMPARE(dialog.width(), 600);
}

void PictureTipTest::arrowsFollowThePageCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("rightPresses");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    // With a count set, the left arrow is hidden on page 0 and the right one on page count - 1,
    // here 3.
    QTest::newRow("4 pages, first") << 4 << 4 << 0 << 0 << false << true;
    QTest::newRow("4 pages, last") << 4 << 4 << 3 << 3 << true << false;
    // Five presses stop at index 3, the same state as after three.
    QTest::newRow("4 pages, past the last") << 4 << 4 << 5 << 3 << true << false;
    QTest::newRow("1 page") << 1 << 1 << 0 << 0 << false << false;
    QTest::newRow("1 page, right pressed") << 1 << 1 << 2 << 0 << false << false;
    QTest::newRow("count never set, first") << 0 << 1 << 0 << 0 << false << true;
    // With a count of 0 no page is known as the last, so the right arrow stays even on index 4,
    // where further presses lead nowhere.
    QTest::newRow("count never set, all five") << 0 << 1 << 4 << 4 << true << true;
    QTest::newRow("count never set, past the fifth") << 0 << 1 << 6 << 4 << true << true;
    // A count above 5 ends up like a count of 0: seven presses stop at index 4 and the right arrow
    // stays visible.
    QTest::newRow("6 pages, past the fifth") << 6 << 5 << 7 << 4 << true << true;
}

void PictureTipTest::arrowsFollowThePageCount()
{
    QFETCH(int, count);
    QFETCH(int, filled);
    QFETCH(int, rightPresses);
    QFETCH(int, page);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QWidget window;
    window.resize(1000, 700);
    window.show();
    HXTipPictureWidget tip(&window);
    // The message comes from setIndexCount, so it has to be announced before that call, and just
    // for the row that causes it; an announced message that never comes fails the test.
    if (count > 5)
        QTest::ignoreMessage(QtDebugMsg, "more than 5 is not support!");
    tip.setIndexCount(count);
    for (int i = 0; i < filled; ++i)
        tip.setIndexCountext(i, QString("Mode %1").arg(i + 1), Picture(QSize(400, 200)), "What the mode does.", 2);
    tip.show();
    // The presses go on after the end is reached, so this also covers stopping at the last page.
    for (int i = 0; i < rightPresses; ++i)
        QTest::mouseClick(Button(&tip, "pushButton_right"), Qt::LeftButton);
    QCOMPARE(tip.currentIndex(), page);
    QCOMPARE(Button(&tip, "pushButton_left")->isVisible(), left);
    QCOMPARE(Button(&tip, "pushButton_right")->isVisible(), right);
}

void PictureTipTest::aPageOutsideTheFiveIsLoggedAndIgnored()
{
    HXTipPictureWidget tip;
    tip.setIndexCount(4);
    tip.setIndexCountext(0, "Auto", Picture(QSize(300, 150)), "Keeps everyone in the picture.", 3);
    tip.show();
    // Moves to the last page but leaves the arrows as on the first, as the next test shows. The
    // refused call below is what brings them up to date.
    tip.setCurrentIndex(3);
    QTest::ignoreMessage(QtDebugMsg, "setIndexCountext error: 5");
    tip.setIndexCountext(5, "Sixth", Picture(QSize(300, 150)), "No such page.", 3);
    // The labels count from 1 and the pages from 0, so label_title_5 belongs to index 4, the
    // highest one accepted.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(Label(&tip, QString("label_title_%1").arg(i))->text() != "Sixth");
    // The arrows still follow the page shown.
    QVERIFY(Button(&tip, "pushButton_left")->isVisible());
    // Even a refused index refreshes the arrows: the left one now shows and the right one is gone,
    // as fits index 3.
    QVERIFY(!Button(&tip, "pushButton_right")->isVisible());
    QTest::ignoreMessage(QtDebugMsg, "setIndexCountext error: -1");
    tip.setIndexCountext(-1, "Before", Picture(QSize(300, 150)), "No such page.", 3);
    QCOMPARE(Label(&tip, "label_title_1")->text(), QString("Auto"));
}

void PictureTipTest::setCurrentIndexLeavesTheArrowsAsTheyWere()
{
    HXTipPictureWidget tip;
    tip.setIndexCount(4);
    tip.setIndexCountext(0, "Auto", Picture(QSize(300, 150)), "Text.", 3);
    tip.show();
    QVERIFY(!Button(&tip, "pushButton_left")->isVisible());
    tip.setCurrentIndex(3);
    QCOMPARE(tip.currentIndex(), 3);
    // The page has changed, but both arrows still describe page 0.
    QVERIFY(!Button(&tip, "pushButton_left")->isVisible());
    QVERIFY(Button(&tip, "pushButton_right")->isVisible());
    // There is no page after index 3, so this press does not move on. It does recompute the
    // arrows, which then match the last page.
    QTest::mouseClick(Button(&tip, "pushButton_right"), Qt::LeftButton);
    QCOMPARE(tip.currentIndex(), 3);
    QVERIFY(Button(&tip, "pushButton_left")->isVisible());
    QVERIFY(!Button(&tip, "pushButton_right")->isVisible());
}

void PictureTipTest::theCloseButtonEndsARunningExec()
{
    QWidget window;
    window.resize(1000, 700);
    window.show();
    HXTipPictureWidget tip(&window);
    tip.setIndexCount(4);
    QSignalSpy closed(&tip, &HXTipPictureWidget::closeBtnClicked);
    bool shownWhileRunning = false;
    // Has to be arranged before Exec, which does not return until the tip is closed. The lambda
    // runs from within Exec and presses the button there.
    kittest::Soon([&] {
        shownWhileRunning = tip.isVisible();
        QTest::mouseClick(Button(&tip, "closeButton"), Qt::LeftButton);
    });
    tip.Exec();
    // Stays false if the lambda ran with the tip not on screen, so it proves that Exec showed the
    // tip itself.
    QVERIFY(shownWhileRunning);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!tip.isVisible());
}

void PictureTipTest::picturesShowAtAFractionOfTheirSize_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("shown");
    // For the text tip, 0 stands for the call without a scale, which gives the same result as
    // scale 3: 600 / 3 = 200 and 300 / 3 = 100.
    QTest::newRow("text tip, made at 3x") << "text" << 0 << QSize(200, 100);
    QTest::newRow("text tip, scale 2") << "text" << 2 << QSize(300, 150);
    QTest::newRow("text tip, scale 3") << "text" << 3 << QSize(200, 100);
    QTest::newRow("picture book, scale 2") << "book" << 2 << QSize(300, 150);
    QTest::newRow("picture book, scale 3") << "book" << 3 << QSize(200, 100);
    // Here the 0 really is passed on, and the picture keeps its full size instead of being divided
    // by zero.
    QTest::newRow("picture book, scale 0 counts as 1") << "book" << 0 << QSize(600, 300);
}

void PictureTipTest::picturesShowAtAFractionOfTheirSize()
{
    QFETCH(QString, tip);
    QFETCH(int, scale);
    QFETCH(QSize, shown);
    const QPixmap picture = Picture(QSize(600, 300));
    QLabel* label = nullptr;
    HXTipTextWidget text;
    HXTipPictureWidget book;
    if (tip == "text") {
        if (scale == 0)
            text.setPicture(picture);
        else
            text.setPicture(picture, scale);
        label = Label(&text, "label_pic");
    } else {
        // Index 1 is the second page, whose picture label is label_pic_2.
        book.setIndexCountext(1, "Framing", picture, "Text.", scale);
        label = Label(&book, "label_pic_2");
    }
    QCOMPARE(label->size(), shown);
    QVERIFY(label->hasScaledContents());
    // Just the label is small: the pixmap keeps its full resolution and is scaled when drawn.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(600, 300));
}

void PictureTipTest::pictureFilesAreSizedAtOnceAndDecodedWhenShown_data()
{
    QTest::addColumn<QString>("tip");
    QTest::newRow("text tip") << "text";
    QTest::newRow("picture book") << "book";
}

void PictureTipTest::pictureFilesAreSizedAtOnceAndDecodedWhenShown()
{
    QFETCH(QString, tip);
    const QString red = PictureFile(m_dir, QSize(600, 300), Qt::red);
    const QString blue = PictureFile(m_dir, QSize(300, 150), Qt::blue);
    HXTipTextWidget text;
    HXTipPictureWidget book;
    QWidget* widget = tip == "text" ? static_cast<QWidget*>(&text) : &book;
    QLabel* label = Label(widget, tip == "text" ? "label_pic" : "label_pic_1");
    // Sets a file by the route of the tip under test. Both come out at a third of the size: by the
    // text tip's own default, and by the scale 3 given to the book.
    const auto set = [&](const QString& path) {
        if (tip == "text")
            text.setPicture(path);
        else
            book.setIndexCountext(0, "Framing", path, "Text.", 3);
    };
    // Fetches the pixmap anew on each call, so it can be used again after the picture has changed.
    const auto colour = [label] { return QColor(label->pixmap(Qt::ReturnByValue).toImage().pixel(5, 5)); };

    set(red);
    QCOMPARE(label->size(), QSize(200, 100));
    QVERIFY(label->hasScaledContents());
    // The label already has its final size, 600 / 3 by 300 / 3, while the pixmap is still null.
    // The size is known early so that layout is right; the decoding waits for show().
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    widget->show();
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(600, 300));
    QCOMPARE(colour(), QColor(Qt::red));
    // Another file on a shown tip shows at once, at its own size.
    set(blue);
    // 300 / 3 = 100 and 150 / 3 = 50: the size follows the new file and not the one before.
    QCOMPARE(label->size(), QSize(100, 50));
    QCOMPARE(colour(), QColor(Qt::blue));
    // A picture handed in is not replaced by a file set before it when the tip shows again.
    widget->hide();
    set(red);
    if (tip == "text")
        text.setPicture(Picture(QSize(300, 150)), 3);
    else
        book.setIndexCountext(0, "Framing", Picture(QSize(300, 150)), "Text.", 3);
    widget->show();
    // The red file set while hidden was still waiting to be decoded. Had it stayed pending,
    // showing the tip would bring it back at 200 x 100.
    QCOMPARE(label->size(), QSize(100, 50));
    QCOMPARE(colour(), QColor(Qt::darkCyan));
    // A file that cannot be read leaves an empty picture.
    set(m_dir.filePath("missing.png"));
    // With nothing to read there is no size, and the picture shown before is dropped rather than
    // kept.
    QCOMPARE(label->size(), QSize(0, 0));
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
}

void PictureTipTest::closeButtonsHideTheirTips_data()
{
    QTest::addColumn<QString>("tip");
    QTest::newRow("text tip") << "text";
    QTest::newRow("double picture tip") << "double";
}

void PictureTipTest::closeButtonsHideTheirTips()
{
    QFETCH(QString, tip);
    // Both tips are handled through QWidget from here on. Its destructor is virtual, so deleting
    // through this pointer destroys the full object.
    std::unique_ptr<QWidget> widget;
    if (tip == "text") {
        auto text = std::make_unique<HXTipTextWidget>();
        text->setTipText("HDR", "Bright and dark parts both keep their detail.");
        widget = std::move(text);
    } else {
        widget = std::make_unique<HXTipDoublePictureWidget>();
    }
    // As pop-ups the tips are windows of their own, which is why they can be shown here without a
    // parent.
    QCOMPARE(widget->windowType(), Qt::Popup);
    widget->show();
    QVERIFY(widget->isVisible());
    QTest::mouseClick(Button(widget.get(), "closeButton"), Qt::LeftButton);
    QVERIFY(!widget->isVisible());
}

HX_QTEST_MAIN(PictureTipTest)
#include "PictureTipTest.moc"
