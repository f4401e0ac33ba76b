<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AsrRecordingButton</name>
    <message>
        <source>Meeting Recording</source>
        <translation>会议录音</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>语音备忘录</translation>
    </message>
</context>
<context>
    <name>AsrRecordingView</name>
    <message>
        <source>Inavailable Access</source>
        <translation>无法使用</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>抱歉，录音不可用。请连接设备。</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知错误，请重试</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, recording function is not available for hardware reason, please unplug and replug the bluetooth dongle and try it again.</source>
        <translation>抱歉，由于硬件原因录音功能不可用，请拔下并重新插入蓝牙适配器后重试。</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>固件更新中，录音功能暂时不可用。</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>语音备忘录</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please give &quot;Helmix&quot; access to your computer storage.</source>
        <translation>抱歉，录音不可用。请允许“Helmix”访问您的电脑存储。</translation>
    </message>
    <message>
        <source>Sorry, the recording could not be saved completely. It was ended, and what was recorded until then is kept.</source>
        <translation>抱歉，录音未能完整保存。录音已结束，此前录制的内容已保留。</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>抱歉，名称不能包含以下符号</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>抱歉，文件名已存在，请更改文件名。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音中</translation>
    </message>
    <message>
        <source>Why this happened?</source>
        <translation>为什么会这样？</translation>
    </message>
    <message>
        <source>recording_tootip</source>
        <translation>音量条显示进入录音的声音。如果它没有变化或时间不走：
1. 请确认耳机已连接到适配器并且正在通话；会议录音会录下您的声音和通话对方的声音。
2. 请检查耳机麦克风是否已静音。
3. 暂停期间不会录制任何内容；再次按下按钮即可继续。</translation>
    </message>
</context>
<context>
    <name>AsrRecordingListItem</name>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>未知错误，请重试</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>无法使用</translation>
    </message>
    <message>
        <source>Processing failed</source>
        <translation>处理失败</translation>
    </message>
    <message>
        <source>Sorry, recording processing failed. Please try again.</source>
        <translation>抱歉，录音处理失败，请重试。</translation>
    </message>
</context>
</TS>
