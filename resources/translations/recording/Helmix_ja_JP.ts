<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AsrRecordingButton</name>
    <message>
        <source>Meeting Recording</source>
        <translation>会議の録音</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>ボイスメモ</translation>
    </message>
</context>
<context>
    <name>AsrRecordingView</name>
    <message>
        <source>Inavailable Access</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>録音を利用できません。デバイスを接続してください。</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>不明なエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, recording function is not available for hardware reason, please unplug and replug the bluetooth dongle and try it again.</source>
        <translation>ハードウェアの問題で録音機能を利用できません。Bluetooth ドングルを抜き差ししてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>ファームウェアを更新中です。現在、録音機能は利用できません。</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please give &quot;Helmix&quot; access to your computer storage.</source>
        <translation>録音を利用できません。&quot;Helmix&quot; にコンピューターのストレージへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Sorry, the recording could not be saved completely. It was ended, and what was recorded until then is kept.</source>
        <translation>録音を最後まで保存できませんでした。録音は終了し、それまでに録音した内容は保持されます。</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>名前に次の記号は使用できません</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>このファイル名はすでに存在します。別の名前にしてください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Why this happened?</source>
        <translation>なぜこうなるのですか？</translation>
    </message>
    <message>
        <source>recording_tootip</source>
        <translation>メーターには録音に届いている音が表示されます。メーターが動かない、または時間が進まない場合:
1. ヘッドセットがドングルに接続され、通話中であることを確認してください。会議の録音では、あなたの声と通話相手の声を録音します。
2. ヘッドセットのマイクがミュートになっていないか確認してください。
3. 一時停止中は何も録音されません。続けるにはもう一度ボタンを押してください。</translation>
    </message>
</context>
<context>
    <name>AsrRecordingListItem</name>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>不明なエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Processing failed</source>
        <translation>処理に失敗しました</translation>
    </message>
    <message>
        <source>Sorry, recording processing failed. Please try again.</source>
        <translation>録音の処理に失敗しました。もう一度お試しください。</translation>
    </message>
</context>
</TS>
