// The common firmware page: states and what each shows, versions and sizes, progress and speed,
// the per-unit lists, the notice holder, the dialogs and the UpdateStstusChanged pair.
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/BaseFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"

#include "Controls/HXButton.h"
#include "Controls/HXCopyLabel.h"
#include "Controls/HXMaskControl.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXToastControl.h"
#include "FirmwareTestSupport.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/WatchedMaskWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using firmwaretest::VisibleTexts;

namespace {

// Drives the common firmware page through a subclass that replaces what a real device would
// supply: the permission to upgrade, the check beforehand and the start itself. The tests feed
// versions, states and progress in through the page's setters and read the outcome from child
// widgets found by object name, so those names are part of the contract. Qt Test runs a slot once
// for each row of the _data slot named after it. Each test builds its own page, while toasts are
// top-level windows and have to be closed between tests.
class TestPage : public BaseFirmwareInfoView {
public:
    explicit TestPage(bool backButton = false, QWidget* parent = nullptr) : BaseFirmwareInfoView(backButton, parent) {}
    bool CanUpgrade() const override { return true; }
    // Only counts the call, so the state seen after a click is the one the base class has set.
    void StartUpgrade() override { ++starts; }
    bool CheckBeforeUpgrade() override { return checkPasses; }

    using BaseFirmwareInfoView::OnUpgradeResult;
    using BaseFirmwareInfoView::SetDownloadingState;
    using BaseFirmwareInfoView::SetUpdateState;
    using BaseFirmwareInfoView::SetUpdatingState;
    using BaseFirmwareInfoView::SetVersionInfo;
    using BaseFirmwareInfoView::ShowBatteryDialog;
    using BaseFirmwareInfoView::ShowCheckSpinner;
    using BaseFirmwareInfoView::ShowDeviceInfo;
    using BaseFirmwareInfoView::ShowRestoreDialog;

    int starts = 0;
    bool checkPasses = true;
};

// Gives null when no child of type T has that name. Text and Shown use the result unchecked, so
// they need a name that exists on the page.
template <typename T = QWidget>
T* Child(const QWidget* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

QString Text(const QWidget* page, const char* name)
{
    return Child<QLabel>(page, name)->text();
}

bool Shown(const QWidget* page, const char* name)
{
    // Asks isHidden instead of isVisible because many pages here are never shown: a child of an
    // unshown page is not visible, yet counts as hidden only if it was hidden itself.
    return !Child(page, name)->isHidden();
}

QStringList PillTexts(const BaseFirmwareInfoView& page)
{
    QStringList texts;
    for (QPushButton* pill : page.VersionPills())
        texts << pill->text();
    return texts;
}

// Toasts are not looked for under the page, since they are top-level widgets; the application's
// list is filtered by class.
QList<HXToastControl*> Toasts()
{
    QList<HXToastControl*> toasts;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* toast = qobject_cast<HXToastControl*>(widget))
            toasts.append(toast);
    return toasts;
}

QString LastToastText()
{
    const QList<HXToastControl*> toasts = Toasts();
    return toasts.isEmpty() ? QString() : toasts.last()->TextLabel()->text();
}


} // namespace

class BaseFirmwareInfoViewTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void newVersionIsAnyOtherNonEmptyVersion_data();
    void newVersionIsAnyOtherNonEmptyVersion();
    void byteSizes_data();
    void byteSizes();
    void versionsCompareNumericallyOverThreeParts_data();
    void versionsCompareNumericallyOverThreeParts();
    void eachStateShowsItsParts_data();
    void eachStateShowsItsParts();
    void theUpdateRoleOfTheButtonStays();
    void upgradeProgressChangesOnlyOnANewValue();
    void downloadProgressAndSpeed();
    void versionPillsStandInReverseOrder();
    void aRecordForAnotherVersionDuringAnUpdateIsIgnored();
    void theButtonRunsTheCheckThenEmitsZeroAndStarts();
    void theResultEmitsOneAndShowsTheToast();
    void theUnitNameShowsOnlyWhileInstalling();
    void theResetQuestionDependsOnTheProductCode_data();
    void theResetQuestionDependsOnTheProductCode();
    void serialRowsFollowTheListOnlyWhileTheDialogIsOpen();
    void theNoticeHolderKeepsOneWidget();
    void theCheckSpinnerUsesTheMainWindowsMask();
    void destructionTakesOpenDialogsOffTheMask();
    void theWindowGoingFirstIsNotReachedByTheDialogsTeardown();
    void theRestoreBarSitsAtTheBottomEdge();
};

