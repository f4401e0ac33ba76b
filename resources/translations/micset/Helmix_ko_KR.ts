<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AudioManagePage</name>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please select the file you want to delete before performing the operation</source>
        <translation>삭제할 파일을 먼저 선택하세요</translation>
    </message>
    <message>
        <source>Audio file can not be recovered after deleted.Are you sure you want to delete this audio?</source>
        <translation>삭제한 오디오 파일은 복구할 수 없습니다. 이 오디오를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Audios can not be recovered after deleted.Are you sure you want to delete all audios on this</source>
        <translation>삭제한 오디오는 복구할 수 없습니다. 이 장치의 모든 오디오를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete successfully</source>
        <translation>삭제되었습니다</translation>
    </message>
    <message>
        <source>Deletion failed, the file may be occupied by a third party application, please check and try again.</source>
        <translation>삭제하지 못했습니다. 다른 애플리케이션에서 파일을 사용 중일 수 있습니다. 확인 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please select the file you want to export before performing the operation</source>
        <translation>내보낼 파일을 먼저 선택하세요</translation>
    </message>
    <message>
        <source>Audio export successfully!</source>
        <translation>오디오를 내보냈습니다!</translation>
    </message>
    <message>
        <source>Audio export failed,please keep USB connection in stable and try again</source>
        <translation>오디오를 내보내지 못했습니다. USB 연결을 안정적으로 유지하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>There is not enough disk space, please clean up the disk space or change the file save path and re-export.</source>
        <translation>디스크 공간이 부족합니다. 디스크 공간을 확보하거나 저장 경로를 변경한 후 다시 내보내세요.</translation>
    </message>
    <message>
        <source>No audio files</source>
        <translation>오디오 파일이 없습니다</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>모두 내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>로드 중</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>삭제 중</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>내보내는 중</translation>
    </message>
</context>
<context>
    <name>TxSettingPage</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>설정하지 못했습니다. 다시 시도하거나 장치를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>%1 / %2 Mins</source>
        <translation>%1 / %2분</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>녹음 설정</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>백업 설정</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Function Button</source>
        <translation>기능 버튼</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>마커</translation>
    </message>
    <message>
        <source>None!</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Customize the TX power button as a mute switch, short press the power button to control the mute switch.</source>
        <translation>TX 전원 버튼을 음소거 스위치로 사용합니다. 전원 버튼을 짧게 누르면 음소거가 전환됩니다.</translation>
    </message>
    <message>
        <source>Customize the TX power key as the mark function, which can be marked by short pressing the power key during recording, which is convenient for post-processing of audio.</source>
        <translation>TX 전원 버튼을 마커 기능으로 사용합니다. 녹음 중 짧게 누르면 마커가 표시되어 나중에 오디오를 편집하기 편리합니다.</translation>
    </message>
    <message>
        <source>To prevent accidental touch, the short press effect of the TX power button can be set without any function.</source>
        <translation>실수로 누르는 것을 방지하기 위해 TX 전원 버튼을 짧게 눌렀을 때 아무 기능도 하지 않도록 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>REC Override</source>
        <translation>녹음 덮어쓰기</translation>
    </message>
    <message>
        <source>Rec will be stopped if the storage is full.</source>
        <translation>저장 공간이 가득 차면 녹음이 중지됩니다.</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxSettingView</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Setup failed. Please try again or restart the device.</source>
        <translation>설정하지 못했습니다. 다시 시도하거나 장치를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Currently connected to the Lightning interface, Stereo mode and Safe Mode cannot be selected at this time, only Mono mode can be selected.</source>
        <translation>현재 Lightning 인터페이스에 연결되어 있어 스테레오 모드와 안전 모드를 선택할 수 없으며 모노 모드만 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>동기화되었습니다</translation>
    </message>
    <message>
        <source>Synchronize fail</source>
        <translation>동기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>녹음 설정</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Noise Reduction Mode</source>
        <translation>노이즈 감소 모드</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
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
        <source>Safe Mode</source>
        <translation>안전 모드</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>사운드 모드</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Equalizer Settings</source>
        <translation>이퀄라이저 설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Low-cut Frequency</source>
        <translation>로우컷 주파수</translation>
    </message>
    <message>
        <source>Low cut will be lower than the selected frequency of the sound to do attenuation processing, reducing the low frequency noise in the environment.</source>
        <translation>선택한 주파수보다 낮은 소리를 감쇠하여 주변의 저주파 소음을 줄입니다.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Screen Highlight</source>
        <translation>화면 켜짐 시간</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15초</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>3mins</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Device Language</source>
        <translation>장치 언어</translation>
    </message>
    <message>
        <source>devJapanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>장치 시간</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126RxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>업데이트 중에는 장치 연결을 끊거나 앱을 닫지 말고 앱을 백그라운드로 두지 마세요. 업데이트가 실패하고 장치가 손상될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxAudioCtrlView</name>
    <message>
        <source>There is a problem with this audio file, and it can not be played.</source>
        <translation>이 오디오 파일에 문제가 있어 재생할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxSettingView</name>
    <message>
        <source>Device Setting</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Audio management</source>
        <translation>오디오 관리</translation>
    </message>
</context>
<context>
    <name>WirelessMic5126TxView</name>
    <message>
        <source>Do not disconnect the device or close the app during the update, and do not leave the app in the background, otherwise the update may fail and the device may be damaged.</source>
        <translation>업데이트 중에는 장치 연결을 끊거나 앱을 닫지 말고 앱을 백그라운드로 두지 마세요. 업데이트가 실패하고 장치가 손상될 수 있습니다.</translation>
    </message>
</context>
</TS>
