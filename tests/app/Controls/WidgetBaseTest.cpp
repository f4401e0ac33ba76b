// Widget bases: retranslation on a language change, the dispatcher of a deleted widget, style
// sheet files and the search for the window that owns an overlay.

#include "Controls/BaseMaskWidget.h"
#include "Controls/FontHelper.h"
#include "Controls/HXButton.h"
#include "Controls/HXDialogBase.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXMaskWidget.h"
#include "Controls/HXWidgetBase.h"
#include "Controls/StyleSheetFiles.h"
#include "Controls/frameBtn.h"

#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>
#include <QSemaphore>
#include <QSlider>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtConcurrentRun>
#include <QtTest>

#include <atomic>

namespace {

// Translates every text to "de:" + source.
class PrefixTranslator : public QTranslator {
public:
    // A translator that reports itself empty makes installTranslator return false without
    // announcing a language change. This one has no loaded file, so it has to say it is not empty.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored, so "Hello" becomes "de:Hello"
    // whichever class asks for it.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("de:") + QString::fromUtf8(sourceText);
    }
};

// Counts its retranslations. The constructor makes the first call itself, so a fresh widget stands
// at 1 and each handled language change adds one.
class CountingWidget : public HXWidgetBase {
    Q_OBJECT
public:
    CountingWidget()
    {
        // The label has to exist before RetranslateUi runs, because that method writes to it
        // without a null check.
        label = new QLabel(this);
        RetranslateUi();
    }
    void RetranslateUi() override
    {
        ++calls;
        label->setText(tr("Hello"));
    }
    QLabel* label = nullptr;
    int calls = 0;
};

// Same counting scheme as CountingWidget, applied to the dialog base, which is a class of its own
// and has to be checked separately.
class CountingDialog : public HXDialogBase {
    Q_OBJECT
public:
    CountingDialog()
    {
        label = new QLabel(this);
        RetranslateUi();
    }
    void RetranslateUi() override
    {
        ++calls;
        label->setText(tr("Settings"));
    }
    QLabel* label = nullptr;
    int calls = 0;
};

class CountingButton : public HXButton {
    Q_OBJECT
public:
    // The button carries its own text, so no child has to be created before the first
    // RetranslateUi. The member initialiser has already set calls to 0, which makes this call
    // number 1.
    CountingButton() { RetranslateUi(); }
    void RetranslateUi() override
    {
        ++calls;
        SetText(tr("Apply"));
    }
    int calls = 0;
};

// A window that takes part in the mask interface but has no overlay to offer: the null control is
// what the forwarding calls have to cope with.
class NoMaskWindow : public QWidget, public BaseMaskWidget {
public:
    HXMaskControl* GetMaskControl() override { return nullptr; }
};

// Creates or truncates the file and writes the bytes unchanged, as no text mode is set. The QFile
// destructor closes it, so the content is on disk when the function returns. A failed QVERIFY
// leaves this helper only; the calling test is marked as failed but carries on.
void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class WidgetBaseTest : public QObject {
    Q_OBJECT
private slots:
    void aLanguageChangeSetsTheTextsOnceOtherChangesDoNot();
    void aPoolTaskPostingToADeletedWidgetIsDropped();
    void readFileTextOfAMissingFileIsEmpty();
    void styleSheetsOfAFolderJoinInCaseInsensitiveNameOrder();
    void theResourceSheetsStartWithTheGeneralOnes();
    void compactSheets_data();
    void compactSheets();
    void compactSheetsDrawAlike_data();
    void compactSheetsDrawAlike();
    void findParentMaskWidget_data();
    void findParentMaskWidget();
    void forwardersOfAWindowWithoutOverlayDoNothing();
    void fontHelperRegistersTheResourceFontsOnce();
    void theEnglishTranslationCarriesTheKitsTexts();
};