// Qt Test calls this after each test function and each data row, so LastToastText cannot pick up a
// toast from an earlier one.
void BaseFirmwareInfoViewTest::cleanup()
{
    firmwaretest::CloseToasts();
}

void BaseFirmwareInfoViewTest::newVersionIsAnyOtherNonEmptyVersion_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("hasNew");
    QTest::newRow("newer") << "1.0.0" << "1.0.1" << true;
    // The rule is inequality, not order, so an older version on offer also counts as new. Only an
    // empty latest version is excepted.
    QTest::newRow("older is other text too") << "1.0.1" << "1.0.0" << true;
    QTest::newRow("equal") << "1.0.0" << "1.0.0" << false;
    QTest::newRow("no latest") << "1.0.0" << "" << false;
}

void BaseFirmwareInfoViewTest::newVersionIsAnyOtherNonEmptyVersion()
{
    QFETCH(QString, current);
    QFETCH(QString, latest);
    QFETCH(bool, hasNew);
    TestPage page;
    // HasNewVersion needs both calls: the current version comes from ShowDeviceInfo and the latest
    // one from SetVersionInfo.
    page.ShowDeviceInfo("A6160", "Dongle", current, "SN1", "");
    page.SetVersionInfo(latest, "notes", 10, false);
    QCOMPARE(page.HasNewVersion(), hasNew);
    QCOMPARE(page.GetLatestVersion(), latest);
}

void BaseFirmwareInfoViewTest::byteSizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0.0Byte";
    QTest::newRow("1023") << qint64(1023) << "1023.0Byte";
    // A negative size stays in the smallest unit and keeps its sign.
    QTest::newRow("negative") << qint64(-5) << "-5.0Byte";
    QTest::newRow("1024") << qint64(1024) << "1.0KB";
    QTest::newRow("1536") << qint64(1536) << "1.5KB";
    // The unit is chosen before rounding: 1048575 is below 1048576, so it stays in KB, and 1048575
    // / 1024 = 1023.999 then rounds to 1024.0.
    QTest::newRow("1048575") << qint64(1048575) << "1024.0KB";
    QTest::newRow("1048576") << qint64(1048576) << "1.0MB";
    QTest::newRow("1073741824") << qint64(1073741824) << "1.0GB";
    // The cast comes first so that the product is computed in 64 bits; 5368709120 does not fit a
    // 32-bit int.
    QTest::newRow("5 GiB") << qint64(5) * 1073741824 << "5.0GB";
}

void BaseFirmwareInfoViewTest::byteSizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FirmwareVersionRule::FormatByteSize(bytes), text);
    TestPage page;
    // The page must show exactly what the rule returns, so the same row is checked again through
    // the size label.
    page.SetVersionInfo("1.0.0", "", bytes, false);
    QCOMPARE(Text(&page, "FirmwareSizeLabel"), text);
}

void BaseFirmwareInfoViewTest::versionsCompareNumericallyOverThreeParts_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("above");
    // As text "1.10.0" would sort before "1.2.3"; as numbers the second part decides with 10
    // against 2.
    QTest::newRow("numeric, not textual") << "1.10.0" << "1.2.3" << true;
    QTest::newRow("major first") << "2.0.0" << "1.9.9" << true;
    QTest::newRow("patch") << "1.2.4" << "1.2.3" << true;
    QTest::newRow("equal") << "1.2.3" << "1.2.3" << false;
    QTest::newRow("lower") << "1.2.2" << "1.2.3" << false;
    // Fewer than three parts on either side gives false, even where the parts present would
    // decide: 3 is above 2 here, and 2 is above 1 in the next row.
    QTest::newRow("current of two parts") << "1.3.0" << "1.2" << false;
    QTest::newRow("latest of two parts") << "2.0" << "1.0.0" << false;
    // Both begin with 1.2.3, so they count as equal, and the 9 against 1 behind it has no effect.
    QTest::newRow("fourth part ignored") << "1.2.3.9" << "1.2.3.1" << false;
    // x and y read as 0, which leaves 0.0.1 against 0.0.0, so the last part decides.
    QTest::newRow("text counts as 0") << "x.y.1" << "0.0.0" << true;
    // The empty middle part still counts as one of the three, so this is 1.0.1 against 1.0.0.
    QTest::newRow("empty part counts as 0") << "1..1" << "1.0.0" << true;
}

