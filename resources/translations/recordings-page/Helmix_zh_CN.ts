<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AsrView</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>语音备忘录</translation>
    </message>
    <message>
        <source>Meeting Record</source>
        <translation>会议录音</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>无法使用</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>抱歉，录音不可用。请连接设备。</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>固件更新中，录音功能暂时不可用。</translation>
    </message>
    <message>
        <source>Please connect the device that supports recording and then record.</source>
        <translation>请连接支持录音的设备后再录音。</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>We couldn't find the file you want to open in the Recording folder.</source>
        <translation>在录音文件夹中找不到您要打开的文件。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>You won't be able to use this file again in Helmix,including recording and transcribed text.</source>
        <translation>您将无法在 Helmix 中再次使用此文件，包括录音和转写文本。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Transcription file does not exist</source>
        <translation>转写文件不存在</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知错误，请重试</translation>
    </message>
    <message>
        <source>Please log in to Helmix</source>
        <translation>请登录 Helmix</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>The recording will be stopped if switch to another device.</source>
        <translation>切换到其他设备将停止录音。</translation>
    </message>
    <message>
        <source>While recording, audio will not be saved if the software is closed.</source>
        <translation>录音时关闭软件，音频将不会被保存。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
</TS>
