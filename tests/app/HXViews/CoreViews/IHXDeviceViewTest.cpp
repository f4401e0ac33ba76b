// The device-page base: identity, sub-pages and arrows, group links, the queued refresh hook,
// the release of the sub-pages and the close veto during a firmware update.
#include "ShellDeviceFactory.h"
#include "ShellTestPages.h"

#include "ConfigManager/EventModels.h"
#include "Controls/HXButton.h"

#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <thread>

using namespace shelltest;

namespace {

// Clicks the button with that text in the next modal box; records that a box was shown.
void AnswerNextBox(const QString& buttonText, bool* shown)
{
    // A modal box blocks its caller in a nested event loop, so the timer has to be started before
    // the box opens; it then fires inside that loop. It polls until a matching button turns up,
    // and `shown` must stay valid until then.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, buttonText, shown] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (HXButton* button : box->findChildren<HXButton*>())
            if (button->text() == buttonText && button->isVisibleTo(box)) {
                // The timer is stopped before the click, because the click can end the box and run
                // further code. The return leaves the button list at once, since its pointers may
                // be stale after that.
                timer->stop();
                timer->deleteLater();
                *shown = true;
                button->click();
                return;
            }
    });
    timer->start();
}

// Searches the whole subtree by objectName, not just direct children, and gives null when no
// widget has that name.
QWidget* ChildNamed(QWidget* parent, const char* name)
{
    return parent->findChild<QWidget*>(QString::fromLatin1(name));
}

// Builds a page with no device behind it, which is enough for layout, links and events; `kind` is
// passed on to the page as its view kind.
std::shared_ptr<TestDeviceView> MakePage(int kind = 0)
{
    return IHXDeviceView::Create<TestDeviceView>(nullptr, kind);
}

} // namespace

// Each test builds its own page and lets it go at the end. The event bus and qApp are shared by
// the whole process, so a page kept alive past its test could answer events published by a later
// one.
class IHXDeviceViewTest : public QObject {
    Q_OBJECT

private slots:
    void identityComesFromTheDevice()
    {
        // Without a device the getters must fall back to empty strings and type 0 instead of
        // reaching through the null pointer.
        auto none = MakePage();
        QCOMPARE(none->GetDeviceName(), QString());
        QCOMPARE(none->GetSN(), QString());
        QCOMPARE(none->GetUsbParentInfo(), QString());
        QCOMPARE(none->GetDeviceType(), 0);
        QVERIFY(none->isHidden());
        auto device = std::make_shared<ScriptedDevice>(HXDeviceType::Camera5240, "Helmix V21 Webcam", "A5240",
                                                       "SN-5240", "2.4.6");
        device->SetDeviceId("/dev/video3#id");
        device->SetUsbParentInfo("3.2");
        auto page = IHXDeviceView::Create<TestDeviceView>(device, 1);
        QCOMPARE(page->GetDeviceName(), QString("Helmix V21 Webcam"));
        QCOMPARE(page->GetProductCode(), QString("A5240"));
        QCOMPARE(page->GetSN(), QString("SN-5240"));
        QCOMPARE(page->GetFirmwareVersion(), QString("2.4.6"));
        QCOMPARE(page->GetDeviceId(), QString("/dev/video3#id"));
        QCOMPARE(page->GetUsbParentInfo(), QString("3.2"));
        // The type is compared as a plain number: 15 is expected for Camera5240, against 0 for the
        // page without a device.
        QCOMPARE(page->GetDeviceType(), 15);
        QCOMPARE(page->GetViewKind(), 1);
        // The cast is needed because QCOMPARE wants the same type on both sides, and GetDevice
        // returns the base pointer.
        QCOMPARE(page->GetDevice(), std::static_pointer_cast<IHXDevice>(device));
    }

