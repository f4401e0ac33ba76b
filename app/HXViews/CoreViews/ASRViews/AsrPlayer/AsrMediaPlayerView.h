#pragma once
// The player page of one stored recording: back button, name and date, the transcript and the
// control bar. Made once by the recordings page and reused for every recording. GUI thread.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "Controls/HXWidgetBase.h"

class HXButton;
class IconLabel;
class MediaPlayerContollerView;
class QLabel;
class TextListView;

class AsrMediaPlayerView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit AsrMediaPlayerView(QWidget* parent = nullptr);

    void RetranslateUi() override;

    const AsrModels::AsrAudioInfo& AudioInfo() const { return m_info; }
    MediaPlayerContollerView* ControlBar() const { return m_controlBar; }
    TextListView* TextList() const { return m_textList; }
    HXButton* BackButton() const { return m_back; }
    QLabel* TitleLabel() const { return m_title; }
    IconLabel* CreateTimeLabel() const { return m_createTime; }

public slots:
    void SetAsrAudio(AsrModels::AsrAudioInfo info);
    void SetEnableAsrTrans(bool enabled);

private:
    QString FormattedCreateTime() const;

    AsrModels::AsrAudioInfo m_info;
    HXButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    IconLabel* m_createTime = nullptr;
    TextListView* m_textList = nullptr;
    MediaPlayerContollerView* m_controlBar = nullptr;
};
