<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConnectionsView</name>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Two devices can be connected to your headset simultaneously.</source>
        <translation>Two devices can be connected to your headset simultaneously.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Bluetooth Dongle</source>
        <translation>Bluetooth Dongle</translation>
    </message>
</context>
<context>
    <name>DisableConnectionsView</name>
    <message>
        <source>This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle.</source>
        <translation>This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle.</translation>
    </message>
</context>
<context>
    <name>Headphone6154FirmwareInfoView</name>
    <message>
        <source>Please update firmware by connecting a USB cable or via the Helmix app.</source>
        <translation>Please update firmware by connecting a USB cable or via the Helmix app.</translation>
    </message>
</context>
<context>
    <name>Headphone6154SettingView</name>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>More Settings</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>Setup failed. Please try again or restart the device.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Something went wrong, please try again.</translation>
    </message>
    <message>
        <source>Switch Connection?</source>
        <translation>Switch Connection?</translation>
    </message>
    <message>
        <source>This will disconnect %1.</source>
        <translation>This will disconnect %1.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Your headset has entered pairing mode, please complete pairing on another Bluetooth device.</source>
        <translation>Your headset has entered pairing mode, please complete pairing on another Bluetooth device.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Your headset can now be discovered on another Bluetooth device.</source>
        <translation>Your headset can now be discovered on another Bluetooth device.</translation>
    </message>
    <message>
        <source>Your headset will not be able to reconnect to this device. Are you sure you want to remove it?</source>
        <translation>Your headset will not be able to reconnect to this device. Are you sure you want to remove it?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>Setting6154View</name>
    <message>
        <source>Sound_6154</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>Voice Prompts</translation>
    </message>
    <message>
        <source>When turned on, you will hear voice prompts when you mute or unmute the mic.</source>
        <translation>When turned on, you will hear voice prompts when you mute or unmute the mic.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>Auto Shutdown</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>LED Indicators</source>
        <translation>LED Indicators</translation>
    </message>
    <message>
        <source>Power-On Indicator</source>
        <translation>Power-On Indicator</translation>
    </message>
    <message>
        <source>Mute Indicator</source>
        <translation>Mute Indicator</translation>
    </message>
    <message>
        <source>Turns red when the microphone is muted.</source>
        <translation>Turns red when the microphone is muted.</translation>
    </message>
    <message>
        <source>Busy Light</source>
        <translation>Busy Light</translation>
    </message>
    <message>
        <source>Turns red during calls.</source>
        <translation>Turns red during calls.</translation>
    </message>
</context>
</TS>
