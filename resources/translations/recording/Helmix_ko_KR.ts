<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AsrRecordingButton</name>
    <message>
        <source>Meeting Recording</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>음성 메모</translation>
    </message>
</context>
<context>
    <name>AsrRecordingView</name>
    <message>
        <source>Inavailable Access</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>녹음을 사용할 수 없습니다. 기기를 연결해 주세요.</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>알 수 없는 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Sorry, recording function is not available for hardware reason, please unplug and replug the bluetooth dongle and try it again.</source>
        <translation>하드웨어 문제로 녹음 기능을 사용할 수 없습니다. 블루투스 동글을 뺐다가 다시 꽂은 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>펌웨어 업데이트 중입니다. 지금은 녹음 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please give &quot;Helmix&quot; access to your computer storage.</source>
        <translation>녹음을 사용할 수 없습니다. &quot;Helmix&quot;에 컴퓨터 저장소 접근 권한을 허용해 주세요.</translation>
    </message>
    <message>
        <source>Sorry, the recording could not be saved completely. It was ended, and what was recorded until then is kept.</source>
        <translation>녹음을 모두 저장하지 못했습니다. 녹음이 종료되었으며 그때까지 녹음된 내용은 보존됩니다.</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>이름에는 다음 기호를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>이미 있는 파일 이름입니다. 다른 이름으로 바꿔 주세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Why this happened?</source>
        <translation>왜 이런 일이 생기나요?</translation>
    </message>
    <message>
        <source>recording_tootip</source>
        <translation>미터에는 녹음에 들어오는 소리가 표시됩니다. 미터가 움직이지 않거나 시간이 늘지 않으면:
1. 헤드셋이 동글에 연결되어 있고 통화 중인지 확인하세요. 회의 녹음은 내 목소리와 상대방의 소리를 녹음합니다.
2. 헤드셋 마이크가 음소거되어 있지 않은지 확인하세요.
3. 일시 정지 중에는 아무것도 녹음되지 않습니다. 계속하려면 버튼을 다시 누르세요.</translation>
    </message>
</context>
<context>
    <name>AsrRecordingListItem</name>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>알 수 없는 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Processing failed</source>
        <translation>처리 실패</translation>
    </message>
    <message>
        <source>Sorry, recording processing failed. Please try again.</source>
        <translation>녹음 처리에 실패했습니다. 다시 시도해 주세요.</translation>
    </message>
</context>
</TS>
