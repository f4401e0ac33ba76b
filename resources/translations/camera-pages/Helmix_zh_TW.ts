<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CameraDevSettingPage</name>
    <message>
        <source>Fixed Angle</source>
        <translation>固定角度</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>視野角（FoV）是攝影機在任一時刻可觀察到的全部區域。最大視野角為95。</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>單人取景</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>攝影機跟隨畫面中最前方的人。</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>抗閃爍</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>在螢光燈或LED螢幕照明等人造光環境下，協助減少錄製畫面的閃爍。可選擇50Hz或60Hz的抗閃爍頻率，避免影片閃爍。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>視野角</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>畫面偏移</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>放大/縮小</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻轉</translation>
    </message>
</context>
<context>
    <name>CameraDisplayCtrlToolbar</name>
    <message>
        <source>Select Microphone</source>
        <translation>選擇麥克風</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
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
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>CameraLightPage</name>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>開啟後，調整燈板角度時補光燈不會關閉，可保持常亮。</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person&apos;s face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>透過辨識人臉亮度自動調節補光亮度，使視訊畫面效果更好。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>補光燈</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>自動調光</translation>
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
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>CameraSoundPage</name>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>定向收音可選擇裝置麥克風收音的角度範圍</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AI降噪</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>定向收音</translation>
    </message>
    <message>
        <source>Omni-Directional</source>
        <translation>全向收音</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>定向收音</translation>
    </message>
</context>
</TS>
