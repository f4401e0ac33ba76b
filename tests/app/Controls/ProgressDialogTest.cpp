// The progress dialog: percentage and closing at 100, a worker thread that polls Sync and
// IsActive while Stop is answered No and then Yes (its Sync waits for the answer), Escape,
// and showing the dialog again. Also run under ThreadSanitizer.

#include "Controls/ProgressDialog.h"

#include "KitTestSupport.h"
#include "MessageBoxAnswerer.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Polls the dialog as an export worker does: per step Sync, then IsActive.
class Worker {
public:
    explicit Worker(ProgressDialog& dialog) : m_thread([this, &dialog] { Run(dialog); }) {}
    ~Worker()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // Steps that entered Sync and steps that left it.
    int Entered() const { return m_entered.load(); }
    int Passed() const { return m_passed.load(); }
    bool Finished() const { return m_finished.load(); }
    void Join() { m_thread.join(); }

private:
    void Run(ProgressDialog& dialog)
    {
        while (!m_stop) {
            ++m_entered;
            dialog.Sync();
            ++m_passed;
            if (!dialog.IsActive())
                break;
            std::this_thread::yield();
        }
        m_finished = true;
    }

    std::atomic<int> m_entered{0};
    std::atomic<int> m_passed{0};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Inside the confirmation: the worker reaches Sync and stays there.
bool WorkerWaitsInSync(const Worker& worker)
{
    while (worker.Entered() != worker.Passed() + 1)
        std::this_thread::yield();
    const int passed = worker.Passed();
    for (int i = 0; i < 20000; ++i)
        std::this_thread::yield();
    return worker.Passed() == passed;
}

} // namespace

class ProgressDialogTest : public QObject {
    Q_OBJECT
private slots:
    void progressAndClosingAtOneHundred_data();
    void progressAndClosingAtOneHundred();
    void aWorkerWaitsForTheAnswerToStop();
    void escapeAsksAsStopDoes();
    void showingAgainMakesItActive();
};

void ProgressDialogTest::progressAndClosingAtOneHundred_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<bool>("open");
    QTest::newRow("0") << 0 << "0%" << true;
    QTest::newRow("42") << 42 << "42%" << true;
    QTest::newRow("99") << 99 << "99%" << true;
    QTest::newRow("100") << 100 << "100%" << false;
    QTest::newRow("120") << 120 << "120%" << false;
}

void ProgressDialogTest::progressAndClosingAtOneHundred()
{
    QFETCH(int, value);
    QFETCH(QString, percent);
    QFETCH(bool, open);
    ProgressDialog dialog;
    dialog.SetMessage("Exporting Tx1_Rec_0001.WAV");
    QVERIFY(!dialog.IsActive());
    dialog.show();
    QVERIFY(dialog.IsActive());
    QCOMPARE(dialog.TitleLabel()->text(), QString("Exporting Tx1_Rec_0001.WAV"));
    QCOMPARE(dialog.WarningLabel()->text(), QString("Please keep USB in stable!"));
    dialog.SetProgress(value);
    QCOMPARE(dialog.PercentLabel()->text(), percent);
    QCOMPARE(dialog.isVisible(), open);
    QCOMPARE(dialog.IsActive(), open);
    // A closed dialog starts again from an empty bar.
    QCOMPARE(dialog.Bar()->value(), open ? std::min(value, 100) : 0);
}

void ProgressDialogTest::aWorkerWaitsForTheAnswerToStop()
{
    ProgressDialog dialog;
    dialog.show();
    Worker worker(dialog);
    QTRY_VERIFY(worker.Passed() > 0);

    QList<bool> waited;
    kittest::MessageBoxAnswerer answerer({"No", "Yes"});
    answerer.SetBeforeAnswer([&] { waited << WorkerWaitsInSync(worker); });

    // No: the worker goes on, the dialog stays active.
    dialog.StopButton()->click();
    QCOMPARE(answerer.Texts(), QStringList{"Are you sure you want to cancel it?"});
    QVERIFY(dialog.IsActive());
    const int afterNo = worker.Passed();
    QTRY_VERIFY(worker.Passed() > afterNo);
    QVERIFY(!worker.Finished());

    // Yes: the dialog closes and the worker's next IsActive stops it.
    dialog.StopButton()->click();
    QCOMPARE(answerer.Texts().size(), 2);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.IsActive());
    worker.Join();
    QVERIFY(worker.Finished());
    QCOMPARE(waited, (QList<bool>{true, true}));
}

void ProgressDialogTest::escapeAsksAsStopDoes()
{
    ProgressDialog dialog;
    dialog.show();
    kittest::MessageBoxAnswerer answerer({"No", "Yes"});
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(answerer.Texts().size(), 1);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.IsActive());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(answerer.Texts().size(), 2);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.IsActive());
}

void ProgressDialogTest::showingAgainMakesItActive()
{
    ProgressDialog dialog;
    dialog.SetMessage("Exporting 1 of 3");
    dialog.show();
    dialog.SetProgress(60);
    // Hidden by its owner: inactive too, so a polling worker stops.
    dialog.hide();
    QVERIFY(!dialog.IsActive());
    QCOMPARE(dialog.Bar()->value(), 0);
    dialog.SetMessage("Exporting 2 of 3");
    dialog.show();
    QVERIFY(dialog.IsActive());
    QCOMPARE(dialog.TitleLabel()->text(), QString("Exporting 2 of 3"));
    dialog.SetProgress(100);
    QVERIFY(!dialog.IsActive());
    dialog.show();
    QVERIFY(dialog.IsActive());
}

HX_QTEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
