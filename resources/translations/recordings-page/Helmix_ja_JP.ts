<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AsrView</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Meeting Record</source>
        <translation>会議の録音</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>録音を利用できません。デバイスを接続してください。</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>ファームウェアを更新中です。現在、録音機能は利用できません。</translation>
    </message>
    <message>
        <source>Please connect the device that supports recording and then record.</source>
        <translation>録音に対応したデバイスを接続してから録音してください。</translation>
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
        <translation>開こうとしたファイルが録音フォルダーに見つかりません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>You won't be able to use this file again in Helmix,including recording and transcribed text.</source>
        <translation>このファイルは録音も文字起こしのテキストも Helmix で使用できなくなります。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Transcription file does not exist</source>
        <translation>文字起こしファイルが存在しません</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>不明なエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please log in to Helmix</source>
        <translation>Helmix にログインしてください</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>The recording will be stopped if switch to another device.</source>
        <translation>別のデバイスに切り替えると録音は停止します。</translation>
    </message>
    <message>
        <source>While recording, audio will not be saved if the software is closed.</source>
        <translation>録音中にソフトウェアを閉じると、音声は保存されません。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
</TS>
