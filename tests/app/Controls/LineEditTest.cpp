// Line edits: the key rules of HXLineEditEx and the same rules for pasted and inserted text, its
// auto width; the sign-in field's buttons and error mark; the folder picker and its probe.

#include "Controls/HXButton.h"
#include "Controls/HXDirectoryControl.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/HXLoginLineEdit.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// QColor comparison includes the alpha, so the border pixel must be fully opaque to match.
const QColor kErrorBorder(0xEB, 0x4F, 0x00);

// The ways text gets into an edit without a key press per character. Each must obey the same rules
// as typing.
enum class Insert { Paste, InsertCall, InputMethod };

// Puts the text in at the cursor, or over the selection, by the chosen way. All three finish
// before the function returns, so the caller can check the edit at once.
void InsertText(QLineEdit& edit, Insert how, const QString& text)
{
    switch (how) {
    case Insert::Paste:
        // This replaces whatever the system clipboard held.
        QGuiApplication::clipboard()->setText(text);
        edit.paste();
        break;
    case Insert::InsertCall:
        edit.insert(text);
        break;
    case Insert::InputMethod: {
        QInputMethodEvent event;
        // A commit string is the finished text of an input method, such as one for Chinese, and
        // arrives in one event without key presses.
        event.setCommitString(text);
        QApplication::sendEvent(&edit, &event);
        break;
    }
    }
}

// QVERIFY leaves the enclosing function with a plain return, so this helper has to return void.
// The file is closed when it goes out of scope, before the caller probes the folder.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Insert is used as a column type, and QtTest stores columns by meta type. The macro has to stand
// at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Insert)

class LineEditTest : public QObject {
    Q_OBJECT
private slots:
    void aFullEditTakesOnlyBackspaceAndReturn_data();
    void aFullEditTakesOnlyBackspaceAndReturn();
    void alphanumericKeys_data();
    void alphanumericKeys();
    void returnHandsTheFocusToTheParent();
    void insertedTextKeepsTheRules_data();
    void insertedTextKeepsTheRules();
    void autoWidthFollowsTheText();
    void passwordButtonsFollowTheText();
    void typingClearsTheErrorMark();
    void theProbe_data();
    void theProbe();
    void choosingAFolder();
};

void LineEditTest::aFullEditTakesOnlyBackspaceAndReturn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    // This text has 19 characters but counts as 16, since spaces are left out of the maximum. The
    // edit is therefore exactly full.
    const QString full = "ABCD EFGH IJKL MNOP";
    QTest::newRow("letter") << int(Qt::Key_Q) << full << 10;
    QTest::newRow("digit") << int(Qt::Key_7) << full << 10;
    QTest::newRow("space") << int(Qt::Key_Space) << full << 10;
    // Keys that would add nothing are swallowed too: neither the cursor nor the text may change.
    QTest::newRow("left") << int(Qt::Key_Left) << full << 10;
    QTest::newRow("delete") << int(Qt::Key_Delete) << full << 10;
    // Position 10 is just after the second space, so Backspace removes that space and the cursor
    // moves to 9.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << QString("ABCD EFGHIJKL MNOP") << 9;
}

void LineEditTest::aFullEditTakesOnlyBackspaceAndReturn()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    HXLineEditEx edit;
    edit.SetMaxCharCount(16);
    edit.setText("ABCD EFGH IJKL MNOP");
    edit.setCursorPosition(10);
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.cursorPosition(), cursor);
}

void LineEditTest::alphanumericKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << "AB";
    QTest::newRow("space") << int(Qt::Key_Space) << " " << "AB";
    // The key code is the same for c and C. The event's text decides which is inserted, and its
    // case is kept.
    QTest::newRow("letter without shift") << int(Qt::Key_C) << "c" << "ABc";
    QTest::newRow("digit") << int(Qt::Key_4) << "4" << "AB4";
    // Backspace carries no text, so the alphanumeric rule must let it through by its key.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "" << "A";
}

void LineEditTest::alphanumericKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    HXLineEditEx edit;
    edit.SetAlphanumericOnly(true);
    // setText leaves the cursor at the end, so accepted characters follow "AB" and Backspace
    // removes the B.
    edit.setText("AB");
    // The event is built by hand so that a row can choose the key code and its text separately.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(&edit, &press);
    QCOMPARE(edit.text(), text);
}

