// The compact device switcher over test pages: buttons per page, checkable unless the page has
// no software settings, a click on a settings page (again and again), the 5102's notice under its
// button, the 5110 handed to the main window's services (a recorder here), the current page,
// an empty list, and a click handler that replaces the devices.

#include "Common/CoreLinks.h"
#include "Controls/DeviceSwitch/HXDeviceSelectMiniControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include "TestDevicePages.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXDevice/Speakerphone5110.h>

#include <QButtonGroup>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Page = std::shared_ptr<IHXDeviceView>;

QPixmap MiniPicture()
{
    // 144 px is three times the 48 px icon size the buttons use.
    QPixmap picture(144, 144);
    picture.fill(QColor(0x12, 0x8F, 0xFF));
    return picture;
}

// In these tests kind 2 makes a page whose button can't be checked, and kind 0 a page with
// settings.
Page MakePage(HXDeviceType::DeviceType type, const char* name, int viewKind)
{
    return kittest::MakePage(type, name, viewKind, MiniPicture());
}

// A camera, the 5102 (no software settings), the 5110 and a headset.
struct Switcher {
    Switcher()
    {
        // The spies store the page in a QVariant, which needs the shared pointer's type to be
        // registered before the signal is sent.
        qRegisterMetaType<std::shared_ptr<IHXDeviceView>>();
        fake.install();
        camera = MakePage(HXDeviceType::Camera5236, "Video Bar 5236", 0);
        speaker5102 = MakePage(HXDeviceType::Speakerphone5102, "Speakerphone 5102", 2);
        // This page holds a real Speakerphone5110 object, because the type number alone isn't
        // enough for the hand-over.
        speaker5110 = IHXDeviceView::Create<kittest::PicturePage>(std::make_shared<Speakerphone5110>(), 2, MiniPicture());
        headset = MakePage(HXDeviceType::Headset6154, "Headset 6154", 0);
        // With this width and a 10 px margin, the last button's right edge falls on pixel 489.
        control.resize(500, 56);
        control.SetDevices({camera, speaker5102, speaker5110, headset});
        control.show();
    }
    // An index past the end gives null, and the tests dereference the result, so keep within the
    // current list.
    HXButton* Button(int index) const { return control.Buttons().value(index); }
    // The notice is looked up as a child of its button; null means that none was put up for it.
    HXToastControl* Notice(int index) const { return Button(index)->findChild<HXToastControl*>(); }

    // Members are destroyed in reverse order, so the control goes first, while the pages and the
    // recorder still exist.
    hxtest::FakeMainWindowServices fake;
    Page camera, speaker5102, speaker5110, headset;
    HXDeviceSelectMiniControl control;
};

} // namespace

class DeviceSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void oneButtonPerPage();
    void clicks_data();
    void clicks();
    void aCheckedButtonAsksAgain();
    void theCurrentDevice();
    void anEmptyList();
    void aClickHandlerMayReplaceTheDevices();
    void withoutAMainWindowThe5110DoesNothing();
};

void DeviceSwitchTest::oneButtonPerPage()
{
    Switcher s;
    QCOMPARE(s.control.Buttons().size(), 4);
    QCOMPARE(s.control.TitleLabel()->objectName(), QString("Title2"));
    for (int i = 0; i < 4; ++i) {
        HXButton* button = s.Button(i);
        QCOMPARE(button->objectName(), QString("DeviceSelectMiniButton"));
        QCOMPARE(button->size(), QSize(56, 56));
        QCOMPARE(button->iconSize(), QSize(48, 48));
        QVERIFY(!button->icon().isNull());
        QVERIFY(button->isVisible());
    }
    QCOMPARE(s.Button(0)->ToolTipText(), QString("Video Bar 5236"));
    QCOMPARE(s.Button(3)->ToolTipText(), QString("Headset 6154"));
    // Pages without software settings get buttons that are never checked.
    QCOMPARE(s.Button(0)->isCheckable(), true);
    QCOMPARE(s.Button(1)->isCheckable(), false);
    QCOMPARE(s.Button(2)->isCheckable(), false);
    // Just the two checkable buttons join the group, so the others can't disturb which one is
    // checked.
    QCOMPARE(s.control.Group()->buttons(), (QList<QAbstractButton*>{s.Button(0), s.Button(3)}));
    // The title takes the free width and keeps the buttons at the right.
    QCOMPARE(s.Button(3)->geometry().right(), s.control.width() - 1 - 10);
}

void DeviceSwitchTest::clicks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("asksForPage");
    QTest::addColumn<bool>("notice");
    // A count rather than a flag, so a hand-over that happened twice would be noticed.
    QTest::addColumn<int>("handedTo5110");
    QTest::newRow("camera") << 0 << true << false << 0;
    QTest::newRow("5102 without settings") << 1 << false << true << 0;
    // The 5110 neither asks for its page nor shows a notice, although its button can't be checked
    // either; its one effect is the call to the services.
    QTest::newRow("5110") << 2 << false << false << 1;
    QTest::newRow("headset") << 3 << true << false << 0;
}

