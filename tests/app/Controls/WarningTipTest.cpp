// The warning tip's choice and layout, and the MD5 of files: blocks of 4096 bytes, missing files
// and files that shrink while they are read.

#include "Controls/FileDownloadControl.h"
#include "Controls/hxWarningTipsWid.h"

#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that records the size of every read it is asked for and can shrink itself on disk
// after a number of reads.
class RecordingFile : public QFile {
public:
    // A shrinkAfterReads of -1 never equals the number of reads, so the file keeps its size.
    RecordingFile(const QString& path, int shrinkAfterReads, qint64 shrinkToBytes)
        : QFile(path), m_shrinkAfterReads(shrinkAfterReads), m_shrinkToBytes(shrinkToBytes)
    {
    }
    // Holds the sizes asked for, not the bytes received; a short read shows only in the data.
    QList<qint64> reads;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        reads << maxSize;
        const qint64 got = QFile::readData(data, maxSize);
        // The cut comes after the read has its data, and at one count only, so the next read is
        // the first to meet the shorter file.
        if (reads.size() == m_shrinkAfterReads)
            QFile::resize(fileName(), m_shrinkToBytes);
        return got;
    }

private:
    int m_shrinkAfterReads;
    qint64 m_shrinkToBytes;
};

// Gives 3, 10, 17 and so on, the same for every call, so an expected digest can be computed from a
// second call.
QByteArray Bytes(int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

// A failed write only warns and still returns the path; the digest comparison of the caller then
// fails.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning() << "cannot write" << path;
    return path;
}

// QIcon has no comparison of its own, so icons are compared by the pixels they draw at 16 x 16.
QImage IconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

} // namespace

// Drives the warning tip through the object names of its child widgets and checks FileMd5 both by
// path and on an open device. The digest tests take their files from one temporary folder, each
// under its own name, so the rows do not disturb each other.
class WarningTipTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // hxWarningTipsWid.
    void gotItReportsTheChoice_data();
    void gotItReportsTheChoice();
    void withoutTheChoiceRowTheTipShrinks();
    void theWarningIconShowsAtAThird();

    // FileDownloadControl::FileMd5.
    void digestsOfFiles_data();
    void digestsOfFiles();
    void tenThousandBytesAreReadInThreeBlocks();
    void aFileThatShrinksWhileHashedHasNoDigest_data();
    void aFileThatShrinksWhileHashedHasNoDigest();

private:
    QTemporaryDir m_dir;
};

void WarningTipTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void WarningTipTest::gotItReportsTheChoice_data()
{
    QTest::addColumn<int>("choiceClicks");
    QTest::addColumn<bool>("reported");
    QTest::newRow("not clicked") << 0 << false;
    QTest::newRow("clicked once") << 1 << true;
    // Each click flips the choice, so an even number of clicks ends where it began.
    QTest::newRow("clicked twice") << 2 << false;
    QTest::newRow("clicked three times") << 3 << true;
}

void WarningTipTest::gotItReportsTheChoice()
{
    QFETCH(int, choiceClicks);
    QFETCH(bool, reported);
    hxWarningTipsWid tip;
    tip.setTipText("Another video application is using the camera.");
    tip.setSubTipText("Close it to see the preview here.");
    QSignalSpy spy(&tip, &hxWarningTipsWid::noNextClicked);
    tip.show();
    auto* choice = tip.findChild<QPushButton*>("btnNoNext");
    for (int i = 0; i < choiceClicks; ++i)
        QTest::mouseClick(choice, Qt::LeftButton);
    const char* mark = reported ? ":/icon/radioOn@3x.png" : ":/icon/radioOff@3x.png";
    QCOMPARE(IconImage(choice->icon()), IconImage(QIcon(mark)));
    // The confirming click sends the signal once, with the current choice, and hides the tip; the
    // clicks on the choice itself send nothing.
    QTest::mouseClick(tip.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), reported);
    QVERIFY(!tip.isVisible());
}

void WarningTipTest::withoutTheChoiceRowTheTipShrinks()
{
    hxWarningTipsWid tip;
    tip.setTipText("Another video application is using the camera.");
    tip.setSubTipText("Close it to see the preview here.");
    tip.show();
    const QSize withChoice = tip.size();
    QVERIFY(withChoice.width() >= 600);
    tip.setNoNextVisible(false);
    QVERIFY(!tip.findChild<QWidget*>("widgetBtnNoNextArea")->isVisible());
    // The new height may arrive only when the event loop handles the layout, so the check is
    // repeated until it holds or times out.
    QTRY_VERIFY(tip.height() < withChoice.height());
    QCOMPARE(tip.width(), withChoice.width());
    tip.setNoNextVisible(true);
    QTRY_COMPARE(tip.size(), withChoice);
}

