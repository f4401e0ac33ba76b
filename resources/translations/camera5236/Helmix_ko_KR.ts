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
<context>
    <name>Camera5236ImageProcPage</name>
    <message>
        <source>AI Foucusing</source>
        <translation>AI 초점</translation>
    </message>
    <message>
        <source>AI Focusing</source>
        <translation>AI 초점</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Simple Setup</source>
        <translation>간단 설정</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Area Metering</source>
        <translation>영역 측광</translation>
    </message>
    <message>
        <source>The global exposure is adjusted according to the average brightness of the frame selection picture.</source>
        <translation>선택한 영역의 평균 밝기에 따라 전체 노출을 조정합니다.</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>얼굴 초점</translation>
    </message>
    <message>
        <source>v35_focus_on_face_to_clarity</source>
        <translation>얼굴이 나타나면 화면의 초점이 얼굴에 맞춰지고 다른 영역은 흐려집니다.</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Gray Histogram</source>
        <translation>회색 히스토그램</translation>
    </message>
    <message>
        <source>The exposure of the screen is displayed in real time. The abscissa represents the brightness from dark to bright from left to right, and the ordinate represents the number of pixels corresponding to the brightness of the screen.</source>
        <translation>화면의 노출을 실시간으로 표시합니다. 가로축은 왼쪽에서 오른쪽으로 어두움에서 밝음까지의 밝기를, 세로축은 해당 밝기의 픽셀 수를 나타냅니다.</translation>
    </message>
    <message>
        <source>Face Exposure</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>faceae_tooltip</source>
        <translation>화면 속 얼굴에 맞춰 노출을 조정하여 얼굴을 밝게 유지합니다.</translation>
    </message>
    <message>
        <source>HDR is mainly used in scenarios with high brightness contrast and a large light ratio, such as when strong sunlight is shining from a window behind you, or when there are bright lights shining behind you. It can help capture more light and dark detail in the picture and reduce overexposure or underexposure to deliver better picture quality in high-contrast scenarios.</source>
        <translation>HDR은 뒤쪽 창문으로 강한 햇빛이 들어오거나 뒤에 밝은 조명이 있는 경우처럼 명암 대비가 큰 환경에서 사용합니다. 밝은 부분과 어두운 부분의 디테일을 더 많이 담고 과다 노출이나 노출 부족을 줄여 화질을 개선합니다.</translation>
    </message>
    <message>
        <source>Note: Using HDR mode may cause changes in brightness and color. Only turn on HDR when needed.</source>
        <translation>참고: HDR 모드에서는 밝기와 색상이 달라질 수 있습니다. 필요할 때만 HDR을 켜세요.</translation>
    </message>
    <message>
        <source>HDR and 4K resolutions cannot be turned on at the same time. It can automatically adjust the resolution to 1080P and turn on HDR for you. Are you sure you want to do this?</source>
        <translation>HDR과 4K 해상도는 동시에 켤 수 없습니다. 해상도를 1080P로 자동 조정하고 HDR을 켤 수 있습니다. 진행하시겠습니까?</translation>
    </message>
    <message>
        <source>HDR and portrait mode cannot be turned on at the same time. Do you want to switch to landscape mode and turn on HDR?</source>
        <translation>HDR과 세로 모드는 동시에 켤 수 없습니다. 가로 모드로 전환하고 HDR을 켜시겠습니까?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>Camera5236SettingView</name>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
</context>
</TS>
