// Indicators and switches: the animations that play only while visible, the loading panel, the
// circle progress, the spinner, the picture switch and the device-switch button.

#include "Controls/HXAnimationControl.h"
#include "Controls/HXCircleProgress.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/ImageSwitch.h"
#include "Controls/MoviePauser.h"
#include "Controls/WaitingSpinner.h"
#include "Controls/frameBtn.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kMini = ":/Images/Images/Dongle6150/animations/loading_mini.webp";
const QString kMax = ":/Images/Images/Dongle6150/animations/loading_max.webp";

// Counts paint events and passes them on, so the switch still draws and its pixels can be compared
// as well.
class CountingSwitch : public ImageSwitch {
public:
    using ImageSwitch::ImageSwitch;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        ImageSwitch::paintEvent(event);
    }
};

} // namespace

// Most checks read the state directly after a call, which works because showing, hiding and
// stopping act at once. QTRY macros are kept for what needs the event loop, such as movie frames.
class IndicatorTest : public QObject {
    Q_OBJECT
private slots:
    void theAnimationPlaysOnlyWhileVisible();
    void stopHoldsAcrossHideAndShow();
    void aNewAnimationReplacesTheOld();
    void aLabelsMovieTurnsOnlyWhileTheLabelShows();
    void theLoadingPanel();
    void theCircleProgress_data();
    void theCircleProgress();
    void spinnerSettingsOfTheLegacyFirmwarePage();
    void spinnerDefaults();
    void spinnerStartAndStop();
    void spinnerLineColours_data();
    void spinnerLineColours();
    void theSwitchFlipsOnPressOnly();
    void theDeviceSwitchButtonFitsItsText_data();
    void theDeviceSwitchButtonFitsItsText();
};

void IndicatorTest::theAnimationPlaysOnlyWhileVisible()
{
    QWidget host;
    auto* animation = new HXAnimationControl(&host);
    animation->SetAnimation(kMini);
    QVERIFY(animation->Movie()->isValid());
    // The animation is loaded and valid but waits, since the host has not been shown yet.
    QCOMPARE(animation->Movie()->state(), QMovie::NotRunning);
    // Showing the host shows its child too, and that is what starts the movie; Start is not
    // called.
    host.show();
    QCOMPARE(animation->Movie()->state(), QMovie::Running);
    // Frames reach the picture label.
    auto* picture = animation->findChild<QLabel*>();
    QTRY_VERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    animation->hide();
    QCOMPARE(animation->Movie()->state(), QMovie::NotRunning);
    animation->show();
    QCOMPARE(animation->Movie()->state(), QMovie::Running);
    // Set on a visible control, a new animation plays at once.
    animation->SetAnimation(kMax);
    QCOMPARE(animation->Movie()->state(), QMovie::Running);
}

void IndicatorTest::stopHoldsAcrossHideAndShow()
{
    QWidget host;
    auto* animation = new HXAnimationControl(&host);
    animation->SetAnimation(kMini);
    host.show();
    // Unlike hiding, this is remembered: the hide and show that follow would otherwise start the
    // movie again.
    animation->Stop();
    animation->hide();
    animation->show();
    QCOMPARE(animation->Movie()->state(), QMovie::NotRunning);
    QVERIFY(animation->IsStopped());
    // Clears the remembered stop, and as the control is visible the movie runs at once.
    animation->Start();
    QCOMPARE(animation->Movie()->state(), QMovie::Running);
    // A new animation stays stopped while the control is stopped.
    animation->Stop();
    animation->SetAnimation(kMax);
    QCOMPARE(animation->Movie()->state(), QMovie::NotRunning);
}

void IndicatorTest::aLabelsMovieTurnsOnlyWhileTheLabelShows()
{
    // As the upgrade dialogs' checking picture: started while the dialog is still hidden.
    QWidget dialog;
    auto* label = new QLabel(&dialog);
    auto* movie = new QMovie(kMini, QByteArray(), label);
    label->setMovie(movie);
    // Starts the movie but leaves it paused while the label can't be seen. Paused differs from
    // NotRunning in that the movie carries on from its current frame.
    PlayWhileVisible(label, movie);
    QCOMPARE(movie->state(), QMovie::Paused);
    dialog.show();
    QCOMPARE(movie->state(), QMovie::Running);
    QTRY_VERIFY(movie->currentFrameNumber() > 0);
    label->hide();
    QCOMPARE(movie->state(), QMovie::Paused);
    dialog.hide();
    // This lifts the label's own hidden flag, but its dialog is still hidden, so the label is not
    // on screen and the movie must stay paused.
    label->show();
    QCOMPARE(movie->state(), QMovie::Paused);
    dialog.show();
    QCOMPARE(movie->state(), QMovie::Running);
}