void LineEditTest::returnHandsTheFocusToTheParent()
{
    QWidget panel;
    panel.setFocusPolicy(Qt::StrongFocus);
    auto* edit = new HXLineEditEx(&panel);
    // Two characters fill this edit, so the test also shows that Return still works in a full one.
    edit->SetMaxCharCount(2);
    edit->setText("AB");
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // A widget has the focus only in the active window, so the panel is activated before setFocus
    // and the focus is then waited for.
    QApplication::setActiveWindow(&panel);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QSignalSpy returned(edit, &QLineEdit::returnPressed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(returned.size(), 1);
    // Return both emits returnPressed and moves the focus from the edit to its parent widget.
    QVERIFY(panel.hasFocus());
}

void LineEditTest::insertedTextKeepsTheRules_data()
{
    QTest::addColumn<Insert>("how");
    QTest::addColumn<bool>("alphanumeric");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::newRow("paste, alphanumeric") << Insert::Paste << true << 16 << "" << 0 << "AB-12 cd_" << "AB12cd";
    // Four places are free. C, D, E and F take them, the space passes without using one, and G and
    // H are dropped.
    QTest::newRow("paste, capped at the end") << Insert::Paste << false << 6 << "AB" << 2 << "CD EFGH" << "ABCD EF";
    // The cap cuts the inserted text, not what stands after the cursor: X and Y fit, and B stays.
    QTest::newRow("paste, capped in the middle") << Insert::Paste << true << 4 << "AB" << 1 << "XYZW" << "AXYB";
    QTest::newRow("paste into a full edit") << Insert::Paste << false << 4 << "ABCD" << 4 << "E" << "ABCD";
    // A cursor of -1 selects everything, which frees all four places. The minus is removed before
    // the cap is applied; the other way round, "W-XY" would leave only WXY.
    QTest::newRow("paste over a selection") << Insert::Paste << true << 4 << "ABCD" << -1 << "W-XYZ" << "WXYZ";
    QTest::newRow("insert, alphanumeric") << Insert::InsertCall << true << 16 << "A" << 1 << "b c!" << "Abc";
    // 你 and 好 are letters in Unicode but don't pass the alphanumeric rule. Of the remaining BCD,
    // two fit beside the A.
    QTest::newRow("input method") << Insert::InputMethod << true << 3 << "A" << 1 << "你B好CD" << "ABC";
    // Spaces, signs and accented letters stay when the rule is off and the maximum is far away.
    QTest::newRow("no rules") << Insert::Paste << false << 9999999 << "x" << 1 << " -é " << "x -é ";
}

void LineEditTest::insertedTextKeepsTheRules()
{
    QFETCH(Insert, how);
    QFETCH(bool, alphanumeric);
    QFETCH(int, maximum);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    HXLineEditEx edit;
    edit.SetAlphanumericOnly(alphanumeric);
    edit.SetMaxCharCount(maximum);
    edit.setText(before);
    if (cursor < 0)
        edit.selectAll();
    else
        edit.setCursorPosition(cursor);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    InsertText(edit, how, inserted);
    QCOMPARE(edit.text(), after);
    // One insertion gives one textEdited, however many characters were dropped. Where the text
    // stays the same, the count is left open.
    if (after != before)
        QCOMPARE(edited.size(), 1);
}

void LineEditTest::autoWidthFollowsTheText()
{
    HXLineEditEx edit(nullptr, true);
    edit.resize(200, 32);
    edit.setText("Mic");
    // The hint is the text's width in the edit's own font plus 10 px, with the 32 px height set
    // above. Without auto width, the hint is that of a plain QLineEdit.
    QCOMPARE(edit.sizeHint(), QSize(edit.fontMetrics().horizontalAdvance("Mic") + 10, 32));
    HXLineEditEx fixed(nullptr, false);
    fixed.setText("Mic");
    QLineEdit plain;
    QCOMPARE(fixed.sizeHint(), plain.sizeHint());
}

void LineEditTest::passwordButtonsFollowTheText()
{
    HXLoginLineEdit edit(nullptr, true);
    edit.resize(300, 40);
    // The buttons' isVisible() is false as long as the window is hidden, so the edit has to be
    // shown first.
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.ClearButton()->objectName(), QString("ClearButton"));
    QCOMPARE(edit.EyeButton()->objectName(), QString("EyeButton"));
    QVERIFY(!edit.ClearButton()->isVisible());
    QVERIFY(!edit.EyeButton()->isVisible());

    QTest::keyClicks(&edit, "s");
    QVERIFY(edit.ClearButton()->isVisible());
    QVERIFY(edit.EyeButton()->isVisible());
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    // The eye button must end inside the 300 px edit and start in its last third.
    QVERIFY(edit.EyeButton()->geometry().right() < 300);
    QVERIFY(edit.EyeButton()->x() > 200);
    edit.EyeButton()->click();
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    edit.EyeButton()->click();
    QCOMPARE(edit.echoMode(), QLineEdit::Password);

    // Clearing empties the text, and both buttons disappear with it.
    edit.ClearButton()->click();
    QVERIFY(edit.text().isEmpty());
    QVERIFY(!edit.ClearButton()->isVisible());
    QVERIFY(!edit.EyeButton()->isVisible());

    // Without password mode the text is readable and only the clear button follows it.
    edit.SetPasswordMode(false);
    QTest::keyClicks(&edit, "mail");
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QVERIFY(edit.ClearButton()->isVisible());
    QVERIFY(!edit.EyeButton()->isVisible());
}