void BaseFirmwareInfoViewTest::versionsCompareNumericallyOverThreeParts()
{
    QFETCH(QString, latest);
    QFETCH(QString, current);
    QFETCH(bool, above);
    QCOMPARE(FirmwareVersionRule::IsVersionAbove(latest, current), above);
    // The page's sub-unit updating icon follows the same rule.
    TestPage page;
    page.ShowDeviceInfo("A5120", "Speaker", current, "SN", "");
    page.SetVersionInfo(latest, "", 0, false);
    // Asking for the icon is not enough: it appears only if the latest version is above the
    // current one. Asking for it to be hidden works in either case.
    page.SetSubUpdatingIconVisible(true);
    QCOMPARE(Shown(&page, "SubUpdatingIcon"), above);
    page.SetSubUpdatingIconVisible(false);
    QVERIFY(!Shown(&page, "SubUpdatingIcon"));
}

void BaseFirmwareInfoViewTest::eachStateShowsItsParts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("forced");
    // Shown: "no new version" label, notes, button holder, progress row, back button.
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("0 up to date") << 0 << false << QList<bool>{true, false, true, false, true};
    // A forced update changes only the last column, taking away the back button that the same
    // state would show otherwise.
    QTest::newRow("0 forced") << 0 << true << QList<bool>{true, false, true, false, false};
    QTest::newRow("1 not installable") << 1 << false << QList<bool>{false, true, false, true, true};
    QTest::newRow("2 installable") << 2 << false << QList<bool>{false, true, true, false, true};
    QTest::newRow("2 forced") << 2 << true << QList<bool>{false, true, true, false, false};
    // While downloading or installing the back button is gone even without force, and the progress
    // row takes the place of the button holder.
    QTest::newRow("4 downloading") << 4 << false << QList<bool>{false, true, false, true, false};
    QTest::newRow("5 installing") << 5 << false << QList<bool>{false, true, false, true, false};
}

void BaseFirmwareInfoViewTest::eachStateShowsItsParts()
{
    QFETCH(int, state);
    QFETCH(bool, forced);
    QFETCH(QList<bool>, shown);
    // Built with a back button, so that a hidden one can only come from the state or the forced
    // flag.
    TestPage page(true);
    // The forced flag reaches the page with the version record; SetUpdateState takes only the
    // number.
    page.SetVersionInfo("2.0.0", "notes", 100, forced);
    page.SetUpdateState(state);
    const QList<bool> actual{Shown(&page, "NoNewVersionLabel"), Shown(&page, "TextEditPlaceholderWidget"),
                             Shown(&page, "UpgradeButtonHolder"), Shown(&page, "ProgressRow"),
                             Shown(&page, "BackButton")};
    QCOMPARE(actual, shown);
    // States from 3 upwards count as upgrading. State 3 itself has no row here and is covered by
    // the button test.
    QCOMPARE(page.IsUpgrading(), state >= 3);
    if (state == 1) {
        // The row stays but its three parts are gone.
        QVERIFY(page.findChild<QProgressBar*>()->isHidden());
        QVERIFY(!Shown(&page, "ProgressStatusLabel"));
    }
}

void BaseFirmwareInfoViewTest::theUpdateRoleOfTheButtonStays()
{
    TestPage page;
    auto* button = Child<HXButton>(&page, "UpgradeButton");
    QCOMPARE(button->text(), QString("Inspection Update"));
    QVERIFY(!page.UpgradeButtonOffersUpdate());
    // Turns the button from asking for a check into offering the update.
    page.SetUpdatableState();
    QCOMPARE(button->text(), QString("Update"));
    // Neither a return to state 0 nor a new translation may bring back the first caption, so both
    // are tried before the text is read again.
    page.SetUpdateState(0);
    page.RetranslateUi();
    QCOMPARE(button->text(), QString("Update"));
    QVERIFY(button->property("hasUpdate").toBool());
}

