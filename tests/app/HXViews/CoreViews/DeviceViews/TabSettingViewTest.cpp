// The tabbed settings container: icon-only tab buttons over their pages, the first tab current
// without a click, clicks reported by index, tool tips as the tabs' only text.
#include "HXViews/CoreViews/DeviceViews/TabSettingView.h"

#include "Controls/HXButton.h"
#include "Controls/HXButtonTabControl.h"
#include "Controls/RollStackWidget.h"
#include "hxtest/QtTestMain.h"

#include <QSignalSpy>
#include <QtTest>

// One pass through the container: two pages are added, tool tips set, then the second button is
// clicked and followed to the signal and the page stack. The order matters, as the first tab must
// be current before anything has been clicked.
class TabSettingViewTest : public QObject {
    Q_OBJECT
private slots:
    void tabsAreIconButtonsOverTheirPages()
    {
        TabSettingView view;
        QSignalSpy changed(&view, &TabSettingView::CurrentItemChanged);
        auto* first = new QWidget;
        auto* second = new QWidget;
        const QString icon = QStringLiteral(":/Images/Images/Headphone/ButtonIcons/DeviceControl/Connections.svg");
        view.AddTabItem(icon, first);
        view.AddTabItem(QStringLiteral(":/Images/Images/Headphone/ButtonIcons/DeviceControl/Equalizer.svg"), second);
        QCOMPARE(view.TabButtons().size(), 2);
        QCOMPARE(view.CurrentIndex(), 0);
        for (HXButton* button : view.TabButtons()) {
            QCOMPARE(button->objectName(), QString("ControlToolButton"));
            QVERIFY(button->isCheckable());
            QCOMPARE(button->size(), QSize(56, 40));
            QVERIFY(!button->icon().isNull());
        }
        QVERIFY(view.TabButtons().first()->isChecked());

        // Tool tips only; out of range changes nothing.
        view.SetTabText(1, QStringLiteral("Equalizer"));
        // With two tabs the valid indexes are 0 and 1, so 2 is the first one past the end and -1
        // lies before the start. The tool tips read afterwards show that neither call touched a
        // real tab.
        view.SetTabText(2, QStringLiteral("None"));
        view.SetTabText(-1, QStringLiteral("None"));
        QCOMPARE(view.TabButtons().at(1)->ToolTipText(), QString("Equalizer"));
        QCOMPARE(view.TabButtons().at(0)->ToolTipText(), QString());
        QCOMPARE(view.TabButtons().at(1)->text(), QString());

        view.resize(480, 360);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.TabControl()->geometry(), view.rect());
        view.TabButtons().at(1)->click();
        // Polled rather than read once, so the switch may take effect some event loop turns after
        // the click.
        QTRY_COMPARE(view.CurrentIndex(), 1);
        QVERIFY(!changed.isEmpty());
        // Looks at the last signal and not at the number of them, since the spy has been listening
        // since before the tabs were added and may hold earlier ones.
        QCOMPARE(changed.last().value(0).toInt(), 1);
        QTRY_COMPARE(view.TabControl()->Stack()->currentIndex(), 1);
    }
};

HX_QTEST_MAIN(TabSettingViewTest)
#include "TabSettingViewTest.moc"
