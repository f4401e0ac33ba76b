#pragma once
// The dialog that starts a transcription: the recording's name and length, the language of the
// speech (English, Chinese or Japanese) and Continue. Continue disables the dialog and starts the
// job through the job manager on a thread of the manager's; a failed start shows why and leaves
// the dialog open, a successful one finishes it with result 1. Close finishes it with -1.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrTranscribeResult.h"
#include "Controls/BlockWidget.h"
#include "Controls/HXLoadingControl.h"

#include <QPointer>

#include <memory>

class IEventTrack;
class QLabel;
class QPushButton;

class AsrOrderView : public BlockWidget {
    Q_OBJECT
public:
    AsrOrderView(const AsrModels::AsrAudioInfo& recording, std::shared_ptr<IEventTrack> tracker,
                 QWidget* parent = nullptr);
    ~AsrOrderView() override;

    // "zh-CN" for Chinese, "ja-JP" for Japanese, otherwise "en-US".
    QString GetLanguage() const;
    void RetranslateUi() override;

    // Shows the message for a start result, takes the loading indicator down and enables the
    // dialog again; 1 finishes the dialog with result 1.
    void OnStartResult(int result);

    QPushButton* ContinueButton() const { return m_continue; }
    QPushButton* CloseButton() const { return m_close; }
    QPushButton* EnglishButton() const { return m_english; }
    QPushButton* ChineseButton() const { return m_chinese; }
    QPushButton* JapaneseButton() const { return m_japanese; }
    // The indicator shown while a start runs; null otherwise.
    HXLoadingControl* LoadingIndicator() const { return m_loading.data(); }

    // The message texts of the start results; empty for 1 and -2.
    static QString MessageOf(int result);

private:
    void OnContinueClicked(const AsrModels::AsrAudioInfo& recording);
    void OnCloseClicked();

    AsrModels::AsrAudioInfo m_recording;
    std::shared_ptr<IEventTrack> m_tracker;
    QLabel* m_title = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_estimatedLabel = nullptr;
    QLabel* m_estimatedTime = nullptr;
    QLabel* m_recordingLabel = nullptr;
    QLabel* m_recordingTime = nullptr;
    QLabel* m_languageLabel = nullptr;
    QLabel* m_hint = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_english = nullptr;
    QPushButton* m_chinese = nullptr;
    QPushButton* m_japanese = nullptr;
    QPushButton* m_continue = nullptr;
    // Shown on the main window's mask, which takes it over: deleted here, not with the dialog.
    QPointer<HXLoadingControl> m_loading;
};
