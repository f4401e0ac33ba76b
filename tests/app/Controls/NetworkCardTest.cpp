// The network-configuration card: never configured, configured and configuring, with the date
// of the last configuration (run with TZ=UTC), progress, abort, a language change in the middle
// of a configuration, and the fillers that centre one or two cards.

#include "Controls/HXButton.h"
#include "Controls/HXNetworkConfigDevControl.h"

#include "ControlsTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Translates every text to "de:" + source.
class PrefixTranslator : public QTranslator {
public:
    // An installed translator that reports itself empty gets no LanguageChange event sent for it.
    // This one has loaded no file, so the base class would answer true and the widgets would never
    // be told to retranslate.
    bool isEmpty() const override { return false; }
    // Context and disambiguation are ignored, so the result depends on the source text alone:
    // "Network unconfigured" becomes "de:Network unconfigured". A label still showing the bare
    // source text was therefore not retranslated.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QString("de:") + QString::fromUtf8(sourceText);
    }
};

// A card inside a styled window, built anew for each check so that no state carries over. The
// window is passed to the control as its last argument, and the struct itself never deletes the
// control.
struct Card {
    // The 0 after configTime is the layout count. It must not be 1 or 2, since those counts give a
    // filler that ignores the setters.
    explicit Card(int configTime)
        : card(new HXNetworkConfigDevControl("A5236", "SN0001", ":/no/picture.png", "Video Bar 5236", configTime, 0,
                                             &host.window))
    {
        card->setGeometry(10, 10, 300, 300);
    }
    // Must stay declared before the card: members are initialised in declaration order, and the
    // card's constructor call takes the address of this host's window.
    controlstest::StyledHost host;
    HXNetworkConfigDevControl* card;
};

// QLabel paints its text with the WindowText role, so the palette tells the colour in use without
// grabbing pixels.
QColor TextColour(QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

// Qt Test runs the private slots in this order, and a slot ending in _data supplies the rows for
// the slot of the same name. The class is declared in a .cpp file, so the .moc file has to be
// included at the end.
class NetworkCardTest : public QObject {
    Q_OBJECT
private slots:
    void theConfiguredAndUnconfiguredLooks_data();
    void theConfiguredAndUnconfiguredLooks();
    void configuringShowsProgressUntilTheResult();
    void abortingBringsBackTheStoredLook();
    void aLanguageChangeKeepsTheState();
    void cardWidths_data();
    void cardWidths();
    void fillersIgnoreEverySetter_data();
    void fillersIgnoreEverySetter();
};

void NetworkCardTest::theConfiguredAndUnconfiguredLooks_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("hadConfigTime");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("titleColour");
    // Time 0 stands for "never configured": the date stays empty instead of showing 1970-01-01.
    QTest::newRow("never") << 0 << "false" << "notConfig" << "Network unconfigured" << "" << "Network Configuration"
                           << QColor(0xEB, 0x4F, 0x00);
    // This is 22:13:20 UTC on 2023-11-14. A zone two hours or more ahead of UTC would already show
    // the 15th, which is why the time zone has to be fixed.
    QTest::newRow("1,700,000,000") << 1700000000 << "true" << "hadConfig" << "Last network configuration time"
                                   << "2023-11-14" << "Reconfigure network" << QColor(0xBA, 0xBA, 0xBA);
    // Exactly 00:00:00 UTC, the first second of the 13th: 1,700,000,000 less one day and 80,000
    // seconds. Any zone behind UTC would show the 12th.
    QTest::newRow("a day earlier at midnight") << 1699833600 << "true" << "hadConfig" << "Last network configuration time"
                                               << "2023-11-13" << "Reconfigure network" << QColor(0xBA, 0xBA, 0xBA);
}

