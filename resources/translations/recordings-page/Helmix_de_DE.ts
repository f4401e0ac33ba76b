<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AsrView</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Meeting Record</source>
        <translation>Besprechungsaufnahme</translation>
    </message>
    <message>
        <source>Inavailable Access</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Sorry, recording is unavailable. Please connect a device.</source>
        <translation>Die Aufnahme ist leider nicht verfügbar. Bitte schließen Sie ein Gerät an.</translation>
    </message>
    <message>
        <source>Firmware update in progress. The recording function is unavailable at this time.</source>
        <translation>Ein Firmware-Update läuft. Die Aufnahmefunktion ist derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Please connect the device that supports recording and then record.</source>
        <translation>Bitte schließen Sie ein Gerät an, das Aufnahmen unterstützt, und nehmen Sie dann auf.</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>We couldn't find the file you want to open in the Recording folder.</source>
        <translation>Die Datei, die Sie öffnen möchten, wurde im Aufnahmeordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>You won't be able to use this file again in Helmix,including recording and transcribed text.</source>
        <translation>Sie können diese Datei in Helmix nicht mehr verwenden, weder die Aufnahme noch den transkribierten Text.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Transcription file does not exist</source>
        <translation>Die Transkriptionsdatei existiert nicht</translation>
    </message>
    <message>
        <source>Unknown error, please try again</source>
        <translation>Unbekannter Fehler, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please log in to Helmix</source>
        <translation>Bitte melden Sie sich bei Helmix an</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>The recording will be stopped if switch to another device.</source>
        <translation>Die Aufnahme wird beendet, wenn Sie zu einem anderen Gerät wechseln.</translation>
    </message>
    <message>
        <source>While recording, audio will not be saved if the software is closed.</source>
        <translation>Während einer Aufnahme wird der Ton nicht gespeichert, wenn die Software geschlossen wird.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
