/*
 * Shows a transcript as rows of speaker, time and text. SetResult copies the utterances that have
 * text into m_lines, makes the first rows at once and leaves the rest to a zero-interval timer,
 * whose MakeSlice calls MakeRowsUpTo in short bursts. Rows and ScrollToPos may need a row sooner
 * and call MakeRowsUpTo themselves. The shared state is m_made, which is both the number of
 * finished rows and the index of the next line to turn into one, so m_rows and m_lines use the
 * same indices.
 */
#include "HXViews/CoreViews/ASRViews/AsrPlayer/TextListView.h"

#include "BackService/AsrBackService/AsrResultConfig.h"
#include "Common/CoreLinks.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/RecordingStateBox.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Rows made at once: more than the tallest window shows.
constexpr int kRowsAtOnce = 16;
// The longest slice of row making between two passes over the events.
constexpr qint64 kSliceMs = 6;
// A page is closed once it holds this many rows, so 120 lines give pages of 50, 50 and 20.
constexpr int kRowsPerPage = 50;

// The speaker icons, loaded once and shared by every row.
QPixmap SpeakerPixmap(int speaker)
{
    // Keyed by speaker number, so the image file is read on the first request for a speaker and
    // later rows share the stored pixmap.
    static QHash<int, QPixmap> pixmaps;
    auto found = pixmaps.find(speaker);
    if (found == pixmaps.end())
        found = pixmaps.insert(speaker, QPixmap(QString(":/Images/Images/Dongle6150/icons/speaker%1.svg").arg(speaker)));
    return found.value();
}

} // namespace

TextListItemView::TextListItemView(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName("TextListItemView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(this);
    m_person = new QLabel(this);
    m_person->setObjectName("PersonLabel");
    m_time = new QLabel("00:00", this);
    m_time->setObjectName("TimeLabel");
    header->addWidget(m_icon);
    header->addWidget(m_person);
    header->addWidget(m_time);
    header->addStretch();
    layout->addLayout(header);
    layout->addSpacing(5);
    m_content = new QLabel(this);
    m_content->setObjectName("Content");
    m_content->setWordWrap(true);
    m_content->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_content);
    layout->addSpacing(5);
    auto* separator = new QLabel(this);
    separator->setObjectName("TextListSeparator");
    separator->setFixedHeight(1);
    layout->addWidget(separator);
    // Gives the "highlighted" property a value from the start, so the style sheet has something to
    // match before the first real highlight.
    SetHighlight(false);
    RetranslateUi();
}

void TextListItemView::SetSpeaker(int speaker)
{
    m_icon->setPixmap(SpeakerPixmap(speaker));
    // Must precede RetranslateUi, which picks "Me" or "Others" from m_speaker.
    m_speaker = speaker;
    RetranslateUi();
}

void TextListItemView::SetTime(qint64 milliseconds)
{
    QString text = RecordingStateBox::FormatDuration(milliseconds);
    // A leading "00:" is cut once: "00:01:05" becomes "01:05", and "00:00:05" becomes "00:05". The
    // size check keeps a bare "00:" from turning into an empty label.
    if (text.startsWith("00:") && text.size() > 3)
        text = text.mid(3);
    m_time->setText(text);
}

void TextListItemView::SetText(const QString& text)
{
    m_content->setText(text);
}

void TextListItemView::SetHighlight(bool on)
{
    // The property is invalid until the first call, which therefore counts as a change even though
    // m_highlighted already equals the argument. A label not polished yet needs no repolish, since
    // its first polish reads the property anyway.
    const bool changed = m_highlighted != on || !m_content->property("highlighted").isValid();
    m_highlighted = on;
    m_content->setProperty("highlighted", on);
    // The list's sheet picks the colour by the property: only a change needs a new polish.
    if (changed && m_content->testAttribute(Qt::WA_WState_Polished)) {
        m_content->style()->unpolish(m_content);
        m_content->style()->polish(m_content);
    }
}

QString TextListItemView::PersonText() const
{
    return m_person->text();
}

QString TextListItemView::TimeText() const
{
    return m_time->text();
}

QString TextListItemView::ContentText() const
{
    return m_content->text();
}

void TextListItemView::RetranslateUi()
{
    m_person->setText(m_speaker == 1 ? tr("Me") : tr("Others"));
}

TextListView::TextListView(QWidget* parent) : QWidget(parent)
{
    setObjectName("TextListView");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new HXListPanel(this);
    layout->addWidget(m_panel);
    m_sliceTimer = new QTimer(this);
    m_sliceTimer->setSingleShot(true);
    // With interval 0 the timer fires when the event loop next comes round, so input and painting
    // get their turn between slices. It is single-shot, and MakeSlice starts it again while lines
    // remain.
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, &TextListView::MakeSlice);
}

QList<TextListItemView*> TextListView::Rows()
{
    // Makes the missing rows in one go on the calling thread, so a long transcript can hold up the
    // window here.
    MakeRowsUpTo(int(m_lines.size()));
    return m_rows;
}

