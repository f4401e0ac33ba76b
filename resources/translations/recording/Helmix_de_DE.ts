<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AsrRecordingButton</name>
    <message>
        <source>Meeting Recording</source>
        <translation>Besprechung aufnehmen</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachnotiz</translation>
    </message>
</context>
<context>
    <name>AsrRecordingView</name>
    <message>
        <source>Inavailable Access</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>Die Aufnahme ist leider nicht verfügbar. Bitte schließen Sie ein Gerät an.</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unbekannter Fehler, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Sorry, recording function is not available for hardware reason, please unplug and replug the bluetooth dongle and try it again.</source>
        <translation>Die Aufnahmefunktion ist aus Hardwaregründen leider nicht verfügbar. Bitte ziehen Sie den Bluetooth-Dongle ab, stecken Sie ihn wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>Ein Firmware-Update läuft. Die Aufnahmefunktion ist derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please give &quot;Helmix&quot; access to your computer storage.</source>
        <translation>Die Aufnahme ist leider nicht verfügbar. Bitte erlauben Sie &quot;Helmix&quot; den Zugriff auf den Speicher Ihres Computers.</translation>
    </message>
    <message>
        <source>Sorry, the recording could not be saved completely. It was ended, and what was recorded until then is kept.</source>
        <translation>Die Aufnahme konnte leider nicht vollständig gespeichert werden. Sie wurde beendet; das bis dahin Aufgenommene bleibt erhalten.</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>Der Name darf leider keine der folgenden Zeichen enthalten</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>Dieser Dateiname existiert bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pause</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Why this happened?</source>
        <translation>Woran liegt das?</translation>
    </message>
    <message>
        <source>recording_tootip</source>
        <translation>Die Anzeige zeigt den Ton, der in die Aufnahme gelangt. Bleibt sie flach oder läuft die Zeit nicht weiter:
1. Prüfen Sie, ob das Headset mit dem Dongle verbunden ist und darüber ein Gespräch läuft; eine Besprechungsaufnahme nimmt Ihre Stimme und die Gegenseite auf.
2. Prüfen Sie, ob das Mikrofon des Headsets stummgeschaltet ist.
3. Während einer Pause wird nichts aufgenommen; drücken Sie die Taste erneut, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>AsrRecordingListItem</name>
    <message>
        <source>Processing</source>
        <translation>Wird verarbeitet</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unbekannter Fehler, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Processing failed</source>
        <translation>Verarbeitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sorry, recording processing failed. Please try again.</source>
        <translation>Die Verarbeitung der Aufnahme ist leider fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