// Works in three steps: changes that must not retranslate, a translator being installed, and its
// removal. The widgets have no parent, which matters because the application hands a language
// change to top level widgets.
void WidgetBaseTest::aLanguageChangeSetsTheTextsOnceOtherChangesDoNot()
{
    CountingWidget widget;
    CountingDialog dialog;
    CountingButton button;
    frameBtn deviceSwitch;
    // One call each, made by the constructors. The later counts build on this value.
    QCOMPARE(widget.calls, 1);
    QCOMPARE(dialog.calls, 1);
    QCOMPARE(button.calls, 1);

    // Other change events reach the widgets but set no texts.
    widget.setFont(QFont("Roboto", 20));
    dialog.setWindowTitle("t");
    button.setEnabled(false);
    // sendEvent delivers at once and does not take ownership, so one event on the stack can serve
    // three widgets and the counts can be compared right afterwards.
    QEvent paletteChange(QEvent::PaletteChange);
    QApplication::sendEvent(&widget, &paletteChange);
    QApplication::sendEvent(&dialog, &paletteChange);
    QApplication::sendEvent(&button, &paletteChange);
    QCOMPARE(widget.calls, 1);
    QCOMPARE(dialog.calls, 1);
    QCOMPARE(button.calls, 1);

    PrefixTranslator translator;
    // The application posts the language change to its top level widgets instead of sending it, so
    // the new counts appear only once the event loop has run. That is why QTRY_COMPARE is used
    // here.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(widget.calls, 2);
    QTRY_COMPARE(dialog.calls, 2);
    QTRY_COMPARE(button.calls, 2);
    QCOMPARE(widget.label->text(), QString("de:Hello"));
    QCOMPARE(dialog.label->text(), QString("de:Settings"));
    QCOMPARE(button.text(), QString("de:Apply"));
    QCOMPARE(deviceSwitch.TextLabel()->text(), QString("de:Device Switch"));
    // Gives a second, still queued change the chance to arrive. The count staying at 2 shows that
    // one installation sets the texts once.
    QCoreApplication::processEvents();
    QCOMPARE(widget.calls, 2);
    // Removing the translator is a language change too: the count goes from 2 to 3 and the label
    // falls back to its source text.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(widget.calls, 3);
    QCOMPARE(widget.label->text(), QString("Hello"));
}

// Checks both outcomes of a post from a pool thread: it runs when the widget is still alive and is
// dropped when the widget has been deleted before the post.
void WidgetBaseTest::aPoolTaskPostingToADeletedWidgetIsDropped()
{
    for (const bool deleteFirst : {false, true}) {
        auto* widget = new HXWidgetBase;
        // Holds the task back until the main thread has decided whether to delete the widget.
        // Without it the post could come before the deletion and the result would depend on
        // timing.
        QSemaphore go;
        std::atomic<bool> ran{false};
        // The dispatcher is fetched here, on the main thread, while the widget still exists; the
        // task never touches the widget itself. The semaphore and the flag are captured by
        // reference, so the task must finish before this loop body ends.
        QFuture<void> task = QtConcurrent::run([dispatcher = widget->GetDispatcher(), &go, &ran] {
            go.acquire();
            Dispatcher::post(dispatcher, [&ran] { ran = true; });
        });
        if (deleteFirst)
            delete widget;
        go.release();
        // Waiting first guarantees that the post has been made; processing events then runs
        // whatever was queued for the main thread. In the other order the closure could still be
        // missing when the flag is read.
        task.waitForFinished();
        QCoreApplication::processEvents();
        // With deleteFirst false the flag must be true, with deleteFirst true it must still be
        // false.
        QCOMPARE(ran.load(), !deleteFirst);
        if (!deleteFirst)
            delete widget;
    }
    auto* widget = new HXWidgetBase;
    // Looks at the mechanism directly: a QPointer turns null when its object is destroyed, so a
    // null copy after the delete proves that the dispatcher went with its widget.
    QPointer<Dispatcher> copy = widget->GetDispatcher();
    QVERIFY(copy);
    delete widget;
    QVERIFY(copy.isNull());
}

void WidgetBaseTest::readFileTextOfAMissingFileIsEmpty()
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("a.css"), "QLabel { color: red; }");
    QCOMPARE(ReadFileText(dir.filePath("missing.css")), QString());
    // A missing file adds nothing when sheets are joined, so the result equals the text of the one
    // file that exists.
    QCOMPARE(ReadFileText(dir.filePath("missing.css")) + ReadFileText(dir.filePath("a.css")),
             QString("QLabel { color: red; }"));
    // The characters take several bytes each in UTF-8, so reading them in a one-byte encoding
    // would fail the comparison. It also shows that ReadFileText keeps comments.
    WriteFile(dir.filePath("utf8.css"), QString("/* 设备 */").toUtf8());
    QCOMPARE(ReadFileText(dir.filePath("utf8.css")), QString("/* 设备 */"));
}