void NetworkCardTest::theConfiguredAndUnconfiguredLooks()
{
    QFETCH(int, time);
    QFETCH(QString, hadConfigTime);
    QFETCH(QString, state);
    QFETCH(QString, title);
    QFETCH(QString, date);
    QFETCH(QString, button);
    QFETCH(QColor, titleColour);
    // Built with the time, and set to it from the opposite state: the same look.
    for (int start : {time, time == 0 ? 1700000000 : 0}) {
        Card card(start);
        // isVisible() is true only when all the parents are shown too, so the window must be up
        // before the visibility checks below.
        QVERIFY(card.host.Show());
        card.card->SetConfigured(time);
        // Read as text, the property compares the same whether it holds a bool or a string. A
        // property that was never set reads as an empty string and fails.
        QCOMPARE(card.card->TimeTitleLabel()->property("hadConfigTime").toString(), hadConfigTime);
        QCOMPARE(card.card->ConfigButton()->property("ConfigState").toString(), state);
        QCOMPARE(card.card->TimeTitleLabel()->text(), title);
        QCOMPARE(card.card->TimeLabel()->text(), date);
        QCOMPARE(card.card->ConfigButton()->text(), button);
        QCOMPARE(TextColour(card.card->TimeTitleLabel()), titleColour);
        QVERIFY(card.card->ConfigButton()->isVisible());
        QVERIFY(!card.card->ProgressRow()->isVisible());
        QCOMPARE(card.card->NameLabel()->text(), QString("Video Bar 5236"));
    }
}

