<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AsrView</name>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>語音備忘錄</translation>
    </message>
    <message>
        <source>Meeting Record</source>
        <translation>會議錄音</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>抱歉，錄音無法使用。請連接裝置。</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>韌體更新中，錄音功能暫時無法使用。</translation>
    </message>
    <message>
        <source>Please connect the device that supports recording and then record.</source>
        <translation>請連接支援錄音的裝置後再錄音。</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>We couldn't find the file you want to open in the Recording folder.</source>
        <translation>在錄音資料夾中找不到您要開啟的檔案。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>You won't be able to use this file again in Helmix,including recording and transcribed text.</source>
        <translation>您將無法在 Helmix 中再次使用此檔案，包括錄音和轉寫文字。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Transcription file does not exist</source>
        <translation>轉寫檔案不存在</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知錯誤，請重試</translation>
    </message>
    <message>
        <source>Please log in to Helmix</source>
        <translation>請登入 Helmix</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
    <message>
        <source>The recording will be stopped if switch to another device.</source>
        <translation>切換到其他裝置將停止錄音。</translation>
    </message>
    <message>
        <source>While recording, audio will not be saved if the software is closed.</source>
        <translation>錄音時關閉軟體，音訊將不會被儲存。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
</TS>