    void arrowsShowOnlyWhenEnabledAndAsked_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("visible");
        // The four rows are the full truth table of "enabled and asked"; only the first one may
        // show the arrows.
        QTest::newRow("enabled, shown") << true << true << true;
        QTest::newRow("enabled, hidden") << true << false << false;
        QTest::newRow("disabled, shown") << false << true << false;
        QTest::newRow("disabled, hidden") << false << false << false;
    }

    void arrowsShowOnlyWhenEnabledAndAsked()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, asked);
        QFETCH(bool, visible);
        auto page = MakePage();
        // The page must be shown first: isVisible() is false for every child of a hidden window,
        // so the "enabled, shown" row could not pass otherwise.
        page->show();
        page->SetArrowsEnabled(enabled);
        page->SetLeftArrowVisible(asked);
        page->SetRightArrowVisible(asked);
        QCOMPARE(ChildNamed(page.get(), "LeftButton")->isVisible(), visible);
        QCOMPARE(ChildNamed(page.get(), "RightButton")->isVisible(), visible);
    }

    void arrowsStayCentredBesideTheContent_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1200 x 800") << QSize(1200, 800);
        // An odd window height, so that centring is not tried with even heights alone.
        QTest::newRow("1000 x 641") << QSize(1000, 641);
        QTest::newRow("1600 x 900") << QSize(1600, 900);
    }

    void arrowsStayCentredBesideTheContent()
    {
        QFETCH(QSize, size);
        auto page = MakePage();
        page->GiveContent();
        page->resize(size);
        page->show();
        // Layouts settle only once the window is really shown, so geometry read before this point
        // could still be provisional.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QWidget* content = ChildNamed(page.get(), "DeviceContentPlaceholder");
        QWidget* control = ChildNamed(page.get(), "DeviceControlPlaceholder");
        QWidget* left = ChildNamed(page.get(), "LeftButton");
        QWidget* right = ChildNamed(page.get(), "RightButton");
        QWidget* bottom = ChildNamed(page.get(), "BottomForground");
        // The arrows are 40 pixels square, centred with integer division: a content area 501 high
        // gives y = 230. On the right, 50 is the 40 of the button plus the 10 pixel margin that
        // the left arrow has too.
        const int y = (content->height() - 40) / 2;
        QCOMPARE(left->geometry(), QRect(10, y, 40, 40));
        QCOMPARE(right->geometry(), QRect(content->width() - 50, y, 40, 40));
        QCOMPARE(control->width(), 468);
        QCOMPARE(control->geometry().top(), 16 + 80);
        // The sums spell out margins and fixed sizes. The content starts at y = 87 and x = 500; in
        // a window 1200 wide its right() is 1183, because QRect::right() is left + width - 1,
        // which makes it 684 wide.
        QCOMPARE(content->geometry().top(), 16 + 55 + 16);
        QCOMPARE(content->geometry().left(), 16 + 468 + 16);
        QCOMPARE(content->geometry().right(), size.width() - 16 - 1);
        // The strip is measured in the control area's own coordinates: full width, 34 high, flush
        // with the lower edge.
        QCOMPARE(bottom->geometry(), QRect(0, control->height() - 34, control->width(), 34));
        QCOMPARE(page->content->geometry(), content->rect());
    }

    void subPagesGoIntoTheirAreasUnderTheArrows()
    {
        auto page = MakePage();
        QPointer<QWidget> control = new QWidget;
        page->SetControlView(control);
        QCOMPARE(control->parentWidget(), ChildNamed(page.get(), "DeviceControlPlaceholder"));
        page->GiveContent();
        QWidget* content = ChildNamed(page.get(), "DeviceContentPlaceholder");
        QCOMPARE(page->content->parentWidget(), content);
        // Qt keeps child widgets in stacking order, so the last child is the topmost one. The
        // arrows must be raised again after a page is put in, or the page would cover them.
        QCOMPARE(content->children().last(), ChildNamed(page.get(), "RightButton"));
        // A content page that is already gone is stored as absent; the arrows still come up.
        QPointer<IContentView> gone = new FakeContentView;
        delete gone.data();
        // Created after the arrows, this widget lies above them until SetContentView raises them
        // again, which proves that the raise happens even when the page passed in is null.
        auto* stray = new QWidget(content);
        page->SetContentView(gone);
        QVERIFY(!page->GetContentView());
        QVERIFY(content->children().indexOf(stray) < content->children().indexOf(ChildNamed(page.get(), "LeftButton")));
        QCOMPARE(content->children().last(), ChildNamed(page.get(), "RightButton"));
    }

    void groupLinksSkipPagesThatAreGone()
    {
        auto root = MakePage();
        auto first = MakePage();
        auto second = MakePage();
        auto peer = MakePage();
        root->AddChildView(first);
        root->AddChildView(second);
        root->AddPeerView(peer);
        first->SetParentView(root);
        QCOMPARE(root->GetChildViews(), (QList<std::shared_ptr<IHXDeviceView>>{first, second}));
        QCOMPARE(first->GetParentView(), std::static_pointer_cast<IHXDeviceView>(root));
        // These were the only owners, so the links must be weak: the getters have to drop expired
        // entries and keep the remaining ones in the order they were added.
        first.reset();
        peer.reset();
        QCOMPARE(root->GetChildViews(), (QList<std::shared_ptr<IHXDeviceView>>{second}));
        QVERIFY(root->GetPeerViews().isEmpty());
        second->SetParentView(root);
        // The parent link must be weak as well. If parent and child owned each other, neither
        // would ever be released.
        root.reset();
        QVERIFY(!second->GetParentView());
        // The widget itself goes later, on the GUI thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void theRefreshHookRunsLaterOnTheGuiThread()
    {
        auto page = MakePage();
        // Joining at once means the emit is complete before the check, so a hook run directly on
        // the worker would already have set customFirmwareThread. It is still null because the GUI
        // event loop has not run yet.
        std::thread([&] { emit page->updateCustomFirmVer(); }).join();
        QVERIFY(!page->customFirmwareThread);
        emit page->updateCustomFirmVer();
        QVERIFY(!page->customFirmwareThread); // queued even on the GUI thread
        // QTRY_COMPARE spins the event loop, which delivers the queued calls on this thread.
        QTRY_COMPARE(page->customFirmwareThread, QThread::currentThread());
    }

    void revealShowsALiveFirmwarePageOnly()
    {
        auto page = MakePage();
        QSignalSpy shown(page.get(), &IHXDeviceView::upgradeViewHasShown);
        // With no firmware page the call must do nothing, not even emit the signal.
        page->RevealUpgradeView();
        QCOMPARE(shown.count(), 0);
        page->GiveFirmwarePage();
        QWidget host;
        page->firmware->setParent(&host);
        // A child is visible only if its ancestors are, so the host is shown before the page is
        // revealed.
        host.show();
        page->RevealUpgradeView();
        QCOMPARE(shown.count(), 1);
        QVERIFY(page->firmware->isVisible());
    }

    void quittingReleasesTheSubPagesLater()
    {
        auto page = MakePage();
        page->GiveContent();
        page->GiveFirmwarePage();
        QPointer<QWidget> control = new QWidget;
        page->SetControlView(control);
        QPointer<FakeContentView> content = page->content;
        QPointer<FakeUpgradeView> firmware = page->firmware;
        // aboutToQuit is a private signal that cannot be emitted from here, so it is invoked by
        // name. The handlers run as if the application were quitting, while the test goes on.
        QMetaObject::invokeMethod(qApp, "aboutToQuit");
        QVERIFY(!page->GetContentView());
        QVERIFY(!page->GetUpgradeView());
        QVERIFY(content && firmware && control); // deleted by the event loop, never at once
        // Deferred deletes have to be asked for by type here, since no event loop is returning
        // that would carry them out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!content && !firmware && !control);
    }

    void closingDuringAnUpdateAsksFirst_data()
    {
        QTest::addColumn<bool>("firmwarePage");
        QTest::addColumn<bool>("upgrading");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<bool>("canceled");
        QTest::newRow("no firmware page") << false << false << QString() << false << false;
        QTest::newRow("no update") << true << false << QString() << false << false;
        // The answers are exact, case-sensitive button texts. An empty answer means that no box is
        // expected.
        QTest::newRow("update, leave") << true << true << QString("leave") << true << false;
        QTest::newRow("update, cancel") << true << true << QString("Cancel") << true << true;
    }

    void closingDuringAnUpdateAsksFirst()
    {
        QFETCH(bool, firmwarePage);
        QFETCH(bool, upgrading);
        QFETCH(QString, answer);
        QFETCH(bool, boxShown);
        QFETCH(bool, canceled);
        auto page = MakePage();
        if (firmwarePage) {
            page->GiveFirmwarePage();
            page->firmware->upgrading = upgrading;
        }
        bool shown = false;
        // The helper is armed only when a box is due. Otherwise its timer would go on polling
        // after the test, holding a pointer to a local that is gone.
        if (!answer.isEmpty())
            AnswerNextBox(answer, &shown);
        EventModels::CloseMainWindowsEvent event;
        // Publish returns only after the box has been answered, so both the flag and the event can
        // be read straight away.
        EventBus::Global().Publish(event);
        QCOMPARE(shown, boxShown);
        QCOMPARE(event.IsCanceled(), canceled);
    }

    void aGonePageNoLongerVetoes()
    {
        auto page = MakePage();
        page->GiveFirmwarePage();
        page->firmware->upgrading = true;
        // The veto must end with the last owner, even though the widget's deferred delete has not
        // been processed yet. No answer is armed here, so a page that still asked would leave its
        // box open and block the test.
        page.reset();
        EventModels::CloseMainWindowsEvent event;
        EventBus::Global().Publish(event);
        QVERIFY(!event.IsCanceled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

HX_QTEST_MAIN(IHXDeviceViewTest)
#include "IHXDeviceViewTest.moc"
