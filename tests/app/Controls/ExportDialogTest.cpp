// The recording export dialogs: the proposed file name, the characters a file name cannot hold,
// the marker range and its boxes, the folder probe, the delete option (which can be withdrawn)
// and dialogClosed on every hide.

#include "Controls/ExportAllConfirmDialog.h"
#include "Controls/ExportOneConfirmDialog.h"
#include "Controls/HXComboBox.h"
#include "Controls/HXDirectoryControl.h"
#include "Controls/HXIconComboBox.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// A recording of 4 minutes whose data is 960,000 long, markers at 75 % and 25 % (unsorted).
const std::vector<int> kMarkers{720000, 240000};
// There are 960000 / 240000 = 4 data units to a millisecond. The marker at 240000 thus lies at
// 60000 ms, shown as 00:01:00, and the one at 720000 at 180000 ms, shown as 00:03:00.
constexpr int kDataLength = 960000;
constexpr int kDurationMs = 240000;

class PrefixTranslator : public QTranslator {
public:
    // Nothing is loaded from a file, so the base class would call itself empty, and Qt sends no
    // language change for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // The prefix makes each translated text recognisable while the source text stays readable
        // in it.
        return QString("de:") + QString::fromUtf8(sourceText);
    }
};

QStringList Entries(const HXIconComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Picks the entry as the user does: in the open list.
void Pick(HXIconComboBox* box, const QString& text)
{
    // The checks in this helper return from the helper only. After a failed one the calling test
    // goes on, although Qt Test has recorded the failure.
    const int index = Entries(box).indexOf(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->ComboBox()->showPopup();
    QTRY_VERIFY(box->List()->isVisible());
    // An item's rectangle is given in the coordinates of the list's viewport, so the click has to
    // go to the viewport and not to the list.
    const QPoint row = box->List()->visualItemRect(box->List()->item(index)).center();
    QTest::mouseClick(box->List()->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QTRY_VERIFY(!box->List()->isVisible());
    // Choosing an entry can refill the boxes, so the text is checked once the list has closed: the
    // choice must survive that.
    QCOMPARE(box->ComboBox()->currentText(), text);
}

// A dialog ready for export: valid folder, proposed name and two markers. The folder is declared
// before the dialog and is therefore removed only after the dialog is gone.
struct OneDialog {
    OneDialog()
    {
        QVERIFY(folder.isValid());
        dialog.setObjectName("UserDialog");
        dialog.setFixedWidth(600);
        dialog.SetFileName("Tx1_Rec_0001.WAV", "ExportTX1");
        dialog.SetDirectory(folder.path());
        dialog.SetMarkers(kMarkers, kDataLength, kDurationMs);
        dialog.show();
    }
    // Exports and returns the signal's arguments (empty when nothing was emitted).
    QVariantList Export()
    {
        // A new spy for each call sees this click alone, so an export from an earlier call cannot
        // be taken for the result.
        QSignalSpy spy(&dialog, &ExportOneConfirmDialog::exportFile);
        dialog.Parts().exportButton->click();
        return spy.isEmpty() ? QVariantList() : spy.at(0);
    }
    QTemporaryDir folder;
    ExportOneConfirmDialog dialog;
};

} // namespace

// The tests work on the dialogs as a user would, through the lists, the name field and the
// buttons, and judge the outcome by the arguments of the export signal. An export that is refused
// emits nothing and leaves the dialog open; one that succeeds emits once and hides it. Since the
// dialog only hides, it can be changed, shown and used again within a test.
class ExportDialogTest : public QObject {
    Q_OBJECT
private slots:
    void theProposedFileName_data();
    void theProposedFileName();
    void forbiddenCharactersBlockExport_data();
    void forbiddenCharactersBlockExport();
    void markersLimitEachOther();
    void backToTheWholeRecording();
    void newMarkersWhileMarkersAreShown();
    void aLanguageChangeKeepsTheChosenRange();
    void markersWithoutData();
    void aFailedProbeBlocksExport_data();
    void aFailedProbeBlocksExport();
    void theDeleteOptionCanBeWithdrawn();
    void everyHideTellsTheOwner();
};

// The field holds the prefix, an underscore and the recording's name without any .WAV. The match
// minds the case and is not tied to the end: A.WAVB.WAV becomes AB.
void ExportDialogTest::theProposedFileName_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("field");
    QTest::newRow("upper-case extension") << "Tx1_Rec_0001.WAV" << "ExportTX1" << "ExportTX1_Tx1_Rec_0001";
    QTest::newRow("lower-case extension stays") << "Tx1_Rec_0001.wav" << "ExportTX1" << "ExportTX1_Tx1_Rec_0001.wav";
    QTest::newRow("every .WAV goes") << "A.WAVB.WAV" << "P" << "P_AB";
}

void ExportDialogTest::theProposedFileName()
{
    QFETCH(QString, recording);
    QFETCH(QString, prefix);
    QFETCH(QString, field);
    OneDialog one;
    // Replaces the name set by the fixture, which shows that a later call builds the proposal anew
    // instead of adding to it.
    one.dialog.SetFileName(recording, prefix);
    QCOMPARE(one.dialog.FileNameField()->text(), field);
    const QVariantList exported = one.Export();
    // The signal carries the recording's own name, the folder, the name from the field, the
    // extension and the range. With no marker chosen the range is 0 to 960000.
    QCOMPARE(exported, (QVariantList{recording, one.folder.path(), field, ".WAV", 0, kDataLength, false}));
    QVERIFY(!one.dialog.isVisible());
}

// One row for each forbidden character, with the character itself as the row's name, so a failure
// says which one was let through.
void ExportDialogTest::forbiddenCharactersBlockExport_data()
{
    QTest::addColumn<QString>("character");
    for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void ExportDialogTest::forbiddenCharactersBlockExport()
{
    QFETCH(QString, character);
    OneDialog one;
    QLineEdit* field = one.dialog.FileNameField();
    field->setFocus();
    // Moves the cursor to the end without selecting. The character is then appended instead of
    // replacing the name, and one Backspace restores the proposal exactly.
    field->end(false);
    QTest::keyClicks(field, character);
    QVERIFY(one.dialog.WarningLabel()->isVisible());
    QCOMPARE(one.dialog.WarningLabel()->text(), QString("File names cannot contain any of the following characters: "
                                                        "\\ / : * ? \" < > |"));
    // The character stays in the field and only the export is held back, so the user can correct
    // the name in the open dialog.
    QCOMPARE(one.Export(), QVariantList());
    QVERIFY(one.dialog.isVisible());
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(!one.dialog.WarningLabel()->isVisible());
    QCOMPARE(one.Export().value(2).toString(), QString("ExportTX1_Tx1_Rec_0001"));
}

void ExportDialogTest::markersLimitEachOther()
{
    OneDialog one;
    HXIconComboBox* start = one.dialog.StartBox();
    HXIconComboBox* end = one.dialog.EndBox();
    QVERIFY(!start->isVisible() && !end->isVisible());
    QCOMPARE(Entries(one.dialog.ScopeBox()), (QStringList{"StartToEnd", "MarkerToMarker"}));
    Pick(one.dialog.ScopeBox(), "MarkerToMarker");
    QVERIFY(start->isVisible() && end->isVisible());
    // The markers were given as 720000, 240000 but are listed in order of time.
    QCOMPARE(Entries(start), (QStringList{"Start", "00:01:00", "00:03:00"}));
    QCOMPARE(Entries(end), (QStringList{"End", "00:01:00", "00:03:00"}));

    // 00:03:00 as the end can no longer be a start.
    Pick(end, "00:03:00");
    // A start must lie before the chosen end, so the end marker itself and later ones drop out of
    // the start box.
    QCOMPARE(Entries(start), (QStringList{"Start", "00:01:00"}));
    QCOMPARE(end->ComboBox()->currentText(), QString("00:03:00"));
    // 00:01:00 as the start can no longer be an end.
    Pick(start, "00:01:00");
    // The same rule from the other side: 00:01:00 leaves the end box. Refilling it must not lose
    // the end already chosen, which is checked two lines on.
    QCOMPARE(Entries(end), (QStringList{"End", "00:03:00"}));
    QCOMPARE(start->ComboBox()->currentText(), QString("00:01:00"));
    QCOMPARE(end->ComboBox()->currentText(), QString("00:03:00"));
    // The range is sent in data units, exactly as the markers were given, and not as the rounded
    // times on display.
    QCOMPARE(one.Export(), (QVariantList{"Tx1_Rec_0001.WAV", one.folder.path(), "ExportTX1_Tx1_Rec_0001", ".WAV", 240000,
                                         720000, false}));
}

void ExportDialogTest::backToTheWholeRecording()
{
    OneDialog one;
    Pick(one.dialog.ScopeBox(), "MarkerToMarker");
    Pick(one.dialog.StartBox(), "00:01:00");
    Pick(one.dialog.EndBox(), "00:03:00");
    Pick(one.dialog.ScopeBox(), "StartToEnd");
    QVERIFY(!one.dialog.StartBox()->isVisible());
    // Going back to the whole recording also drops the markers from the hidden box, so a start
    // chosen earlier cannot slip into the export.
    QCOMPARE(Entries(one.dialog.StartBox()), QStringList{"Start"});
    const QVariantList exported = one.Export();
    QCOMPARE(exported.value(4).toInt(), 0);
    QCOMPARE(exported.value(5).toInt(), kDataLength);
}

void ExportDialogTest::newMarkersWhileMarkersAreShown()
{
    OneDialog one;
    Pick(one.dialog.ScopeBox(), "MarkerToMarker");
    Pick(one.dialog.StartBox(), "00:01:00");
    // The chosen start no longer exists among the new markers, so the range falls back to the
    // whole recording. The scope remains on markers and the boxes list the new one: 480000 / 4 =
    // 120000 ms, which is 00:02:00.
    one.dialog.SetMarkers({480000}, kDataLength, kDurationMs);
    QCOMPARE(Entries(one.dialog.StartBox()), (QStringList{"Start", "00:02:00"}));
    QCOMPARE(Entries(one.dialog.EndBox()), (QStringList{"End", "00:02:00"}));
    QCOMPARE(one.dialog.StartBox()->currentIndex(), 0);
    QCOMPARE(one.dialog.RangeStart(), 0);
    QCOMPARE(one.dialog.RangeEnd(), kDataLength);
}

void ExportDialogTest::aLanguageChangeKeepsTheChosenRange()
{
    OneDialog one;
    Pick(one.dialog.ScopeBox(), "MarkerToMarker");
    Pick(one.dialog.StartBox(), "00:01:00");
    PrefixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Qt passes a language change to the widgets through the event loop, so the new text is waited
    // for.
    QTRY_COMPARE(one.dialog.ScopeBox()->itemText(1), QString("de:MarkerToMarker"));
    // The box still shows the markers and the range they make; the export takes that range.
    QCOMPARE(one.dialog.ScopeBox()->currentIndex(), 1);
    QVERIFY(one.dialog.StartBox()->isVisible());
    QCOMPARE(one.dialog.StartBox()->ComboBox()->currentText(), QString("00:01:00"));
    // The fixed entry is translated and the times are not. 00:01:00 is still missing because it is
    // the chosen start, so the refilled boxes keep limiting each other.
    QCOMPARE(Entries(one.dialog.EndBox()), (QStringList{"de:End", "00:03:00"}));
    const QVariantList exported = one.Export();
    QCOMPARE(exported.value(4).toInt(), 240000);
    QCOMPARE(exported.value(5).toInt(), kDataLength);
    // The translator applies to the whole application and would change the texts that later tests
    // compare.
    QCoreApplication::removeTranslator(&translator);
}

void ExportDialogTest::markersWithoutData()
{
    OneDialog one;
    // With a length of 0 no time can be worked out, and both markers read 00:00:00. The range is
    // then 0 to 0: neither 10 nor 20 lies before the end, so neither can be a start, while both
    // lie after the start and remain as ends.
    one.dialog.SetMarkers({10, 20}, 0, kDurationMs);
    Pick(one.dialog.ScopeBox(), "MarkerToMarker");
    QCOMPARE(Entries(one.dialog.StartBox()), (QStringList{"Start"}));
    QCOMPARE(Entries(one.dialog.EndBox()), (QStringList{"End", "00:00:00", "00:00:00"}));
}

void ExportDialogTest::aFailedProbeBlocksExport_data()
{
    QTest::addColumn<bool>("exportAll");
    QTest::addColumn<QString>("folder");
    // A missing folder, and a regular file where the folder should be: both fail as root too.
    QTest::newRow("one, missing folder") << false << "missing";
    QTest::newRow("one, file in place of the folder") << false << "file";
    QTest::newRow("all, missing folder") << true << "missing";
    QTest::newRow("all, file in place of the folder") << true << "file";
}

void ExportDialogTest::aFailedProbeBlocksExport()
{
    QFETCH(bool, exportAll);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString bad = dir.filePath(folder);

    ExportAllConfirmDialog all;
    ExportOneConfirmDialog one;
    // The two branches have different types, so one is cast to the common base to give the
    // conditional a single type.
    HXDialogBase* dialog = exportAll ? static_cast<HXDialogBase*>(&all) : &one;
    QSignalSpy allSpy(&all, &ExportAllConfirmDialog::exportAll);
    QSignalSpy oneSpy(&one, &ExportOneConfirmDialog::exportFile);
    if (exportAll)
        all.SetDirectory(bad);
    else
        one.SetDirectory(bad);
    dialog->show();
    const ExportDialogParts& parts = exportAll ? all.Parts() : one.Parts();
    QVERIFY(parts.directory->WarningLabel()->isVisible());
    parts.exportButton->click();
    // Both signals are summed, so the dialog that is not under test is shown to stay silent as
    // well.
    QCOMPARE(allSpy.count() + oneSpy.count(), 0);
    QVERIFY(dialog->isVisible());

    // A usable folder given to the open dialog is enough for the export to work; the dialog need
    // not be closed and shown again.
    if (exportAll)
        all.SetDirectory(dir.path());
    else
        one.SetDirectory(dir.path());
    parts.exportButton->click();
    QCOMPARE(allSpy.count() + oneSpy.count(), 1);
    QVERIFY(!dialog->isVisible());
    if (exportAll)
        QCOMPARE(allSpy.at(0), (QVariantList{dir.path(), false}));
    // Hidden entries are listed too, so the check would find any test file that probing the folder
    // had left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"file"});
}

void ExportDialogTest::theDeleteOptionCanBeWithdrawn()
{
    QTemporaryDir dir;
    ExportAllConfirmDialog all;
    all.SetDirectory(dir.path());
    all.show();
    QRadioButton* option = all.Parts().deleteOption;
    QSignalSpy spy(&all, &ExportAllConfirmDialog::exportAll);
    // A radio button reacts on its indicator and label, not across its full width. Eight pixels
    // from the left at mid-height lands on the indicator.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
    QVERIFY(option->isChecked());
    // A radio button normally stays checked when clicked again. Here the second click must uncheck
    // it, or a deletion once chosen could not be taken back.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
    QVERIFY(!option->isChecked());
    all.Parts().exportButton->click();
    QCOMPARE(spy.at(0), (QVariantList{dir.path(), false}));

    all.show();
    // One click is enough to turn the option on, since the first export left it off. The second
    // signal must carry true and not the value sent before.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
    all.Parts().exportButton->click();
    QCOMPARE(spy.at(1), (QVariantList{dir.path(), true}));
}

void ExportDialogTest::everyHideTellsTheOwner()
{
    OneDialog one;
    ExportAllConfirmDialog all;
    // The dialog needs a folder it can write to; otherwise the export button would refuse and not
    // hide it.
    all.SetDirectory(one.folder.path());
    QSignalSpy oneClosed(&one.dialog, &ExportOneConfirmDialog::dialogClosed);
    QSignalSpy allClosed(&all, &ExportAllConfirmDialog::dialogClosed);
    // Each way of closing is a function of the dialog and its parts, so the same five serve both
    // dialogs.
    const QList<std::function<void(QDialog&, const ExportDialogParts&)>> ways{
        [](QDialog&, const ExportDialogParts& parts) { parts.cancelButton->click(); },
        [](QDialog&, const ExportDialogParts& parts) { parts.exportButton->click(); },
        [](QDialog& dialog, const ExportDialogParts&) { dialog.close(); },
        [](QDialog& dialog, const ExportDialogParts&) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](QDialog& dialog, const ExportDialogParts&) { dialog.hide(); },
    };
    for (int i = 0; i < ways.size(); ++i) {
        one.dialog.show();
        all.show();
        ways[i](one.dialog, one.dialog.Parts());
        ways[i](all, all.Parts());
        // The count rises by exactly one per round. A button that closes the dialog and hides it
        // in the same step must not tell the owner twice.
        QCOMPARE(oneClosed.count(), i + 1);
        QCOMPARE(allClosed.count(), i + 1);
        QVERIFY(!one.dialog.isVisible() && !all.isVisible());
    }
}

HX_QTEST_MAIN(ExportDialogTest)
#include "ExportDialogTest.moc"
