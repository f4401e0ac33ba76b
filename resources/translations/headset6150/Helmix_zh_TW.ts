<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>EqualizerView</name>
    <message>
        <source>Equalizer</source>
        <translation>等化器</translation>
    </message>
    <message>
        <source>Helmix Signature</source>
        <translation>Helmix 招牌音效</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>原聲</translation>
    </message>
    <message>
        <source>Bass booster</source>
        <translation>低音增強</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>人聲</translation>
    </message>
    <message>
        <source>R&amp;B</source>
        <translation>R&amp;B</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>搖滾</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>電子</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>古典</translation>
    </message>
</context>
<context>
    <name>Headphone6150SettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>環境音</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>等化器</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>裝置資訊</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>This is your mac address for your Helmix device</source>
        <translation>這是您的 Helmix 裝置的 MAC 位址。</translation>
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
        <translation>一次只能透過一台裝置調整耳機設定，請關閉另一台裝置上的 Helmix 應用程式或軟體。</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>接收器運作異常。請拔下接收器後重試。</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定失敗。請重試或重新啟動裝置。</translation>
    </message>
    <message>
        <source>Take off the headset to modify this setting.</source>
        <translation>請摘下耳機後再修改此設定。</translation>
    </message>
    <message>
        <source>This will take about 15 seconds.</source>
        <translation>這大約需要 15 秒。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>NoiseCancellingView</name>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>環境音</translation>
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
        <translation>降噪</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>通透</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Low power consumption state</source>
        <translation>低功耗狀態</translation>
    </message>
</context>
<context>
    <name>HeadphoneSettingView</name>
    <message>
        <source>SMART CONTROL</source>
        <translation>智慧控制</translation>
    </message>
    <message>
        <source>Auto phone call pick up</source>
        <translation>自動接聽</translation>
    </message>
    <message>
        <source>When enabled, phone will be automatically pickup if you take off your headsets</source>
        <translation>戴上耳機時將接聽來電。</translation>
    </message>
    <message>
        <source>Auto audio control play</source>
        <translation>自動播放</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically play if you put on your headsets</source>
        <translation>戴上耳機時將繼續播放音訊。</translation>
    </message>
    <message>
        <source>Auto audio control pause</source>
        <translation>自動暫停</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically paused if you take off your headsets</source>
        <translation>摘下耳機時將暫停音訊。</translation>
    </message>
    <message>
        <source>Smart Mute</source>
        <translation>智慧靜音</translation>
    </message>
    <message>
        <source>When enabled, the mic will be automatically muted when lift up earpiece with mic boom or take off headsets</source>
        <translation>摘下耳機或抬起麥克風一側的耳罩時，麥克風將靜音。</translation>
    </message>
    <message>
        <source>Wearing Sensitivity</source>
        <translation>佩戴靈敏度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>增強</translation>
    </message>
    <message>
        <source>SOUND1</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>側音</translation>
    </message>
    <message>
        <source>When enabled, the headsets will automatically enter sidetone mode when you make phone call</source>
        <translation>通話時更清晰地聽到自己的聲音。</translation>
    </message>
    <message>
        <source>Prompt Voice</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>INDICATOR LIGHTS</source>
        <translation>指示燈</translation>
    </message>
    <message>
        <source>Mute indicator</source>
        <translation>靜音指示燈</translation>
    </message>
    <message>
        <source>When enabled, the mute light on the mic boom will light up whenever your mic is muted</source>
        <translation>麥克風靜音時，靜音指示燈將變為紅色。</translation>
    </message>
    <message>
        <source>Busy light</source>
        <translation>忙碌指示燈</translation>
    </message>
    <message>
        <source>When enabled, the mic boom busy light will turn red when you are on a call. The light will turn blue when you are charging your headset or listening to music.</source>
        <translation>通話時忙碌指示燈為紅色，充電或播放音訊時為藍色。</translation>
    </message>
    <message>
        <source>Wearing sensitivity depends on the pressure between the earcups and your ears. We recommend using the Normal setting.</source>
        <translation>佩戴靈敏度取決於耳罩與耳朵之間的壓力。建議使用「一般」設定。</translation>
    </message>
    <message>
        <source>An appropriate wearing sensitivity can improve your experience with Smart Control.</source>
        <translation>合適的佩戴靈敏度可以改善智慧控制的體驗。</translation>
    </message>
    <message>
        <source>For example, if the microphone mutes for no reason during a call, Increased mode may help Smart Mute adapt to the situation better.</source>
        <translation>例如，如果通話中麥克風無故靜音，「增強」模式可幫助智慧靜音更好地適應情況。</translation>
    </message>
</context>
<context>
    <name>Headphone6150FirmwareInfoView</name>
    <message>
        <source>Please go to the Helmix mobile app to update.</source>
        <translation>請前往 Helmix 行動應用程式進行更新。</translation>
    </message>
</context>
</TS>
