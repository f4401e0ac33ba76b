// The open-source notices: rows from four-field lines, lines skipped, links opened through the
// desktop, and the notice resource against the libraries the program's binaries really need.

#include "Controls/HXCopyrightDialog.h"
#include "Controls/HXCopyrightListItem.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/Sanitizer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// What one list item displays, with both link labels split into text and address so that each part
// can be compared alone.
struct Row {
    QString name;
    QString nameUrl;
    QString license;
    QString licenseUrl;
    QString modified;
};

// A link label's text and address.
QPair<QString, QString> Link(const QLabel* label)
{
    QTextDocument document;
    document.setHtml(label->text());
    // The address is cut from the raw HTML, so entities inside it stay encoded. A label without a
    // link gives an empty address.
    const QRegularExpressionMatch href = QRegularExpression("href=\"([^\"]*)\"").match(label->text());
    return {document.toPlainText(), href.captured(1)};
}

// Reads the rows back from the widgets, not from the notice, so the tests compare what the dialog
// shows.
QList<Row> Rows(HXCopyrightDialog& dialog)
{
    QList<Row> rows;
    QListWidget* list = dialog.list();
    for (int i = 0; i < list->count(); ++i) {
        QWidget* item = list->itemWidget(list->item(i));
        // The labels are told apart only by their order among the item's children: name, licence,
        // modified. Creating them in another order would swap the fields here.
        const QList<QLabel*> labels = item->findChildren<QLabel*>();
        // One unexpected item empties the whole result, so the callers' size checks fail instead
        // of a wrong label being read.
        if (!qobject_cast<HXCopyrightListItem*>(item) || labels.size() != 3)
            return {};
        const auto name = Link(labels[0]);
        const auto license = Link(labels[1]);
        rows << Row{name.first, name.second, license.first, license.second, labels[2]->text()};
    }
    return rows;
}

// Receives the links the desktop would open.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this method by the name "open", so it must remain a slot taking one
    // QUrl, and renaming it means changing the setUrlHandler call as well.
    void open(const QUrl& url) { opened << url; }
};

// Libraries every program needs, and those only tests link: no notice line for them.
const QStringList kSystemLibraries{"libc.so", "libm.so", "libstdc++.so", "libgcc_s.so", "ld-linux", "libpthread.so",
                                   "libdl.so", "librt.so", "libQt5Test.so"};

// The library of each shared object the program may need, and its line in the notice.
const QList<QPair<QString, QString>> kNoticeOfLibrary{
    {"libQt5Core.so", "Qt Core"},
    {"libQt5Gui.so", "Qt GUI"},
    {"libQt5Widgets.so", "Qt Widgets"},
    {"libQt5Network.so", "Qt Network"},
    {"libQt5Svg.so", "Qt SVG"},
    {"libQt5SerialPort.so", "Qt Serial Port"},
    {"libQt5Multimedia.so", "Qt Multimedia"},
    {"libQt5Concurrent.so", "Qt Concurrent"},
    {"libQt5Pdf.so", "Qt PDF"},
    {"libQt5DBus.so", "Qt D-Bus"},
    {"libQt5X11Extras.so", "Qt X11 Extras"},
    {"libqt5keychain.so", "QtKeychain"},
    {"libhidapi-hidraw.so", "HIDAPI"},
    {"libserialport.so", "libserialport"},
    {"libudev.so", "libudev (systemd)"},
    {"libzip.so", "libzip"},
    {"libz.so", "zlib"},
    {"libcrypto.so", "OpenSSL"},
    {"libssl.so", "OpenSSL"},
    {"libtinyxml2.so", "TinyXML-2"},
    {"libjsoncpp.so", "JsonCpp"},
    {"libspdlog.so", "spdlog"},
    {"libfmt.so", "{fmt}"},
    {"libavformat.so", "FFmpeg libavformat"},
    {"libavcodec.so", "FFmpeg libavcodec"},
    {"libavdevice.so", "FFmpeg libavdevice"},
    {"libavutil.so", "FFmpeg libavutil"},
    {"libswscale.so", "FFmpeg libswscale"},
    {"libturbojpeg.so", "libjpeg-turbo"},
    {"libquazip5.so", "QuaZip"},
    {"libsbc.so", "SBC (BlueZ)"},
    {"libGL.so", "libglvnd"},
    {"libX11.so", "libX11"},
    {"libxcb.so", "libxcb"},
    {"libxcb-glx.so", "libxcb"},
};