void TextListView::MakeRowsUpTo(int index)
{
    // Lets callers pass an index past the end, as SetResult does when there are fewer than 16
    // lines.
    index = qMin(index, int(m_lines.size()));
    while (m_made < index) {
        const Line& line = m_lines[size_t(m_made++)];
        // DiscardRows leaves m_page null, so the first row after a new result opens a fresh page.
        if (!m_page || m_page->layout()->count() >= kRowsPerPage) {
            m_page = new QWidget;
            m_page->setObjectName("TextListPage");
            auto* pageLayout = new QVBoxLayout(m_page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            pageLayout->setSpacing(0);
            m_panel->AddItem(m_page);
            // Shown empty now rather than full at the next pass.
            if (m_panel->ContentWidget()->isVisible())
                m_page->show();
        }
        // The page is the row's parent, so deleting the page in DiscardRows deletes its rows too.
        auto* row = new TextListItemView(m_page);
        m_page->layout()->addWidget(row);
        m_rows << row;
        row->SetSpeaker(line.speaker);
        row->SetTime(line.start);
        row->m_start = line.start;
        row->m_end = line.end;
        row->SetText(line.text);
        // Polished and laid out within the slice that made it.
        if (m_page->isVisible())
            row->show();
    }
}

void TextListView::MakeSlice()
{
    QElapsedTimer clock;
    clock.start();
    // The clock is read between rows, not within one, so a single slow row can exceed the 6 ms.
    while (m_made < int(m_lines.size()) && clock.elapsed() < kSliceMs)
        MakeRowsUpTo(m_made + 1);
    if (m_made < int(m_lines.size()))
        m_sliceTimer->start();
}

void TextListView::DiscardRows()
{
    // The pages are listed before Clear takes them out of the panel, because they are deleted from
    // this list afterwards. m_rows and m_page are reset first so that neither keeps a pointer to a
    // deleted widget.
    const QList<QWidget*> pages = m_panel->Items();
    m_rows.clear();
    m_page = nullptr;
    if (pages.isEmpty())
        return;
    m_panel->Clear(false);
    // Deleted now, under the mask that follows: freed in slices, the rows' memory now and then
    // costs one slice the allocator's consolidation of everything freed before.
    qDeleteAll(pages);
}

void TextListView::SetResult(std::shared_ptr<AsrResultConfig> result)
{
    // processEvents below can run another SetResult inside this one. If this call took number 5
    // and the inner one 6, the comparison after processEvents fails and this call leaves the newer
    // lines alone.
    const quint64 generation = ++m_generation;
    m_sliceTimer->stop();
    DiscardRows();
    // The highlighted row has just been deleted with its page; ScrollToPos would otherwise call
    // SetHighlight on it.
    m_highlighted = nullptr;
    m_lines.clear();
    m_made = 0;
    auto* loading = new HXLoadingControl(this, QString(), QSize(100, 100), QSize(50, 50));
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (window)
        window->showMask(loading, true);
    // Lets the mask and the loading control appear before the row making below occupies the
    // thread.
    QCoreApplication::processEvents();
    // A newer result came in while events were served and has built its own rows.
    if (result && generation == m_generation) {
        for (const AsrModels::AsrUtterance& utterance : result->utterances) {
            // Skipped utterances get no line, so a row's index can be lower than the index of its
            // utterance in the result.
            if (utterance.text.isEmpty())
                continue;
            Line line;
            // "down" is the other party; any other type, an empty one included, counts as the
            // user.
            line.speaker = utterance.type == QLatin1String("down") ? 2 : 1;
            line.start = utterance.start_time;
            line.end = utterance.end_time;
            line.text = utterance.text;
            m_lines.push_back(std::move(line));
        }
        // What a user sees first now, the rest between events.
        MakeRowsUpTo(kRowsAtOnce);
    }
    if (m_made < int(m_lines.size()))
        m_sliceTimer->start();
    if (window)
        window->hidMask(loading);
    loading->hide();
    loading->deleteLater();
}

void TextListView::ScrollToPos(qlonglong position)
{
    if (m_lines.empty())
        return;
    // Times are compared in whole seconds, so a row starting at 4200 ms is already chosen at 4000
    // ms.
    const qint64 p = position / 1000;
    auto seconds = [](qint64 ms) { return ms / 1000; };
    int chosen = 0;
    const bool beforeFirst = p < seconds(m_lines.front().start);
    if (!beforeFirst) {
        const int count = int(m_lines.size());
        for (int i = 0; i < count; ++i) {
            const Line& line = m_lines[size_t(i)];
            const bool last = i == count - 1;
            // The first match wins, and a pause belongs to the row before it. With a row from 0 to
            // 3000 ms and the next starting at 5200, position 3500 gives p = 3: not below the end
            // second 3, but below the next start 5, so the first row stays chosen. The last line
            // takes whatever matched nothing, and testing it first keeps i + 1 within the list.
            if (last || (seconds(line.start) <= p &&
                         (p < seconds(line.end) || p < seconds(m_lines[size_t(i + 1)].start)))) {
                chosen = i;
                break;
            }
        }
    }
    // The chosen row and the rows above it, which place it.
    MakeRowsUpTo(chosen + 1);
    TextListItemView* row = m_rows.value(chosen);
    if (!row)
        return;
    if (beforeFirst) {
        m_panel->ScrollToTop();
    } else if (QWidget* page = row->parentWidget()) {
        const int pageTop = m_panel->ItemTarget(page);
        if (pageTop >= 0) {
            // A row made just now has no position until its page's layout has run, and row->y()
            // below would be wrong without this.
            page->layout()->activate();
            m_panel->ScrollToOffset(pageTop + row->y(), true);
        }
    }
    // Playback reports many positions within one row; the highlight, and with it the restyling,
    // changes only when the row does.
    if (row != m_highlighted) {
        if (m_highlighted)
            m_highlighted->SetHighlight(false);
        row->SetHighlight(true);
        m_highlighted = row;
    }
}
