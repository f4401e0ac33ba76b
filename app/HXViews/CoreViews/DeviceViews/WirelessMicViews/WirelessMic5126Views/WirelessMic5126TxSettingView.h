#pragma once
// A transmitter's control area: the "Device Setting" and "Audio management" icon tabs over a
// sliding stack of the settings page and the recordings page, relaying the recordings page's
// signals to the transmitter page.

#include "Controls/HXWidgetBase.h"

#include <memory>

class AudioManagePage;
class DeviceCommandQueue;
class HXButton;
class IEventTrack;
class QButtonGroup;
class RollStackWidget;
class TxSettingPage;
#include <HXUtils/WaveData.h>
class WirelessMicDevice5126;

class WirelessMic5126TxSettingView : public HXWidgetBase {
    Q_OBJECT
public:
    WirelessMic5126TxSettingView(std::shared_ptr<WirelessMicDevice5126> device, std::shared_ptr<IEventTrack> tracker,
                                 DeviceCommandQueue* commands, QWidget* parent = nullptr);
    ~WirelessMic5126TxSettingView() override;

    // The index of the current tab page, -1 when none.
    int CurrentIndex() const;
    TxSettingPage* SettingPage() const { return m_settingPage; }
    AudioManagePage* AudioPage() const { return m_audioPage; }
    HXButton* SettingsTab() const { return m_settingsTab; }
    HXButton* AudioTab() const { return m_audioTab; }

    void RetranslateUi() override;

signals:
    void settingPageChanged(int index);
    void audioCachingWave(WaveData* wave);
    void abortCaching();
    void audioPlayback(QString path, WaveData* wave);
    void audioPlayStop();
    void audioPlayPause();
    void micStateChanged(uchar state);
    void recordStateChanged(uchar state);

public slots:
    void onGroupBtnClicked(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QButtonGroup* m_tabGroup = nullptr;
    HXButton* m_settingsTab = nullptr;
    HXButton* m_audioTab = nullptr;
    RollStackWidget* m_pageStack = nullptr;
    TxSettingPage* m_settingPage = nullptr;
    AudioManagePage* m_audioPage = nullptr;
    bool m_firstShow = true;
};
