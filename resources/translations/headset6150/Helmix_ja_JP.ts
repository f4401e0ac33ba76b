<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>EqualizerView</name>
    <message>
        <source>Equalizer</source>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>Helmix Signature</source>
        <translation>Helmix シグネチャー</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>アコースティック</translation>
    </message>
    <message>
        <source>Bass booster</source>
        <translation>低音ブースト</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>R&amp;B</source>
        <translation>R&amp;B</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>エレクトロニック</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>クラシック</translation>
    </message>
</context>
<context>
    <name>Headphone6150SettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>外音コントロール</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>デバイス情報</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>This is your mac address for your Helmix device</source>
        <translation>お使いの Helmix デバイスの MAC アドレスです。</translation>
    </message>
</context>
<context>
    <name>SettingContainerView</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>ヘッドセットの設定は一度に 1 台のデバイスからのみ変更できます。もう一方のデバイスで Helmix アプリまたはソフトウェアを閉じてください。</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>ドングルが正しく動作していません。ドングルを抜いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定に失敗しました。もう一度お試しいただくか、デバイスを再起動してください。</translation>
    </message>
    <message>
        <source>Take off the headset to modify this setting.</source>
        <translation>この設定を変更するには、ヘッドセットを外してください。</translation>
    </message>
    <message>
        <source>This will take about 15 seconds.</source>
        <translation>約 15 秒かかります。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>NoiseCancellingView</name>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>外音コントロール</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Noise Cancelling</source>
        <translation>ノイズキャンセリング</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>外音取り込み</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Low power consumption state</source>
        <translation>低消費電力モード</translation>
    </message>
</context>
<context>
    <name>HeadphoneSettingView</name>
    <message>
        <source>SMART CONTROL</source>
        <translation>スマートコントロール</translation>
    </message>
    <message>
        <source>Auto phone call pick up</source>
        <translation>自動通話応答</translation>
    </message>
    <message>
        <source>When enabled, phone will be automatically pickup if you take off your headsets</source>
        <translation>ヘッドセットを装着すると通話に応答します。</translation>
    </message>
    <message>
        <source>Auto audio control play</source>
        <translation>自動再生</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically play if you put on your headsets</source>
        <translation>ヘッドセットを装着するとオーディオの再生を再開します。</translation>
    </message>
    <message>
        <source>Auto audio control pause</source>
        <translation>自動一時停止</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically paused if you take off your headsets</source>
        <translation>ヘッドセットを外すとオーディオを一時停止します。</translation>
    </message>
    <message>
        <source>Smart Mute</source>
        <translation>スマートミュート</translation>
    </message>
    <message>
        <source>When enabled, the mic will be automatically muted when lift up earpiece with mic boom or take off headsets</source>
        <translation>ヘッドセットを外すか、マイク側のイヤーカップを持ち上げるとマイクがミュートになります。</translation>
    </message>
    <message>
        <source>Wearing Sensitivity</source>
        <translation>装着検出感度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>高め</translation>
    </message>
    <message>
        <source>SOUND1</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>サイドトーン</translation>
    </message>
    <message>
        <source>When enabled, the headsets will automatically enter sidetone mode when you make phone call</source>
        <translation>通話中に自分の声がよりはっきり聞こえます。</translation>
    </message>
    <message>
        <source>Prompt Voice</source>
        <translation>音声ガイダンス</translation>
    </message>
    <message>
        <source>INDICATOR LIGHTS</source>
        <translation>インジケーターライト</translation>
    </message>
    <message>
        <source>Mute indicator</source>
        <translation>ミュートインジケーター</translation>
    </message>
    <message>
        <source>When enabled, the mute light on the mic boom will light up whenever your mic is muted</source>
        <translation>マイクがミュートになるとミュートライトが赤く点灯します。</translation>
    </message>
    <message>
        <source>Busy light</source>
        <translation>ビジーライト</translation>
    </message>
    <message>
        <source>When enabled, the mic boom busy light will turn red when you are on a call. The light will turn blue when you are charging your headset or listening to music.</source>
        <translation>通話中はビジーライトが赤く点灯し、充電中やオーディオ再生中は青く点灯します。</translation>
    </message>
    <message>
        <source>Wearing sensitivity depends on the pressure between the earcups and your ears. We recommend using the Normal setting.</source>
        <translation>装着検出感度は、イヤーカップと耳の間の圧力によって変わります。「標準」の設定をお勧めします。</translation>
    </message>
    <message>
        <source>An appropriate wearing sensitivity can improve your experience with Smart Control.</source>
        <translation>適切な装着検出感度にすると、スマートコントロールがより快適になります。</translation>
    </message>
    <message>
        <source>For example, if the microphone mutes for no reason during a call, Increased mode may help Smart Mute adapt to the situation better.</source>
        <translation>たとえば通話中に理由もなくマイクがミュートになる場合は、「高め」にするとスマートミュートが状況に合わせやすくなります。</translation>
    </message>
</context>
<context>
    <name>Headphone6150FirmwareInfoView</name>
    <message>
        <source>Please go to the Helmix mobile app to update.</source>
        <translation>Helmix モバイルアプリでアップデートしてください。</translation>
    </message>
</context>
</TS>
