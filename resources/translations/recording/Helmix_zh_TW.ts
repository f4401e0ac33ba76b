<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AsrRecordingButton</name>
    <message>
        <source>Meeting Recording</source>
        <translation>會議錄音</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>語音備忘錄</translation>
    </message>
</context>
<context>
    <name>AsrRecordingView</name>
    <message>
        <source>Inavailable Access</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>抱歉，錄音無法使用。請連接裝置。</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知錯誤，請重試</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, recording function is not available for hardware reason, please unplug and replug the bluetooth dongle and try it again.</source>
        <translation>抱歉，由於硬體原因錄音功能無法使用，請拔下並重新插入藍牙接收器後再試一次。</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>韌體更新中，錄音功能暫時無法使用。</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>語音備忘錄</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please give &quot;Helmix&quot; access to your computer storage.</source>
        <translation>抱歉，錄音無法使用。請允許「Helmix」存取您的電腦儲存空間。</translation>
    </message>
    <message>
        <source>Sorry, the recording could not be saved completely. It was ended, and what was recorded until then is kept.</source>
        <translation>抱歉，錄音未能完整儲存。錄音已結束，先前錄下的內容已保留。</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>抱歉，名稱不能包含以下符號</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>抱歉，檔案名稱已存在，請更改檔案名稱。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄音中</translation>
    </message>
    <message>
        <source>Why this happened?</source>
        <translation>為什麼會這樣？</translation>
    </message>
    <message>
        <source>recording_tootip</source>
        <translation>音量條顯示進入錄音的聲音。如果它沒有變化或時間不動：
1. 請確認耳機已連接到接收器並且正在通話；會議錄音會錄下您的聲音和通話對方的聲音。
2. 請檢查耳機麥克風是否已靜音。
3. 暫停期間不會錄製任何內容；再按一次按鈕即可繼續。</translation>
    </message>
</context>
<context>
    <name>AsrRecordingListItem</name>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知錯誤，請重試</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Processing failed</source>
        <translation>處理失敗</translation>
    </message>
    <message>
        <source>Sorry, recording processing failed. Please try again.</source>
        <translation>抱歉，錄音處理失敗，請再試一次。</translation>
    </message>
</context>
</TS>
