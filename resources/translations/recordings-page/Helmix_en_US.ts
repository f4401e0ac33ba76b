<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AsrView</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Voice Memo</translation>
    </message>
    <message>
        <source>Meeting Record</source>
        <translation>Meeting Record</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>Inavailable Access</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>Sorry, recording is unavailable. Please connect a device.</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>Firmware update in progress. The recording function is unavailable at this time.</translation>
    </message>
    <message>
        <source>Please connect the device that supports recording and then record.</source>
        <translation>Please connect the device that supports recording and then record.</translation>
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
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>You won't be able to use this file again in Helmix,including recording and transcribed text.</source>
        <translation>You won't be able to use this file again in Helmix,including recording and transcribed text.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Transcription file does not exist</source>
        <translation>Transcription file does not exist</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unknown error, please try again</translation>
    </message>
    <message>
        <source>Please log in to Helmix</source>
        <translation>Please log in to Helmix</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>The recording will be stopped if switch to another device.</source>
        <translation>The recording will be stopped if switch to another device.</translation>
    </message>
    <message>
        <source>While recording, audio will not be saved if the software is closed.</source>
        <translation>While recording, audio will not be saved if the software is closed.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
