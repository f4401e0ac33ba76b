<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CameraDevSettingPage</name>
    <message>
        <source>Fixed Angle</source>
        <translation>固定角度</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>視野角（FoV）は、カメラがその時点で捉えられる範囲全体です。最大視野角は95です。</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>セルフフレーミング</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>カメラが映像の一番手前の人物を追従します。</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>フリッカー防止</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>蛍光灯やLED照明などの人工照明下で、撮影した映像のちらつきを抑えます。50Hzまたは60Hzのちらつき防止周波数を選択して、映像のちらつきを防げます。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>視野角</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>フレームオフセット</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>ズームイン/アウト</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>左右反転</translation>
    </message>
</context>
<context>
    <name>CameraDisplayCtrlToolbar</name>
    <message>
        <source>Select Microphone</source>
        <translation>マイクを選択</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
</context>
<context>
    <name>CameraImageProcPage</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>CameraLightPage</name>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>オンにすると、ライトパネルの角度を調整してもライトは消えず、常に点灯したままになります。</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person&apos;s face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>人物の顔の明るさを認識してライトの明るさを自動調整し、映像をより良く見せます。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常時点灯</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>自動調光</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>暗い</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>明るい</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>寒色</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>CameraSoundPage</name>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>指向性集音では、デバイスのマイクが集音する角度範囲を選択できます</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AIノイズリダクション</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>指向性集音</translation>
    </message>
    <message>
        <source>Omni-Directional</source>
        <translation>全指向性</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>指向性収音</translation>
    </message>
</context>
</TS>
