<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AsrOrderView</name>
    <message>
        <source>Transcription Order</source>
        <translation>文字起こしの注文</translation>
    </message>
    <message>
        <source>Estimated finish time</source>
        <translation>完了予定時刻</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>録音時間</translation>
    </message>
    <message>
        <source>Transcription Language</source>
        <translation>文字起こしの言語</translation>
    </message>
    <message>
        <source>Correct language selection will increase transcription accuracy. Please choose carefully.</source>
        <translation>正しい言語を選ぶと文字起こしの精度が上がります。慎重に選んでください。</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Login expired. Please log in again.</source>
        <translation>ログインの有効期限が切れました。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>The recording file has been deleted.</source>
        <translation>録音ファイルは削除されています。</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>不明なエラーです。もう一度お試しください</translation>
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
        <translation>相手</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
</context>
</TS>
