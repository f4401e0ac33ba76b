// The recording folder chooser: the stored folder shown, Apply accepted only after a probe file
// could be created (and is gone again), the warnings for an empty or inaccessible folder, the
// folder browser, and the close button.

#include "ConfigManager/AppConfig.h"
#include "Controls/FileBrowseView.h"

#include "KitTestSupport.h"
#include "MessageBoxAnswerer.h"
#include "hxtest/QtTestMain.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kAccessWarning = "Sorry, Helmix do not have the access to the storage address, please give the access to "
                               "Helmix or try another.";
const QString kEmptyWarning = "Sorry, the storage address is not available, please try another.";

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Chooses the folder in the folder browser (an empty folder cancels it).
void ChooseInBrowser(FileBrowseView& view, const QString& folder)
{
    kittest::WhenModal(
        [folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            if (folder.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            QMetaObject::invokeMethod(dialog, "accept");
        },
        &view);
    view.BrowseButton()->click();
}

} // namespace

class FolderChooserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void applyAcceptsAWritableFolderAndLeavesNoProbe();
    void anInaccessibleFolderKeepsTheDialogOpen_data();
    void anInaccessibleFolderKeepsTheDialogOpen();
    void browsingReplacesTheFolderUnlessCancelled();
    void theCloseButtonRejects();

private:
    QTemporaryDir m_dir;
};

void FolderChooserTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::Init();
    AppConfig::SetRecordingPath(m_dir.filePath("stored"));
    QVERIFY(QDir().mkpath(m_dir.filePath("stored")));
}

void FolderChooserTest::applyAcceptsAWritableFolderAndLeavesNoProbe()
{
    FileBrowseView view;
    QCOMPARE(view.Directory(), m_dir.filePath("stored"));
    QCOMPARE(view.PathEdit()->text(), m_dir.filePath("stored"));
    QVERIFY(view.PathEdit()->isReadOnly());
    QCOMPARE(view.CloseButton()->objectName(), QString("CloseButton"));
    kittest::Soon([&] { view.ApplyButton()->click(); });
    QCOMPARE(view.exec(), int(QDialog::Accepted));
    QCOMPARE(Entries(m_dir.filePath("stored")), QStringList());
}

void FolderChooserTest::anInaccessibleFolderKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("warning");
    // CI runs as root, which chmod does not stop: a missing folder and a file in the folder's
    // place fail for every user.
    QTest::newRow("missing folder") << "missing" << kAccessWarning;
    QTest::newRow("a file in place of the folder") << "file" << kAccessWarning;
    QTest::newRow("no folder at all") << "" << kEmptyWarning;
}

void FolderChooserTest::anInaccessibleFolderKeepsTheDialogOpen()
{
    QFETCH(QString, folder);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FileBrowseView view;
    view.PathEdit()->setText(folder.isEmpty() ? QString() : dir.filePath(folder));

    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    bool openAfterWarning = false;
    kittest::Soon([&] {
        view.ApplyButton()->click();
        openAfterWarning = view.isVisible();
        // A writable folder chosen afterwards is accepted.
        view.PathEdit()->setText(dir.path());
        view.ApplyButton()->click();
    });
    QCOMPARE(view.exec(), int(QDialog::Accepted));
    QCOMPARE(answerer.Texts(), QStringList{warning});
    QVERIFY(openAfterWarning);
    QCOMPARE(Entries(dir.path()), QStringList{"file"});
}

void FolderChooserTest::browsingReplacesTheFolderUnlessCancelled()
{
    QTemporaryDir dir;
    FileBrowseView view;
    kittest::Soon([&] {
        ChooseInBrowser(view, QString());
        QCOMPARE(view.Directory(), m_dir.filePath("stored"));
        ChooseInBrowser(view, dir.path());
        QCOMPARE(view.Directory(), dir.path());
        view.ApplyButton()->click();
    });
    QCOMPARE(view.exec(), int(QDialog::Accepted));
    QCOMPARE(view.Directory(), dir.path());
    QCOMPARE(Entries(dir.path()), QStringList());
}

void FolderChooserTest::theCloseButtonRejects()
{
    QTemporaryDir dir;
    FileBrowseView view;
    kittest::Soon([&] {
        ChooseInBrowser(view, dir.path());
        view.CloseButton()->click();
    });
    QCOMPARE(view.exec(), int(QDialog::Rejected));
    // The stored folder is the settings page's to change; the chooser leaves it.
    QCOMPARE(AppConfig::GetRecordingPath(), m_dir.filePath("stored"));
}

HX_QTEST_MAIN(FolderChooserTest)
#include "FolderChooserTest.moc"
