<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AsrFileItem</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Transcription failed, please retry</source>
        <translation>转写失败，请重试</translation>
    </message>
    <message>
        <source>Transcription succeeded</source>
        <translation>转写成功</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>已转写</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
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
    <name>AsrFileListView</name>
    <message>
        <source>No Recordings yet.</source>
        <translation>暂无录音。</translation>
    </message>
    <message>
        <source>https://www.example.com/helmix/how-to-record</source>
        <translation>https://www.example.com/helmix/zh-cn/how-to-record</translation>
    </message>
    <message>
        <source>How to start recording?</source>
        <translation>如何开始录音？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Recording cannot be stored once you delete it</source>
        <translation>录音删除后将无法恢复</translation>
    </message>
    <message>
        <source>Unable to delete file while transcribing</source>
        <translation>转写期间无法删除文件</translation>
    </message>
    <message>
        <source>Sorry, you cannot delete the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>抱歉，录音已被其他软件打开，无法删除，请关闭后重试。</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because the local files have been deleted.</source>
        <translation>抱歉，本地文件已被删除，无法重命名录音。</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>抱歉，录音已被其他软件打开，无法重命名，请关闭后重试。</translation>
    </message>
</context>
<context>
    <name>AsrMediaPlayerView</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>MediaPlayerContollerView</name>
    <message>
        <source>0.5x</source>
        <translation>0.5x</translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation>0.75x</translation>
    </message>
    <message>
        <source>1.0x</source>
        <translation>1.0x</translation>
    </message>
    <message>
        <source>1.25x</source>
        <translation>1.25x</translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation>1.5x</translation>
    </message>
    <message>
        <source>2.0x</source>
        <translation>2.0x</translation>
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
</context>
<context>
    <name>TextListItemView</name>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他人</translation>
    </message>
</context>
</TS>