void BaseFirmwareInfoViewTest::upgradeProgressChangesOnlyOnANewValue()
{
    TestPage page;
    page.SetUpdatingState();
    QCOMPARE(Text(&page, "ProgressStatusLabel"), QString("0%"));
    page.SetUpgradeProgress(40);
    QCOMPARE(Text(&page, "ProgressStatusLabel"), QString("40%"));
    page.SampleDownloadSpeed();
    // The text is read after a sample, and repeating 40 must leave it exactly as it is: a value
    // that has not changed does not write the label again.
    const QString sampled = Text(&page, "ProgressStatusLabel");
    page.SetUpgradeProgress(40);
    QCOMPARE(Text(&page, "ProgressStatusLabel"), sampled);
    QCOMPARE(page.findChild<QProgressBar*>()->value(), 40);
}

void BaseFirmwareInfoViewTest::downloadProgressAndSpeed()
{
    TestPage page;
    page.SetDownloadingState();
    QCOMPARE(Text(&page, "ProgressStatusLabel"), QString("0 MB/s"));
    auto* bar = page.findChild<QProgressBar*>();
    // A total of 0 means that no share can be computed, so the bar stays at 0.
    page.SetDownloadProgress(512, 0);
    QCOMPARE(bar->value(), 0);
    // 1048576 of 4194304 bytes is a quarter, so the bar stands at 25.
    page.SetDownloadProgress(1048576, 4 * 1048576);
    QCOMPARE(bar->value(), 25);
    // The speed is the number of bytes received since the previous sample, taken as one second's
    // worth. This first sample counts from 0, so 1048576 bytes read as 1.0MB/s.
    page.SampleDownloadSpeed();
    QCOMPARE(Text(&page, "ProgressStatusLabel"), QString("1.0MB/s"));
    // The total is now 1572864, which is 524288 more than at the last sample, hence 512.0KB/s and
    // not a figure for the whole download.
    page.SetDownloadProgress(1048576 + 524288, 4 * 1048576);
    page.SampleDownloadSpeed();
    QCOMPARE(Text(&page, "ProgressStatusLabel"), QString("512.0KB/s"));
    // Nothing has arrived since the last sample, so the speed falls to zero instead of keeping the
    // old figure.
    page.SampleDownloadSpeed();
    QCOMPARE(Text(&page, "ProgressStatusLabel"), QString("0.0Byte/s"));
    // 2 of 3 bytes truncates to 66.
    page.SetDownloadProgress(2, 3);
    QCOMPARE(bar->value(), 66);
}

void BaseFirmwareInfoViewTest::versionPillsStandInReverseOrder()
{
    TestPage page;
    page.ShowDeviceInfo("A5126", "Mic", "1.0.0", "SN", "");
    page.SetFirmwareVersionList({"A", "B", "C"});
    QCOMPARE(PillTexts(page), (QStringList{"C", "B", "A"}));
    // As soon as there is a list, the pill area takes the place of the single version label.
    QVERIFY(Shown(&page, "VersionListArea"));
    QVERIFY(!Shown(&page, "CurVersionLabel"));
    // A new list replaces the earlier pills instead of adding to them, and an empty one hides the
    // whole area.
    page.SetFirmwareVersionList({"RX 1.0.1"});
    QCOMPARE(PillTexts(page), QStringList{"RX 1.0.1"});
    page.SetFirmwareVersionList({});
    QVERIFY(PillTexts(page).isEmpty());
    QVERIFY(!Shown(&page, "VersionListArea"));
}

