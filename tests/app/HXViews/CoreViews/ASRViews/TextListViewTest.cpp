// The transcript beside the player: which utterance a playback position selects (compared in
// whole seconds), the rows it builds and skips, the speaker and time texts, the mask while it
// builds, and a language change that retitles the speakers without a rebuild.

#include "Controls/HXListPanel.h"
#include "Controls/HXScrollArea.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/TextListView.h"

#include "BackService/AsrBackService/AsrResultConfig.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

namespace {

AsrModels::AsrUtterance Utterance(qint64 start, qint64 end, const QString& text, const QString& type = "up")
{
    AsrModels::AsrUtterance utterance;
    utterance.start_time = start;
    utterance.end_time = end;
    utterance.text = text;
    utterance.type = type;
    return utterance;
}

std::shared_ptr<AsrResultConfig> Result(std::vector<AsrModels::AsrUtterance> utterances)
{
    auto result = std::make_shared<AsrResultConfig>();
    result->utterances = std::move(utterances);
    return result;
}

} // namespace

class TextListViewTest : public QObject {
    Q_OBJECT
private slots:
    void followsThePosition_data();
    void followsThePosition();
    void seekingBackMovesTheHighlightBack();
    void buildsRowsUnderTheMask();
    void speakerAndTimeTexts();
    void aLanguageChangeRetitlesTheSpeakers();
    void anEmptyResultIgnoresPositions();
    void aResultSetWhileAnotherFillsWins();
    void aLongTranscriptFinishesBetweenEvents();
};

void TextListViewTest::followsThePosition_data()
{
    QTest::addColumn<QVector<qint64>>("times");   // start, end pairs in list order
    QTest::addColumn<qint64>("position");
    QTest::addColumn<int>("chosen");

    const QVector<qint64> plain{3000, 6000, 10000, 14000, 20000, 25000};
    QTest::newRow("before the first") << plain << qint64(0) << 0;
    QTest::newRow("inside the first") << plain << qint64(4500) << 0;
    QTest::newRow("inside the second") << plain << qint64(12000) << 1;
    QTest::newRow("in a gap keeps the earlier") << plain << qint64(8000) << 0;
    QTest::newRow("at an end, before the next start") << plain << qint64(14500) << 1;
    QTest::newRow("after the last") << plain << qint64(90000) << 2;
    QTest::newRow("at the last start") << plain << qint64(20000) << 2;
    // Both overlap from 5 s to 8 s: the first in list order wins.
    QTest::newRow("overlapping") << QVector<qint64>{2000, 8000, 5000, 9000, 12000, 13000} << qint64(6000) << 0;
    // 1.2 s and a start at 1.5 s are both second 1: the utterance has started.
    QTest::newRow("whole seconds") << QVector<qint64>{0, 900, 1500, 4000, 6000, 7000} << qint64(1200) << 1;
}

void TextListViewTest::followsThePosition()
{
    QFETCH(QVector<qint64>, times);
    QFETCH(qint64, position);
    QFETCH(int, chosen);
    std::vector<AsrModels::AsrUtterance> utterances;
    for (int i = 0; i + 1 < times.size(); i += 2)
        utterances.push_back(Utterance(times.at(i), times.at(i + 1), QString("line %1").arg(i / 2)));
    TextListView list;
    list.resize(400, 300);
    list.SetResult(Result(utterances));
    QCOMPARE(list.Rows().size(), int(utterances.size()));

    list.ScrollToPos(position);
    QVERIFY(list.HighlightedRow());
    QCOMPARE(list.Rows().indexOf(list.HighlightedRow()), chosen);
    int highlighted = 0;
    for (TextListItemView* row : list.Rows())
        highlighted += row->IsHighlighted() ? 1 : 0;
    QCOMPARE(highlighted, 1);
}

void TextListViewTest::seekingBackMovesTheHighlightBack()
{
    TextListView list;
    list.SetResult(Result({Utterance(0, 4000, "a"), Utterance(5000, 9000, "b"), Utterance(10000, 12000, "c")}));
    list.ScrollToPos(11000);
    QCOMPARE(list.Rows().indexOf(list.HighlightedRow()), 2);
    list.ScrollToPos(1000);
    QCOMPARE(list.Rows().indexOf(list.HighlightedRow()), 0);
    QVERIFY(list.Rows().at(0)->IsHighlighted());
    QVERIFY(!list.Rows().at(2)->IsHighlighted());

    // A new result forgets the highlight.
    list.SetResult(Result({Utterance(0, 4000, "x")}));
    QVERIFY(!list.HighlightedRow());
}

void TextListViewTest::buildsRowsUnderTheMask()
{
    hxtest::FakeMainWindowServices window;
    window.install();
    TextListView list;
    list.SetResult(Result({Utterance(0, 1000, "kept"), Utterance(1000, 2000, ""), Utterance(2000, 3000, "also kept")}));
    QCOMPARE(list.Rows().size(), 2);
    QCOMPARE(list.Rows().at(1)->ContentText(), QString("also kept"));
    QCOMPARE(window.count("showMask"), 1);
    QCOMPARE(window.count("hidMask"), 1);
    QVERIFY(window.widgetsOnMask().isEmpty());
}

