<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>vertical screen</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>horizontal screen</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>The camera needs to be restarted to switch between horizontal and vertical mode. Are you sure you want to do this?</translation>
    </message>
</context>
<context>
    <name>Camera5236ContentView</name>
    <message>
        <source>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</source>
        <translation>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</translation>
    </message>
    <message>
        <source>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</source>
        <translation>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</translation>
    </message>
    <message>
        <source>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</source>
        <translation>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</translation>
    </message>
    <message>
        <source>you are currently using third-party software</source>
        <translation>you are currently using third-party software</translation>
    </message>
    <message>
        <source>An exception occurred on the Helmix device, please unplug the device and try again.</source>
        <translation>An exception occurred on the Helmix device, please unplug the device and try again.</translation>
    </message>
    <message>
        <source>Loading failed, try again.</source>
        <translation>Loading failed, try again.</translation>
    </message>
</context>
<context>
    <name>Camera5236DevSettingPage</name>
    <message>
        <source>Angle And Frame</source>
        <translation>Angle And Frame</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Output Quality</source>
        <translation>Output Quality</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Lossless</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>frame offset</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoom in/out</translation>
    </message>
    <message>
        <source>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</source>
        <translation>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</translation>
    </message>
    <message>
        <source>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</source>
        <translation>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</translation>
    </message>
    <message>
        <source>360p cannot be used in portrait mode.</source>
        <translation>360p cannot be used in portrait mode.</translation>
    </message>
    <message>
        <source>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</source>
        <translation>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</translation>
    </message>
    <message>
        <source>65 and 78 cannot be selected in portrait mode.</source>
        <translation>65 and 78 cannot be selected in portrait mode.</translation>
    </message>
</context>
<context>
    <name>Camera5236ImageProcPage</name>
    <message>
        <source>AI Foucusing</source>
        <translation>AI Foucusing</translation>
    </message>
    <message>
        <source>AI Focusing</source>
        <translation>AI Focusing</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Simple Setup</source>
        <translation>Simple Setup</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Area Metering</source>
        <translation>Area Metering</translation>
    </message>
    <message>
        <source>The global exposure is adjusted according to the average brightness of the frame selection picture.</source>
        <translation>The global exposure is adjusted according to the average brightness of the frame selection picture.</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>Face Focus</translation>
    </message>
    <message>
        <source>v35_focus_on_face_to_clarity</source>
        <translation>v35_focus_on_face_to_clarity</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Auto White Balance</translation>
    </message>
    <message>
        <source>Gray Histogram</source>
        <translation>Gray Histogram</translation>
    </message>
    <message>
        <source>The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the screen.</source>
        <translation>The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the screen.</translation>
    </message>
    <message>
        <source>Face Exposure</source>
        <translation>Face Exposure</translation>
    </message>
    <message>
        <source>faceae_tooltip</source>
        <translation>faceae_tooltip</translation>
    </message>
    <message>
        <source>HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better picture quality in high-contrast scenarios.</source>
        <translation>HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better picture quality in high-contrast scenarios.</translation>
    </message>
    <message>
        <source>Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.</source>
        <translation>Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.</translation>
    </message>
    <message>
        <source>HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?</source>
        <translation>HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?</translation>
    </message>
    <message>
        <source>HDR and portrait mode cannot be turned on at the same time. Do you want to switch to landscape mode and turn on HDR?</source>
        <translation>HDR and portrait mode cannot be turned on at the same time. Do you want to switch to landscape mode and turn on HDR?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>Camera5236SettingView</name>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
</TS>