void BaseFirmwareInfoViewTest::aRecordForAnotherVersionDuringAnUpdateIsIgnored()
{
    TestPage page;
    page.ShowDeviceInfo("A6160", "Dongle", "1.0.0", "SN", "");
    page.SetVersionInfo("2.0.0", "first notes", 100, false);
    page.SetDownloadingState();
    // The download of 2.0.0 is running, so a record for 3.0.0 is dropped as a whole: version,
    // notes and forced flag keep their values.
    page.SetVersionInfo("3.0.0", "other notes", 200, true);
    QCOMPARE(page.GetLatestVersion(), QString("2.0.0"));
    QCOMPARE(page.GetVersionDescription(), QString("first notes"));
    QVERIFY(!page.IsForceUpdate());
    // An empty version differs from 2.0.0 too, so its notes are dropped in the same way.
    page.SetVersionInfo("", "empty", 1, false);
    QCOMPARE(page.GetVersionDescription(), QString("first notes"));
    // A record for the version being installed is accepted even during the update, and its notes
    // and size replace the old ones.
    page.SetVersionInfo("2.0.0", "new notes", 300, false);
    QCOMPARE(page.GetVersionDescription(), QString("new notes"));
    QCOMPARE(Text(&page, "FirmwareSizeLabel"), QString("300.0Byte"));
    QCOMPARE(Text(&page, "NewVersionLabel"), QString("Latest Version: 2.0.0"));
}

void BaseFirmwareInfoViewTest::theButtonRunsTheCheckThenEmitsZeroAndStarts()
{
    TestPage page;
    QSignalSpy status(&page, &IUpgradeView::UpdateStstusChanged);
    // Puts the page into state 2, in which a click on the button means starting the update.
    page.SetUpdatableState();
    page.checkPasses = false;
    // A failing check ends the click early: no signal goes out, nothing starts and the page stays
    // in state 2, ready for another try.
    QTest::mouseClick(Child<HXButton>(&page, "UpgradeButton"), Qt::LeftButton);
    QCOMPARE(status.count(), 0);
    QCOMPARE(page.starts, 0);
    QCOMPARE(page.UpdateState(), 2);
    page.checkPasses = true;
    QTest::mouseClick(Child<HXButton>(&page, "UpgradeButton"), Qt::LeftButton);
    QCOMPARE(status.count(), 1);
    // The value 0 reports the start of an update; its counterpart 1 follows from OnUpgradeResult.
    QCOMPARE(status.at(0).at(0).toInt(), 0);
    QCOMPARE(page.starts, 1);
    // The page itself enters state 3, because StartUpgrade does nothing here but count.
    QCOMPARE(page.UpdateState(), 3);
    QVERIFY(page.IsUpgrading());
}

void BaseFirmwareInfoViewTest::theResultEmitsOneAndShowsTheToast()
{
    TestPage page;
    QSignalSpy status(&page, &IUpgradeView::UpdateStstusChanged);
    page.SetUpdatingState();
    page.OnUpgradeResult(true);
    QCOMPARE(page.UpdateState(), 0);
    QCOMPARE(LastToastText(), QString("Upgrade successfully."));
    page.SetUpdatingState();
    // A failure leads to state 2, so the update can be tried again, while success leads to 0. The
    // signal carries 1 in both cases: it tells that the update ended, not how.
    page.OnUpgradeResult(false);
    QCOMPARE(page.UpdateState(), 2);
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).toInt(), 1);
    QCOMPARE(status.at(1).at(0).toInt(), 1);
}

void BaseFirmwareInfoViewTest::theUnitNameShowsOnlyWhileInstalling()
{
    TestPage page;
    auto* icon = page.findChild<QLabel*>("ProgressIconLabel");
    page.SetDownloadingState();
    // During the download the unit name does not appear in the text. The same call puts it between
    // "Updating" and the dots once the page is installing.
    page.SetUpdatingItemName("TX1");
    QCOMPARE(icon->text(), QString("Downloading ..."));
    page.SetUpdatingState();
    page.SetUpdatingItemName("TX1");
    QCOMPARE(icon->text(), QString("Updating TX1 ..."));
}

void BaseFirmwareInfoViewTest::theResetQuestionDependsOnTheProductCode_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("microphone set")
        << "A5126"
        << QStringList{"Reset Device",
                       "Device reseting will clear all your audio files and initialize all settings,also pairing "
                       "message maybe lost.",
                       "Are you sure to reset it?"};
    QTest::newRow("other device")
        << "A6150"
        << QStringList{"Reset Device", "After restoring the factory settings, all previous settings will be "
                                       "cleared, do you want to continue?"};
}

