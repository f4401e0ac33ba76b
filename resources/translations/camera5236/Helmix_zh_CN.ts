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
<context>
    <name>Camera5236ImageProcPage</name>
    <message>
        <source>AI Foucusing</source>
        <translation>AI对焦</translation>
    </message>
    <message>
        <source>AI Focusing</source>
        <translation>AI对焦</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>补偿</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Simple Setup</source>
        <translation>简易设置</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Area Metering</source>
        <translation>区域测光</translation>
    </message>
    <message>
        <source>The global exposure is adjusted according to the average brightness of the frame selection picture.</source>
        <translation>根据选框内画面的平均亮度调整整体曝光。</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>人脸对焦</translation>
    </message>
    <message>
        <source>v35_focus_on_face_to_clarity</source>
        <translation>出现人脸时，画面焦点将落在人脸上，其他区域会变得模糊。</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Gray Histogram</source>
        <translation>灰度直方图</translation>
    </message>
    <message>
        <source>The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the screen.</source>
        <translation>实时显示画面曝光情况。横坐标从左到右表示由暗到亮的亮度，纵坐标表示该亮度对应的像素数量。</translation>
    </message>
    <message>
        <source>Face Exposure</source>
        <translation>人脸曝光</translation>
    </message>
    <message>
        <source>faceae_tooltip</source>
        <translation>根据画面中的人脸调整曝光，让人脸保持清晰明亮。</translation>
    </message>
    <message>
        <source>HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better picture quality in high-contrast scenarios.</source>
        <translation>HDR主要用于明暗对比强烈、光比较大的场景，例如身后窗户有强烈阳光照入或身后有明亮灯光时。它能捕捉更多明暗细节，减少过曝或欠曝，在高反差场景中呈现更好的画质。</translation>
    </message>
    <message>
        <source>Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.</source>
        <translation>注意：使用HDR模式可能导致亮度和色彩变化，请仅在需要时开启。</translation>
    </message>
    <message>
        <source>HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?</source>
        <translation>HDR与4K分辨率不能同时开启。可自动将分辨率调整为1080P并开启HDR，确定要这样做吗？</translation>
    </message>
    <message>
        <source>HDR and portrait mode cannot be turned on at the same time. Do you want to switch to landscape mode and turn on HDR?</source>
        <translation>HDR与竖屏模式不能同时开启，是否切换到横屏并开启HDR？</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Camera5236SettingView</name>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
</context>
</TS>
