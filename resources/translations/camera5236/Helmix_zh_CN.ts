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
<context>
    <name>Camera5236DevSettingPage</name>
    <message>
        <source>Angle And Frame</source>
        <translation>视角与取景</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Output Quality</source>
        <translation>输出画质</translation>
    </message>
    <message>
        <source>General</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>画面偏移</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>放大/缩小</translation>
    </message>
    <message>
        <source>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</source>
        <translation>无损模式不能与4K同时开启，且在USB2.0连接和竖屏模式下无法使用。</translation>
    </message>
    <message>
        <source>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</source>
        <translation>4K不能与60FPS、无损模式、HDR同时开启，且在USB 2.0连接和竖屏模式下无法使用。</translation>
    </message>
    <message>
        <source>360p cannot be used in portrait mode.</source>
        <translation>竖屏模式下无法使用360p。</translation>
    </message>
    <message>
        <source>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</source>
        <translation>60FPS与4K不能同时开启，且竖屏模式下无法使用60FPS。</translation>
    </message>
    <message>
        <source>65 and 78 cannot be selected in portrait mode.</source>
        <translation>竖屏模式下无法选择65和78。</translation>
    </message>
</context>
</TS>
