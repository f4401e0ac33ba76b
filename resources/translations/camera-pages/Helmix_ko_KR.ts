<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CameraDevSettingPage</name>
    <message>
        <source>Fixed Angle</source>
        <translation>고정 각도</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>시야각(FoV)은 카메라가 한순간에 볼 수 있는 전체 영역입니다. 최대 시야각은 95입니다.</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>셀프 프레이밍</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>카메라가 화면에서 가장 앞에 있는 사람을 따라갑니다.</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>깜박임 방지</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>형광등이나 LED 화면 조명 같은 인공 조명 아래에서 녹화 영상의 깜빡임을 줄여 줍니다. 50Hz 또는 60Hz 깜빡임 방지 주파수를 선택해 영상 깜빡임을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Field of View</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>화면 오프셋</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>좌우 반전</translation>
    </message>
</context>
<context>
    <name>CameraDisplayCtrlToolbar</name>
    <message>
        <source>Select Microphone</source>
        <translation>마이크 선택</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
</context>
<context>
    <name>CameraImageProcPage</name>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>CameraLightPage</name>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>켜면 조명 패널의 각도를 조절해도 조명이 꺼지지 않아 항상 켜 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person&apos;s face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>사람 얼굴의 밝기를 인식해 조명 밝기를 자동으로 조절하여 영상 화질을 높입니다.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>항상 켜기</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>자동 조명 조절</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>차갑게</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>따뜻하게</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>CameraSoundPage</name>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>지향성 수음으로 장치 마이크가 소리를 받는 각도 범위를 선택할 수 있습니다</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AI 소음 감소</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>지향성 수음</translation>
    </message>
    <message>
        <source>Omni-Directional</source>
        <translation>전방향</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>지향성 수음</translation>
    </message>
</context>
</TS>
