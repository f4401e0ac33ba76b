<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BrighteningMode</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Brightening Mode</source>
        <translation>밝기 향상 모드</translation>
    </message>
    <message>
        <source>After closing, you can reduce the brightness of the entire screen to optimize the overexposure caused by high ambient brightness.</source>
        <translation>끄면 화면 전체의 밝기가 낮아져 주변이 밝을 때 생기는 과다 노출을 줄일 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>FocusSettingWidget</name>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingBottomWidget</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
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
</context>
<context>
    <name>HXHomeSettingMode</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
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
        <translation>프레임 속도</translation>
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
        <translation>각도 및 프레이밍</translation>
    </message>
    <message>
        <source>frame offset</source>
        <translation>화면 오프셋</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Zoom in/out</source>
        <translation>확대/축소</translation>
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
        <translation>깜박임 방지</translation>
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
        <translation>자동 프레이밍</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>셀프 프레이밍</translation>
    </message>
    <message>
        <source>Switching to fixed angle mode will turn off gesture recognition, are you sure you want to do that?</source>
        <translation>고정 각도 모드로 전환하면 제스처 인식이 꺼집니다. 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The angle fine-tuning function will be fixed in the next firmware release, please wait patient.</source>
        <translation>각도 미세 조정 기능은 다음 펌웨어에서 제공됩니다. 잠시만 기다려 주세요.</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingModeWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>사용자 지정 모드</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>개인 모드</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>라이브 스트리머 모드</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>회의실 모드</translation>
    </message>
</context>
<context>
    <name>HXHomeSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>장치 SN</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>이미지 설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>사용자 지정 모드</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>지금 업그레이드</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Copy successful</source>
        <translation>복사 완료</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>지금 업그레이드</translation>
    </message>
</context>
<context>
    <name>HXPickSoundWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Pick-Up Mode</source>
        <translation>수음 모드</translation>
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
<context>
    <name>HxGestureCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Gesture</source>
        <translation>제스처</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Speaker on/off</source>
        <translation>스피커 켜기/끄기</translation>
    </message>
    <message>
        <source>Microphone on/off</source>
        <translation>마이크 켜기/끄기</translation>
    </message>
    <message>
        <source>Frame zoom in/out</source>
        <translation>화면 확대/축소</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <translation>조명 켜기/끄기</translation>
    </message>
    <message>
        <source>As gesture recognition conflicts with fixed angle mode, it will automatically adjust to angle fine-tuning mode for you, are you sure you want to turn on the gesture recognition feature?</source>
        <translation>제스처 인식은 고정 각도 모드와 함께 쓸 수 없어 각도 미세 조정 모드로 자동 전환됩니다. 제스처 인식을 켜시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>HxLightCtrlSetting</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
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
        <source>dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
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
        <source>Always on</source>
        <translation>항상 켜기</translation>
    </message>
    <message>
        <source>Automatic light adjustment</source>
        <translation>자동 조명 조절</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>항상 켜기</translation>
    </message>
    <message>
        <source>After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can always keep the light on.</source>
        <translation>켜면 조명 패널의 각도를 조절해도 조명이 꺼지지 않아 항상 켜 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>By recognizing the brightness of a person's face, the light brightness is automatically adjusted so that the video picture has a better performance.</source>
        <translation>사람 얼굴의 밝기를 인식해 조명 밝기를 자동으로 조절하여 영상 화질을 높입니다.</translation>
    </message>
</context>
<context>
    <name>whiteBalanceSettingWidget</name>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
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
