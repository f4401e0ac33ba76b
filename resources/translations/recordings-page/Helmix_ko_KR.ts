<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AsrView</name>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Meeting Record</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>녹음을 사용할 수 없습니다. 기기를 연결해 주세요.</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>펌웨어 업데이트 중입니다. 지금은 녹음 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please connect the device that supports recording and then record.</source>
        <translation>녹음을 지원하는 기기를 연결한 후 녹음해 주세요.</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>We couldn't find the file you want to open in the Recording folder.</source>
        <translation>열려는 파일을 녹음 폴더에서 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>You won't be able to use this file again in Helmix,including recording and transcribed text.</source>
        <translation>이 파일은 녹음과 변환된 텍스트를 포함해 Helmix에서 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Transcription file does not exist</source>
        <translation>변환 파일이 없습니다</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>알 수 없는 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Please log in to Helmix</source>
        <translation>Helmix에 로그인해 주세요</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>The recording will be stopped if switch to another device.</source>
        <translation>다른 기기로 전환하면 녹음이 중지됩니다.</translation>
    </message>
    <message>
        <source>While recording, audio will not be saved if the software is closed.</source>
        <translation>녹음 중에 소프트웨어를 닫으면 오디오가 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
</TS>
