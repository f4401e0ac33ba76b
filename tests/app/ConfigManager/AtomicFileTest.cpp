/*
 * Checks AtomicFile::Write against real files: the bytes and permission bits it leaves, how it
 * treats a symbolic link, and what remains on disk after a failure. QtTest calls init before each
 * test and each data row, so every case starts in an empty temporary folder. Entries lists that
 * folder with hidden names included, so a leftover working file makes the comparison fail.
 */
#include "ConfigManager/AtomicFile.h"

#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A file that cannot be opened also reads as empty, so an empty result does not prove that the
// file exists.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Masks off the file type. If stat fails, the zeroed struct gives mode 0.
mode_t Mode(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void newFilesArePrivateAndReplacedFilesKeepTheirMode();
    void aLinkKeepsPointingAtTheReplacedFile();
    void aWriteCutShortFailsAndKeepsTheOldFile();
    void failuresNameTheirCause_data();
    void failuresNameTheirCause();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList Entries() const { return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

void AtomicFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>(hxtest::TestHome() + "/atomic-XXXXXX");
    QVERIFY(m_dir->isValid());
}

void AtomicFileTest::newFilesArePrivateAndReplacedFilesKeepTheirMode()
{
    const QString path = m_dir->filePath("f.json");
    QVERIFY(AtomicFile::Write(path, "one"));
    QCOMPARE(ReadBytes(path), QByteArray("one"));
    QCOMPARE(Mode(path), mode_t(0600));
    // 0640 differs from the 0600 of a new file, so the next write has to carry the mode over.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(AtomicFile::Write(path, "two"));
    QCOMPARE(ReadBytes(path), QByteArray("two"));
    QCOMPARE(Mode(path), mode_t(0640));
    QVERIFY(AtomicFile::Write(path, QByteArray()));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(Entries(), QStringList{"f.json"});
}

void AtomicFileTest::aLinkKeepsPointingAtTheReplacedFile()
{
    const QString real = m_dir->filePath("real.json");
    const QString link = m_dir->filePath("link.json");
    QVERIFY(AtomicFile::Write(real, "old"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(AtomicFile::Write(link, "new"));
    // A rename over the link itself would leave a regular file here and the old text in real.json.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(real), QByteArray("new"));
}

void AtomicFileTest::aWriteCutShortFailsAndKeepsTheOldFile()
{
    const QString path = m_dir->filePath("f.json");
    QVERIFY(AtomicFile::Write(path, "old content"));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Passing RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; when it is
    // ignored, the write fails with an error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit drops, so it can be raised again. 16 bytes hold "old content" (11) but
    // not the 4096 new ones.
    limit.rlim_cur = 16;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    QString error;
    const bool written = AtomicFile::Write(path, QByteArray(4096, 'x'), &error);
    // Restored before the checks, because a failing QVERIFY returns at once.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QVERIFY(!written);
    QVERIFY2(error.startsWith("write: "), qPrintable(error));
    QCOMPARE(ReadBytes(path), QByteArray("old content"));
    QCOMPARE(Entries(), QStringList{"f.json"});
}

void AtomicFileTest::failuresNameTheirCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a folder") << "folder" << "the path is a folder";
    QTest::newRow("a missing folder") << "missing/f.json" << "create ";
}

void AtomicFileTest::failuresNameTheirCause()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    QString error;
    QVERIFY(!AtomicFile::Write(m_dir->filePath(name), "x", &error));
    QVERIFY2(error.startsWith(cause), qPrintable(error));
    // The failed write must not have made "missing" either.
    QCOMPARE(Entries(), QStringList{"folder"});
}

HX_QTEST_MAIN(AtomicFileTest)
#include "AtomicFileTest.moc"
