<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EqualizerView</name>
    <message>
        <source>Equalizer</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>Helmix Signature</source>
        <translation>Helmix 标志音效</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>原声</translation>
    </message>
    <message>
        <source>Bass booster</source>
        <translation>低音增强</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>人声</translation>
    </message>
    <message>
        <source>R&amp;B</source>
        <translation>R&amp;B</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>摇滚</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>电子</translation>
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
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>环境音</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>This is your mac address for your Helmix device</source>
        <translation>这是您的 Helmix 设备的 MAC 地址。</translation>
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
        <translation>一次只能通过一台设备调整耳机设置，请关闭另一台设备上的 Helmix 应用或软件。</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>接收器工作异常。请拔下接收器后重试。</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>设置失败。请重试或重启设备。</translation>
    </message>
    <message>
        <source>Take off the headset to modify this setting.</source>
        <translation>请摘下耳机后再修改此设置。</translation>
    </message>
    <message>
        <source>This will take about 15 seconds.</source>
        <translation>这大约需要 15 秒。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>NoiseCancellingView</name>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>环境音</translation>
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
        <translation>普通</translation>
    </message>
    <message>
        <source>Low power consumption state</source>
        <translation>低功耗状态</translation>
    </message>
</context>
<context>
    <name>HeadphoneSettingView</name>
    <message>
        <source>SMART CONTROL</source>
        <translation>智能控制</translation>
    </message>
    <message>
        <source>Auto phone call pick up</source>
        <translation>自动接听</translation>
    </message>
    <message>
        <source>When enabled, phone will be automatically pickup if you take off your headsets</source>
        <translation>戴上耳机时将接听来电。</translation>
    </message>
    <message>
        <source>Auto audio control play</source>
        <translation>自动播放</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically play if you put on your headsets</source>
        <translation>戴上耳机时将继续播放音频。</translation>
    </message>
    <message>
        <source>Auto audio control pause</source>
        <translation>自动暂停</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically paused if you take off your headsets</source>
        <translation>摘下耳机时将暂停音频。</translation>
    </message>
    <message>
        <source>Smart Mute</source>
        <translation>智能静音</translation>
    </message>
    <message>
        <source>When enabled, the mic will be automatically muted when lift up earpiece with mic boom or take off headsets</source>
        <translation>摘下耳机或抬起麦克风一侧的耳罩时，麦克风将静音。</translation>
    </message>
    <message>
        <source>Wearing Sensitivity</source>
        <translation>佩戴灵敏度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>SOUND1</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>侧音</translation>
    </message>
    <message>
        <source>When enabled, the headsets will automatically enter sidetone mode when you make phone call</source>
        <translation>通话时更清晰地听到自己的声音。</translation>
    </message>
    <message>
        <source>Prompt Voice</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>INDICATOR LIGHTS</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <source>Mute indicator</source>
        <translation>静音指示灯</translation>
    </message>
    <message>
        <source>When enabled, the mute light on the mic boom will light up whenever your mic is muted</source>
        <translation>麦克风静音时，静音指示灯将变为红色。</translation>
    </message>
    <message>
        <source>Busy light</source>
        <translation>忙碌指示灯</translation>
    </message>
    <message>
        <source>When enabled, the mic boom busy light will turn red when you are on a call. The light will turn blue when you are charging your headset or listening to music.</source>
        <translation>通话时忙碌指示灯为红色，充电或播放音频时为蓝色。</translation>
    </message>
    <message>
        <source>Wearing sensitivity depends on the pressure between the earcups and your ears. We recommend using the Normal setting.</source>
        <translation>佩戴灵敏度取决于耳罩与耳朵之间的压力。建议使用“普通”设置。</translation>
    </message>
    <message>
        <source>An appropriate wearing sensitivity can improve your experience with Smart Control.</source>
        <translation>合适的佩戴灵敏度可以改善智能控制的体验。</translation>
    </message>
    <message>
        <source>For example, if the microphone mutes for no reason during a call, Increased mode may help Smart Mute adapt to the situation better.</source>
        <translation>例如，如果通话中麦克风无故静音，“增强”模式可帮助智能静音更好地适应情况。</translation>
    </message>
</context>
<context>
    <name>Headphone6150FirmwareInfoView</name>
    <message>
        <source>Please go to the Helmix mobile app to update.</source>
        <translation>请前往 Helmix 手机应用进行更新。</translation>
    </message>
</context>
</TS>
