#pragma once
// A recording's transcript beside its player: one row per utterance (speaker, start time,
// text); the row at the playback position is highlighted and scrolled to the top. The rows a
// user sees first are made at once, the others in short slices between events; the rows take
// their look from the window's style sheet. GUI thread.

#include "Controls/HXWidgetBase.h"

#include <QWidget>

#include <memory>
#include <vector>

class HXListPanel;
class QLabel;
class QTimer;
struct AsrResultConfig;

class TextListItemView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit TextListItemView(QWidget* parent = nullptr);

    // 1 the user's own channel, 2 the other party.
    void SetSpeaker(int speaker);
    void SetTime(qint64 milliseconds);
    void SetText(const QString& text);
    void SetHighlight(bool on);

    int Speaker() const { return m_speaker; }
    bool IsHighlighted() const { return m_highlighted; }
    QString PersonText() const;
    QString TimeText() const;
    QString ContentText() const;

    void RetranslateUi() override;

    qint64 m_start = 0;
    qint64 m_end = 0;

private:
    int m_speaker = 1;
    bool m_highlighted = false;
    QLabel* m_icon = nullptr;
    QLabel* m_person = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_content = nullptr;
};

class TextListView : public QWidget {
    Q_OBJECT
public:
    explicit TextListView(QWidget* parent = nullptr);

    // Rebuilds the rows from the result's utterances (none for a null result).
    void SetResult(std::shared_ptr<AsrResultConfig> result);

    HXListPanel* Panel() const { return m_panel; }
    // Every row, in list order; makes the rows not made yet.
    QList<TextListItemView*> Rows();
    TextListItemView* HighlightedRow() const { return m_highlighted; }
    // Utterances whose rows are still to be made.
    int PendingRows() const { return int(m_lines.size()) - m_made; }

public slots:
    // The playback position in milliseconds.
    void ScrollToPos(qlonglong position);

private:
    struct Line {
        int speaker = 1;
        qint64 start = 0;
        qint64 end = 0;
        QString text;
    };
    // Makes the rows of the lines before index.
    void MakeRowsUpTo(int index);
    void MakeSlice();
    // Takes the pages out of the panel and deletes them.
    void DiscardRows();

    HXListPanel* m_panel = nullptr;
    TextListItemView* m_highlighted = nullptr;
    quint64 m_generation = 0;
    // The shown utterances and how many of them have their row.
    std::vector<Line> m_lines;
    int m_made = 0;
    QTimer* m_sliceTimer = nullptr;
    // The rows in list order, in pages of the panel: a page lays out its own rows only, so that
    // a row added or shown lays out one page, not the whole list.
    QList<TextListItemView*> m_rows;
    QWidget* m_page = nullptr;
};
