<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BrighteningMode</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Brightening Mode</source>
        <translation>增亮模式</translation>
    </message>
    <message>
        <source>After closing, you can reduce the brightness of the entire screen to optimize the overexposure caused by high ambient brightness.</source>
        <translation>關閉後可降低整個畫面的亮度，改善環境光過強導致的過曝。</translation>
    </message>
</context>
<context>
    <name>FocusSettingWidget</name>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingBottomWidget</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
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
</context>
<context>
    <name>HXHomeSettingMode</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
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
        <translation>影格率</translation>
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
        <translation>視角與取景</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>畫面偏移</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>放大/縮小</translation>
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
        <translation>抗閃爍</translation>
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
        <translation>自動取景</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>單人取景</translation>
    </message>
    <message>
        <source>Switching to fixed angle mode will turn off gesture recognition, are you sure you want to do that?</source>
        <translation>切換到固定角度模式將關閉手勢辨識，確定要切換嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The angle fine-tuning function will be fixed in the next firmware release, please wait patient.</source>
        <translation>角度微調功能將在下一版韌體中修復，請耐心等候。</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingModeWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>自訂模式</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>個人模式</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>直播模式</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>會議室模式</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>裝置序號</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>影像設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>自訂模式</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升級</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Copy successful</source>
        <translation>複製成功</translation>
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
        <translation>立即升級</translation>
    </message>
</context>
<context>
    <name>HXPickSoundWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Pick-Up Mode</source>
        <translation>收音模式</translation>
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
<context>
    <name>HxGestureCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Gesture</source>
        <translation>手勢</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Speaker on/off</source>
        <translation>揚聲器開/關</translation>
    </message>
    <message>
        <source>Microphone on/off</source>
        <translation>麥克風開/關</translation>
    </message>
    <message>
        <source>Frame zoom in/out</source>
        <translation>畫面放大/縮小</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <translation>補光燈開/關</translation>
    </message>
    <message>
        <source>As gesture recognition conflicts with fixed angle mode, it will automatically adjust to angle fine-tuning mode for you, are you sure you want to turn on the gesture recognition feature?</source>
        <translation>手勢辨識與固定角度模式衝突，將自動為您切換到角度微調模式，確定要開啟手勢辨識功能嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>HxLightCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <source>dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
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
        <translation>自動調光</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>開啟後，調整燈板角度時補光燈不會關閉，可保持常亮。</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person's face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>透過辨識人臉亮度自動調節補光亮度，使視訊畫面效果更好。</translation>
    </message>
</context>
<context>
    <name>whiteBalanceSettingWidget</name>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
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
