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

#include <QFile>
#include <QLabel>
#include <QResource>
#include <QSemaphore>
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
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("de:") + QString::fromUtf8(sourceText);
    }
};

class CountingWidget : public HXWidgetBase {
    Q_OBJECT
public:
    CountingWidget()
    {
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
    CountingButton() { RetranslateUi(); }
    void RetranslateUi() override
    {
        ++calls;
        SetText(tr("Apply"));
    }
    int calls = 0;
};

class NoMaskWindow : public QWidget, public BaseMaskWidget {
public:
    HXMaskControl* GetMaskControl() override { return nullptr; }
};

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
    void findParentMaskWidget_data();
    void findParentMaskWidget();
    void forwardersOfAWindowWithoutOverlayDoNothing();
    void fontHelperRegistersTheResourceFontsOnce();
    void theEnglishTranslationCarriesTheKitsTexts();
};

void WidgetBaseTest::aLanguageChangeSetsTheTextsOnceOtherChangesDoNot()
{
    CountingWidget widget;
    CountingDialog dialog;
    CountingButton button;
    frameBtn deviceSwitch;
    QCOMPARE(widget.calls, 1);
    QCOMPARE(dialog.calls, 1);
    QCOMPARE(button.calls, 1);

    // Other change events reach the widgets but set no texts.
    widget.setFont(QFont("Roboto", 20));
    dialog.setWindowTitle("t");
    button.setEnabled(false);
    QEvent paletteChange(QEvent::PaletteChange);
    QApplication::sendEvent(&widget, &paletteChange);
    QApplication::sendEvent(&dialog, &paletteChange);
    QApplication::sendEvent(&button, &paletteChange);
    QCOMPARE(widget.calls, 1);
    QCOMPARE(dialog.calls, 1);
    QCOMPARE(button.calls, 1);

    PrefixTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(widget.calls, 2);
    QTRY_COMPARE(dialog.calls, 2);
    QTRY_COMPARE(button.calls, 2);
    QCOMPARE(widget.label->text(), QString("de:Hello"));
    QCOMPARE(dialog.label->text(), QString("de:Settings"));
    QCOMPARE(button.text(), QString("de:Apply"));
    QCOMPARE(deviceSwitch.TextLabel()->text(), QString("de:Device Switch"));
    QCoreApplication::processEvents();
    QCOMPARE(widget.calls, 2);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(widget.calls, 3);
    QCOMPARE(widget.label->text(), QString("Hello"));
}

void WidgetBaseTest::aPoolTaskPostingToADeletedWidgetIsDropped()
{
    for (const bool deleteFirst : {false, true}) {
        auto* widget = new HXWidgetBase;
        QSemaphore go;
        std::atomic<bool> ran{false};
        QFuture<void> task = QtConcurrent::run([dispatcher = widget->GetDispatcher(), &go, &ran] {
            go.acquire();
            Dispatcher::post(dispatcher, [&ran] { ran = true; });
        });
        if (deleteFirst)
            delete widget;
        go.release();
        task.waitForFinished();
        QCoreApplication::processEvents();
        QCOMPARE(ran.load(), !deleteFirst);
        if (!deleteFirst)
            delete widget;
    }
    auto* widget = new HXWidgetBase;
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
    QCOMPARE(ReadFileText(dir.filePath("missing.css")) + ReadFileText(dir.filePath("a.css")),
             QString("QLabel { color: red; }"));
    WriteFile(dir.filePath("utf8.css"), QString("/* 设备 */").toUtf8());
    QCOMPARE(ReadFileText(dir.filePath("utf8.css")), QString("/* 设备 */"));
}

void WidgetBaseTest::styleSheetsOfAFolderJoinInCaseInsensitiveNameOrder()
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("b.CSS"), "b;");
    WriteFile(dir.filePath("A.qss"), "A;");
    WriteFile(dir.filePath("1_x.css"), "1;");
    WriteFile(dir.filePath("Camera.css"), "C;");
    WriteFile(dir.filePath("notes.txt"), "txt;");
    QVERIFY(QDir(dir.path()).mkdir("sub.css"));
    QCOMPARE(LoadStyleSheetsFromDir(dir.path()), QString("1;A;b;C;"));
    // Files on disk are read again each time.
    WriteFile(dir.filePath("2_y.css"), "2;");
    QCOMPARE(LoadStyleSheetsFromDir(dir.path()), QString("1;2;A;b;C;"));
}

void WidgetBaseTest::theResourceSheetsStartWithTheGeneralOnes()
{
    const QString all = LoadStyleSheetsFromDir(":/QSS/QSS/");
    const QString normal = ReadFileText(":/QSS/QSS/1_Normal.css");
    const QString main = ReadFileText(":/QSS/QSS/2_Main.css");
    QVERIFY(!normal.isEmpty());
    QVERIFY(all.startsWith(normal + main));
    QVERIFY(all.contains(ReadFileText(":/QSS/QSS/HXMessageBox.css")));
    QCOMPARE(LoadStyleSheetsFromDir(":/QSS/QSS"), all);
}

void WidgetBaseTest::findParentMaskWidget_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("topLevelOnly");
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
    HXMaskMainWindow main;
    auto* page = new HXMaskWidget(&main);
    auto* pageChild = new QWidget(page);
    auto* dialog = new HXDialogBase(&main);
    auto* dialogChild = new QWidget(dialog);
    QWidget plain;
    auto* plainChild = new QWidget(&plain);
    const QMap<QString, QWidget*> widgets{{"pageChild", pageChild}, {"dialogChild", dialogChild},
                                          {"main", &main},          {"plainChild", plainChild},
                                          {"", nullptr}};
    const QMap<QString, BaseMaskWidget*> masks{{"main", &main}, {"dialog", dialog}, {"", nullptr}};
    QCOMPARE(BaseMaskWidget::FindParentMaskWidget(widgets.value(start), topLevelOnly), masks.value(expected));
}

void WidgetBaseTest::forwardersOfAWindowWithoutOverlayDoNothing()
{
    NoMaskWindow window;
    QWidget panel;
    QVBoxLayout layout;
    window.showMask();
    window.showMask(&panel, true);
    window.showMask(&layout);
    window.hidMask(&panel);
    window.hidMask(&layout);
    window.hidMask();
    QVERIFY(panel.parentWidget() == nullptr);
}

void WidgetBaseTest::fontHelperRegistersTheResourceFontsOnce()
{
    const QString regular = FontHelper::Instance().RegularFamily();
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
    for (const auto& [context, source] : texts)
        QCOMPARE(english.translate(context, source), QString::fromUtf8(source));
}

HX_QTEST_MAIN(WidgetBaseTest)
#include "WidgetBaseTest.moc"
