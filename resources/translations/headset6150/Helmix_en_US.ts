<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EqualizerView</name>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Helmix Signature</source>
        <translation>Helmix Signature</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acoustic</translation>
    </message>
    <message>
        <source>Bass booster</source>
        <translation>Bass Booster</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Speech</translation>
    </message>
    <message>
        <source>R&amp;B</source>
        <translation>R&amp;B</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Electronic</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classical</translation>
    </message>
</context>
<context>
    <name>Headphone6150SettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>Ambient Sound</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Device name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>Mac Address</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>This is your mac address for your Helmix device</source>
        <translation>This is the Mac address for your Helmix device.</translation>
    </message>
</context>
<context>
    <name>SettingContainerView</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>You may only adjust headset settings via one device at a time, please close the Helmix App or software on the other device</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>The dongle is not working correctly. Please unplug the dongle and try again.</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>Setup failed. Please try again or restart the device.</translation>
    </message>
    <message>
        <source>Take off the headset to modify this setting.</source>
        <translation>Take off the headset to modify this setting.</translation>
    </message>
    <message>
        <source>This will take about 15 seconds.</source>
        <translation>This will take about 15 seconds.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>NoiseCancellingView</name>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>Ambient Sound</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Noise Cancelling</source>
        <translation>Noise Cancelling</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low power consumption state</source>
        <translation>Low power consumption state</translation>
    </message>
</context>
<context>
    <name>HeadphoneSettingView</name>
    <message>
        <source>SMART CONTROL</source>
        <translation>Smart Control</translation>
    </message>
    <message>
        <source>Auto phone call pick up</source>
        <translation>Auto Call Answering</translation>
    </message>
    <message>
        <source>When enabled, phone will be automatically pickup if you take off your headsets</source>
        <translation>The call will be answered when you put on the headset.</translation>
    </message>
    <message>
        <source>Auto audio control play</source>
        <translation>Auto Play</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically play if you put on your headsets</source>
        <translation>The audio will resume when you put on the headset.</translation>
    </message>
    <message>
        <source>Auto audio control pause</source>
        <translation>Auto Pause</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically paused if you take off your headsets</source>
        <translation>The audio will pause when you take off the headset.</translation>
    </message>
    <message>
        <source>Smart Mute</source>
        <translation>Smart Mute</translation>
    </message>
    <message>
        <source>When enabled, the mic will be automatically muted when lift up earpiece with mic boom or take off headsets</source>
        <translation>The microphone will mute when you take off the headset or lift up the mic-side earcup.</translation>
    </message>
    <message>
        <source>Wearing Sensitivity</source>
        <translation>Wearing Sensitivity</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>Increased</translation>
    </message>
    <message>
        <source>SOUND1</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>Sidetone</translation>
    </message>
    <message>
        <source>When enabled, the headsets will automatically enter sidetone mode when you make phone call</source>
        <translation>Hear yourself more clearly during calls.</translation>
    </message>
    <message>
        <source>Prompt Voice</source>
        <translation>Prompt Tone</translation>
    </message>
    <message>
        <source>INDICATOR LIGHTS</source>
        <translation>Indicator Lights</translation>
    </message>
    <message>
        <source>Mute indicator</source>
        <translation>Mute Indicator</translation>
    </message>
    <message>
        <source>When enabled, the mute light on the mic boom will light up whenever your mic is muted</source>
        <translation>The mute light will turn red when the microphone is muted.</translation>
    </message>
    <message>
        <source>Busy light</source>
        <translation>Busy Light</translation>
    </message>
    <message>
        <source>When enabled, the mic boom busy light will turn red when you are on a call. The light will turn blue when you are charging your headset or listening to music.</source>
        <translation>The busy light will turn red while on a call. It will turn blue while it's charging or playing audio.</translation>
    </message>
    <message>
        <source>Wearing sensitivity depends on the pressure between the earcups and your ears. We recommend using the Normal setting.</source>
        <translation>Wearing sensitivity depends on the pressure between the earcups and your ears. We recommend using the Normal setting.</translation>
    </message>
    <message>
        <source>An appropriate wearing sensitivity can improve your experience with Smart Control.</source>
        <translation>An appropriate wearing sensitivity can improve your experience with Smart Control. </translation>
    </message>
    <message>
        <source>For example, if the microphone mutes for no reason during a call, Increased mode may help Smart Mute adapt to the situation better.</source>
        <translation>For example, if the microphone mutes for no reason during a call, Increased mode may help Smart Mute adapt to the situation better.</translation>
    </message>
</context>
<context>
    <name>Headphone6150FirmwareInfoView</name>
    <message>
        <source>Please go to the Helmix mobile app to update.</source>
        <translation>Please go to the Helmix mobile app to update.</translation>
    </message>
</context>
</TS>