// Lists the direct dependencies of one binary, as named in its dynamic section. What those
// libraries need in turn is not included, which is why the caller goes through several binaries.
QStringList NeededLibraries(const QString& binary)
{
    QProcess readelf;
    readelf.start("readelf", {"-d", "-W", binary});
    // waitForFinished() is also false when readelf could not be started. The message returned then
    // goes through the caller as if it were a library name, matches no table entry, and so ends up
    // in the failure text.
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0)
        return {"readelf failed on " + binary};
    QStringList needed;
    // Captures the name between the brackets: "(NEEDED) Shared library: [libz.so.1]" gives
    // "libz.so.1", version included.
    const QRegularExpression line("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]");
    auto it = line.globalMatch(QString::fromLocal8Bit(readelf.readAllStandardOutput()));
    while (it.hasNext())
        needed << it.next().captured(1);
    return needed;
}

} // namespace

// The slots run in declaration order after initTestCase() and share only the temporary directory.
// The .moc file included at the end serves this class and the link recorder.
class NoticeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsComeFromFourFieldLines();
    void aMissingNoticeGivesAnEmptyList();
    void theCloseButtonRejectsTheDialog();
    void aClickedLinkOpensOnTheDesktop();
    void theNoticeResourceGivesARowPerPackage();
    void theNoticeNamesEveryLibraryTheProgramNeeds();

private:
    // Deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
};

void NoticeTest::initTestCase()
{
    // When this fails, Qt Test skips the remaining slots, so none of them writes to a path that
    // does not exist.
    QVERIFY(m_dir.isValid());
}

void NoticeTest::rowsComeFromFourFieldLines()
{
    // 5,020 characters in all, 20 for the address and 5,000 for the filling.
    const QString longUrl = "https://example.org/" + QString(5000, 'x');
    // Five of these lines must become rows. The blank line and those with five or three fields are
    // dropped, while an empty licence field still counts as a field. "Trailing" ends in spaces, a
    // tab and a carriage return: split before trimming, it would have five fields and be lost. The
    // last line has no line break and holds UTF-8 text.
    const QByteArray fixture = "Qt Core\thttps://doc.qt.io/qt-5/qtcore-index.html\tLGPL-3.0\thttps://www.gnu.org/licenses/lgpl-3.0.html\n"
                               "\n"
                               "NoLicence\thttps://example.org/none\t\thttps://example.org/licence\n"
                               "Five\tfields\tare\tone\ttoo many\n"
                               "Three\tfields\tonly\n"
                               "Trailing\thttps://example.org/t\tMIT\thttps://spdx.org/licenses/MIT.html   \t \r\n"
                               "Long\t" +
                               longUrl.toUtf8() +
                               "\tMIT\thttps://spdx.org/licenses/MIT.html\n"
                               "Schrift \xc3\xa4\xc3\xb6\thttps://example.org/font\tOFL-1.1\thttps://openfontlicense.org/";
    const QString path = m_dir.filePath("OpenSource.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture);
    // Closing flushes the text to disk before the dialog opens the same path.
    file.close();

    HXCopyrightDialog dialog(nullptr, path);
    const QList<Row> rows = Rows(dialog);
    // Checked before the loop, which uses the index of rows for expected as well.
    QCOMPARE(rows.size(), 5);
    const QList<Row> expected{
        {"Qt Core", "https://doc.qt.io/qt-5/qtcore-index.html", "LGPL-3.0", "https://www.gnu.org/licenses/lgpl-3.0.html", "No"},
        {"NoLicence", "https://example.org/none", "", "https://example.org/licence", "No"},
        {"Trailing", "https://example.org/t", "MIT", "https://spdx.org/licenses/MIT.html", "No"},
        // A line longer than one read buffer is still one row, its address whole.
        {"Long", longUrl, "MIT", "https://spdx.org/licenses/MIT.html", "No"},
        {QString::fromUtf8("Schrift \xc3\xa4\xc3\xb6"), "https://example.org/font", "OFL-1.1", "https://openfontlicense.org/", "No"},
    };
    // Compared field by field, so a failure shows which field differs and both of its values.
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].name, expected[i].name);
        QCOMPARE(rows[i].nameUrl, expected[i].nameUrl);
        QCOMPARE(rows[i].license, expected[i].license);
        QCOMPARE(rows[i].licenseUrl, expected[i].licenseUrl);
        QCOMPARE(rows[i].modified, expected[i].modified);
    }
    QCOMPARE(dialog.list()->item(0)->sizeHint(), QSize(0, 56));
}

