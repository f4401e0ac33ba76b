<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BrighteningMode</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Brightening Mode</source>
        <translation>Brightening Mode</translation>
    </message>
    <message>
        <source>After closing, you can reduce the brightness of the entire screen to optimize the overexposure caused by high ambient brightness.</source>
        <translation>After closing, you can reduce the brightness of the entire screen to optimize the overexposure caused by high ambient brightness.</translation>
    </message>
</context>
<context>
    <name>FocusSettingWidget</name>
    <message>
        <source>Auto Focus</source>
        <translation>Auto Focus</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingBottomWidget</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingDeviceWidget</name>
    <message>
        <source>Tolvar Parleo V31</source>
        <translation>Tolvar Parleo V31</translation>
    </message>
    <message>
        <source>Tolvar Parleo V33</source>
        <translation>Tolvar Parleo V33</translation>
    </message>
    <message>
        <source>Tolvar Parleo L70</source>
        <translation>Tolvar Parleo L70</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingImageWidget</name>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingMode</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>360P</source>
        <translation>360P</translation>
    </message>
    <message>
        <source>720P</source>
        <translation>720P</translation>
    </message>
    <message>
        <source>1080P</source>
        <translation>1080P</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>Angle and Frame</source>
        <translation>Angle and Frame</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>frame offset</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>Zoom in/out</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>Anti-Flicker</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50Hz</translation>
    </message>
    <message>
        <source>60Hz</source>
        <translation>60Hz</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>Auto-Frame</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>Self-Frame</translation>
    </message>
    <message>
        <source>Switching to fixed angle mode will turn off gesture recognition, are you sure you want to do that?</source>
        <translation>Switching to fixed angle mode will turn off gesture recognition, are you sure you want to do that?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The angle fine-tuning function will be fixed in the next firmware release, please wait patient.</source>
        <translation>The angle fine-tuning function will be fixed in the next firmware release, please wait patient.</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingModeWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>Custom Mode</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>Personal Mode</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>Live streamer Mode</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>Conference room Mode</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>Device SN</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Image Settings</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal Flip</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>Custom Mode</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Upgrade Now</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>Inspection Update</translation>
    </message>
    <message>
        <source>Copy successful</source>
        <translation>Copy successful</translation>
    </message>
    <message>
        <source>Tolvar Parleo V31</source>
        <translation>Tolvar Parleo V31</translation>
    </message>
    <message>
        <source>Tolvar Parleo V33</source>
        <translation>Tolvar Parleo V33</translation>
    </message>
    <message>
        <source>Tolvar Parleo V21</source>
        <translation>Tolvar Parleo V21</translation>
    </message>
    <message>
        <source>Tolvar Parleo V24</source>
        <translation>Tolvar Parleo V24</translation>
    </message>
    <message>
        <source>Helmix L70 Video Bar</source>
        <translation>Helmix L70 Video Bar</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Upgrade Now</translation>
    </message>
</context>
<context>
    <name>HXPickSoundWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pick-Up Mode</source>
        <translation>Pick-Up Mode</translation>
    </message>
    <message>
        <source>Omni-Directional</source>
        <translation>Omni-Directional</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>Directional Pick-Up</translation>
    </message>
</context>
<context>
    <name>HxGestureCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Gesture</source>
        <translation>Gesture</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>None!</translation>
    </message>
    <message>
        <source>Speaker on/off</source>
        <translation>Speaker on/off</translation>
    </message>
    <message>
        <source>Microphone on/off</source>
        <translation>Microphone on/off</translation>
    </message>
    <message>
        <source>Frame zoom in/out</source>
        <translation>Frame zoom in/out</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <translation>Light on/off</translation>
    </message>
    <message>
        <source>As gesture recognition conflicts with fixed angle mode, it will automatically adjust to angle fine-tuning mode for you, are you sure you want to turn on the gesture recognition feature?</source>
        <translation>As gesture recognition conflicts with fixed angle mode, it will automatically adjust to angle fine-tuning mode for you, are you sure you want to turn on the gesture recognition feature?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>HxLightCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Color Temperature</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Always on</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>Automatic light adjustment</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Always On</translation>
    </message>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person's face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>By recognizing the brightness of a person's face, the light brightness is automatically adjusted so that the video picture has a better performance.</translation>
    </message>
</context>
<context>
    <name>whiteBalanceSettingWidget</name>
    <message>
        <source>Auto White Balance</source>
        <translation>Auto White Balance</translation>
    </message>
    <message>
        <source>2300K</source>
        <translation>2300K</translation>
    </message>
    <message>
        <source>6500K</source>
        <translation>6500K</translation>
    </message>
</context>
</TS>
