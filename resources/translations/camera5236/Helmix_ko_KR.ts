<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>세로 화면</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>가로 화면</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>시야각이 65 또는 78이거나 HDR이 켜져 있으면 세로 모드로 전환할 수 없습니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>가로 모드와 세로 모드를 전환하려면 카메라를 다시 시작해야 합니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Camera5236ContentView</name>
    <message>
        <source>Please drag the check box in the screen, the area metering will adjust the global exposure according to the average brightness of the frame selection screen.</source>
        <translation>화면의 상자를 드래그하세요. 영역 측광이 선택한 영역의 평균 밝기에 따라 전체 노출을 조정합니다.</translation>
    </message>
    <message>
        <source>The display is not working correctly because the connection between the device and the PC was disconnected during the firmware update. Please try updating firmware again to fix this problem.</source>
        <translation>펌웨어 업데이트 중 장치와 PC의 연결이 끊어져 화면이 제대로 표시되지 않습니다. 펌웨어를 다시 업데이트하여 문제를 해결하세요.</translation>
    </message>
    <message>
        <source>The system allocates memory resources abnormally, resulting in the inability to stream normally. Please restart the software.</source>
        <translation>시스템 메모리 할당에 문제가 있어 정상적으로 스트리밍할 수 없습니다. 소프트웨어를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>you are currently using third-party software</source>
        <translation>현재 다른 소프트웨어가 카메라를 사용하고 있습니다</translation>
    </message>
    <message>
        <source>An exception occurred on the Helmix device, please unplug the device and try again.</source>
        <translation>Helmix 장치에 오류가 발생했습니다. 장치를 분리한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Loading failed, try again.</source>
        <translation>불러오기에 실패했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Camera5236DevSettingPage</name>
    <message>
        <source>Angle And Frame</source>
        <translation>화각 및 프레이밍</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Output Quality</source>
        <translation>출력 품질</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>무손실</translation>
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
        <source>Lossless mode cannot be turned on at the same time as 4K, and lossless mode cannot be used with USB2.0 and in portrait mode.</source>
        <translation>무손실 모드는 4K와 동시에 켤 수 없으며 USB 2.0 연결 및 세로 모드에서는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>4K and 60FPS, lossless mode, HDR cannot be turned on at the same time, and 4K cannot be used using a USB 2.0 connection and in portrait mode.</source>
        <translation>4K는 60FPS, 무손실 모드, HDR과 동시에 켤 수 없으며 USB 2.0 연결 및 세로 모드에서는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>360p cannot be used in portrait mode.</source>
        <translation>360p는 세로 모드에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>60 FPS and 4K cannot be turned on at the same time, and 60FPS cannot be used in portrait mode.</source>
        <translation>60FPS와 4K는 동시에 켤 수 없으며 60FPS는 세로 모드에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>65 and 78 cannot be selected in portrait mode.</source>
        <translation>세로 모드에서는 65와 78을 선택할 수 없습니다.</translation>
    </message>
</context>
</TS>
