// The side bar's centred column and the sub-device block: its texts, the updating indicator
// 8 px from the right edge above the serial-number title after every resize, the picture-only
// placeholder, and the serial number on the clipboard after a copy.

#include "Controls/HXButton.h"
#include "Controls/HXCopyLabel.h"
#include "Controls/LogicSiderBarView.h"
#include "Controls/SubDeviceFirmwareInfoControl.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

class SubDeviceTest : public QObject {
    Q_OBJECT
private slots:
    void theSideBarCentresItsEntriesAtTheTop();
    void theBlockShowsItsTexts();
    void theIndicatorFollowsTheRightEdge_data();
    void theIndicatorFollowsTheRightEdge();
    void pictureOnly();
    void copyingPutsTheSerialNumberOnTheClipboard();
};

void SubDeviceTest::theSideBarCentresItsEntriesAtTheTop()
{
    LogicSiderBarView bar;
    bar.resize(80, 600);
    // Buttons of different widths, so that centring and plain left alignment give different
    // positions.
    auto* first = new QPushButton("A");
    first->setFixedSize(48, 48);
    auto* second = new QPushButton("B");
    second->setFixedSize(40, 40);
    bar.AddWidget(first);
    // A null entry must leave no trace: the second button follows the first after a single gap of
    // 10 px.
    bar.AddWidget(nullptr);
    bar.AddWidget(second);
    bar.show();
    // The layout places its entries through the event loop, so the events have to run before the
    // geometry is read.
    QApplication::processEvents();
    QCOMPARE(bar.objectName(), QString("LogicSiderBarView"));
    // Centred in 80 px: (80 - 48) / 2 = 16. The second button gives (80 - 40) / 2 = 20 and starts
    // at 38 + 48 + 10 = 96.
    QCOMPARE(first->geometry(), QRect(16, 38, 48, 48));
    QCOMPARE(second->geometry(), QRect(20, 38 + 48 + 10, 40, 40));
    // The bar became the parent, so it also deletes the buttons created with new above.
    QCOMPARE(first->parentWidget(), &bar);
}

void SubDeviceTest::theBlockShowsItsTexts()
{
    SubDeviceFirmwareInfoControl block(":/no/such/picture.png", "SN5120A0001", "1.0.3");
    block.resize(220, 200);
    block.show();
    QCOMPARE(block.SerialNumberTitle()->text(), QString("Device SN:"));
    QCOMPARE(block.VersionTitle()->text(), QString("Current Version:"));
    QCOMPARE(block.SerialNumberLabel()->text(), QString("SN5120A0001"));
    QCOMPARE(block.CopyControl()->CopySuccessText(), QString("Copy Successful"));
    QCOMPARE(block.VersionText(), QString("1.0.3"));
    block.SetVersionText("1.0.4");
    QCOMPARE(block.VersionText(), QString("1.0.4"));
    // A picture that cannot be loaded leaves its 100 x 100 area empty.
    QCOMPARE(block.PictureLabel()->size(), QSize(100, 100));
    QVERIFY(block.PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(block.LoadingIndicator()->movie()->isValid());
    // The indicator runs from the start, without a call to SetLoadingVisible().
    QCOMPARE(block.LoadingIndicator()->movie()->state(), QMovie::Running);
}

void SubDeviceTest::theIndicatorFollowsTheRightEdge_data()
{
    // All widths of a row are applied to the same block one after the other, so an indicator
    // placed only once, or only when the block grows, would fail.
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("wider") << QList<int>{200, 320};
    QTest::newRow("narrower") << QList<int>{320, 180};
    QTest::newRow("back and forth") << QList<int>{240, 400, 150, 260};
}

void SubDeviceTest::theIndicatorFollowsTheRightEdge()
{
    QFETCH(QList<int>, widths);
    SubDeviceFirmwareInfoControl block(QString(), "SN5120A0001", "1.0.3");
    block.show();
    for (int width : widths) {
        block.resize(width, 200);
        QApplication::processEvents();
        const QRect indicator = block.LoadingIndicator()->geometry();
        QCOMPARE(indicator.size(), QSize(16, 16));
        // QRect::right() is the last column inside the rectangle, hence the - 1. In a block 320 px
        // wide the indicator covers columns 296 to 311, and 320 - 1 - 311 = 8.
        QCOMPARE(block.width() - 1 - indicator.right(), 8);
        // bottom() is likewise the last row inside, so the row after it is the title's first: the
        // two touch without overlapping.
        QCOMPARE(indicator.bottom() + 1, block.SerialNumberTitle()->y());
    }
}

void SubDeviceTest::pictureOnly()
{
    // Braces are needed here. With parentheses the line would declare a function taking three
    // parameters instead of creating a block.
    SubDeviceFirmwareInfoControl block{QString(), QString(), QString()};
    block.resize(220, 200);
    block.show();
    // Called after show(), so the parts found invisible below were hidden by this call and not by
    // a window that never appeared.
    block.ShowPictureOnly();
    QCOMPARE(block.styleSheet(), QString("background: transparent"));
    // The parts have different classes, and a braced list in a loop needs one common type, hence
    // the casts to QWidget*.
    for (QWidget* part : {static_cast<QWidget*>(block.SerialNumberTitle()), static_cast<QWidget*>(block.SerialNumberLabel()),
                          static_cast<QWidget*>(block.VersionTitle()), static_cast<QWidget*>(block.VersionLabel()),
                          static_cast<QWidget*>(block.CopyControl()), static_cast<QWidget*>(block.LoadingIndicator())})
        QVERIFY(!part->isVisible());
    QVERIFY(block.PictureLabel()->isVisible());
    // The movie is paused and not stopped, and showing the indicator again has to set it running,
    // even after the change to picture only.
    QCOMPARE(block.LoadingIndicator()->movie()->state(), QMovie::Paused);
    block.SetLoadingVisible(true);
    QVERIFY(block.LoadingIndicator()->isVisible());
    QCOMPARE(block.LoadingIndicator()->movie()->state(), QMovie::Running);
}

void SubDeviceTest::copyingPutsTheSerialNumberOnTheClipboard()
{
    QWidget window;
    window.resize(400, 300);
    auto* block = new SubDeviceFirmwareInfoControl(QString(), "SN5120A0001", "1.0.3", &window);
    block->resize(220, 200);
    window.show();
    // A known text goes in first, so that a serial number left over from elsewhere cannot make the
    // test pass.
    QGuiApplication::clipboard()->setText("before");
    QTest::mouseClick(block->CopyControl()->CopyButton(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("SN5120A0001"));
}

HX_QTEST_MAIN(SubDeviceTest)
#include "SubDeviceTest.moc"
