<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ConnectionsView</name>
    <message>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Two devices can be connected to your headset simultaneously.</source>
        <translation>ヘッドセットには 2 台のデバイスを同時に接続できます。</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Bluetooth Dongle</source>
        <translation>Bluetooth ドングル</translation>
    </message>
</context>
<context>
    <name>DisableConnectionsView</name>
    <message>
        <source>This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle.</source>
        <translation>この機能は Bluetooth モードでのみ使用できます。Helmix ドングルでヘッドセットを接続してください。</translation>
    </message>
</context>
<context>
    <name>Headphone6154FirmwareInfoView</name>
    <message>
        <source>Please update firmware by connecting a USB cable or via the Helmix app.</source>
        <translation>USB ケーブルを接続するか、Helmix アプリでファームウェアを更新してください。</translation>
    </message>
</context>
<context>
    <name>Headphone6154SettingView</name>
    <message>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定に失敗しました。もう一度試すか、デバイスを再起動してください。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Switch Connection?</source>
        <translation>接続を切り替えますか？</translation>
    </message>
    <message>
        <source>This will disconnect %1.</source>
        <translation>%1 との接続が切断されます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Your headset has entered pairing mode, please complete pairing on another Bluetooth device.</source>
        <translation>ヘッドセットがペアリングモードになりました。別の Bluetooth デバイスでペアリングを完了してください。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Your headset can now be discovered on another Bluetooth device.</source>
        <translation>別の Bluetooth デバイスからヘッドセットを検出できるようになりました。</translation>
    </message>
    <message>
        <source>Your headset will not be able to reconnect to this device. Are you sure you want to remove it?</source>
        <translation>ヘッドセットはこのデバイスに再接続できなくなります。削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>Setting6154View</name>
    <message>
        <source>Sound_6154</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>音声ガイダンス</translation>
    </message>
    <message>
        <source>When turned on, you will hear voice prompts when you mute or unmute the mic.</source>
        <translation>オンにすると、マイクのミュートとミュート解除時に音声ガイダンスが流れます。</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>自動電源オフ</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>LED Indicators</source>
        <translation>LED インジケーター</translation>
    </message>
    <message>
        <source>Power-On Indicator</source>
        <translation>電源インジケーター</translation>
    </message>
    <message>
        <source>Mute Indicator</source>
        <translation>ミュートインジケーター</translation>
    </message>
    <message>
        <source>Turns red when the microphone is muted.</source>
        <translation>マイクがミュートのとき赤く点灯します。</translation>
    </message>
    <message>
        <source>Busy Light</source>
        <translation>通話中ライト</translation>
    </message>
    <message>
        <source>Turns red during calls.</source>
        <translation>通話中は赤く点灯します。</translation>
    </message>
</context>
</TS>
