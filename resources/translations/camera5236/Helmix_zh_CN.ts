<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>横屏</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>视场角为65或78，或HDR开启时，无法切换到竖屏模式。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>切换横屏与竖屏需要重启摄像头，确定要继续吗？</translation>
    </message>
</context>
<context>
    <name>Camera5236ContentView</name>
    <message>
        <source>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</source>
        <translation>请拖动画面中的选框，区域测光将根据选框内画面的平均亮度调整整体曝光。</translation>
    </message>
    <message>
        <source>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</source>
        <translation>固件升级过程中设备与电脑的连接断开，画面无法正常显示。请重新升级固件以解决此问题。</translation>
    </message>
    <message>
        <source>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</source>
        <translation>系统内存资源分配异常，无法正常出流，请重启软件。</translation>
    </message>
    <message>
        <source>you are currently using third-party software</source>
        <translation>当前有第三方软件正在使用摄像头</translation>
    </message>
    <message>
        <source>An exception occurred on the Helmix device, please unplug the device and try again.</source>
        <translation>Helmix设备出现异常，请拔出设备后重试。</translation>
    </message>
    <message>
        <source>Loading failed, try again.</source>
        <translation>加载失败，请重试。</translation>
    </message>
</context>
</TS>