void TextListViewTest::speakerAndTimeTexts()
{
    TextListView list;
    list.SetResult(Result({Utterance(125000, 130000, "one", "up"), Utterance(3725000, 3730000, "two", "down"),
                           Utterance(3731000, 3740000, "three", "left")}));
    const QList<TextListItemView*> rows = list.Rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0)->TimeText(), QString("02:05"));
    QCOMPARE(rows.at(1)->TimeText(), QString("01:02:05"));
    QCOMPARE(rows.at(0)->PersonText(), QString("Me"));
    QCOMPARE(rows.at(1)->PersonText(), QString("Others"));
    QCOMPARE(rows.at(1)->Speaker(), 2);
    // Any other channel counts as the user's own.
    QCOMPARE(rows.at(2)->PersonText(), QString("Me"));
    QCOMPARE(rows.at(2)->Speaker(), 1);
}

void TextListViewTest::aLanguageChangeRetitlesTheSpeakers()
{
    TextListView list;
    list.SetResult(Result({Utterance(0, 1000, "one", "up"), Utterance(1000, 2000, "two", "down")}));
    TextListItemView* first = list.Rows().at(0);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_de_DE.qm"));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(list.Rows().at(0), first);
    QCOMPARE(list.Rows().at(0)->PersonText(), QString("Ich"));
    QCOMPARE(list.Rows().at(1)->PersonText(), QString("Andere"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(list.Rows().at(0)->PersonText(), QString("Me"));
}

void TextListViewTest::anEmptyResultIgnoresPositions()
{
    TextListView list;
    list.SetResult(nullptr);
    list.ScrollToPos(5000);
    QVERIFY(!list.HighlightedRow());
    list.SetResult(Result({}));
    list.ScrollToPos(0);
    QVERIFY(list.Rows().isEmpty());
}

// The rows are built with events served between batches: a result that arrives meanwhile
// replaces the one being built, and the list is shown again afterwards.
void TextListViewTest::aResultSetWhileAnotherFillsWins()
{
    std::vector<AsrModels::AsrUtterance> many;
    for (int i = 0; i < 450; ++i)
        many.push_back(Utterance(i * 1000, i * 1000 + 900, QString("old %1").arg(i)));
    TextListView list;
    list.resize(400, 300);
    list.show();
    QTimer::singleShot(0, &list, [&list] { list.SetResult(Result({Utterance(0, 1000, "new")})); });
    list.SetResult(Result(many));
    QCOMPARE(list.Rows().size(), 1);
    QCOMPARE(list.Rows().first()->ContentText(), QString("new"));
    QVERIFY(list.Panel()->isVisible());
    list.SetResult(Result(many));
    QCOMPARE(list.Rows().size(), 450);
    QVERIFY(list.Panel()->isVisible());
}

// A long transcript shows its first rows at once and makes the others between events, in order;
// a position past the rows made so far still highlights its own utterance, and a new result
// drops what was left to make.
void TextListViewTest::aLongTranscriptFinishesBetweenEvents()
{
    std::vector<AsrModels::AsrUtterance> many;
    for (int i = 0; i < 600; ++i)
        many.push_back(Utterance(i * 1000, i * 1000 + 900, QString("line %1").arg(i)));
    TextListView list;
    list.resize(400, 300);
    list.show();
    list.SetResult(Result(many));
    QVERIFY(list.PendingRows() > 0);
    QVERIFY(list.PendingRows() < 600);

    list.ScrollToPos(450500);
    QVERIFY(list.HighlightedRow());
    QCOMPARE(list.HighlightedRow()->ContentText(), QString("line 450"));
    QTRY_COMPARE(list.PendingRows(), 0);
    const QList<TextListItemView*> rows = list.Rows();
    QCOMPARE(rows.size(), 600);
    for (int i = 0; i < rows.size(); i += 37)
        QCOMPARE(rows.at(i)->ContentText(), QString("line %1").arg(i));
    QCOMPARE(rows.indexOf(list.HighlightedRow()), 450);
    // The highlighted row stands at the top once the scroll has run.
    QTRY_COMPARE(list.Panel()->ScrollArea()->verticalScrollBar()->value(),
                 rows.at(450)->mapTo(list.Panel()->ContentWidget(), QPoint(0, 0)).y());

    list.SetResult(Result(many));
    list.SetResult(Result({Utterance(0, 1000, "only")}));
    QCOMPARE(list.PendingRows(), 0);
    QCOMPARE(list.Rows().size(), 1);
    QTest::qWait(50);
    QCOMPARE(list.Rows().size(), 1);
    QCOMPARE(list.Rows().first()->ContentText(), QString("only"));
}

HX_QTEST_MAIN(TextListViewTest)
#include "TextListViewTest.moc"
