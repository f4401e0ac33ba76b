<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AsrRecordingButton</name>
    <message>
        <source>Meeting Recording</source>
        <translation>Meeting Recording</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Voice Memo</translation>
    </message>
</context>
<context>
    <name>AsrRecordingView</name>
    <message>
        <source>Inavailable Access</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>Sorry, recording is unavailable. Please connect a device.</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unknown error, please try again</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sorry, recording function is not available for hardware reason, please unplug and replug the bluetooth dongle and try it again.</source>
        <translation>Sorry, the recording function is not available for a hardware reason. Please unplug and replug the Bluetooth dongle and try again.</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>Firmware update in progress. The recording function is unavailable at this time.</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Voice memo</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please give &quot;Helmix&quot; access to your computer storage.</source>
        <translation>Sorry, recording is unavailable. Please give &quot;Helmix&quot; access to your computer storage.</translation>
    </message>
    <message>
        <source>Sorry, the recording could not be saved completely. It was ended, and what was recorded until then is kept.</source>
        <translation>Sorry, the recording could not be saved completely. It was ended, and what was recorded until then is kept.</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>Sorry, the name cannot contain any symbols such as</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>Sorry, this file name already exists. Please choose another name.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Why this happened?</source>
        <translation>Why did this happen?</translation>
    </message>
    <message>
        <source>recording_tootip</source>
        <translation>The meter shows the sound that reaches the recording. If it stays flat or the time does not advance:
1. Make sure the headset is connected to the dongle and a call is running on it; a meeting recording takes your voice and the far end of the call.
2. Check that the headset's microphone is not muted.
3. A paused recording keeps nothing of the pause; press the button again to go on.</translation>
    </message>
</context>
<context>
    <name>AsrRecordingListItem</name>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unknown error, please try again</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Processing failed</source>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>Sorry, recording processing failed. Please try again.</source>
        <translation>Sorry, processing the recording failed. Please try again.</translation>
    </message>
</context>
</TS>
