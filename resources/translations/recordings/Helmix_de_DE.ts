<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AsrFileItem</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Transcription failed, please retry</source>
        <translation>Transkription fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Transcription succeeded</source>
        <translation>Transkription erfolgreich</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transkribiert</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Sorry, the name cannot contain any symbols such as</source>
        <translation>Der Name darf keines der folgenden Zeichen enthalten</translation>
    </message>
    <message>
        <source>Sorry, the file name has already existed, please change the file name.</source>
        <translation>Dieser Dateiname ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>AsrFileListView</name>
    <message>
        <source>No Recordings yet.</source>
        <translation>Noch keine Aufnahmen.</translation>
    </message>
    <message>
        <source>https://www.example.com/helmix/how-to-record</source>
        <translation>https://www.example.com/helmix/de/how-to-record</translation>
    </message>
    <message>
        <source>How to start recording?</source>
        <translation>Wie starte ich eine Aufnahme?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Recording cannot be stored once you delete it</source>
        <translation>Eine gelöschte Aufnahme kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Unable to delete file while transcribing</source>
        <translation>Während der Transkription kann die Datei nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Sorry, you cannot delete the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>Die Aufnahme kann nicht gelöscht werden, weil sie in einem anderen Programm geöffnet ist. Bitte schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because the local files have been deleted.</source>
        <translation>Die Aufnahme kann nicht umbenannt werden, weil die lokalen Dateien gelöscht wurden.</translation>
    </message>
    <message>
        <source>Sorry, you cannot rename the recording because it has been opened in other softwares, please close it and try it again.</source>
        <translation>Die Aufnahme kann nicht umbenannt werden, weil sie in einem anderen Programm geöffnet ist. Bitte schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>AsrMediaPlayerView</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>MediaPlayerContollerView</name>
    <message>
        <source>0.5x</source>
        <translation>0,5x</translation>
    </message>
    <message>
        <source>0.75x</source>
        <translation>0,75x</translation>
    </message>
    <message>
        <source>1.0x</source>
        <translation>1,0x</translation>
    </message>
    <message>
        <source>1.25x</source>
        <translation>1,25x</translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation>1,5x</translation>
    </message>
    <message>
        <source>2.0x</source>
        <translation>2,0x</translation>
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
        <translation>Die Datei wurde im Aufnahmeordner nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>TextListItemView</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
</context>
</TS>