void BaseFirmwareInfoViewTest::theResetQuestionDependsOnTheProductCode()
{
    QFETCH(QString, productCode);
    QFETCH(QStringList, texts);
    TestPage page;
    page.ShowDeviceInfo(productCode, "Device", "1.0.0", "SN", "");
    // The question is worded by product code, so ShowDeviceInfo has to come first.
    page.InitRestoreConfirmDialog();
    BaseMessageBoxEx* box = page.findChild<BaseMessageBoxEx*>("RestoreConfirmDialog");
    QVERIFY(box);
    QCOMPARE(VisibleTexts(box->AreaWidget(BaseMessageBoxEx::WidgetArea)), texts);
    QCOMPARE(box->Buttons().size(), 2);
    QCOMPARE(box->Buttons().at(0)->text(), QString("No"));
    QCOMPARE(box->Buttons().at(1)->text(), QString("Yes"));
    // The handler is called directly with each button. Only the second one, Yes, confirms the
    // reset, and a null button counts as a refusal.
    QVERIFY(!page.onRestoreConfirm(box->Buttons().at(0)));
    QVERIFY(page.onRestoreConfirm(box->Buttons().at(1)));
    QVERIFY(!page.onRestoreConfirm(nullptr));
}

void BaseFirmwareInfoViewTest::serialRowsFollowTheListOnlyWhileTheDialogIsOpen()
{
    TestPage page;
    // With a list of units, the button that opens the dialog replaces the label for a single
    // serial number.
    page.SetSNList({{"RX", "R-1"}, {"TX1", "T-1"}});
    QVERIFY(Shown(&page, "MultiSNBtn"));
    QVERIFY(!Shown(&page, "SNCopyLabel"));
    // Looks the dialog up anew on each call and gives an empty list while there is none.
    const auto rows = [&page] {
        QStringList serials;
        BaseMessageBoxEx* box = page.findChild<BaseMessageBoxEx*>("SerialNumberDialog");
        if (!box)
            return serials;
        // The row of a unit that has left is hidden but not deleted, so a label counts only if the
        // row around it is not hidden.
        for (HXCopyLabel* label : box->findChildren<HXCopyLabel*>())
            if (!label->parentWidget()->isHidden())
                serials << label->Text();
        return serials;
    };
    QTest::mouseClick(Child<HXButton>(&page, "MultiSNBtn"), Qt::LeftButton);
    QCOMPARE(rows(), (QStringList{"R-1", "T-1"}));
    // While open a new unit gets a row and a unit that left is hidden.
    page.SetSNList({{"RX", "R-1"}, {"TX2", "T-2"}});
    QCOMPARE(rows(), (QStringList{"R-1", "T-2"}));
    BaseMessageBoxEx* box = page.findChild<BaseMessageBoxEx*>("SerialNumberDialog");
    QTest::mouseClick(box->Buttons().first(), Qt::LeftButton);
    QVERIFY(box->isHidden());
    // Counts all labels, hidden rows included, so that a row created while the dialog is closed
    // would be noticed.
    const int labels = box->findChildren<HXCopyLabel*>().size();
    page.SetSNList({{"RX", "R-1"}, {"TX1", "T-1"}, {"TX2", "T-2"}});
    QCOMPARE(box->findChildren<HXCopyLabel*>().size(), labels);
    // Opening the dialog again brings the rows in line with the latest list, so TX1, hidden
    // before, is back and in its place.
    QTest::mouseClick(Child<HXButton>(&page, "MultiSNBtn"), Qt::LeftButton);
    QCOMPARE(rows(), (QStringList{"R-1", "T-1", "T-2"}));
}

