<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AudioManagePage</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select the file you want to delete before performing the operation</source>
        <translation>請先選擇要刪除的檔案</translation>
    </message>
    <message>
        <source>Audio file can not be recovered after deleted.Are you sure you want to delete this audio?</source>
        <translation>音訊檔案刪除後無法復原。確定要刪除此音訊嗎？</translation>
    </message>
    <message>
        <source>Audios can not be recovered after deleted.Are you sure you want to delete all audios on this</source>
        <translation>音訊刪除後無法復原。確定要刪除此裝置上的所有音訊嗎？</translation>
    </message>
    <message>
        <source>Delete successfully</source>
        <translation>刪除成功</translation>
    </message>
    <message>
        <source>Deletion failed, the file may be occupied by a third party application, please check and try again.</source>
        <translation>刪除失敗，檔案可能被第三方應用程式占用，請檢查後重試。</translation>
    </message>
    <message>
        <source>Please select the file you want to export before performing the operation</source>
        <translation>請先選擇要匯出的檔案</translation>
    </message>
    <message>
        <source>Audio export successfully!</source>
        <translation>音訊匯出成功！</translation>
    </message>
    <message>
        <source>Audio export failed,please keep USB connection in stable and try again</source>
        <translation>音訊匯出失敗，請保持USB連線穩定後重試</translation>
    </message>
    <message>
        <source>There is not enough disk space, please clean up the disk space or change the file save path and re-export.</source>
        <translation>磁碟空間不足，請清理磁碟空間或變更檔案儲存路徑後重新匯出。</translation>
    </message>
    <message>
        <source>No audio files</source>
        <translation>暫無音訊檔案</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>全部匯出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>正在刪除</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>正在匯出</translation>
    </message>
</context>
<context>
    <name>TxSettingPage</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定失敗，請重試或重新啟動裝置。</translation>
    </message>
    <message>
        <source>%1 / %2 Mins</source>
        <translation>%1 / %2 分鐘</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>錄音設定</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>備份設定</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Function Button</source>
        <translation>功能按鍵</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Customize the TX power button as a mute switch, short press the power button to control the mute switch.</source>
        <translation>將TX電源鍵自訂為靜音開關，短按電源鍵即可切換靜音。</translation>
    </message>
    <message>
        <source>Customize the TX power key as the mark function, which can be marked by short pressing the power key during recording, which is convenient for post-processing of audio.</source>
        <translation>將TX電源鍵自訂為標記功能，錄音時短按電源鍵即可加上標記，方便音訊後製。</translation>
    </message>
    <message>
        <source>To prevent accidental touch, the short press effect of the TX power button can be set without any function.</source>
        <translation>為防止誤觸，可將TX電源鍵的短按設定為無功能。</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存空間</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>REC Override</source>
        <translation>錄音覆寫</translation>
    </message>
    <message>
        <source>Rec will be stopped if the storage is full.</source>
        <translation>儲存空間已滿時將停止錄音。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxSettingView</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定失敗，請重試或重新啟動裝置。</translation>
    </message>
    <message>
        <source>Currently connected to the Lightning interface, Stereo mode and Safe Mode cannot be selected at this time, only Mono mode can be selected.</source>
        <translation>目前已連接Lightning介面，無法選擇立體聲模式和安全模式，只能選擇單聲道模式。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>同步成功</translation>
    </message>
    <message>
        <source>Synchronize fail</source>
        <translation>同步失敗</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>錄音設定</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Noise Reduction Mode</source>
        <translation>降噪模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>聲音模式</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單聲道</translation>
    </message>
    <message>
        <source>Equalizer Settings</source>
        <translation>等化器設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Low-cut Frequency</source>
        <translation>低切頻率</translation>
    </message>
    <message>
        <source>Low cut will be lower than the selected frequency of the sound to do attenuation processing, reducing the low frequency noise in the environment.</source>
        <translation>低切會對低於所選頻率的聲音進行衰減處理，減少環境中的低頻噪音。</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Screen Highlight</source>
        <translation>螢幕亮屏時間</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>3mins</source>
        <translation>3分鐘</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Device Language</source>
        <translation>裝置語言</translation>
    </message>
    <message>
        <source>devJapanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>裝置時間</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>更新過程中請勿中斷裝置連線或關閉應用程式，也不要將應用程式置於背景，否則可能更新失敗並損壞裝置。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxAudioCtrlView</name>
    <message>
        <source>There is a problem with this audio file, and it can not be played.</source>
        <translation>此音訊檔案有問題，無法播放。</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxSettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Audio management</source>
        <translation>音訊管理</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>更新過程中請勿中斷裝置連線或關閉應用程式，也不要將應用程式置於背景，否則可能更新失敗並損壞裝置。</translation>
    </message>
</context>
</TS>