void IndicatorTest::aNewAnimationReplacesTheOld()
{
    QWidget host;
    auto* animation = new HXAnimationControl(&host);
    animation->SetAnimation(kMini);
    host.show();
    // A QPointer becomes null when the movie is destroyed, which lets the test tell a stopped
    // movie from a deleted one.
    QPointer<QMovie> old = animation->Movie();
    animation->SetAnimation(kMax);
    QVERIFY(animation->Movie() != old.data());
    QCOMPARE(old->state(), QMovie::NotRunning);
    // The old movie is stopped at once but deleted later, so the pending deletes have to be
    // carried out before the pointer is checked.
    kittest::FlushDeletes();
    QVERIFY(old.isNull());
    // The label now shows the new movie's frames (240 px frames, scaled down).
    auto* picture = animation->findChild<QLabel*>();
    QTRY_COMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(240, 240));
}

void IndicatorTest::theLoadingPanel()
{
    // The first size is the panel's and the second the animation's. An empty text creates no
    // status label at all, and the panel's height is fixed at 100 by an equal minimum and maximum.
    HXLoadingControl plain(nullptr, QString(), QSize(100, 100), QSize(50, 50));
    QVERIFY(!plain.findChild<QLabel*>("HXLoadingControlStatus"));
    QCOMPARE(plain.Animation()->size(), QSize(50, 50));
    QCOMPARE(plain.minimumHeight(), 100);
    QCOMPARE(plain.maximumHeight(), 100);
    QVERIFY(plain.Animation()->Movie()->isValid());
    // Qt reads eight digits as alpha first: E0 is 224 of 255, so this panel is black but slightly
    // see-through, while the one made from a width and a height below is plain black.
    QVERIFY(plain.styleSheet().contains("#E0000000"));

    HXLoadingControl withText(nullptr, "Transcribing", QSize(100, 100), QSize(50, 50));
    auto* status = withText.findChild<QLabel*>("HXLoadingControlStatus");
    QVERIFY(status);
    QCOMPARE(status->text(), QString("Transcribing"));
    QCOMPARE(withText.StatusLabel(), status);

    HXLoadingControl sized(300, 200);
    QCOMPARE(sized.size(), QSize(300, 200));
    QCOMPARE(sized.Animation()->size(), QSize(80, 80));
    QVERIFY(sized.styleSheet().contains("#000000"));
}

void IndicatorTest::theCircleProgress_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("upperLeftFilled");
    QTest::newRow("0 %: the outline only") << 0 << false;
    // From 12 to 9 o'clock by way of the upper left means the filling runs anticlockwise.
    QTest::newRow("25 %: the quarter from 12 to 9 o'clock") << 25 << true;
}

void IndicatorTest::theCircleProgress()
{
    QFETCH(int, percent);
    QFETCH(bool, upperLeftFilled);
    QWidget host;
    // The background is black, so any brightness in the picture comes from the progress itself.
    QPalette black;
    black.setColor(QPalette::Window, Qt::black);
    host.setPalette(black);
    host.setAutoFillBackground(true);
    auto* progress = new HXCircleProgress(&host);
    progress->setGeometry(0, 0, 17, 17);
    progress->SetPercentage(percent);
    host.show();
    const QImage shot = progress->grab().toImage();
    // The limit on red is low because the edges of a 15 px circle are smoothed and may be far from
    // full white.
    auto white = [&shot](int x, int y) {
        const QColor colour = shot.pixelColor(x, y);
        return colour.alpha() > 128 && colour.red() > 60;
    };
    // The outline: a 15 x 15 circle from (1, 1).
    QVERIFY(white(8, 1));
    QVERIFY(white(1, 8));
    QVERIFY(white(15, 8));
    QVERIFY(white(8, 15));
    // The corner lies outside the circle and must keep the background.
    QVERIFY(!white(0, 0));
    // The circle's centre is (8, 8), so (5, 5) lies in the upper left quarter. The three points
    // below lie in the other quarters and stay empty at 25 % too.
    QCOMPARE(white(5, 5), upperLeftFilled);
    QVERIFY(!white(11, 5));
    QVERIFY(!white(5, 11));
    QVERIFY(!white(11, 11));
    // No radius line at 0 %.
    if (percent == 0)
        QVERIFY(!white(8, 4));
    // Values above the range are cut to 100 rather than refused.
    progress->SetPercentage(140);
    QCOMPARE(progress->Percentage(), 100);
}

