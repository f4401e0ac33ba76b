<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AsrOrderView</name>
    <message>
        <source>Transcription Order</source>
        <translation>Transcription Order</translation>
    </message>
    <message>
        <source>Estimated finish time</source>
        <translation>Estimated finish time</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Recording time</translation>
    </message>
    <message>
        <source>Transcription Language</source>
        <translation>Transcription Language</translation>
    </message>
    <message>
        <source>Correct language selection will increase transcription accuracy. Please choose carefully.</source>
        <translation>Correct language selection will increase transcription accuracy. Please choose carefully.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Login expired. Please log in again.</source>
        <translation>Login expired. Please log in again.</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>Something went wrong, please try again.</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>Network errors</translation>
    </message>
    <message>
        <source>The recording file has been deleted.</source>
        <translation>The recording file has been deleted.</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unknown error, please try again</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>AsrTranscribeTool</name>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
</context>
</TS>