void NetworkCardTest::configuringShowsProgressUntilTheResult()
{
    Card card(0);
    QVERIFY(card.host.Show());
    QSignalSpy started(card.card, &HXNetworkConfigDevControl::configBtnClicked);
    // A percentage left over from before the start. The "0%" expected after the click shows that
    // starting resets it.
    card.card->SetProgress(37);
    QTest::mouseClick(card.card->ConfigButton(), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    // The signal carries the first two constructor arguments, in the same order.
    QCOMPARE(started.at(0), (QVariantList{"A5236", "SN0001"}));
    QCOMPARE(card.card->ProgressLabel()->text(), QString("0%"));
    QVERIFY(!card.card->ConfigButton()->isVisible());
    QVERIFY(card.card->ProgressRow()->isVisible());
    QCOMPARE(card.card->StatusLabel()->text(), QString("In Network Configuration..."));

    // The label shows the number as given: neither 150 nor -1 is clamped to the range 0 to 100.
    card.card->SetProgress(150);
    QCOMPARE(card.card->ProgressLabel()->text(), QString("150%"));
    card.card->SetProgress(-1);
    QCOMPARE(card.card->ProgressLabel()->text(), QString("-1%"));

    // Setting a time also ends the configuring state: the button returns, the progress row goes,
    // and the new time is stored.
    card.card->SetConfigured(1700000000);
    QVERIFY(card.card->ConfigButton()->isVisible());
    QVERIFY(!card.card->ProgressRow()->isVisible());
    QCOMPARE(card.card->TimeLabel()->text(), QString("2023-11-14"));
    QCOMPARE(card.card->ConfigTime(), 1700000000);
}

void NetworkCardTest::abortingBringsBackTheStoredLook()
{
    Card card(0);
    QVERIFY(card.host.Show());
    QSignalSpy aborted(card.card, &HXNetworkConfigDevControl::configAbortBtnClicked);
    // Abort is only meaningful once a configuration runs, so this click has to come first. The
    // card was built with time 0, so aborting must lead back to the unconfigured look.
    QTest::mouseClick(card.card->ConfigButton(), Qt::LeftButton);
    QTest::mouseClick(card.card->AbortButton(), Qt::LeftButton);
    QCOMPARE(aborted.count(), 1);
    QCOMPARE(aborted.at(0), (QVariantList{"A5236", "SN0001"}));
    QVERIFY(card.card->ConfigButton()->isVisible());
    QVERIFY(!card.card->ProgressRow()->isVisible());
    QCOMPARE(card.card->TimeTitleLabel()->text(), QString("Network unconfigured"));
    QCOMPARE(card.card->ConfigButton()->text(), QString("Network Configuration"));
    QCOMPARE(card.card->ConfigButton()->property("ConfigState").toString(), QString("notConfig"));
}

void NetworkCardTest::aLanguageChangeKeepsTheState()
{
    Card card(0);
    QVERIFY(card.host.Show());
    // Its destructor also uninstalls it, so a check that fails and returns early does not leave
    // "de:" texts to the next test.
    PrefixTranslator translator;
    // Never configured: the texts change, the state stays.
    QCoreApplication::installTranslator(&translator);
    // QApplication posts the language change to the top-level windows, so the new text appears
    // only after the event loop has run. A plain QCOMPARE here would be too early.
    QTRY_COMPARE(card.card->TimeTitleLabel()->text(), QString("de:Network unconfigured"));
    QCOMPARE(card.card->TimeLabel()->text(), QString());
    QCOMPARE(card.card->ConfigButton()->property("ConfigState").toString(), QString("notConfig"));
    QCoreApplication::removeTranslator(&translator);
    // Waiting for the source text makes sure the removal has been handled before the second half
    // starts.
    QTRY_COMPARE(card.card->TimeTitleLabel()->text(), QString("Network unconfigured"));

    // Configuring: the progress row stays, so the configure button cannot be pressed again.
    QTest::mouseClick(card.card->ConfigButton(), Qt::LeftButton);
    card.card->SetProgress(40);
    QCoreApplication::installTranslator(&translator);
    // Once the status text has changed, the card has handled the event, so the checks after it
    // need no waiting.
    QTRY_COMPARE(card.card->StatusLabel()->text(), QString("de:In Network Configuration..."));
    QVERIFY(card.card->ProgressRow()->isVisible());
    QVERIFY(!card.card->ConfigButton()->isVisible());
    // Retranslating must not go through the start of a configuration, which would put the label
    // back to "0%".
    QCOMPARE(card.card->ProgressLabel()->text(), QString("40%"));
    QCoreApplication::removeTranslator(&translator);
}

void NetworkCardTest::cardWidths_data()
{
    QTest::addColumn<int>("layoutCount");
    QTest::addColumn<int>("maximumWidth");
    // Count 0 caps the width at 469. From the rows with 3 and 5 the expected value is
    // QWIDGETSIZE_MAX, Qt's value for "no maximum".
    QTest::newRow("beside fillers") << 0 << 469;
    QTest::newRow("three or more in a grid") << 3 << QWIDGETSIZE_MAX;
    QTest::newRow("five") << 5 << QWIDGETSIZE_MAX;
}

void NetworkCardTest::cardWidths()
{
    QFETCH(int, layoutCount);
    QFETCH(int, maximumWidth);
    HXNetworkConfigDevControl card("A5236", "SN0001", QString(), "Video Bar", 0, layoutCount);
    // The object name tells a real card from a filler, whose name ends in "Blank".
    QCOMPARE(card.objectName(), QString("HXNetworkConfigDevControl"));
    QCOMPARE(card.minimumSize(), QSize(256, 273));
    QCOMPARE(card.maximumWidth(), maximumWidth);
}

void NetworkCardTest::fillersIgnoreEverySetter_data()
{
    QTest::addColumn<int>("layoutCount");
    QTest::addColumn<int>("width");
    // The counts 1 and 2 make a filler. Only the minimum width differs between them, 248 against
    // 112; the height of 273 is that of a real card.
    QTest::newRow("one device") << 1 << 248;
    QTest::newRow("two devices") << 2 << 112;
}

void NetworkCardTest::fillersIgnoreEverySetter()
{
    QFETCH(int, layoutCount);
    QFETCH(int, width);
    // A non-zero time is passed on purpose: ConfigTime() must still be 0 at the end, which shows
    // that neither the constructor nor SetConfigured() stored it.
    HXNetworkConfigDevControl filler("A5236", "SN0001", QString(), "Video Bar", 1700000000, layoutCount);
    QSignalSpy started(&filler, &HXNetworkConfigDevControl::configBtnClicked);
    QSignalSpy aborted(&filler, &HXNetworkConfigDevControl::configAbortBtnClicked);
    QCOMPARE(filler.objectName(), QString("HXNetworkConfigDevControlBlank"));
    QCOMPARE(filler.minimumSize(), QSize(width, 273));
    QVERIFY(filler.IsFiller());
    filler.SetConfigured(1700000000);
    filler.SetProgress(50);
    filler.RetranslateUi();
    // The slots are called directly because a filler has no child widgets, and so no buttons to
    // click.
    filler.onBtnClicked();
    filler.onAbortBtnClicked();
    // Counts cannot be negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(started.count() + aborted.count(), 0);
    QVERIFY(filler.findChildren<QWidget*>().isEmpty());
    QVERIFY(!filler.layout());
    QCOMPARE(filler.ConfigTime(), 0);
}

HX_QTEST_MAIN(NetworkCardTest)
#include "NetworkCardTest.moc"
