<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConnectionsView</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Two devices can be connected to your headset simultaneously.</source>
        <translation>您的耳机可同时连接两台设备。</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Bluetooth Dongle</source>
        <translation>蓝牙接收器</translation>
    </message>
</context>
<context>
    <name>DisableConnectionsView</name>
    <message>
        <source>This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle.</source>
        <translation>此功能仅在蓝牙模式下可用，请通过 Helmix 接收器连接耳机。</translation>
    </message>
</context>
<context>
    <name>Headphone6154FirmwareInfoView</name>
    <message>
        <source>Please update firmware by connecting a USB cable or via the Helmix app.</source>
        <translation>请连接 USB 数据线或通过 Helmix App 更新固件。</translation>
    </message>
</context>
<context>
    <name>Headphone6154SettingView</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>更多设置</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>设置失败，请重试或重启设备。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>出现问题，请重试。</translation>
    </message>
    <message>
        <source>Switch Connection?</source>
        <translation>切换连接？</translation>
    </message>
    <message>
        <source>This will disconnect %1.</source>
        <translation>这将断开 %1。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Your headset has entered pairing mode, please complete pairing on another Bluetooth device.</source>
        <translation>耳机已进入配对模式，请在另一台蓝牙设备上完成配对。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Your headset can now be discovered on another Bluetooth device.</source>
        <translation>现在可以在另一台蓝牙设备上发现您的耳机。</translation>
    </message>
    <message>
        <source>Your headset will not be able to reconnect to this device. Are you sure you want to remove it?</source>
        <translation>耳机将无法再连接此设备。确定要移除吗？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>Setting6154View</name>
    <message>
        <source>Sound_6154</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>语音提示</translation>
    </message>
    <message>
        <source>When turned on, you will hear voice prompts when you mute or unmute the mic.</source>
        <translation>开启后，麦克风静音或取消静音时会听到语音提示。</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>LED Indicators</source>
        <translation>LED 指示灯</translation>
    </message>
    <message>
        <source>Power-On Indicator</source>
        <translation>开机指示灯</translation>
    </message>
    <message>
        <source>Mute Indicator</source>
        <translation>静音指示灯</translation>
    </message>
    <message>
        <source>Turns red when the microphone is muted.</source>
        <translation>麦克风静音时亮红灯。</translation>
    </message>
    <message>
        <source>Busy Light</source>
        <translation>忙碌指示灯</translation>
    </message>
    <message>
        <source>Turns red during calls.</source>
        <translation>通话时亮红灯。</translation>
    </message>
</context>
</TS>
