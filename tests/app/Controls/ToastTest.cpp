// Toast notices: wrapping, placement, the timed close and a parent that goes first.

#include "Controls/HXToastControl.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QMainWindow>
#include <QtTest>

namespace {

// A Qt message handler is a plain function and cannot capture a local, so the messages are
// gathered here. Tests clear the list before they install the handler.
QStringList g_messages;

// Messages are kept and not passed on, so nothing reaches the test log while this handler is
// installed.
void Capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

// Finds toasts through the application's widget list, with or without a parent. The order is not
// defined, so first() is meaningful only while a single toast exists.
QList<HXToastControl*> Toasts()
{
    QList<HXToastControl*> toasts;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* toast = qobject_cast<HXToastControl*>(widget))
            toasts << toast;
    return toasts;
}

} // namespace

class ToastTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void aLongTextWrapsAt260_data();
    void aLongTextWrapsAt260();
    void showToastAtPlacesTheToastBesideTheAnchor_data();
    void showToastAtPlacesTheToastBesideTheAnchor();
    void aParentlessToastCentresOnTheMainWindow();
    void aToastClosesAfterItsTimeAndSaysSo();
    void aToastWhoseParentWentFirstStaysSilent();
};

// Toasts started with 60000 ms are still alive when their test ends and would be counted by the
// next one. Toasts() returns its own list, so deleting while looping does not disturb it.
void ToastTest::cleanup()
{
    for (HXToastControl* toast : Toasts())
        delete toast;
}

void ToastTest::aLongTextWrapsAt260_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("short") << "Copied." << false;
    QTest::newRow("long") << "This device has no settings page of its own; use the buttons on the device." << true;
}

void ToastTest::aLongTextWrapsAt260()
{
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    HXToastControl toast;
    toast.SetText(text);
    QLabel* label = toast.TextLabel();
    QCOMPARE(label->objectName(), QString("Content1"));
    QCOMPARE(label->wordWrap(), wraps);
    QCOMPARE(label->text(), text);
    toast.show();
    QCoreApplication::processEvents();
    if (wraps) {
        QCOMPARE(label->width(), 260);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        // Taller than one line of its font, which shows that the text really wrapped.
        QVERIFY(label->height() > QFontMetrics(label->font()).height());
    } else {
        QCOMPARE(label->width(), label->sizeHint().width());
        QVERIFY(label->width() < 260);
    }
    QVERIFY(toast.windowFlags() & Qt::Popup);
}

void ToastTest::showToastAtPlacesTheToastBesideTheAnchor_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
    QTest::newRow("above") << 2;
    QTest::newRow("below") << 3;
}

void ToastTest::showToastAtPlacesTheToastBesideTheAnchor()
{
    QFETCH(int, side);
    QWidget anchor;
    anchor.setGeometry(200, 300, 100, 40);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    HXToastControl::ShowToastAt(&anchor, "Saved", side, 60000);
    QCOMPARE(Toasts().size(), 1);
    HXToastControl* toast = Toasts().first();
    const QSize hint = toast->sizeHint();
    // Indexed by side. The anchor spans 200 to 300 across and 300 to 340 down, so its centre is
    // (250, 320), and the gap is 8 px. A toast of 80 by 30 would sit at (112, 305) on the left.
    const QPoint expected[] = {
        {200 - hint.width() - 8, 320 - hint.height() / 2},
        {300 + 8, 320 - hint.height() / 2},
        {250 - hint.width() / 2, 300 - hint.height() - 8},
        {250 - hint.width() / 2, 340 + 8},
    };
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->pos(), expected[side]);
}

void ToastTest::aParentlessToastCentresOnTheMainWindow()
{
    QMainWindow window;
    window.setGeometry(100, 100, 800, 600);
    window.show();
    HXToastControl::ShowToast(nullptr, "Copied.", 60000);
    HXToastControl* toast = Toasts().first();
    QVERIFY(toast->isVisible());
    // A toast of 100 by 40 would sit 350 px right of and 280 px below the window's corner.
    QCOMPARE(toast->pos(), window.pos() + QPoint((800 - toast->width()) / 2, (600 - toast->height()) / 2));
}

void ToastTest::aToastClosesAfterItsTimeAndSaysSo()
{
    QWidget page;
    page.show();
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    HXToastControl::ShowToast(&page, "Copied.", 1);
    QPointer<HXToastControl> toast = Toasts().first();
    // Events have not been processed since the call, so even a 1 ms timer cannot have closed the
    // toast yet.
    QVERIFY(toast->isVisible());
    QTRY_VERIFY(toast.isNull());
    qInstallMessageHandler(previous);
    QCOMPARE(g_messages.count("Copied. toast close!"), 1);

    HXToastControl::ShowToastAt(&page, "Saved", 3, 1);
    toast = Toasts().first();
    QTRY_VERIFY(toast.isNull());
}

void ToastTest::aToastWhoseParentWentFirstStaysSilent()
{
    auto* page = new QWidget;
    page->show();
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    // The page is deleted before the event loop runs again, so the toast goes as its child while
    // its 5 ms are still pending.
    HXToastControl::ShowToast(page, "Gone.", 5);
    QCOMPARE(Toasts().size(), 1);
    delete page;
    QVERIFY(Toasts().isEmpty());
    // Waits well past the 5 ms, so a timer that had outlived the toast would fire here and leave
    // its message.
    QTest::qWait(30);
    qInstallMessageHandler(previous);
    QVERIFY(!g_messages.join('\n').contains("toast close!"));
}

HX_QTEST_MAIN(ToastTest)
#include "ToastTest.moc"
