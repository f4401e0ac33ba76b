<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BrighteningMode</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Brightening Mode</source>
        <translation>增亮模式</translation>
    </message>
    <message>
        <source>After closing, you can reduce the brightness of the entire screen to optimize the overexposure caused by high ambient brightness.</source>
        <translation>关闭后可降低整个画面的亮度，改善环境光过强导致的过曝。</translation>
    </message>
</context>
<context>
    <name>FocusSettingWidget</name>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingBottomWidget</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>亮度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingMode</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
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
        <translation>帧率</translation>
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
        <translation>视角与取景</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>画面偏移</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>放大/缩小</translation>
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
        <translation>抗闪烁</translation>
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
        <translation>自动取景</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>单人取景</translation>
    </message>
    <message>
        <source>Switching to fixed angle mode will turn off gesture recognition, are you sure you want to do that?</source>
        <translation>切换到固定角度模式将关闭手势识别，确定要切换吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The angle fine-tuning function will be fixed in the next firmware release, please wait patient.</source>
        <translation>角度微调功能将在下一版固件中修复，请耐心等待。</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingModeWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>自定义模式</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>个人模式</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>直播模式</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>会议室模式</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>图像设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>自定义模式</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Copy successful</source>
        <translation>复制成功</translation>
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
        <translation>知道了</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
</context>
<context>
    <name>HXPickSoundWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Pick-Up Mode</source>
        <translation>拾音模式</translation>
    </message>
    <message>
        <source>Omni-Directional</source>
        <translation>全向拾音</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>定向拾音</translation>
    </message>
</context>
<context>
    <name>HxGestureCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Gesture</source>
        <translation>手势</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Speaker on/off</source>
        <translation>扬声器开/关</translation>
    </message>
    <message>
        <source>Microphone on/off</source>
        <translation>麦克风开/关</translation>
    </message>
    <message>
        <source>Frame zoom in/out</source>
        <translation>画面放大/缩小</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <translation>补光灯开/关</translation>
    </message>
    <message>
        <source>As gesture recognition conflicts with fixed angle mode, it will automatically adjust to angle fine-tuning mode for you, are you sure you want to turn on the gesture recognition feature?</source>
        <translation>手势识别与固定角度模式冲突，将自动为您切换到角度微调模式，确定要开启手势识别功能吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HxLightCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>补光灯</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>冷</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>自动调光</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>开启后，调整灯板角度时补光灯不会关闭，可保持常亮。</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person's face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>通过识别人脸亮度自动调节补光亮度，使视频画面效果更好。</translation>
    </message>
</context>
<context>
    <name>whiteBalanceSettingWidget</name>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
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
