#pragma once
// A recording's transcript beside its player: one row per utterance (speaker, start time,
// text); the row at the playback position is highlighted and scrolled to the top. GUI thread.

#include "Controls/HXWidgetBase.h"

#include <QWidget>

#include <memory>

class HXListPanel;
class QLabel;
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
    QList<TextListItemView*> Rows() const;
    TextListItemView* HighlightedRow() const { return m_highlighted; }

public slots:
    // The playback position in milliseconds.
    void ScrollToPos(qlonglong position);

private:
    HXListPanel* m_panel = nullptr;
    TextListItemView* m_highlighted = nullptr;
    quint64 m_generation = 0;
    // SetResult calls running (a newer one may run inside an older one) and the panel's state
    // before the first of them.
    int m_fills = 0;
    bool m_showPanelAfterFill = true;
};
