<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AsrFileItem</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Transcription failed, please retry</source>
        <translation>轉寫失敗，請重試</translation>
    </message>
    <message>
        <source>Transcription succeeded</source>
        <translation>轉寫成功</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>轉寫</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>已轉寫</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>抱歉，名稱不能包含以下符號</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>抱歉，檔案名稱已存在，請變更檔案名稱。</translation>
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