void WidgetBaseTest::styleSheetsOfAFolderJoinInCaseInsensitiveNameOrder()
{
    QTemporaryDir dir;
    // The files are created out of order, with mixed case in names and endings, so neither
    // creation order nor a case-sensitive sort (which would put Camera before b) gives the
    // expected text.
    WriteFile(dir.filePath("b.CSS"), "b;");
    WriteFile(dir.filePath("A.qss"), "A;");
    WriteFile(dir.filePath("1_x.css"), "1;");
    WriteFile(dir.filePath("Camera.css"), "C;");
    WriteFile(dir.filePath("notes.txt"), "txt;");
    // A folder whose name ends like a sheet must be passed over, just as notes.txt is.
    QVERIFY(QDir(dir.path()).mkdir("sub.css"));
    QCOMPARE(LoadStyleSheetsFromDir(dir.path()), QString("1;A;b;C;"));
    // Files on disk are read again each time.
    WriteFile(dir.filePath("2_y.css"), "2;");
    QCOMPARE(LoadStyleSheetsFromDir(dir.path()), QString("1;2;A;b;C;"));
}

void WidgetBaseTest::theResourceSheetsStartWithTheGeneralOnes()
{
    const QString all = LoadStyleSheetsFromDir(":/QSS/QSS/");
    const QString normal = ReadStyleSheet(":/QSS/QSS/1_Normal.css");
    const QString main = ReadStyleSheet(":/QSS/QSS/2_Main.css");
    // Needed for the next check to mean anything, since any text starts with an empty one.
    QVERIFY(!normal.isEmpty());
    QVERIFY(all.startsWith(normal + main));
    QVERIFY(all.contains(ReadStyleSheet(":/QSS/QSS/HXMessageBox.css")));
    // The trailing slash of the folder path makes no difference.
    QCOMPARE(LoadStyleSheetsFromDir(":/QSS/QSS"), all);
}

// Each row pairs a sheet with its exact compact form; compactSheets also feeds the second column
// back in.
void WidgetBaseTest::compactSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("compact");
    QTest::newRow("comments and indentation") << "/* The labels. */\nQLabel {\n    color: #FFF; /* white */\n}\n"
                                              << "QLabel{color:#FFF;}";
    // The space before #Bg and :hover is a descendant combinator and has to stay: "QWidget :hover"
    // matches hovered descendants, "QWidget:hover" the widget itself. Spaces around a comma or >
    // carry no meaning and go.
    QTest::newRow("selectors keep their combinators")
        << "HXDialogBase #Bg , QWidget :hover > QLabel::item  QFrame {  }"
        << "HXDialogBase #Bg,QWidget :hover>QLabel::item QFrame{}";
    // Runs of spaces between terms shrink to one, as "1px" and "solid" must stay separate.
    QTest::newRow("values keep the spaces between terms")
        << "QFrame { border : 1px  solid #333 ; padding: 4px 8px; }" << "QFrame{border:1px solid #333;padding:4px 8px;}";
    // Text in quotes or parentheses is copied unchanged, so the double space in the font name and
    // the spaces within the gradient survive while the line break between the declarations goes.
    QTest::newRow("strings and groups stay as they are")
        << "QLabel { font-family: \"Microsoft  YaHei\"; image: url(:/a b.png);\n"
           "  background: qlineargradient(x1: 0, y1: 0, stop: 0 #fff, stop: 1 rgba(0, 0, 0, 50)); }"
        << "QLabel{font-family:\"Microsoft  YaHei\";image:url(:/a b.png);"
           "background:qlineargradient(x1: 0, y1: 0, stop: 0 #fff, stop: 1 rgba(0, 0, 0, 50));}";
    // An escaped quote does not end the string, so the comment markers in it are plain text.
    // Likewise the bracket inside the quoted url does not close the group.
    QTest::newRow("comment markers and quotes inside strings")
        << "QLabel { qproperty-text: \"/* a \\\"b\\\"  */\"; image: url(\"x ).png\") ; }"
        << "QLabel{qproperty-text:\"/* a \\\"b\\\"  */\";image:url(\"x ).png\");}";
    // Dropping the comment without leaving a space would produce the single type name
    // QWidgetQLabel.
    QTest::newRow("a comment between words separates them") << "QWidget/* any */QLabel{}" << "QWidget QLabel{}";
    QTest::newRow("an open comment ends the sheet") << "QLabel{color:red;}\n/* open {" << "QLabel{color:red;}";
    QTest::newRow("Chinese text") << "/* 设备 */ QLabel { qproperty-text: \"设 备\"; }" << "QLabel{qproperty-text:\"设 备\";}";
    QTest::newRow("empty") << "" << "";
}

