<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Dongle6160SettingView</name>
    <message>
        <source>Historical Paired Device</source>
        <translation>過去にペアリングしたデバイス</translation>
    </message>
    <message>
        <source>Mannual input</source>
        <translation>手動入力</translation>
    </message>
    <message>
        <source>Enter the Serial Number of the device and click Connect to complete pairing.</source>
        <translation>デバイスのシリアル番号を入力し、「接続」をクリックしてペアリングします。</translation>
    </message>
    <message>
        <source>Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. Are you sure you want to continue?</source>
        <translation>デバイスがペアリングモードになっていることを確認してください。ペアリングにはドングルの再起動が必要です。続行しますか？</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>ネットワークエラーです。接続を確認してください。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>This serial number does not exist. Please try again.</source>
        <translation>このシリアル番号は存在しません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Server is temporarily unavailable, please try again later.</source>
        <translation>サーバーは一時的に利用できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>ドングルが正しく動作していません。ドングルを取り外してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定に失敗しました。もう一度試すか、デバイスを再起動してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>ヘッドセットの設定は一度に 1 台のデバイスからのみ変更できます。もう一方のデバイスで Helmix アプリまたはソフトウェアを終了してください。</translation>
    </message>
</context>
</TS>