void NoticeTest::aMissingNoticeGivesAnEmptyList()
{
    // No test writes this file. The dialog must still come up with its title, only without rows.
    HXCopyrightDialog dialog(nullptr, m_dir.filePath("none.txt"));
    QCOMPARE(dialog.list()->count(), 0);
    QCOMPARE(dialog.findChild<QLabel*>("label")->text(), QString("Copyright Information"));
}

void NoticeTest::theCloseButtonRejectsTheDialog()
{
    HXCopyrightDialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // exec() blocks in its own event loop, so the click is queued beforehand and runs once that
    // loop turns. Without it exec() would not return.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButton_Close"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void NoticeTest::aClickedLinkOpensOnTheDesktop()
{
    LinkRecorder recorder;
    // While this is set, https links go to the recorder and no browser is started.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    HXCopyrightDialog dialog;
    dialog.show();
    // The labels have their final geometry only once the window is laid out and shown, and the
    // click position below is computed from it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* list = dialog.list();
    QVERIFY(list->count() > 0);
    // The first label is the name, as in Rows().
    QLabel* name = list->itemWidget(list->item(0))->findChildren<QLabel*>().value(0);
    const QPair<QString, QString> link = Link(name);
    // A click on the start of the link text.
    const QPoint onText(name->contentsRect().left() + 4, name->height() / 2);
    // A link opens on the release, and only if the press hit the same link, so both use one point.
    QTest::mousePress(name, Qt::LeftButton, Qt::NoModifier, onText);
    QTest::mouseRelease(name, Qt::LeftButton, Qt::NoModifier, onText);
    // Unset before the comparison, because a failing QCOMPARE returns at once and the recorder is
    // a local object.
    QDesktopServices::unsetUrlHandler("https");
    // Comparing the whole list also catches a link that opens twice.
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(link.second)});
}

void NoticeTest::theNoticeResourceGivesARowPerPackage()
{
    QFile notice(HXCopyrightDialog::kNoticePath);
    QVERIFY(notice.open(QIODevice::ReadOnly));
    QStringList names;
    while (!notice.atEnd()) {
        // Stricter than the dialog, which skips lines it cannot use: here a blank line splits into
        // one field and fails the count of four.
        const QString line = QString::fromUtf8(notice.readLine()).trimmed();
        const QStringList fields = line.split('\t');
        // Must come before fields[3] is read below.
        QCOMPARE(fields.size(), 4);
        for (const QString& field : fields)
            QVERIFY2(!field.isEmpty() && field == field.trimmed(), qPrintable(line));
        for (const QString& url : {fields[1], fields[3]})
            QVERIFY2(QUrl(url).isValid() && QUrl(url).scheme() == "https", qPrintable(url));
        names << fields[0];
    }
    // The icon set and the fonts the resources carry.
    for (const char* name : {"Bootstrap Icons", "Roboto", "Qt Image Formats"})
        QVERIFY2(names.contains(name), name);
    HXCopyrightDialog dialog;
    // Every line of the resource has to arrive as a row, so none was silently skipped.
    QCOMPARE(Rows(dialog).size(), names.size());
}

