<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ConnectionsView</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Two devices can be connected to your headset simultaneously.</source>
        <translation>您的耳機可同時連線兩台裝置。</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Bluetooth Dongle</source>
        <translation>藍牙接收器</translation>
    </message>
</context>
<context>
    <name>DisableConnectionsView</name>
    <message>
        <source>This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle.</source>
        <translation>此功能僅在藍牙模式下可用，請透過 Helmix 接收器連線耳機。</translation>
    </message>
</context>
<context>
    <name>Headphone6154FirmwareInfoView</name>
    <message>
        <source>Please update firmware by connecting a USB cable or via the Helmix app.</source>
        <translation>請連接 USB 傳輸線或透過 Helmix App 更新韌體。</translation>
    </message>
</context>
<context>
    <name>Headphone6154SettingView</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>更多設定</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>等化器</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>設定失敗，請再試一次或重新啟動裝置。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>發生問題，請再試一次。</translation>
    </message>
    <message>
        <source>Switch Connection?</source>
        <translation>切換連線？</translation>
    </message>
    <message>
        <source>This will disconnect %1.</source>
        <translation>這將中斷 %1。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Your headset has entered pairing mode, please complete pairing on another Bluetooth device.</source>
        <translation>耳機已進入配對模式，請在另一台藍牙裝置上完成配對。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Your headset can now be discovered on another Bluetooth device.</source>
        <translation>現在可以在另一台藍牙裝置上找到您的耳機。</translation>
    </message>
    <message>
        <source>Your headset will not be able to reconnect to this device. Are you sure you want to remove it?</source>
        <translation>耳機將無法再連線此裝置。確定要移除嗎？</translation>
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
        <translation>聲音</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>語音提示</translation>
    </message>
    <message>
        <source>When turned on, you will hear voice prompts when you mute or unmute the mic.</source>
        <translation>開啟後，麥克風靜音或取消靜音時會聽到語音提示。</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>自動關機</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>LED Indicators</source>
        <translation>LED 指示燈</translation>
    </message>
    <message>
        <source>Power-On Indicator</source>
        <translation>開機指示燈</translation>
    </message>
    <message>
        <source>Mute Indicator</source>
        <translation>靜音指示燈</translation>
    </message>
    <message>
        <source>Turns red when the microphone is muted.</source>
        <translation>麥克風靜音時亮紅燈。</translation>
    </message>
    <message>
        <source>Busy Light</source>
        <translation>忙碌指示燈</translation>
    </message>
    <message>
        <source>Turns red during calls.</source>
        <translation>通話時亮紅燈。</translation>
    </message>
</context>
</TS>
