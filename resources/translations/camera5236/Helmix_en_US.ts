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
</TS>
