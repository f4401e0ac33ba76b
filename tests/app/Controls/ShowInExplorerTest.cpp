// Showing a file in the file manager: ShowItems on the session bus for a file that exists, its
// folder for one that is gone, and the folder again when no file manager takes the call.

#include "Controls/ShowInExplorer.h"

#include "hxtest/QtTestMain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the desktop's file manager on the private session bus.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // One entry per ShowItems call, each holding that call's URIs, so the outer size counts calls.
    QList<QStringList> shown;
    bool refuse = false;

public slots:
    // Exported as a D-Bus method through ExportAllSlots. The parameter types form its signature,
    // so the unused startup id has to stay.
    void ShowItems(const QStringList& uris, const QString& /*startupId*/)
    {
        // Recorded before the refusal, so a test can tell a call that was refused from one that
        // never arrived.
        shown << uris;
        if (refuse)
            sendErrorReply(QDBusError::Failed, QStringLiteral("no window"));
    }
};

} // namespace

class ShowInExplorerTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and again for each data row, so the list of opened folders
    // starts empty each time.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_opened.clear();
        // Replaces the real folder opener, so no window appears and the URL can be checked. The
        // lambda captures this, and cleanup removes it before the object goes away.
        ShowInExplorerHooks::SetFolderOpener([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }
    void cleanup()
    {
        ShowInExplorerHooks::SetFolderOpener({});
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The name must be released after each test, or the "none on the bus" row would still find
        // an owner for it.
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }

    void aFileThatExistsIsShownSelectedByTheFileManager_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Meeting 1.wav";
        // Characters a shell or a URL would read: they stay part of one file name.
        QTest::newRow("shell and url characters") << "a;b $(x) #1 ?.wav";
        QTest::newRow("chinese") << QString::fromUtf8("会议录音.wav");
    }
    void aFileThatExistsIsShownSelectedByTheFileManager()
    {
        QFETCH(QString, name);
        FakeFileManager manager;
        Register(&manager);
        const QString path = MakeFile(name);

        ShowInExplorer(path);

        // The fake lives in this same thread, so the call reaches it only while the event loop
        // runs, which this macro takes care of while it waits.
        QTRY_COMPARE_WITH_TIMEOUT(manager.shown.size(), 1, 10000);
        QCOMPARE(manager.shown.first().size(), 1);
        const QUrl url(manager.shown.first().first());
        QCOMPARE(url.scheme(), QStringLiteral("file"));
        // The path must survive the trip through a URL. An unescaped # would start a fragment, and
        // the local file would end at "a;b $(x) ".
        QCOMPARE(url.toLocalFile(), path);
        // Leaves time for a late fallback, so the empty list proves that the folder was not opened
        // as well.
        QTest::qWait(50);
        QVERIFY(m_opened.isEmpty());
    }

    void aFileThatIsGoneOpensItsFolder()
    {
        FakeFileManager manager;
        Register(&manager);

        ShowInExplorer(m_dir.filePath("gone.wav"));

        // Compared without waiting: for a missing file the folder opens before ShowInExplorer
        // returns.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())});
        QTest::qWait(50);
        QVERIFY(manager.shown.isEmpty());
    }

    void withoutAFileManagerTheFolderOpens_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("none on the bus") << false;
        QTest::newRow("refuses the call") << true;
    }
    void withoutAFileManagerTheFolderOpens()
    {
        QFETCH(bool, registered);
        FakeFileManager manager;
        manager.refuse = true;
        if (registered)
            Register(&manager);
        const QString path = MakeFile("Meeting 2.wav");

        ShowInExplorer(path);

        QTRY_COMPARE_WITH_TIMEOUT(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())}, 15000);
        // In the refused case both happen: the file manager is asked once, and its error reply
        // leads to the folder. Without registration there is nobody to record a call.
        QCOMPARE(manager.shown.size(), registered ? 1 : 0);
    }

    void anEmptyPathDoesNothing()
    {
        ShowInExplorer(QString());
        QTest::qWait(50);
        QVERIFY(m_opened.isEmpty());
    }

private:
    void Register(FakeFileManager* manager)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "the test runs on a private session bus");
        // The object is registered before the name, so whoever sees the service on the bus also
        // finds the object behind it.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), manager,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    }
    QString MakeFile(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The content plays no part in these tests; the file only has to exist. QFile closes it
        // when it goes out of scope.
        file.write("RIFF");
        return path;
    }

    QTemporaryDir m_dir;
    QList<QUrl> m_opened;
};

HX_QTEST_MAIN(ShowInExplorerTest)
#include "ShowInExplorerTest.moc"