void WidgetBaseTest::compactSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QString, compact);
    QCOMPARE(CompactStyleSheet(sheet), compact);
    // Compacting a compact sheet must change nothing.
    QCOMPARE(CompactStyleSheet(compact), compact);
}

void WidgetBaseTest::compactSheetsDrawAlike_data()
{
    QTest::addColumn<QString>("sheet");
    QString shipped;
    QDir folder(":/QSS/QSS");
    // Reads the raw text with ReadFileText, comments included, so that compactSheetsDrawAlike has
    // an uncompacted sheet to compare against.
    for (const QString& name : folder.entryList({"*.css"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        shipped += ReadFileText(folder.filePath(name));
    // Guards against a missing or nearly empty resource folder, where two unstyled pictures would
    // match and prove nothing.
    QVERIFY(shipped.size() > 10000);
    QTest::newRow("the program's sheets") << shipped;
    QTest::newRow("descendants, states and groups")
        << "QWidget#Box QLabel { color: #FF0000; }\n"
           "QWidget#Box > QPushButton:checked { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,"
           " stop: 0 #00FF00, stop: 1 #0000FF); border: 2px  solid #FFFFFF; }\n"
           "QWidget#Box :checked { border-radius : 6px ; }\n"
           "/* between */ QLineEdit , QCheckBox { font-family: \"DejaVu Sans\"; font-size: 15px; padding: 2px 9px; }";
}

void WidgetBaseTest::compactSheetsDrawAlike()
{
    QFETCH(QString, sheet);
    // Builds the same set of widgets for each call and paints them without showing a window, so
    // the style sheet is the one thing that differs between two pictures.
    const auto draw = [](const QString& styleSheet) {
        QWidget box;
        // The name makes the #Box rules of the second row match; Title1 below is an object name
        // for the title label in the same way.
        box.setObjectName("Box");
        box.setStyleSheet(styleSheet);
        auto* layout = new QVBoxLayout(&box);
        auto* title = new QLabel("Title", &box);
        title->setObjectName("Title1");
        layout->addWidget(title);
        layout->addWidget(new QLabel("Content", &box));
        auto* button = new QPushButton("Checked", &box);
        button->setCheckable(true);
        // Puts the button into the state that the :checked rules select; the plain button further
        // down covers the other case.
        button->setChecked(true);
        layout->addWidget(button);
        layout->addWidget(new QPushButton("Plain", &box));
        layout->addWidget(new QLineEdit("Text", &box));
        auto* check = new QCheckBox("Check", &box);
        check->setChecked(true);
        layout->addWidget(check);
        layout->addWidget(new QComboBox(&box));
        layout->addWidget(new QSlider(Qt::Horizontal, &box));
        layout->addWidget(new HXButton(&box));
        // A fixed size keeps the two images equal in dimensions whatever the sheet does to size
        // hints.
        box.resize(320, 420);
        return box.grab().toImage();
    };
    const QImage plain = draw(sheet);
    QCOMPARE(draw(CompactStyleSheet(sheet)), plain);
}

void WidgetBaseTest::findParentMaskWidget_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("topLevelOnly");
    // Start and expected hold names that the test turns into pointers, since the widgets do not
    // exist yet when the rows are made. An empty name stands for null.
    QTest::addColumn<QString>("expected");
    QTest::newRow("a page inside the window gives the window") << "pageChild" << false << "main";
    QTest::newRow("a child of a dialog gives the dialog") << "dialogChild" << false << "dialog";
    QTest::newRow("top level only skips the dialog") << "dialogChild" << true << "main";
    QTest::newRow("the window itself") << "main" << false << "main";
    QTest::newRow("a window without overlay") << "plainChild" << false << "";
    QTest::newRow("null") << "" << false << "";
}

void WidgetBaseTest::findParentMaskWidget()
{
    QFETCH(QString, start);
    QFETCH(bool, topLevelOnly);
    QFETCH(QString, expected);
    // Declared first, so it is destroyed after the lookups; the page and the dialog are its
    // children and go with it.
    HXMaskMainWindow main;
    auto* page = new HXMaskWidget(&main);
    auto* pageChild = new QWidget(page);
    auto* dialog = new HXDialogBase(&main);
    auto* dialogChild = new QWidget(dialog);
    QWidget plain;
    auto* plainChild = new QWidget(&plain);
    // QMap::value returns null for an unknown key, so a misspelt name in a row would pass for the
    // null case. Keep the names here and in the rows in step.
    const QMap<QString, QWidget*> widgets{{"pageChild", pageChild}, {"dialogChild", dialogChild},
                                          {"main", &main},          {"plainChild", plainChild},
                                          {"", nullptr}};
    // Stored as BaseMaskWidget pointers so that the comparison is made between pointers of the
    // type FindParentMaskWidget returns.
    const QMap<QString, BaseMaskWidget*> masks{{"main", &main}, {"dialog", dialog}, {"", nullptr}};
    QCOMPARE(BaseMaskWidget::FindParentMaskWidget(widgets.value(start), topLevelOnly), masks.value(expected));
}

void WidgetBaseTest::forwardersOfAWindowWithoutOverlayDoNothing()
{
    NoMaskWindow window;
    QWidget panel;
    QVBoxLayout layout;
    // Calls the overloads with and without a panel or layout against the null control; getting
    // through them without a crash is the main part of the test.
    window.showMask();
    window.showMask(&panel, true);
    window.showMask(&layout);
    window.hidMask(&panel);
    window.hidMask(&layout);
    window.hidMask();
    // The panel was never adopted by an overlay, so it is still parentless.
    QVERIFY(panel.parentWidget() == nullptr);
}

void WidgetBaseTest::fontHelperRegistersTheResourceFontsOnce()
{
    const QString regular = FontHelper::Instance().RegularFamily();
    // A repeated call must reuse the instance; the count of 1 below would be higher if it
    // registered the fonts again.
    FontHelper::Instance();
    QCOMPARE(FontHelper::RegistrationCount(), 1);
    QCOMPARE(regular, QString("Roboto"));
    QVERIFY(!FontHelper::Instance().MediumFamily().isEmpty());
    QCOMPARE(FontHelper::Instance().Family(), QApplication::font().family());
    // Stored uncompressed, the fonts are read in place instead of copied into memory.
    for (const char* path : {":/font/Roboto-Regular.ttf", ":/font/Roboto-Medium.ttf"})
        QCOMPARE(QResource(QString::fromLatin1(path)).compressionAlgorithm(), QResource::NoCompression);
}

void WidgetBaseTest::theEnglishTranslationCarriesTheKitsTexts()
{
    QTranslator english;
    QVERIFY(english.load(":/Language/Helmix_en_US.qm"));
    const std::pair<const char*, const char*> texts[] = {
        {"BaseMessageBox", "Confirm"},     {"BaseMessageBox", "Don't show again."},
        {"HXMessageBoxEx", "OK"},          {"HXMessageBoxEx", "Cancel"},
        {"HXUpdateMessageBox", "Update"}, {"frameBtn", "Device Switch"},
    };
    // Asks the translator directly. It returns a null string for an absent entry, whereas tr would
    // fall back to the source text and hide the gap, because these translations equal their
    // sources.
    for (const auto& [context, source] : texts)
        QCOMPARE(english.translate(context, source), QString::fromUtf8(source));
}

HX_QTEST_MAIN(WidgetBaseTest)
#include "WidgetBaseTest.moc"