void IndicatorTest::spinnerSettingsOfTheLegacyFirmwarePage()
{
    WaitingSpinner spinner(nullptr, true, false);
    spinner.setNumberOfLines(12);
    spinner.setRevolutionsPerSecond(1);
    spinner.setRoundness(70.0);
    spinner.setMinimumTrailOpacity(15.0);
    spinner.setTrailFadePercentage(70.0);
    spinner.setLineLength(10);
    spinner.setLineWidth(5);
    spinner.setInnerRadius(10);
    spinner.setColor(QColor(81, 4, 71));
    // The size follows from the lines: twice the inner radius plus the length, 2 * (10 + 10) = 40.
    QCOMPARE(spinner.size(), QSize(40, 40));
    // One step per line: 1000 ms / (12 lines * 1 turn) = 83.3, cut to 83.
    QCOMPARE(spinner.intervalMs(), 83);
    // ceil(11 * 0.7) = 8: lines more than 8 steps behind are at 15 %.
    for (int distance = 9; distance < 12; ++distance)
        QVERIFY(qAbs(WaitingSpinner::LineColor(distance, 12, 70.0, 15.0, spinner.color()).alphaF() - 0.15) < 0.001);
    // At the threshold itself the fade is not finished: with steps of 0.85 / 9 = 0.094 the opacity
    // is 1 - 8 * 0.094, about 0.24.
    QVERIFY(WaitingSpinner::LineColor(8, 12, 70.0, 15.0, spinner.color()).alphaF() > 0.2);
    spinner.setRoundness(140.0);
    QCOMPARE(spinner.roundness(), 100.0);
}

void IndicatorTest::spinnerDefaults()
{
    WaitingSpinner spinner;
    QCOMPARE(spinner.size(), QSize(40, 40));
    QCOMPARE(spinner.intervalMs(), 31);
    QCOMPARE(spinner.numberOfLines(), 20);
    QVERIFY(spinner.isHidden());
    QVERIFY(!spinner.isSpinning());
    // A new radius resizes the widget at once: 2 * (20 + 10) = 60.
    spinner.setInnerRadius(20);
    QCOMPARE(spinner.size(), QSize(60, 60));
}

void IndicatorTest::spinnerStartAndStop()
{
    QWidget parent;
    parent.resize(200, 100);
    QPalette black;
    black.setColor(QPalette::Window, Qt::black);
    parent.setPalette(black);
    parent.setAutoFillBackground(true);
    parent.show();
    auto* spinner = new WaitingSpinner(&parent, true, true);
    spinner->start();
    QVERIFY(spinner->isVisible());
    QVERIFY(spinner->isSpinning());
    QVERIFY(!parent.isEnabled());
    // Centred on the parent: (200 - 40) / 2 = 80 and (100 - 40) / 2 = 30.
    QCOMPARE(spinner->pos(), QPoint(80, 30));
    // Turned by hand. No event loop runs in between, so the spinner's own timer can't add steps
    // and the counter is exact.
    spinner->rotate();
    spinner->rotate();
    spinner->rotate();
    // A second start while spinning keeps the counter.
    spinner->start();
    QCOMPARE(spinner->currentCounter(), 3);
    for (int i = 0; i < 17; ++i)
        spinner->rotate();
    // 3 + 17 = 20 steps, one for each of the 20 lines, bring the counter back to 0.
    QCOMPARE(spinner->currentCounter(), 0);
    spinner->stop();
    QVERIFY(spinner->isHidden());
    // start() disabled the parent, so stop() has to enable it again or its controls would stay
    // dead.
    QVERIFY(parent.isEnabled());
    QCOMPARE(spinner->currentCounter(), 0);
    // The leading bar points right in the full colour; the middle stays empty.
    spinner->setColor(QColor(255, 255, 255));
    spinner->start();
    const QImage shot = spinner->grab().toImage();
    // The bar starts 10 px from the centre (20, 20) and is 10 px long, so pointing right it covers
    // x 30 to 40, and 35 is its middle.
    QVERIFY(shot.pixelColor(35, 20).red() > 200);
    QVERIFY(shot.pixelColor(20, 20).red() < 30);
}

