<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ConnectionsView</name>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Two devices can be connected to your headset simultaneously.</source>
        <translation>헤드셋에 두 기기를 동시에 연결할 수 있습니다.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>기기 추가</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Bluetooth Dongle</source>
        <translation>Bluetooth 동글</translation>
    </message>
</context>
<context>
    <name>DisableConnectionsView</name>
    <message>
        <source>This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle.</source>
        <translation>이 기능은 Bluetooth 모드에서만 사용할 수 있습니다. Helmix 동글로 헤드셋을 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>Headphone6154FirmwareInfoView</name>
    <message>
        <source>Please update firmware by connecting a USB cable or via the Helmix app.</source>
        <translation>USB 케이블을 연결하거나 Helmix 앱으로 펌웨어를 업데이트하십시오.</translation>
    </message>
</context>
<context>
    <name>Headphone6154SettingView</name>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>이퀄라이저</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>설정에 실패했습니다. 다시 시도하거나 기기를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Switch Connection?</source>
        <translation>연결을 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>This will disconnect %1.</source>
        <translation>%1의 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Your headset has entered pairing mode, please complete pairing on another Bluetooth device.</source>
        <translation>헤드셋이 페어링 모드로 전환되었습니다. 다른 Bluetooth 기기에서 페어링을 완료하십시오.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Your headset can now be discovered on another Bluetooth device.</source>
        <translation>이제 다른 Bluetooth 기기에서 헤드셋을 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Your headset will not be able to reconnect to this device. Are you sure you want to remove it?</source>
        <translation>헤드셋이 이 기기에 다시 연결할 수 없게 됩니다. 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>Setting6154View</name>
    <message>
        <source>Sound_6154</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>음성 안내</translation>
    </message>
    <message>
        <source>When turned on, you will hear voice prompts when you mute or unmute the mic.</source>
        <translation>켜면 마이크를 음소거하거나 해제할 때 음성 안내가 들립니다.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>컨트롤</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>자동 종료</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>LED Indicators</source>
        <translation>LED 표시등</translation>
    </message>
    <message>
        <source>Power-On Indicator</source>
        <translation>전원 표시등</translation>
    </message>
    <message>
        <source>Mute Indicator</source>
        <translation>음소거 표시등</translation>
    </message>
    <message>
        <source>Turns red when the microphone is muted.</source>
        <translation>마이크가 음소거되면 빨간색으로 켜집니다.</translation>
    </message>
    <message>
        <source>Busy Light</source>
        <translation>통화 중 표시등</translation>
    </message>
    <message>
        <source>Turns red during calls.</source>
        <translation>통화 중에는 빨간색으로 켜집니다.</translation>
    </message>
</context>
</TS>
