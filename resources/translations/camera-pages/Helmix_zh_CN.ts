<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CameraDevSettingPage</name>
    <message>
        <source>Fixed Angle</source>
        <translation>固定角度</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>视场角（FoV）是摄像头在任一时刻可观察到的全部区域。最大视场角为95。</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>单人取景</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>摄像头跟随画面中最前方的人。</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>抗闪烁</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>在荧光灯或LED屏幕照明等人造光环境下，帮助减少录制画面的闪烁。可选择50Hz或60Hz的抗闪烁频率，避免视频闪烁。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>视场角</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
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
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
</context>
<context>
    <name>CameraDisplayCtrlToolbar</name>
    <message>
        <source>Select Microphone</source>
        <translation>选择麦克风</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>CameraImageProcPage</name>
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
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>CameraLightPage</name>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>开启后，调整灯板角度时补光灯不会关闭，可保持常亮。</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person&apos;s face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>通过识别人脸亮度自动调节补光亮度，使视频画面效果更好。</translation>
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
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>自动调光</translation>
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
        <source>Cool</source>
        <translation>冷</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>CameraSoundPage</name>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>定向拾音可选择设备麦克风拾音的角度范围</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AI降噪</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>定向拾音</translation>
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
</TS>
