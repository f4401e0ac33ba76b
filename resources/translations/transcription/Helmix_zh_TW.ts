<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AsrOrderView</name>
    <message>
        <source>Transcription Order</source>
        <translation>轉寫訂單</translation>
    </message>
    <message>
        <source>Estimated finish time</source>
        <translation>預計完成時間</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>錄音時長</translation>
    </message>
    <message>
        <source>Transcription Language</source>
        <translation>轉寫語言</translation>
    </message>
    <message>
        <source>Correct language selection will increase transcription accuracy. Please choose carefully.</source>
        <translation>正確選擇語言可提高轉寫準確度，請謹慎選擇。</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Login expired. Please log in again.</source>
        <translation>登入已過期，請重新登入。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>出現問題，請重試。</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>The recording file has been deleted.</source>
        <translation>錄音檔案已被刪除。</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知錯誤，請重試</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>AsrTranscribeTool</name>
    <message>
        <source>Others</source>
        <translation>對方</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
</context>
</TS>
