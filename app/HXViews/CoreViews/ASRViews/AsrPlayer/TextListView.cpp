#include "HXViews/CoreViews/ASRViews/AsrPlayer/TextListView.h"

#include "BackService/AsrBackService/AsrResultConfig.h"
#include "Common/CoreLinks.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/RecordingStateBox.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Rows added between two passes over the pending events.
constexpr int kRowsPerBatch = 100;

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
    separator->setFixedHeight(1);
    separator->setStyleSheet("background:#444444");
    layout->addWidget(separator);
    SetHighlight(false);
    RetranslateUi();
}

void TextListItemView::SetSpeaker(int speaker)
{
    m_icon->setPixmap(QPixmap(QString(":/Images/Images/Dongle6150/icons/speaker%1.svg").arg(speaker)));
    m_speaker = speaker;
    RetranslateUi();
}

void TextListItemView::SetTime(qint64 milliseconds)
{
    QString text = RecordingStateBox::FormatDuration(milliseconds);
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
    m_highlighted = on;
    m_content->setStyleSheet(on ? "color: #128FFF;" : "color: #bababa;");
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
}

QList<TextListItemView*> TextListView::Rows() const
{
    QList<TextListItemView*> rows;
    for (QWidget* widget : m_panel->Items()) {
        if (auto* row = qobject_cast<TextListItemView*>(widget))
            rows << row;
    }
    return rows;
}

void TextListView::SetResult(std::shared_ptr<AsrResultConfig> result)
{
    const quint64 generation = ++m_generation;
    m_panel->Clear(true);
    m_highlighted = nullptr;
    auto* loading = new HXLoadingControl(this, QString(), QSize(100, 100), QSize(50, 50));
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (window)
        window->showMask(loading, true);
    QCoreApplication::processEvents();
    // Rows added to a hidden panel are laid out once, when it shows again, not one by one. A
    // result set while another is being filled in finds the panel hidden already.
    if (m_fills++ == 0)
        m_showPanelAfterFill = !m_panel->isHidden();
    m_panel->hide();
    if (result) {
        // A copy: events processed below may hand the list a new result.
        const std::vector<AsrModels::AsrUtterance> utterances = result->utterances;
        int added = 0;
        for (const AsrModels::AsrUtterance& utterance : utterances) {
            // A newer result came in while events were served and has built its own rows.
            if (generation != m_generation)
                break;
            if (utterance.text.isEmpty())
                continue;
            auto* row = new TextListItemView(m_panel);
            m_panel->AddItem(row);
            row->SetSpeaker(utterance.type == QLatin1String("down") ? 2 : 1);
            row->SetTime(utterance.start_time);
            row->m_start = utterance.start_time;
            row->m_end = utterance.end_time;
            row->SetText(utterance.text);
            // Events are served between batches: each pass lays out the whole panel again.
            if (++added % kRowsPerBatch == 0)
                QCoreApplication::processEvents();
        }
    }
    if (--m_fills == 0 && m_showPanelAfterFill)
        m_panel->show();
    if (window)
        window->hidMask(loading);
    loading->hide();
    loading->deleteLater();
}

void TextListView::ScrollToPos(qlonglong position)
{
    const QList<TextListItemView*> rows = Rows();
    if (rows.isEmpty())
        return;
    const qint64 p = position / 1000;
    auto seconds = [](qint64 ms) { return ms / 1000; };
    TextListItemView* chosen = nullptr;
    if (p < seconds(rows.first()->m_start)) {
        chosen = rows.first();
        m_panel->ScrollToTop();
    } else {
        for (int i = 0; i < rows.size(); ++i) {
            TextListItemView* row = rows.at(i);
            const bool last = i == rows.size() - 1;
            if (last || (seconds(row->m_start) <= p &&
                         (p < seconds(row->m_end) || p < seconds(rows.at(i + 1)->m_start)))) {
                chosen = row;
                break;
            }
        }
        m_panel->ScrollToItem(chosen, true);
    }
    if (chosen != m_highlighted) {
        if (m_highlighted)
            m_highlighted->SetHighlight(false);
        chosen->SetHighlight(true);
        m_highlighted = chosen;
    }
}