void NoticeTest::theNoticeNamesEveryLibraryTheProgramNeeds()
{
    // Those runtimes would show up as needed libraries without a line in the notice.
    if (hxtest::kUnderSanitizer)
        QSKIP("a sanitizer build links the sanitizer runtimes, which the program never ships");
    QFile notice(HXCopyrightDialog::kNoticePath);
    QVERIFY(notice.open(QIODevice::ReadOnly));
    // Only the first field matters here. Several libraries may share one line, as libcrypto and
    // libssl do with "OpenSSL".
    QSet<QString> names;
    while (!notice.atEnd())
        names << QString::fromUtf8(notice.readLine()).split('\t').value(0);

    // The program's own shared libraries, the program once it is built, and this program, which
    // links the widget kit and the core beneath it.
    const QString build = qEnvironmentVariable("HX_BINARY_DIR");
    const QString libraries = qEnvironmentVariable("HX_LIBRARY_DIR");
    // Both variables come from the environment of the test run. Without them the test fails, as it
    // would otherwise look in the wrong directories.
    QVERIFY(!build.isEmpty() && !libraries.isEmpty());
    QStringList binaries{QCoreApplication::applicationFilePath()};
    // Versioned libraries are often reached through symbolic links too. Skipping the links reads
    // each real file once.
    for (const QFileInfo& library : QDir(libraries).entryInfoList({"lib*.so.*"}, QDir::Files))
        if (!library.isSymLink())
            binaries << library.filePath();
    // The program may not be built yet when this test runs, so its absence is no failure.
    if (QFile::exists(build + "/bin/Helmix"))
        binaries << build + "/bin/Helmix";
    // Guards against a nearly empty library directory, where the test would pass having checked
    // little. Besides this program and perhaps the main one, at least four libraries must have
    // been found.
    QVERIFY(binaries.size() > 5);

    // A set, since most binaries share dependencies and each library should be reported once.
    QSet<QString> needed;
    for (const QString& binary : binaries)
        for (const QString& library : NeededLibraries(binary))
            needed << library;
    QStringList missing;
    for (const QString& library : needed) {
        // Matched by prefix because the needed name carries a version: "libc.so.6" starts with
        // "libc.so", and "ld-linux" covers the loader's names for different processors.
        const bool system = std::any_of(kSystemLibraries.begin(), kSystemLibraries.end(),
                                        [&](const QString& prefix) { return library.startsWith(prefix); });
        // Our own libraries, built here.
        if (system || QFile::exists(libraries + "/" + library))
            continue;
        // The table's prefixes run up to ".so", which keeps similar names apart: "libzip.so.5"
        // does not match "libz.so", and "libxcb-glx.so.0" needs an entry of its own beside
        // "libxcb.so".
        const auto row = std::find_if(kNoticeOfLibrary.begin(), kNoticeOfLibrary.end(),
                                      [&](const QPair<QString, QString>& entry) { return library.startsWith(entry.first); });
        // Two different gaps: a library unknown to the table needs an entry there, and one whose
        // line is absent needs that line in the notice. For "libz.so.1" the line looked for is
        // "zlib".
        if (row == kNoticeOfLibrary.end())
            missing << library + " (not in the test's table)";
        else if (!names.contains(row->second))
            missing << library + " (no line \"" + row->second + "\")";
    }
    // Checked after the loop, so one run names all the gaps. Their order may change between runs
    // because a QSet is unordered.
    QVERIFY2(missing.isEmpty(), qPrintable("the notice lacks: " + missing.join(", ")));
}

HX_QTEST_MAIN(NoticeTest)
#include "NoticeTest.moc"