void WarningTipTest::theWarningIconShowsAtAThird()
{
    hxWarningTipsWid tip;
    auto* icon = tip.findChild<QLabel*>("labelIcon");
    const QPixmap picture(":/icon/mac12Warning@3x.png");
    QVERIFY(!picture.isNull());
    // The label has a third of the picture's pixels in each direction, so it needs scaled contents
    // to show the whole picture.
    QCOMPARE(icon->size(), QSize(picture.width() / 3, picture.height() / 3));
    QVERIFY(icon->hasScaledContents());
    // The form's texts again leave the icon in place.
    tip.retranslate();
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(tip.findChild<QPushButton*>("btnOK")->text(), QString("Got it"));
}

void WarningTipTest::digestsOfFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("digest");
    const QByteArray tenThousand = Bytes(10000);
    // An empty file has a valid digest, that of no bytes, which sets it apart from a missing file
    // with its empty string.
    QTest::newRow("empty file") << WriteFile(m_dir, "empty", QByteArray()) << "d41d8cd98f00b204e9800998ecf8427e";
    // The size is exactly one block, so the data ends on a block boundary with no remainder to
    // read.
    QTest::newRow("one block") << WriteFile(m_dir, "4096", Bytes(4096))
                               << QString(QCryptographicHash::hash(Bytes(4096), QCryptographicHash::Md5).toHex());
    QTest::newRow("10 000 bytes") << WriteFile(m_dir, "10000", tenThousand)
                                  << QString(QCryptographicHash::hash(tenThousand, QCryptographicHash::Md5).toHex());
    QTest::newRow("missing file") << m_dir.filePath("missing") << QString();
    QTest::newRow("a folder") << m_dir.path() << QString();
}

void WarningTipTest::digestsOfFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, digest);
    const QString md5 = FileDownloadControl::FileMd5(path);
    QCOMPARE(md5, digest);
    if (!digest.isEmpty())
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(md5).hasMatch());
}

void WarningTipTest::tenThousandBytesAreReadInThreeBlocks()
{
    const QByteArray bytes = Bytes(10000);
    RecordingFile file(WriteFile(m_dir, "blocks", bytes), -1, 0);
    // Unbuffered lets each read of FileMd5 reach readData with its own size. With buffering
    // QIODevice would ask for chunks of its own choosing, and the recorded sizes would say nothing
    // about the blocks.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(FileDownloadControl::FileMd5(file),
             QString(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    // The last request is cut to what is left, 10000 - 2 * 4096 = 1808, and no further read is
    // made to find the end.
    QCOMPARE(file.reads, (QList<qint64>{4096, 4096, 1808}));
}

void WarningTipTest::aFileThatShrinksWhileHashedHasNoDigest_data()
{
    QTest::addColumn<int>("shrinkAfterReads");
    QTest::addColumn<qint64>("shrinkToBytes");
    // The second read finds only 5000 - 4096 = 904 bytes where a full block was due.
    QTest::newRow("cut to 5000 after the first block") << 1 << qint64(5000);
    QTest::newRow("emptied after the first block") << 1 << qint64(0);
    // Both blocks read so far are whole and the file now ends right behind them, so only the
    // missing 1808 bytes show the loss.
    QTest::newRow("cut to 8192 after the second block") << 2 << qint64(8192);
}

void WarningTipTest::aFileThatShrinksWhileHashedHasNoDigest()
{
    QFETCH(int, shrinkAfterReads);
    QFETCH(qint64, shrinkToBytes);
    RecordingFile file(WriteFile(m_dir, "shrinking", Bytes(10000)), shrinkAfterReads, shrinkToBytes);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // This has to come before the call. It also requires the warning: Qt Test fails the test if an
    // announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MD5: read ended"));
    // The call ends, and a shortened file never passes for the whole one.
    QCOMPARE(FileDownloadControl::FileMd5(file), QString());
    // The bound on reads shows that hashing gives up at the early end instead of asking again and
    // again for the missing bytes.
    QVERIFY(file.reads.size() <= 4);
}

HX_QTEST_MAIN(WarningTipTest)
#include "WarningTipTest.moc"
