<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dongle6160SettingView</name>
    <message>
        <source>Historical Paired Device</source>
        <translation>历史配对设备</translation>
    </message>
    <message>
        <source>Mannual input</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>Enter the Serial Number of the device and click Connect to complete pairing.</source>
        <translation>输入设备序列号，然后点击“连接”完成配对。</translation>
    </message>
    <message>
        <source>Please make sure the device is in pairing mode. Pairing requires a restart of the dongle. Are you sure you want to continue?</source>
        <translation>请确保设备处于配对模式。配对需要重启接收器。确定要继续吗？</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>网络错误，请检查网络连接。</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>出现问题，请重试。</translation>
    </message>
    <message>
        <source>This serial number does not exist. Please try again.</source>
        <translation>该序列号不存在，请重试。</translation>
    </message>
    <message>
        <source>Server is temporarily unavailable, please try again later.</source>
        <translation>服务器暂时不可用，请稍后重试。</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>接收器工作异常，请拔下接收器后重试。</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>设置失败，请重试或重启设备。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>一次只能通过一台设备调整耳机设置，请关闭另一台设备上的 Helmix App 或软件</translation>
    </message>
</context>
</TS>