void DeviceSwitchTest::clicks()
{
    QFETCH(int, index);
    QFETCH(bool, asksForPage);
    QFETCH(bool, notice);
    QFETCH(int, handedTo5110);
    Switcher s;
    QSignalSpy asked(&s.control, &HXDeviceSelectMiniControl::DeviceClick);
    QTest::mouseClick(s.Button(index), Qt::LeftButton);
    QCOMPARE(asked.count(), asksForPage ? 1 : 0);
    if (asksForPage) {
        const Page page = asked.at(0).at(0).value<Page>();
        // Comparing the raw pointers proves that the signal carries the very page passed in. Of
        // the four rows just 0 and 3 ask for a page, hence the two-way choice.
        QCOMPARE(page.get(), index == 0 ? s.camera.get() : s.headset.get());
    }
    QCOMPARE(s.Button(index)->isChecked(), asksForPage);
    QCOMPARE(s.fake.count("selectSpeakerphone5110"), handedTo5110);
    HXToastControl* toast = s.Notice(index);
    QCOMPARE(toast != nullptr, notice);
    if (toast) {
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->TextLabel()->text(), QString("The device does not have a software setting function"));
        // The notice is placed in screen coordinates, so the button is mapped there too.
        // QRect::bottom() is the last row inside: a 56 px button at y 100 ends at 155, and after
        // an 8 px gap the notice starts at 164.
        const QRect button(s.Button(index)->mapToGlobal(QPoint(0, 0)), s.Button(index)->size());
        QCOMPARE(toast->geometry().top(), button.bottom() + 1 + 8);
    }
}

void DeviceSwitchTest::aCheckedButtonAsksAgain()
{
    Switcher s;
    QSignalSpy asked(&s.control, &HXDeviceSelectMiniControl::DeviceClick);
    QTest::mouseClick(s.Button(3), Qt::LeftButton);
    // A second click doesn't change a button that is already checked in an exclusive group, so the
    // request must come from the click and not from the change of state.
    QTest::mouseClick(s.Button(3), Qt::LeftButton);
    QCOMPARE(asked.count(), 2);
    QVERIFY(s.Button(3)->isChecked());
    QTest::mouseClick(s.Button(0), Qt::LeftButton);
    QVERIFY(s.Button(0)->isChecked());
    // The group is exclusive, so checking the camera has to release the headset.
    QVERIFY(!s.Button(3)->isChecked());
    // A page of type 2 whose device is not a 5110 is neither asked for nor handed on.
    const Page other = MakePage(HXDeviceType::Speakerphone5110, "Not a 5110", 0);
    s.control.SetDevices({other});
    QTest::mouseClick(s.control.Buttons().first(), Qt::LeftButton);
    // The three requests are the earlier ones, two for the headset and one for the camera; the
    // click on the new page adds none.
    QCOMPARE(asked.count(), 3);
    QCOMPARE(s.fake.count("selectSpeakerphone5110"), 0);
}

void DeviceSwitchTest::theCurrentDevice()
{
    Switcher s;
    QSignalSpy asked(&s.control, &HXDeviceSelectMiniControl::DeviceClick);
    s.control.SetCurrentDevice(s.headset);
    QVERIFY(s.Button(3)->isChecked());
    // A page outside the list leaves the mark where it was, and so does null on the next line.
    s.control.SetCurrentDevice(MakePage(HXDeviceType::Headset6150, "Elsewhere", 0));
    s.control.SetCurrentDevice(nullptr);
    QVERIFY(s.Button(3)->isChecked());
    // A page without settings never looks checked.
    s.control.SetCurrentDevice(s.speaker5102);
    QVERIFY(!s.Button(1)->isChecked());
    QVERIFY(s.Button(3)->isChecked());
    // Setting the current page from code never asks for it; otherwise a container that answers a
    // request by setting the page would be asked again.
    QCOMPARE(asked.count(), 0);
}

void DeviceSwitchTest::anEmptyList()
{
    Switcher s;
    QPointer<HXButton> old = s.Button(0);
    s.control.SetDevices({});
    // No event loop runs in between, so the old buttons must be gone by the time the call returns.
    QVERIFY(old.isNull());
    QVERIFY(s.control.Buttons().isEmpty());
    QVERIFY(s.control.Group()->buttons().isEmpty());
    QVERIFY(s.control.findChildren<HXButton*>().isEmpty());
    // Neither a page that is no longer listed nor clearing an empty list may cause trouble;
    // reaching the end is the whole check.
    s.control.SetCurrentDevice(s.camera);
    s.control.ClearDevices();
}

void DeviceSwitchTest::aClickHandlerMayReplaceTheDevices()
{
    Switcher s;
    // The container rebuilds the list when it switches pages.
    connect(&s.control, &HXDeviceSelectMiniControl::DeviceClick, &s.control, [&](const Page& page) {
        // This runs inside the click of a button that the call replaces, so that button has to
        // outlive the rest of its own click handling. The clicked page becomes entry 0.
        s.control.SetDevices({page, s.camera});
        s.control.SetCurrentDevice(page);
    });
    QTest::mouseClick(s.Button(3), Qt::LeftButton);
    QCOMPARE(s.control.Buttons().size(), 2);
    QVERIFY(s.Button(0)->isChecked());
    // No event loop runs here, so deferred deletes are carried out by hand. Exactly two buttons
    // may be left, which shows that the replaced ones don't linger as children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(s.control.findChildren<HXButton*>().size(), 2);
}

void DeviceSwitchTest::withoutAMainWindowThe5110DoesNothing()
{
    Switcher s;
    // Comes after the switcher is built, because its constructor installs the recorder.
    CoreLinks::SetMainWindow(nullptr);
    QSignalSpy asked(&s.control, &HXDeviceSelectMiniControl::DeviceClick);
    // The click must cope with the null main window, and it must not fall back to asking for the
    // page.
    QTest::mouseClick(s.Button(2), Qt::LeftButton);
    QCOMPARE(asked.count(), 0);
    QCOMPARE(s.fake.count("selectSpeakerphone5110"), 0);
}

HX_QTEST_MAIN(DeviceSwitchTest)
#include "DeviceSwitchTest.moc"
