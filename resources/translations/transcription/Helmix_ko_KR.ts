<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AsrOrderView</name>
    <message>
        <source>Transcription Order</source>
        <translation>텍스트 변환 주문</translation>
    </message>
    <message>
        <source>Estimated finish time</source>
        <translation>예상 완료 시간</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>녹음 시간</translation>
    </message>
    <message>
        <source>Transcription Language</source>
        <translation>변환 언어</translation>
    </message>
    <message>
        <source>Correct language selection will increase transcription accuracy. Please choose carefully.</source>
        <translation>올바른 언어를 선택하면 변환 정확도가 높아집니다. 신중하게 선택하세요.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Login expired. Please log in again.</source>
        <translation>로그인이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>The recording file has been deleted.</source>
        <translation>녹음 파일이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>알 수 없는 오류입니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>AsrTranscribeTool</name>
    <message>
        <source>Others</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
</context>
</TS>
