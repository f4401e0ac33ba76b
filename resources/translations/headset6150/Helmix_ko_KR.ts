<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>EqualizerView</name>
    <message>
        <source>Equalizer</source>
        <translation>이퀄라이저</translation>
    </message>
    <message>
        <source>Helmix Signature</source>
        <translation>Helmix 시그니처</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>어쿠스틱</translation>
    </message>
    <message>
        <source>Bass booster</source>
        <translation>베이스 부스터</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>R&amp;B</source>
        <translation>R&amp;B</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>록</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>일렉트로닉</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>클래식</translation>
    </message>
</context>
<context>
    <name>Headphone6150SettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>기기 설정</translation>
    </message>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>주변 소리</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>이퀄라이저</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>기기 정보</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Device name</source>
        <translation>기기 이름</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>This is your mac address for your Helmix device</source>
        <translation>Helmix 기기의 MAC 주소입니다.</translation>
    </message>
</context>
<context>
    <name>SettingContainerView</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Connected to another device, please disconnect first</source>
        <translation>헤드셋 설정은 한 번에 한 기기에서만 변경할 수 있습니다. 다른 기기에서 Helmix 앱 또는 소프트웨어를 닫아 주세요.</translation>
    </message>
    <message>
        <source>The dongle is not working correctly. Please unplug the dongle and try again.</source>
        <translation>동글이 올바르게 작동하지 않습니다. 동글을 뽑은 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>설정하지 못했습니다. 다시 시도하거나 기기를 다시 시작해 주세요.</translation>
    </message>
    <message>
        <source>Take off the headset to modify this setting.</source>
        <translation>이 설정을 변경하려면 헤드셋을 벗어 주세요.</translation>
    </message>
    <message>
        <source>This will take about 15 seconds.</source>
        <translation>약 15초 정도 걸립니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>NoiseCancellingView</name>
    <message>
        <source>Noise Cancelling Modes</source>
        <translation>주변 소리</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Noise Cancelling</source>
        <translation>노이즈 캔슬링</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>주변음 허용</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Low power consumption state</source>
        <translation>저전력 상태</translation>
    </message>
</context>
<context>
    <name>HeadphoneSettingView</name>
    <message>
        <source>SMART CONTROL</source>
        <translation>스마트 컨트롤</translation>
    </message>
    <message>
        <source>Auto phone call pick up</source>
        <translation>자동 전화 받기</translation>
    </message>
    <message>
        <source>When enabled, phone will be automatically pickup if you take off your headsets</source>
        <translation>헤드셋을 착용하면 전화를 받습니다.</translation>
    </message>
    <message>
        <source>Auto audio control play</source>
        <translation>자동 재생</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically play if you put on your headsets</source>
        <translation>헤드셋을 착용하면 오디오가 다시 재생됩니다.</translation>
    </message>
    <message>
        <source>Auto audio control pause</source>
        <translation>자동 일시 정지</translation>
    </message>
    <message>
        <source>When enabled, music will be automatically paused if you take off your headsets</source>
        <translation>헤드셋을 벗으면 오디오가 일시 정지됩니다.</translation>
    </message>
    <message>
        <source>Smart Mute</source>
        <translation>스마트 음소거</translation>
    </message>
    <message>
        <source>When enabled, the mic will be automatically muted when lift up earpiece with mic boom or take off headsets</source>
        <translation>헤드셋을 벗거나 마이크 쪽 이어컵을 들어 올리면 마이크가 음소거됩니다.</translation>
    </message>
    <message>
        <source>Wearing Sensitivity</source>
        <translation>착용 감도</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>SOUND1</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Sidetone</source>
        <translation>사이드톤</translation>
    </message>
    <message>
        <source>When enabled, the headsets will automatically enter sidetone mode when you make phone call</source>
        <translation>통화 중에 자신의 목소리를 더 또렷하게 들을 수 있습니다.</translation>
    </message>
    <message>
        <source>Prompt Voice</source>
        <translation>안내음</translation>
    </message>
    <message>
        <source>INDICATOR LIGHTS</source>
        <translation>표시등</translation>
    </message>
    <message>
        <source>Mute indicator</source>
        <translation>음소거 표시등</translation>
    </message>
    <message>
        <source>When enabled, the mute light on the mic boom will light up whenever your mic is muted</source>
        <translation>마이크가 음소거되면 음소거 표시등이 빨간색으로 켜집니다.</translation>
    </message>
    <message>
        <source>Busy light</source>
        <translation>통화 중 표시등</translation>
    </message>
    <message>
        <source>When enabled, the mic boom busy light will turn red when you are on a call. The light will turn blue when you are charging your headset or listening to music.</source>
        <translation>통화 중에는 통화 중 표시등이 빨간색으로, 충전 중이거나 오디오를 재생할 때는 파란색으로 켜집니다.</translation>
    </message>
    <message>
        <source>Wearing sensitivity depends on the pressure between the earcups and your ears. We recommend using the Normal setting.</source>
        <translation>착용 감도는 이어컵과 귀 사이의 압력에 따라 달라집니다. 일반 설정을 사용하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>An appropriate wearing sensitivity can improve your experience with Smart Control.</source>
        <translation>적절한 착용 감도는 스마트 컨트롤 사용 경험을 향상시킵니다. </translation>
    </message>
    <message>
        <source>For example, if the microphone mutes for no reason during a call, Increased mode may help Smart Mute adapt to the situation better.</source>
        <translation>예를 들어 통화 중에 마이크가 이유 없이 음소거된다면 높음 모드가 스마트 음소거의 상황 적응에 도움이 될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Headphone6150FirmwareInfoView</name>
    <message>
        <source>Please go to the Helmix mobile app to update.</source>
        <translation>Helmix 모바일 앱에서 업데이트해 주세요.</translation>
    </message>
</context>
</TS>