void LineEditTest::typingClearsTheErrorMark()
{
    controlstest::StyledHost host(QSize(300, 60));
    auto* edit = new HXLoginLineEdit(&host.window);
    edit->setGeometry(0, 0, 300, 40);
    QVERIFY(host.Show());
    // The point lies on the left edge at half the 40 px height, where the border is drawn.
    QVERIFY(kittest::PixelAt(edit, QPoint(0, 20)) != kErrorBorder);
    // setProperty with an undeclared name would only add a dynamic property. The ExistError()
    // check shows that the name reaches the real one.
    edit->setProperty("existError", true);
    QVERIFY(edit->ExistError());
    QCOMPARE(kittest::PixelAt(edit, QPoint(0, 20)), kErrorBorder);
    QTest::keyClicks(edit, "a");
    QVERIFY(!edit->ExistError());
    QVERIFY(kittest::PixelAt(edit, QPoint(0, 20)) != kErrorBorder);
}

void LineEditTest::theProbe_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("writable");
    QTest::newRow("writable folder") << "folder" << true;
    QTest::newRow("missing folder") << "missing" << false;
    QTest::newRow("a file in place of the folder") << "file" << false;
    // "writabel" is the name the probe uses inside the folder. A folder of that name makes the
    // probe fail without any change of permissions.
    QTest::newRow("a folder named writabel inside") << "blocked" << false;
    // A file of that name doesn't make the folder unwritable, and it must survive the probe.
    QTest::newRow("writabel already there") << "kept" << true;
}

void LineEditTest::theProbe()
{
    QFETCH(QString, kind);
    QFETCH(bool, writable);
    QTemporaryDir dir;
    QString path = dir.filePath("export");
    // These two kinds need the path itself to be absent or a file, so no folder is made for them.
    if (kind != "missing" && kind != "file")
        QVERIFY(QDir().mkpath(path));
    if (kind == "file")
        WriteFile(path, "not a folder");
    if (kind == "blocked")
        QVERIFY(QDir().mkpath(path + "/writabel"));
    if (kind == "kept")
        WriteFile(path + "/writabel", "the user's own file");

    HXDirectoryControl control;
    QCOMPARE(control.Directory(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    // The starting folder is the user's download folder, so this check needs it to exist and be
    // writable where the test runs.
    QVERIFY(control.IsDirectoryWritable());
    QSignalSpy changed(&control, &HXDirectoryControl::directoryChanged);
    control.SetDirectory(path);
    QCOMPARE(control.Directory(), path);
    QCOMPARE(control.IsDirectoryWritable(), writable);
    // The control is never shown here, so isVisible() would be false in every row. isHidden()
    // tells whether the label itself was hidden.
    QCOMPARE(control.WarningLabel()->isHidden(), writable);
    // Setting the folder from code doesn't emit directoryChanged; choosing one in the dialog does.
    QVERIFY(changed.isEmpty());
    // The probe must leave nothing behind in a folder that was empty.
    if (kind == "folder")
        QVERIFY(!QFile::exists(path + "/writabel"));
    if (kind == "kept") {
        QFile kept(path + "/writabel");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the user's own file"));
    }
}

void LineEditTest::choosingAFolder()
{
    QTemporaryDir dir;
    const QString blocked = dir.filePath("blocked");
    const QString open = dir.filePath("open");
    QVERIFY(QDir().mkpath(blocked + "/writabel"));
    QVERIFY(QDir().mkpath(open));
    HXDirectoryControl control;
    control.show();
    QCOMPARE(control.TitleLabel()->text(), QString("Directory"));
    QSignalSpy changed(&control, &HXDirectoryControl::directoryChanged);
    const QString initial = control.Directory();

    // Clicks the browse button and answers the dialog it opens; an empty folder stands for
    // cancelling. The answer is prepared before the click, because the click returns only once the
    // dialog is closed.
    auto choose = [&](const QString& folder) {
        kittest::WhenModal([folder](QWidget* modal) {
            // The cast works only if the dialog is Qt's own QFileDialog widget.
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            if (folder.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            // accept() is protected in QFileDialog, so it is called by its slot name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        control.BrowseButton()->click();
    };

    choose(QString());
    QVERIFY(changed.isEmpty());
    QCOMPARE(control.Directory(), initial);

    // A folder that fails the probe is still taken over and reported; the warning label is the
    // only objection.
    choose(blocked);
    QCOMPARE(changed.size(), 1);
    // takeFirst also empties the spy, so the next count covers only the next choice.
    QCOMPARE(changed.takeFirst().at(0).toString(), blocked);
    QVERIFY(!control.IsDirectoryWritable());
    QVERIFY(control.WarningLabel()->isVisible());

    choose(open);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(control.Directory(), open);
    // Each choice is probed afresh, so the earlier failure doesn't stick.
    QVERIFY(control.IsDirectoryWritable());
}

HX_QTEST_MAIN(LineEditTest)
#include "LineEditTest.moc"
