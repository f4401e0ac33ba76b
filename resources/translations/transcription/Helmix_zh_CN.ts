<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AsrOrderView</name>
    <message>
        <source>Transcription Order</source>
        <translation>转写订单</translation>
    </message>
    <message>
        <source>Estimated finish time</source>
        <translation>预计完成时间</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>录音时长</translation>
    </message>
    <message>
        <source>Transcription Language</source>
        <translation>转写语言</translation>
    </message>
    <message>
        <source>Correct language selection will increase transcription accuracy. Please choose carefully.</source>
        <translation>正确选择语言可提高转写准确度，请谨慎选择。</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Login expired. Please log in again.</source>
        <translation>登录已过期，请重新登录。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>出现问题，请重试。</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>The recording file has been deleted.</source>
        <translation>录音文件已被删除。</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知错误，请重试</translation>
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
        <translation>对方</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
</context>
</TS>
