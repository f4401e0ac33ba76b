<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AsrFileItem</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Transcription failed, please retry</source>
        <translation>Transcription failed, please retry</translation>
    </message>
    <message>
        <source>Transcription succeeded</source>
        <translation>Transcription succeeded</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcribed</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>Sorry, the name cannot contain any symbols such as</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>Sorry, the file name has already existed, please change the file name.</translation>
    </message>
</context>
<context>
    <name>AsrFileListView</name>
    <message>
        <source>No Recordings yet.</source>
        <translation>No Recordings yet.</translation>
    </message>
    <message>
        <source>https://www.example.com/helmix/how-to-record</source>
        <translation>https://www.example.com/helmix/how-to-record</translation>
    </message>
    <message>
        <source>How to start recording?</source>
        <translation>How to start recording?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Recording cannot be stored once you delete it</source>
        <translation>Recording cannot be stored once you delete it</translation>
    </message>
    <message>
        <source>Unable to delete file while transcribing</source>
        <translation>Unable to delete file while transcribing</translation>
    </message>
    <message>
        <source>Sorry, you cannot delete the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>Sorry, you cannot delete the recording because it has been opened in other softwares, please close it and try it again.</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because the local files have been deleted.</source>
        <translation>Sorry, you cannot rename the recording because the local files have been deleted.</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>Sorry, you cannot rename the recording because it has been opened in other softwares, please close it and try it again.</translation>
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
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>File Not Found</translation>
    </message>
    <message>
        <source>We couldn't find the file you want to open in the Recording folder.</source>
        <translation>We couldn't find the file you want to open in the Recording folder.</translation>
    </message>
</context>
<context>
    <name>TextListItemView</name>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
</context>
</TS>
