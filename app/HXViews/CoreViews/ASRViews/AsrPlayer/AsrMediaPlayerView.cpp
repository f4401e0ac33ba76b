/*
 * Shows one stored recording with its transcript and plays it. SetAsrAudio replaces everything on
 * the page: title, date, the transcript loaded from the result file, and the media in the control
 * bar, which starts playing at once. After that the control bar drives the page: its position
 * scrolls the transcript, and its transcribe button publishes an event on the bus with the
 * recording shown.
 */
#include "HXViews/CoreViews/ASRViews/AsrPlayer/AsrMediaPlayerView.h"

#include "BackService/AsrBackService/AsrResultConfig.h"
#include "BackService/AsrBackService/AsrTranscribeEvent.h"
#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "ConfigManager/ConfigManager.h"
#include "Controls/HXButton.h"
#include "Controls/IconLabel.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/MediaPlayerContollerView.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/TextListView.h"

#include <HXEventBus/EventBus.h>

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AsrMediaPlayerView::AsrMediaPlayerView(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName("AsrMediaPlayerView");
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 32, 0, 0);
    outer->setSpacing(0);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(32, 0, 200, 0);
    inner->setSpacing(20);
    auto* backLine = new QHBoxLayout;
    m_back = new HXButton(this);
    m_back->setObjectName("BackButton");
    backLine->addWidget(m_back);
    backLine->addStretch();
    inner->addLayout(backLine);
    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    inner->addWidget(m_title);
    m_createTime = new IconLabel(this);
    m_createTime->SetObjectName("CreateTimeLabel");
    m_createTime->SetIcon(":/Images/Images/Dongle6150/icons/datepicker.svg");
    inner->addWidget(m_createTime);
    m_textList = new TextListView(this);
    inner->addWidget(m_textList);
    outer->addLayout(inner);
    m_controlBar = new MediaPlayerContollerView(this);
    m_controlBar->setFixedHeight(125);
    outer->addWidget(m_controlBar);

    // The page is hidden and not destroyed, so Reset has to stop the sound and close the audio
    // file here. The focus goes to the parent, because a hidden page can no longer take key
    // presses.
    connect(m_back, &QPushButton::released, this, [this] {
        hide();
        m_controlBar->Reset();
        if (parentWidget())
            parentWidget()->setFocus(Qt::OtherFocusReason);
    });
    // The position follows the slider, so the transcript scrolls during playback and also while
    // the user drags.
    connect(m_controlBar, &MediaPlayerContollerView::positionChanged, m_textList, &TextListView::ScrollToPos);
    // The recording is read when the button is pressed, so the event carries the one shown at that
    // moment, although the connection is made once.
    connect(m_controlBar, &MediaPlayerContollerView::AsrTranscribe, this, [this] {
        EventModels::AsrTranscribeEvent event;
        event.AudioInfo = m_info;
        EventBus::Global().Publish(event);
    });
    RetranslateUi();
}

// Reads the ISO time and gives it in local time; a time with an offset is converted, so
// 2024-01-01T00:00:00Z shows as 2024-01-01 08:00:00 at UTC+8. An empty or malformed time gives an
// empty string. The pattern goes through tr, so a translation can change the order of the date.
QString AsrMediaPlayerView::FormattedCreateTime() const
{
    const QDateTime time = QDateTime::fromString(m_info.CreateTime, Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(tr("yyyy-MM-dd hh:mm:ss")) : QString();
}

void AsrMediaPlayerView::RetranslateUi()
{
    m_createTime->SetText(FormattedCreateTime());
}

void AsrMediaPlayerView::SetAsrAudio(AsrModels::AsrAudioInfo info)
{
    m_info = std::move(info);
    m_back->setEnabled(false);
    m_controlBar->setEnabled(false);
    m_title->setText(m_info.Name);
    m_createTime->SetText(FormattedCreateTime());

    // Stays null when the recording has no Id, has no result file or the file fails to load.
    std::shared_ptr<AsrResultConfig> result;
    const QString resultPath = AsrResultFilePath(m_info.Id);
    if (!m_info.Id.isEmpty() && QFileInfo(resultPath).isFile()) {
        ConfigManager<AsrResultConfig> file(resultPath);
        if (file.LoadConfig())
            result = file.GetConfig();
    }
    // An empty result replaces the transcript of the recording shown before, and the list never
    // gets a null pointer.
    m_textList->SetResult(result ? result : std::make_shared<AsrResultConfig>());

    m_controlBar->SetMedia(m_info.MixPath);
    m_controlBar->setEnabled(true);
    m_back->setEnabled(true);
    // Transcribing is offered when there is neither a stored result nor a running job for this
    // recording. This sets the button's own state, apart from the bar's, which was enabled again
    // above.
    const bool canTranscribe =
        !HasAsrResult(m_info.Id) && !AsrTranscribeToolManager::GetInstance()->IsTranscribing(m_info.Id);
    m_controlBar->SetEnableAsrTrans(canTranscribe);
}

void AsrMediaPlayerView::SetEnableAsrTrans(bool enabled)
{
    m_controlBar->SetEnableAsrTrans(enabled);
}
