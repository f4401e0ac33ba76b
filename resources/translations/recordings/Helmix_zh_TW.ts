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