void IndicatorTest::spinnerLineColours_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("alpha");
    // 20 lines, fade 80 %, minimum 3.14 %: threshold ceil(19 * 0.8) = 16.
    const double minimum = 3.141592653589793 / 100.0;
    const double step = (1.0 - minimum) / 17.0;
    QTest::newRow("leading") << 0 << 1.0;
    QTest::newRow("one behind") << 1 << 1.0 - step;
    QTest::newRow("at the threshold") << 16 << 1.0 - 16 * step;
    QTest::newRow("beyond it") << 17 << minimum;
}

void IndicatorTest::spinnerLineColours()
{
    QFETCH(int, distance);
    QFETCH(double, alpha);
    const QColor colour = WaitingSpinner::LineColor(distance, 20, 80.0, 3.141592653589793, Qt::black);
    // The tolerance covers the rounding of the stored alpha and is far below one step of 0.057, so
    // neighbouring lines can't be confused.
    QVERIFY2(qAbs(colour.alphaF() - alpha) < 0.002, qPrintable(QString::number(colour.alphaF())));
}

void IndicatorTest::theSwitchFlipsOnPressOnly()
{
    QTemporaryDir dir;
    // Three times the switch's 37 x 21, since the pictures are drawn at a third of their size.
    QImage on(111, 63, QImage::Format_ARGB32);
    on.fill(QColor(0x12, 0x8F, 0xFF));
    QVERIFY(on.save(dir.filePath("on.png")));
    QImage off(111, 63, QImage::Format_ARGB32);
    off.fill(QColor(0x55, 0x55, 0x55));
    QVERIFY(off.save(dir.filePath("off.png")));
    CountingSwitch button(dir.filePath("on.png"), dir.filePath("off.png"), nullptr, 1);
    QCOMPARE(button.size(), QSize(37, 21));
    QVERIFY(!button.IsChecked());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(kittest::PixelAt(&button, QPoint(18, 10)), QColor(0x55, 0x55, 0x55));
    QSignalSpy clicked(&button, &ImageSwitch::clicked);
    // Handles the paints still pending from showing the window, so the count starts clean.
    QCoreApplication::processEvents();
    button.paints = 0;
    button.SetChecked(true);
    // Needed between the two calls: Qt merges pending updates into one paint, and a needless
    // repaint by the second call would go unseen.
    QCoreApplication::processEvents();
    button.SetChecked(true);
    QCoreApplication::processEvents();
    QCOMPARE(button.paints, 1);
    // Setting the state from code doesn't emit clicked, so a handler that calls SetChecked can't
    // trigger itself.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(kittest::PixelAt(&button, QPoint(18, 10)), QColor(0x12, 0x8F, 0xFF));
    // No release follows: the press alone flips the switch, and the signal carries the new state,
    // here false.
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toBool(), false);
    QVERIFY(!button.IsChecked());
    QCOMPARE(button.CurrentImage(), dir.filePath("off.png"));
}

void IndicatorTest::theDeviceSwitchButtonFitsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the default text") << "Device Switch";
    QTest::newRow("empty: the icon alone") << "";
    QTest::newRow("another text") << "Geräte";
}

void IndicatorTest::theDeviceSwitchButtonFitsItsText()
{
    QFETCH(QString, text);
    frameBtn button;
    QCOMPARE(button.objectName(), QString("frameBtn"));
    QCOMPARE(button.TextLabel()->text(), QString("Device Switch"));
    QCOMPARE(button.TextLabel()->font().pixelSize(), 12);
    QVERIFY(!button.PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    // Changing the label doesn't resize the button; adjustToText has to be called afterwards.
    button.TextLabel()->setText(text);
    button.adjustToText();
    const int advance = QFontMetrics(button.TextLabel()->font()).horizontalAdvance(text);
    // The width follows the font in use, so it is computed from the text's advance. Without text
    // the button shrinks to a 32 px square, and the label and the spacing go too, or they would
    // push the icon off centre.
    QCOMPARE(button.size(), text.isEmpty() ? QSize(32, 32) : QSize(advance + 48, 32));
    QCOMPARE(button.TextLabel()->isHidden(), text.isEmpty());
    QCOMPARE(button.layout()->spacing(), text.isEmpty() ? 0 : 4);
    QSignalSpy clicks(&button, &frameBtn::s_click);
    button.show();
    // Runs for the row without text as well, so the icon alone still has to react to a click.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

HX_QTEST_MAIN(IndicatorTest)
#include "IndicatorTest.moc"