void BaseFirmwareInfoViewTest::theNoticeHolderKeepsOneWidget()
{
    TestPage page;
    // A QPointer becomes null when its widget is deleted, which lets the test see who is destroyed
    // and when.
    QPointer<QWidget> first = new QLabel("first");
    QPointer<QWidget> second = new QLabel("second");
    page.SetNoticeWidget(first, false);
    QVERIFY(Shown(&page, "NoticeHolder"));
    QCOMPARE(first->parentWidget(), Child(&page, "NoticeHolder"));
    // The flag concerns the widget being replaced: with true, first is detached and hidden at once
    // but deleted later by the event loop, hence the retrying check below.
    page.SetNoticeWidget(second, true);
    QVERIFY(first && !first->parentWidget() && first->isHidden());
    QTRY_VERIFY(!first);
    // With false the old widget is only detached. It then has no parent, so the test has to delete
    // it itself.
    page.SetNoticeWidget(nullptr, false);
    QVERIFY(!Shown(&page, "NoticeHolder"));
    QVERIFY(second && !second->parentWidget());
    delete second.data();
}

void BaseFirmwareInfoViewTest::theCheckSpinnerUsesTheMainWindowsMask()
{
    // Declared before the page, so it outlives the page that puts a spinner on its mask.
    hxtest::FakeMainWindowServices window;
    window.install();
    TestPage page;
    page.ShowCheckSpinner();
    QCOMPARE(window.widgetsOnMask().size(), 1);
    QVERIFY(!window.widgetsOnMask().first()->isHidden());
    // Leaving the check by way of a new state takes the spinner off the mask and hides the mask
    // once.
    page.SetUpdatableState();
    QVERIFY(window.widgetsOnMask().isEmpty());
    QCOMPARE(window.count("hidMask"), 1);
}

void BaseFirmwareInfoViewTest::destructionTakesOpenDialogsOffTheMask()
{
    HXMaskMainWindow window;
    window.resize(900, 700);
    window.show();
    auto* page = new TestPage(false, &window);
    window.setCentralWidget(page);
    page->InitCheckBatteryDialog("TX1 battery is below 20% and cannot be updated");
    page->ShowBatteryDialog();
    BaseMessageBoxEx* box = page->findChild<BaseMessageBoxEx*>("BatteryDialog");
    QVERIFY(box && box->isVisible());
    QCOMPARE(VisibleTexts(box), QStringList{"TX1 battery is below 20% and cannot be updated"});
    QVERIFY(window.GetMaskControl()->isVisible());
    // The page goes while its dialog is open and the window lives on, so the dialog has to leave
    // the mask or the window would stay covered.
    delete page;
    QVERIFY(!window.GetMaskControl()->isVisible());
}

void BaseFirmwareInfoViewTest::theWindowGoingFirstIsNotReachedByTheDialogsTeardown()
{
    auto window = std::make_unique<hxtest::WatchedMaskWindow>();
    window->resize(900, 700);
    window->show();
    auto* page = new TestPage(false, window.get());
    window->setCentralWidget(page);
    page->InitCheckBatteryDialog("TX1 battery is below 20% and cannot be updated");
    page->ShowBatteryDialog();
    QVERIFY(window->GetMaskControl()->isVisible());
    // The counter is static and setting up may use the window, so it is cleared just before the
    // teardown. Qt deletes child widgets after the window's own destructor has run, so a dialog
    // reaching back then would meet a window that is already partly gone.
    hxtest::WatchedMaskWindow::reachesWhileGoing = 0;
    window.reset(); // the page goes with its window, the dialog still shown
    QCOMPARE(hxtest::WatchedMaskWindow::reachesWhileGoing, 0);
}

void BaseFirmwareInfoViewTest::theRestoreBarSitsAtTheBottomEdge()
{
    TestPage page;
    page.SetRestoreBarVisible(true);
    QVERIFY(page.IsRestoreBarVisible());
    page.resize(1000, 700);
    page.show();
    // The bar is 72 high and ends at the page's lower edge: 700 - 72 = 628. It starts at -30 and
    // has the page's full width. The check retries because the geometry may settle only after
    // events have been handled.
    QTRY_COMPARE(Child(&page, "RestoreBar")->geometry(), QRect(-30, 628, 1000, 72));
    page.SetRestoreBarVisible(false);
    QVERIFY(!page.IsRestoreBarVisible());
}

HX_QTEST_MAIN(BaseFirmwareInfoViewTest)
#include "BaseFirmwareInfoViewTest.moc"
