<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AsrFileItem</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Transcription failed, please retry</source>
        <translation>변환에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Transcription succeeded</source>
        <translation>변환에 성공했습니다</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>텍스트 변환</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>변환 완료</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>이름에는 다음 기호를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>이미 있는 파일 이름입니다. 다른 이름으로 바꾸세요.</translation>
    </message>
</context>
<context>
    <name>AsrFileListView</name>
    <message>
        <source>No Recordings yet.</source>
        <translation>아직 녹음이 없습니다.</translation>
    </message>
    <message>
        <source>https://www.example.com/helmix/how-to-record</source>
        <translation>https://www.example.com/helmix/ko/how-to-record</translation>
    </message>
    <message>
        <source>How to start recording?</source>
        <translation>녹음을 시작하는 방법</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Recording cannot be stored once you delete it</source>
        <translation>삭제한 녹음은 복구할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to delete file while transcribing</source>
        <translation>변환 중에는 파일을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Sorry, you cannot delete the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>다른 프로그램에서 열려 있어 녹음을 삭제할 수 없습니다. 닫은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because the local files have been deleted.</source>
        <translation>로컬 파일이 삭제되어 녹음 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>다른 프로그램에서 열려 있어 녹음 이름을 바꿀 수 없습니다. 닫은 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>AsrMediaPlayerView</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>MediaPlayerContollerView</name>
    <message>
        <source>0.5x</source>
        <translation>0.5x</translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation>0.75x</translation>
    </message>
    <message>
        <source>1.0x</source>
        <translation>1.0x</translation>
    </message>
    <message>
        <source>1.25x</source>
        <translation>1.25x</translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation>1.5x</translation>
    </message>
    <message>
        <source>2.0x</source>
        <translation>2.0x</translation>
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
        <translation>녹음 폴더에서 열려는 파일을 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TextListItemView</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>상대방</translation>
    </message>
</context>
</TS>
