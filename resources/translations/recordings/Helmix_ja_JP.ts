<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AsrFileItem</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Transcription failed, please retry</source>
        <translation>文字起こしに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Transcription succeeded</source>
        <translation>文字起こしが完了しました</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>文字起こし済み</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>名前に次の記号は使用できません</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>このファイル名は既に存在します。別の名前にしてください。</translation>
    </message>
</context>
<context>
    <name>AsrFileListView</name>
    <message>
        <source>No Recordings yet.</source>
        <translation>録音はまだありません。</translation>
    </message>
    <message>
        <source>https://www.example.com/helmix/how-to-record</source>
        <translation>https://www.example.com/helmix/ja/how-to-record</translation>
    </message>
    <message>
        <source>How to start recording?</source>
        <translation>録音の始め方</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Recording cannot be stored once you delete it</source>
        <translation>削除した録音は元に戻せません</translation>
    </message>
    <message>
        <source>Unable to delete file while transcribing</source>
        <translation>文字起こし中はファイルを削除できません</translation>
    </message>
    <message>
        <source>Sorry, you cannot delete the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>録音は他のソフトウェアで開かれているため削除できません。閉じてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because the local files have been deleted.</source>
        <translation>ローカルファイルが削除されているため、録音の名前を変更できません。</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>録音は他のソフトウェアで開かれているため名前を変更できません。閉じてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AsrMediaPlayerView</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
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
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>We couldn't find the file you want to open in the Recording folder.</source>
        <translation>録音フォルダーに開こうとしたファイルが見つかりません。</translation>
    </message>
</context>
<context>
    <name>TextListItemView</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>相手</translation>
    </message>
</context>
</TS>
